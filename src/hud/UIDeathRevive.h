// UIDeathRevive: a revive-after-death dialog. The game carries out no revive, so nothing opens it and its
// revive button stays hidden: only the cancel answer exists.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonRectAnim;

class UIDeathRevive : public UITransition, public engine::SceneSingleton<UIDeathRevive> {
public:
    static constexpr int kCancelled = 2;

    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Text> textLabel;
    engine::Ref<UIButtonRectAnim> reviveButton;
    engine::Ref<UIButtonRectAnim> cancelButton;
    float dismissTimer = 0.0f;
    int chosenResponse = -1;
    bool showing = false;
    bool alreadyShownThisLevel = false;
    int numRevivalsRemaining = 1;
    int reviveCost = 200;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ClearInstance(this); }

    void Activate() override;
    void Deactivate() override;
    void Display() { Activate(); }
    void Dismiss(float) { Deactivate(); }
    // Not offered: a revive is never carried out, so the press is refused rather than taken as an answer.
    void Revive();
    void Cancel() { chosenResponse = kCancelled; }
    engine::Routine WaitForResponse();
};

}  // namespace game
