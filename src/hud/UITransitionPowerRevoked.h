// UITransitionPowerRevoked: the panel a power button opens while a level script holds its power back: the
// game pauses and the HUD closes until the player dismisses it (OK, the close area, Return or Escape).
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace game {

class UIButtonSimple;

class UITransitionPowerRevoked : public UITransition,
                                 public engine::SceneSingleton<UITransitionPowerRevoked> {
public:
    engine::Ref<UIButtonSimple> closeButtonQuad;
    engine::Ref<UIButtonSimple> okButton;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;

    void Activate() override;
    // Resumes the game and gives the turn back.
    void Close();

private:
    // The press that opened the panel is not also its answer.
    int openedFrame = -1;
};

}  // namespace game
