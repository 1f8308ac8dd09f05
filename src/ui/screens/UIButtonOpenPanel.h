// UIButtonOpenPanel: an animated button that opens a panel of the same scene over the screen it sits on.
#pragma once

#include "engine/core/Ref.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

class UITransition;

class UIButtonOpenPanel : public UIButtonSimpleAnim {
public:
    engine::Ref<UITransition> panel;

    void Awake() override;

private:
    void Open();
};

}  // namespace game
