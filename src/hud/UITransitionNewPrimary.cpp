// UITransitionNewPrimary: showing the new objective, its real-time count-down and the HUD's return.
#include "hud/UITransitionNewPrimary.h"

#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UITransitionGame.h"
#include "ui/screens/PrimaryPointer.h"

namespace game {

void UITransitionNewPrimary::Activate() {
    Activate("ERROR, PROVIDE OBJECTIVE TITLE");
}

void UITransitionNewPrimary::Activate(const std::string& objectiveTitle) {
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->Deactivate();
    title = objectiveTitle;
    if (engine::Text* t = objectiveTitleText.get()) t->SetText(objectiveTitle);
    UITransition::Activate();
    // Only a player who can still act gets its panel back afterwards.
    HudLevel* level = HudLevel::Current();
    auto* player = level ? dynamic_cast<PlayerStateControl*>(level->CurrentCharacter()) : nullptr;
    engine::Ref<CharacterStateControl> remembered;
    if (player && player->numActionsRemainThisTurn > 0) remembered = player;
    StopRoutine(showing);
    showing = StartRoutine(ShowThenClose(remembered, primary_pointer::Held()), "ShowThenClose");
}

engine::Routine UITransitionNewPrimary::ShowThenClose(engine::Ref<CharacterStateControl> player,
                                                      bool heldAtStart) {
    float timer = kShowSeconds;
    // A press held when the card opened is not an answer: it must be let go first.
    bool waitForRelease = heldAtStart;
    while (timer > 0.0f) {
        co_await engine::NextFrame{};
        timer -= static_cast<float>(engine::Time::unscaledDeltaTime());
        if (waitForRelease) {
            if (!primary_pointer::Held()) waitForRelease = false;
        } else if (primary_pointer::Held()) {
            timer = 0.0f;
        }
    }
    Deactivate();
    if (UITransitionGame* hud = UITransitionGame::instance()) {
        hud->Activate();
        if (player) hud->ActivatePlayerCharacterUI(player.get());
    }
}

VQZ_COMPONENT(UITransitionNewPrimary, UITransition) {
    VQZ_FIELDS(r, objectiveTitleText);
}

}  // namespace game
