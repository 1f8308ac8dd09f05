// PlayerStateControl: the path step rule, accepted paths, clicks on hostiles, and what the HUD, the target
// tracker and the level read of the player's input.
#include "board/EnvironmentEffects.h"
#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerNoAttack.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponRanged.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "items/Collectible.h"
#include "save/ZQAchievements.h"
#include "scripting/TutorialControl.h"
#include "ui/input/InputTracker.h"

namespace game {

namespace {
// A player's avatar stands on the object: no path steps onto another player.
bool HoldsPlayerAvatar(const engine::SceneObject& object) {
    // An object may carry several views, so each is checked until one proves to be a player's
    // avatar.
    for (CharacterView* view : object.GetComponents<CharacterView>())
        if (view->IsPlayerAvatar()) return true;
    return false;
}
}  // namespace

void PlayerStateControl::SetupSelection() {
    SelectionControl* selection = GetComponent<SelectionControl>();
    if (!selection) {
        // The player templates carry their pointer tracker and path selection. A broken one is reported
        // and still gets a playable turn; the tracker must exist first, since the selection takes it
        // when it is created.
        engine::Log::Error(
            "Player '{}' has no path selection (SelectionControl) in its template; a default one is added",
            engine::WithoutCloneSuffix(gameObject()->name));
        if (!GetComponent<InputTracker>()) gameObject()->AddComponent<InputTracker>();
        selection = gameObject()->AddComponent<SelectionControl>();
    }
    // Init may run again with the same selection; returning here keeps both handlers from being
    // added twice, which would handle each click and path change twice.
    if (selectionControlRef.get() == selection) return;
    selectionControlRef = selection;
    selection->SelectionUpdatedEvent.Add(this, &PlayerStateControl::HandleSelectionUpdatedEvent);
    selection->elementClickedEvent.Add(this, &PlayerStateControl::HandleElementClickedEvent);
}

bool PlayerStateControl::HandleValidateNewSelection(const std::vector<FieldElement*>& currSelection,
                                                    FieldElement* newSelection) {
    // A tile without an object gives no candidate and is refused, so a path cannot cross empty
    // tiles.
    FieldElementObject* candidate = newSelection ? newSelection->GetObject() : nullptr;
    if (!candidate || HoldsPlayerAvatar(*candidate->gameObject())) return false;
    auto* candidateCollectible = dynamic_cast<Collectible*>(candidate);
    // The first step from the character may take any colour.
    if (currSelection.size() <= 1 && candidateCollectible) return true;
    // Reached with an empty path only when the candidate is no collectible. The check also
    // protects the back() call that follows.
    if (currSelection.empty()) return false;
    FieldElementObject* lastObject = currSelection.back() ? currSelection.back()->GetObject() : nullptr;
    // An exit ends the path: once it is the last tile, nothing may follow it.
    if (dynamic_cast<ExitPoint*>(lastObject)) return false;
    // An unlocked exit may follow any tile that is not itself an exit, including the character's
    // own. It is tested before the colour rule because an exit has no collectible type to compare.
    if (auto* exit = dynamic_cast<ExitPoint*>(candidate)) return !exit->locked;
    auto* lastCollectible = dynamic_cast<Collectible*>(lastObject);
    // From the second step on the type must match. After the start tile and one melee tile,
    // another melee tile is accepted, a ranged one refused and an unlocked exit accepted.
    if (candidateCollectible && lastCollectible) return candidateCollectible->type == lastCollectible->type;
    return false;
}

ValidateNewSelection PlayerStateControl::GetSelectionValidationDelegate() {
    // The delegate is kept by the selection, so it holds a Ref and tests it at each call: when the
    // player is gone every step is refused instead of reaching a dead object.
    engine::Ref<PlayerStateControl> self(this);
    return [self](const std::vector<FieldElement*>& currSelection, FieldElement* newSelection) {
        return self && self->HandleValidateNewSelection(currSelection, newSelection);
    };
}

// Receives a finished path and either turns it into movementPath or asks for a new one. A refused
// path leaves currInputState at WaitingForInput, so the next one passes the guard below; an
// accepted path changes it, and further paths and clicks are then ignored.
void PlayerStateControl::HandleSelectionAcquired(const std::vector<FieldElement*>& selection) {
    if (currInputState != EvaluateTurnInputState::WaitingForInput || state != State::EvaluateTurn) return;
    // The first entry is the character's own tile, so fewer than two entries means no step was
    // made. The selection is requested again with the same callback and step rule.
    if (selection.size() < 2) {
        if (selectionControlRef)
            selectionControlRef->GetSelection(
                [this](const std::vector<FieldElement*>& path) { HandleSelectionAcquired(path); },
                GetSelectionValidationDelegate());
        return;
    }
    // Only a ranged weapon has its range display put away here; with any other weapon the vision
    // is left as it is.
    if (characterVision && characterVision->isActive() && dynamic_cast<WeaponRanged*>(weapon.get()))
        characterVision->Deactivate(0.5f, false);

    // A tutorial waiting for a particular path refuses the others: the path is dropped and drawn again.
    if (TutorialControl* tutorial = TutorialControl::instance()) {
        if (!tutorial->AcceptSelection(selection)) {
            // The floor highlights of the refused path are cleared before a new one is requested,
            // or they would stay lit under the next drag.
            for (FieldElement* tile : selection)
                if (tile) tile->ShowFloorSelected(false);
            if (selectionControlRef)
                selectionControlRef->GetSelection(
                    [this](const std::vector<FieldElement*>& path) { HandleSelectionAcquired(path); },
                    GetSelectionValidationDelegate());
            return;
        }
        if (tutorial->liveHelpEnabled) tutorial->TestSelectionForLiveHelpActivate(selection);
    }
    // Selection is switched off only now, after every check that could refuse the path, since a
    // refusal needs it to stay open.
    DisableSelection();
    for (FieldElement* tile : selection)
        if (tile) tile->ShowFloorSelected(false);
    turnButtonsWithdrawnEvents.Invoke(this);
    movementPath.clear();
    // Starts at 1 to leave out the tile the character stands on. A selection of four tiles gives a
    // movementPath of three, and three is the length reported to the level session.
    for (size_t i = 1; i < selection.size(); ++i) movementPath.emplace_back(selection[i]);
    currInputState = EvaluateTurnInputState::MovementReceived;
    if (LevelSession* session = LevelSession::instance())
        session->MadeMove(static_cast<int>(movementPath.size()));
    if (ZQAchievements* achievements = ZQAchievements::instance()) {
        // The achievements take plain pointers, so the references in movementPath are unpacked
        // into a temporary list of the same order and length.
        std::vector<FieldElement*> path;
        path.reserve(movementPath.size());
        for (const auto& tile : movementPath) path.push_back(tile.get());
        achievements->PathMoved(path);
    }
}

void PlayerStateControl::HandleSelectionUpdatedEvent(const std::vector<FieldElement*>& newSelection) {
    // Path changes outside the evaluate phase are not passed to the board.
    if (state != State::EvaluateTurn) return;
    if (GameField* board = GameField::instance()) board->UpdateSelectionChanged(newSelection);
}

// Turns a click on a hostile into an attack order. Clicks that come at the wrong time, without
// actions left or on anything but a foe are dropped silently, and the input stays open for another
// try.
void PlayerStateControl::HandleElementClickedEvent(FieldElement* elementClicked) {
    if (currInputState != EvaluateTurnInputState::WaitingForInput || state != State::EvaluateTurn ||
        numActionsRemainThisTurn <= 0 || !elementClicked)
        return;
    CharacterView* target = CharacterView::On(elementClicked);
    if (!target || !IsHostile(target->characterStateControl.get())) return;

    // Without a persistentStateControl no lasting effect can forbid the attack, so it counts as
    // allowed.
    bool canAttack = !persistentStateControl || persistentStateControl->CanAttack();
    if (canAttack) {
        // A missing characterVision counts as out of range, so such a character cannot attack by
        // clicking.
        if (!characterVision || !characterVision->ObjectInRange(elementClicked)) return;
        if (TutorialControl* tutorial = TutorialControl::instance();
            tutorial && !tutorial->AcceptAttack(target->characterStateControl.get()))
            return;
        // Past the last refusal, the target is recorded before the state changes to
        // AttackReceived, so whoever sees that state finds both the tile and the character set.
        DisableSelection();
        attackThisFieldElement = elementClicked;
        attackThisCharacter = target;
        currInputState = EvaluateTurnInputState::AttackReceived;
        return;
    }
    // Reached when an effect forbids attacking: a marker appears on the clicked foe and the
    // character shows the reason. The input state is untouched, so the player can still move or
    // choose something else.
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    TriggerNoAttack* marker = environment ? environment->noAttackFX.get() : nullptr;
    // While the marker is active, further clicks do nothing, so neither the marker nor the message
    // is started again.
    if (!marker || marker->isActivated) return;
    marker->Activate(elementClicked);
    // persistentStateControl needs no test here: canAttack can be false only when it exists.
    if (characterModelRef)
        characterModelRef->DisplayUIInfo(persistentStateControl->GetUIStringOfEffectsPreventingAttacks(),
                                         false);
}

FieldElement* PlayerStateControl::GetElementForTracker() const {
    SelectionControl* selection = selectionControlRef.get();
    if (state == State::EvaluateTurn && selection && selection->selectionInProgress()) {
        std::vector<FieldElement*> path = selection->currSelection();
        // A drag may be in progress with no tile in it yet; the character's own tile is returned
        // then.
        if (!path.empty()) return path.back();
    }
    return characterFieldElement.get();
}

int PlayerStateControl::CalculateCurrSelectionAttackStrength() const {
    std::vector<FieldElement*> path;
    // Without a selection the path stays empty and the base calculation is still asked, so the
    // result for no path is decided there.
    if (selectionControlRef) path = selectionControlRef->currSelection();
    return CalculateSelectionAttackStrength(path);
}

bool PlayerStateControl::GetIsOnLastActionPoint() const {
    // True for exactly one remaining action; with none left it is false.
    return numActionsRemainThisTurn == 1;
}

void PlayerStateControl::SetCharacterFieldElement(FieldElement* fieldElement) {
    // The base class stores the new tile first, so the cover check that follows judges the
    // position after the move.
    CharacterStateControl::SetCharacterFieldElement(fieldElement);
    if (characterModelRef) characterModelRef->CheckForCancelCover();
}

void PlayerStateControl::HealthCollected(Collectible* collectible) {
    // The base class applies the pickup before the level session counts it. The other four
    // handlers keep the same order, and without a session the pickup still takes effect.
    CharacterStateControl::HealthCollected(collectible);
    if (LevelSession* session = LevelSession::instance()) session->CollectedTile(CollectibleType::Health);
}

void PlayerStateControl::SpecialCollected(Collectible* collectible) {
    CharacterStateControl::SpecialCollected(collectible);
    // Special tiles are counted under the Will type; the two names mean the same kind of tile
    // here.
    if (LevelSession* session = LevelSession::instance()) session->CollectedTile(CollectibleType::Will);
}

void PlayerStateControl::MeleeCollected(Collectible* collectible) {
    CharacterStateControl::MeleeCollected(collectible);
    if (LevelSession* session = LevelSession::instance()) session->CollectedTile(CollectibleType::Melee);
}

void PlayerStateControl::RangedCollected(Collectible* collectible) {
    CharacterStateControl::RangedCollected(collectible);
    if (LevelSession* session = LevelSession::instance()) session->CollectedTile(CollectibleType::Ranged);
}

void PlayerStateControl::ZerididCollected(Collectible* collectible) {
    CharacterStateControl::ZerididCollected(collectible);
    if (LevelSession* session = LevelSession::instance()) session->CollectedTile(CollectibleType::Zeridid);
}

}  // namespace game
