// CharacterHudListeners: the HUD's handlers for the character and path events.
#include "hud/CharacterHudListeners.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "avatars/Character.h"
#include "characters/CharacterStateControl.h"
#include "characters/PlayerPathControlNodes.h"
#include "characters/PlayerStateControl.h"
#include "enemies/BombBotStateControl.h"
#include "hud/UICharacterCountDown.h"
#include "hud/UIHarvesterSwipe.h"
#include "hud/UIHealthBar.h"
#include "hud/UIInfo.h"
#include "hud/UIOverchargeSwipe.h"
#include "hud/UIPowerInfoSwipe.h"
#include "hud/UISingleShotGems.h"
#include "hud/UITransitionGame.h"
#include "hud/UITurnTarget.h"
#include "items/Pickup.h"
#include "items/PickupControl.h"

namespace game {

namespace {
// Connects game events to HUD pieces, with handlers that find their target through its instance or
// through the character's avatar. ListenTo adds the handlers common to all characters first, then
// a countdown for bomb bots, then the button handlers for players. AvatarOf turns the character an
// event names into its avatar, giving null when there is no character or its model is not a
// Character. Apart from the bomb counter the handlers keep no state of their own.
Character* AvatarOf(CharacterStateControl* character) {
    return character ? dynamic_cast<Character*>(character->characterModelRef.get()) : nullptr;
}
}  // namespace

void CharacterHudListeners::ListenTo(CharacterStateControl& character) {
    character.bannerEvents.Add([](CharacterStateControl* over, const std::string& text, bool smallSize) {
        if (UIPowerInfoSwipe* swipe = UIPowerInfoSwipe::instance())
            swipe->ActivateOnCharacter(AvatarOf(over), text, smallSize);
    });
    character.gemRevivalEvents.Add([](CharacterStateControl* revived, CraftedGem* gem) {
        if (UISingleShotGems* flash = UISingleShotGems::instance()) flash->Activate(revived, gem);
    });
    character.turnStartingEvents.Add([](CharacterStateControl* whose) {
        if (UITransitionGame* hud = UITransitionGame::instance()) hud->CharacterTurnBegins(whose);
    });
    // The player's pips come with its turn and go with it.
    character.turnBeginsEvents.Add([](CharacterStateControl* whose) {
        // The bar hangs on the avatar and is not a HUD singleton, so both must be present; if
        // either is missing the pips are skipped.
        if (Character* avatar = AvatarOf(whose))
            if (UIHealthBar* bar = avatar->uiHealthBar.get()) bar->ShowActionIndicators(whose);
    });
    character.turnCompleteEvents.Add([](CharacterStateControl* whose) {
        if (Character* avatar = AvatarOf(whose))
            if (UIHealthBar* bar = avatar->uiHealthBar.get()) bar->HideActionIndicators(whose);
    });
    character.turnShownEvents.Add([](CharacterStateControl* whose) {
        if (UITurnTarget* marker = UITurnTarget::instance()) marker->Activate(AvatarOf(whose));
    });
    // Withdraws both buttons together, unlike waitWithdrawnEvents below, which leaves the end-turn
    // button alone.
    character.turnButtonsWithdrawnEvents.Add([](CharacterStateControl*) {
        if (UITransitionGame* hud = UITransitionGame::instance()) {
            hud->DeactivateEndTurnButton();
            hud->HideWaitButton();
        }
    });
    if (auto* bomb = dynamic_cast<BombBotStateControl*>(&character)) {
        // The counter is made at the first count, once the bot's avatar and the HUD both stand.
        auto counter = std::make_shared<engine::Ref<UICharacterCountDown>>();
        // The handler captures the shared pointer by value, so the Ref it points to survives
        // between counts, and each bot gets its own. A count of 3 creates the counter and shows 3;
        // a following 2 finds it and just updates it.
        bomb->countDownEvents.Add([counter](BombBotStateControl* bot, int count) {
            // An empty Ref triggers creation, so if no counter could be made at one count, the
            // next count tries again.
            if (!*counter)
                *counter = engine::Ref<UICharacterCountDown>(UICharacterCountDown::InstantiateCounter(bot));
            if (UICharacterCountDown* shown = counter->get()) shown->Activate(count);
        });
    }
    auto* player = dynamic_cast<PlayerStateControl*>(&character);
    // Anything meant for non-player characters has to be added above this return.
    if (!player) return;
    player->endTurnOfferedEvents.Add([](PlayerStateControl* whose, std::function<void()> endTurn) {
        // The end-turn action is moved on to the HUD button; when no HUD stands at that moment the
        // offer is dropped and not repeated here.
        if (UITransitionGame* hud = UITransitionGame::instance())
            hud->ActivateEndTurnButton(std::move(endTurn), whose);
    });
    player->waitWithdrawnEvents.Add([](CharacterStateControl*) {
        if (UITransitionGame* hud = UITransitionGame::instance()) hud->HideWaitButton();
    });
}

void CharacterHudListeners::ListenToPathHints(PlayerPathControlNodes& pathNodes) {
    // The hint is placed on the field element the event passes along, so the handler needs nothing
    // from the path itself.
    pathNodes.overchargeReachedEvents.Add([](FieldElement* last) {
        if (UIOverchargeSwipe* swipe = UIOverchargeSwipe::instance()) swipe->ActivateOnFieldElement(last);
    });
    pathNodes.harvesterReachedEvents.Add([](FieldElement* last) {
        if (UIHarvesterSwipe* swipe = UIHarvesterSwipe::instance()) swipe->ActivateOnFieldElement(last);
    });
}

void CharacterHudListeners::ListenToPickups(PickupControl& pickups) {
    pickups.hideObjectiveMarkerEvents.Add([] {
        if (UIInfo* info = UIInfo::instance()) info->DeactivatePrimaryObjectiveUI();
    });
    pickups.showObjectiveMarkerEvents.Add([](Pickup* pickup, float delay, engine::Vec3 offset) {
        // The marker is attached to the pickup's game object, so a null pickup is turned away
        // before it is dereferenced.
        if (UIInfo* info = UIInfo::instance(); info && pickup)
            info->ShowPrimaryObjectiveUI(pickup->gameObject(), delay, offset, "");
    });
}

}  // namespace game
