// UITransitionGameCompleteTokens: opening, banking the rewards and closing on a click.
#include "hud/UITransitionGameCompleteTokens.h"

#include "engine/content/Reflection.h"
#include "engine/input/Input.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"

namespace game {

void UITransitionGameCompleteTokens::Activate(Callback callback) {
    StopAllRoutines();
    activated = true;
    awaitingClick = clicked = false;
    StartRoutine(ShowRoutine(std::move(callback)), "ShowRoutine");
}

engine::Routine UITransitionGameCompleteTokens::ShowRoutine(Callback callback) {
    MasterControl* master = MasterControl::instance();
    LevelControl* level = master ? master->currLevelControl.get() : nullptr;
    if (level && level->isDarkVictory) co_await engine::WaitSeconds{darkVictoryDelay};

    master = MasterControl::instance();
    level = master ? master->currLevelControl.get() : nullptr;
    if (master) {
        credits = level ? master->COINS_WORTH * level->coinsPickedUpThisLevel : 0;
        if (!level || !level->isARDemoLevel) master->SetPlayersFought(true);
        master->SaveLevelCompleted(false);
    }
    if (SaveControl* save = SaveControl::instance()) save->Save();

    co_await engine::WaitRealSeconds{minimumShowSeconds};
    awaitingClick = true;
    while (!clicked) co_await engine::NextFrame{};
    awaitingClick = false;
    activated = false;
    if (callback) callback();
}

void UITransitionGameCompleteTokens::OnClick() {
    if (awaitingClick) clicked = true;
}

void UITransitionGameCompleteTokens::Update() {
    if (awaitingClick && engine::Input::GetButtonDown("Submit")) OnClick();
}

VQZ_COMPONENT(UITransitionGameCompleteTokens, engine::Component) {
    VQZ_FIELDS(r, darkVictoryDelay, minimumShowSeconds);
    r.Operation("OnClick", &UITransitionGameCompleteTokens::OnClick);
}

}  // namespace game
