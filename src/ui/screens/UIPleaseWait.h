// UIPleaseWait: the waiting panel shown while a cloud save or load runs; its texts and spinner come from
// its template. Callers open it with Activate and close it with Deactivate.
#pragma once

#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace game {

class UIPleaseWait : public UITransition, public engine::SceneSingleton<UIPleaseWait> {
public:
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

}  // namespace game
