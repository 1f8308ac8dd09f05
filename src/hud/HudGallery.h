// HudGallery: the scene that shows the HUD's panels that no level opens yet, one after the other: the
// slot machine spinning, the plain mission-complete and failure screens with the result health bar, a
// tutorial box and the game-tip pop-up. Its "Next" button moves on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class TutorialGameTip;
class UIButtonSimple;
class UIMissionCompleteHealthBar;
class UISlotWheelControl;
class UITransitionGameComplete;
class UITransitionGameFail;
class UITutorial;

class HudGallery : public engine::Component {
public:
    static constexpr int kSteps = 5;

    engine::Ref<UISlotWheelControl> slotMachine;
    engine::Ref<UITransitionGameComplete> missionComplete;
    engine::Ref<UITransitionGameFail> missionFail;
    engine::Ref<UIMissionCompleteHealthBar> healthBar;
    engine::Ref<UITutorial> tutorial;
    engine::Ref<TutorialGameTip> gameTip;
    engine::Ref<UIButtonSimple> nextButton;

    void Awake() override;
    void Start() override;

    // Closes what the last step opened and opens the next step's panel.
    void ShowNext();
    // 0 slot machine, 1 mission complete with the health bar, 2 failure, 3 tutorial box, 4 game tip.
    int step() const { return current; }
    bool completeScreenDone() const { return completeDone; }

private:
    void CloseAll();
    void Show(int which);

    int current = -1;
    bool completeDone = false;
};

}  // namespace game
