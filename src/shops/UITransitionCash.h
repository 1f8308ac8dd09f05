// UITransitionCash: the money counter screen of the map; the map's dialogs open and close it.
#pragma once

#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace game {

class UITransitionCash : public UITransition, public engine::SceneSingleton<UITransitionCash> {
public:
    static UITransitionCash* instance() { return engine::SceneSingleton<UITransitionCash>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

}  // namespace game
