// UIButtonSwapPowers: following the player's justice coins and powers during its turn.
#include "hud/UIButtonSwapPowers.h"

#include "board/PickupType.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/HudLevel.h"
#include "hud/UITransitionGame.h"
#include "items/Pickup.h"
#include "items/PickupControl.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"

namespace game {

// The turn events are joined once here and drive the rest: TurnStarted adds the subscriptions for
// one player's turn, and TurnEnded drops them. Without a session no turn is heard and the button
// stays hidden.
void UIButtonSwapPowers::Start() {
    if (LevelSession* loop = LevelSession::instance()) {
        loop->turnStartedEvents.Add(this, &UIButtonSwapPowers::TurnStarted);
        loop->turnCompletedEvents.Add(this, &UIButtonSwapPowers::TurnEnded);
    }
    SetInactive();
}

void UIButtonSwapPowers::OnDestroy() {
    Unsubscribe();
}

// The player's event is reached through the stored player, so that reference is reset last.
// Setting the ids to 0 marks that nothing is subscribed.
void UIButtonSwapPowers::Unsubscribe() {
    if (PlayerStateControl* p = player.get()) p->powerUsedEvents.Remove(powerUsedSubscription);
    if (PickupControl* pickups = PickupControl::instance()) pickups->pickupEvents.Remove(pickupSubscription);
    powerUsedSubscription = pickupSubscription = 0;
    player.Reset();
}

void UIButtonSwapPowers::SetActive(bool showFX) {
    if (engine::SceneObject* root = buttonRenderRoot.get()) root->SetActive(true);
    // The effect and the grant count belong to a newly won token. Showing the button again for a
    // token already held passes false and leaves both alone.
    if (showFX) {
        ++grants;
        if (engine::SceneObject* fx = activeFX.get()) fx->SetActive(true);
    }
}

void UIButtonSwapPowers::SetInactive() {
    if (engine::SceneObject* root = buttonRenderRoot.get()) root->SetActive(false);
    if (engine::SceneObject* fx = activeFX.get()) fx->SetActive(false);
}

// Reads the root's own switch, not its parents', so hiding the HUD around the button does not
// change the answer.
bool UIButtonSwapPowers::shown() const {
    const engine::SceneObject* root = buttonRenderRoot.get();
    return root && root->activeSelf();
}

void UIButtonSwapPowers::TurnStarted(CharacterStateControl* character) {
    SetInactive();
    // Must come before the new player is stored, because Unsubscribe uses the old one to find the
    // event it has to leave.
    Unsubscribe();
    auto* p = dynamic_cast<PlayerStateControl*>(character);
    // On the turn of a character that is not a player the button stays hidden and no pickup is
    // listened for.
    if (!p) return;
    player = p;
    if (p->hasPowerSwapToken) SetActive(false);
    powerUsedSubscription = p->powerUsedEvents.Add(this, &UIButtonSwapPowers::PlayerPowerUsed);
    if (PickupControl* pickups = PickupControl::instance())
        pickupSubscription = pickups->pickupEvents.Add(this, &UIButtonSwapPowers::CharacterPickedUpSomething);
}

void UIButtonSwapPowers::TurnEnded(CharacterStateControl*) {
    SetInactive();
    Unsubscribe();
}

void UIButtonSwapPowers::CharacterPickedUpSomething(CharacterStateControl* character, Pickup* pickup) {
    auto* p = dynamic_cast<PlayerStateControl*>(character);
    if (!p || !pickup || pickup->pickupType != PickupType::JusticeCoin) return;
    // A second coin while the token is held grants nothing more.
    if (p->hasPowerSwapToken) return;
    // The token lives on the player, not on the button, so it outlasts the turn: TurnEnded hides
    // the button, and the next TurnStarted shows it again from this flag.
    p->hasPowerSwapToken = true;
    SetActive(true);
}

void UIButtonSwapPowers::PlayerPowerUsed(PlayerStateControl*, SpecialPower* power) {
    // Hides the button but leaves the token, so the swap comes back on the player's next turn.
    if (power && power->GetPowerType() == SpecialType::Justice) SetInactive();
}

void UIButtonSwapPowers::ButtonClicked() {
    HudLevel* level = HudLevel::Current();
    auto* p = level ? dynamic_cast<PlayerStateControl*>(level->CurrentCharacter()) : nullptr;
    // The shown() test matters beside the token: after a justice power the token is still held,
    // yet the press must be refused.
    if (!p || !p->hasPowerSwapToken || !shown()) return;
    // The callback may run long after this call, so it captures a Ref instead of the plain pointer
    // and checks it before use. It also looks the level and the HUD up again.
    engine::Ref<PlayerStateControl> swapping(p);
    bool opened = level->OpenPowerSelection(p, [swapping] {
        HudLevel* now = HudLevel::Current();
        if (UITransitionGame* hud = UITransitionGame::instance()) {
            hud->Activate();
            if (now) hud->ActivatePlayerCharacterUI(now->CurrentCharacter());
        }
        if (PlayerStateControl* back = swapping.get())
            if (SpecialPowerControl* powers = back->specialPowerControl.get())
                powers->CheckForSwappedPowers(back);
    });
    // The token, the cost and the hiding all wait for the selection to open. If it does not open,
    // the player keeps the token and the button.
    if (!opened) return;
    engine::Audio::PlaySound("UIAttractAttention", 1.0f);
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->Deactivate();
    p->hasPowerSwapToken = false;
    if (SpecialPowerControl* powers = p->specialPowerControl.get()) powers->PayHotswapCost();
    SetInactive();
}

VQZ_COMPONENT(UIButtonSwapPowers, UIButtonSimpleTintSwap) {
    VQZ_FIELDS(r, buttonRenderRoot, activeFX);
}

}  // namespace game
