// UIHealthBar: follows the character's health and, during its player's turn, its actions.
#include "hud/UIHealthBar.h"

#include <algorithm>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

// Mirrors one character's health and remaining actions in plain fields that the getters expose.
// Health arrives through an event subscribed in Init; the pips are polled in Update and also react
// to the dragged path through a second subscription, which lives from ShowActionIndicators to
// HideActionIndicators. Init must come first, because the pip methods ignore a character other
// than the stored owner. Both subscription ids are kept so that a new owner, the end of the pips
// or OnDestroy can remove the handlers.
void UIHealthBar::Init(CharacterStateControl* owner, engine::SceneObject* lockToTransform) {
    UILockToWorldTransform::Init(lockToTransform);
    if (owner && owner->characterModelRef)
        gameObject()->name = owner->characterModelRef->gameObject()->name + "_HealthBar";
    Init(owner);
}

void UIHealthBar::Init(CharacterStateControl* owner) {
    // A bar can be given a new owner, so the old one's handler goes first; otherwise its health
    // changes would still move this bar.
    if (CharacterStateControl* previous = characterStateControl.get())
        previous->healthChangedEvents.Remove(healthSubscription);
    characterStateControl = owner;
    healthSubscription = 0;
    // Stays set unless the owner is a player with at most kPipCount actions, so
    // ShowActionIndicators does nothing for an ownerless bar, an enemy, or a player allowed 6
    // actions.
    neverActivateActionIndicators = true;
    if (!owner) return;
    healthSubscription = owner->healthChangedEvents.Add(this, &UIHealthBar::HealthChanged);
    // Fills the bar at once, as the event reports only later changes.
    HealthChanged(owner);
    if (!dynamic_cast<PlayerStateControl*>(owner)) return;
    if (owner->numActionsAllowedPerTurn > kPipCount) {
        engine::Log::Error(
            "The expected number of actions per turn is currently hard-coded in this component to be 5!");
        engine::Log::Error("Turning off action indicators for this character: {}", owner->gameObject()->name);
        return;
    }
    neverActivateActionIndicators = false;
}

void UIHealthBar::OnDestroy() {
    if (CharacterStateControl* owner = characterStateControl.get()) {
        owner->healthChangedEvents.Remove(healthSubscription);
        if (auto* player = dynamic_cast<PlayerStateControl*>(owner))
            if (SelectionControl* selection = player->selectionControlRef.get())
                selection->SelectionUpdatedEvent.Remove(selectionSubscription);
    }
}

void UIHealthBar::ActivateHealthBar(Character* character) {
    if (disabled) return;
    shown = true;
    // The pick is recorded, so that CheckBarSize can switch back when the health drops again.
    if (character && character->characterStateControl) CheckBarSize(character->characterStateControl.get());
}

void UIHealthBar::DeactivateHealthBar(bool disable) {
    shown = false;
    // A latch: no method here clears it, and ActivateHealthBar returns early from then on.
    if (disable) disabled = true;
}

void UIHealthBar::CheckBarSize(CharacterStateControl* csc) {
    if (!csc) return;
    // Overcharge means strictly above maximum plus bonus: with 10 and 2, health 13 picks the large
    // bar and 12 the normal one.
    usingLargeBar = csc->currHealth > csc->maxHealth + csc->maxHealthBonus;
    HealthChanged(csc);
}

void UIHealthBar::HealthChanged(CharacterStateControl* csc) {
    // A character without a maximum shows an empty bar rather than dividing by zero.
    fillAmount = csc && csc->currMaxHealth() > 0 ? std::clamp(csc->currHealthNormalized(), 0.0f, 1.0f) : 0.0f;
}

// Accepts only the bar's own owner, spawned and a player. The turn itself is not tested, so the
// callers choose the moment. The static_casts to PlayerStateControl in the pip methods rely on
// this check.
bool UIHealthBar::IsOwnPlayerTurn(CharacterStateControl* character) const {
    return character && character == characterStateControl.get() && character->isSpawned &&
           dynamic_cast<PlayerStateControl*>(character);
}

void UIHealthBar::ShowActionIndicators(CharacterStateControl* character) {
    if (neverActivateActionIndicators || !IsOwnPlayerTurn(character)) return;
    auto* player = static_cast<PlayerStateControl*>(character);
    numActionPoints = player->numActionsAllowedPerTurn;
    LayOutPips();
    // A repeated call while the pips show refreshes the counts but must not subscribe twice, since
    // only one id is kept for removal.
    if (!actionsActive)
        if (SelectionControl* selection = player->selectionControlRef.get())
            selectionSubscription =
                selection->SelectionUpdatedEvent.Add(this, &UIHealthBar::SelectionUpdated);
    actionsActive = true;
    numActionRemain = player->numActionsRemainThisTurn;
    LightPips(numActionRemain);
}

void UIHealthBar::HideActionIndicators(CharacterStateControl* character) {
    if (!IsOwnPlayerTurn(character)) return;
    if (actionsActive)
        if (SelectionControl* selection =
                static_cast<PlayerStateControl*>(character)->selectionControlRef.get())
            selection->SelectionUpdatedEvent.Remove(selectionSubscription);
    actionsActive = false;
    std::fill(pipImages.begin(), pipImages.end(), ActionImage::Off);
}

void UIHealthBar::LayOutPips() {
    if (numActionPoints > kPipCount)
        engine::Log::Error(
            "The number of action points this character has is more than the available number of UI "
            "indicators. You'll need to look into this.");
    // Only switches off the pips beyond the allowance; LightPips sets the others.
    for (int i = numActionPoints; i < kPipCount; ++i) pipImages[i] = ActionImage::Off;
}

void UIHealthBar::LightPips(int remain) {
    // Pips light from the left, bounded by both counts: 2 remaining of 3 allowed gives Ready,
    // Ready, Off, Off, Off. Pending marks are overwritten too.
    for (int i = 0; i < kPipCount; ++i)
        pipImages[i] = i < std::min(remain, numActionPoints) ? ActionImage::Ready : ActionImage::Off;
}

void UIHealthBar::Update() {
    CharacterStateControl* owner = characterStateControl.get();
    if (!actionsActive || !owner) return;
    // The allowance can change in mid-turn, so it is compared with the last value drawn, and the
    // pips are rewritten only on a difference.
    if (owner->numActionsAllowedPerTurn != numActionPoints) {
        numActionPoints = owner->numActionsAllowedPerTurn;
        LayOutPips();
        LightPips(numActionRemain);
    }
    if (owner->numActionsRemainThisTurn != numActionRemain) {
        numActionRemain = owner->numActionsRemainThisTurn;
        LightPips(numActionRemain);
    }
}

void UIHealthBar::SelectionUpdated(const std::vector<FieldElement*>& selection) {
    CharacterStateControl* owner = characterStateControl.get();
    if (!owner || owner->numActionsRemainThisTurn <= 0) return;
    int cost = 0;
    // The owner's own tile comes first, so a path of one tile spends nothing and turns pending
    // pips back to Ready.
    if (selection.size() >= 2) {
        const FieldElement* last = selection.back();
        // Ending on another character costs 2 when at least 2 actions remain; with 1 left, the
        // same path costs 1.
        bool attack = owner->numActionsRemainThisTurn >= 2 && last && last->GetCharacterStateControl() &&
                      last->GetCharacterStateControl() != owner;
        cost = attack ? 2 : 1;
    }
    // Spends from the right, passing over Off pips without using up cost. With 3 lit pips and cost
    // 2, pips 2 and 1 turn Pending and pip 0 stays Ready.
    for (int i = kPipCount - 1; i >= 0; --i) {
        if (pipImages[i] == ActionImage::Off) continue;
        pipImages[i] = cost > 0 ? ActionImage::Pending : ActionImage::Ready;
        --cost;
    }
}

VQZ_COMPONENT(UIHealthBar, UILockToWorldTransform) {}

}  // namespace game
