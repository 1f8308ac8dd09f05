// SelectionControl: arming, pointer and gamepad steps, release with the optional move confirmation, clicks
// and the path sounds.
#include "characters/SelectionControl.h"

#include <cstdlib>

#include "board/FieldElement.h"
#include "characters/CharacterView.h"
#include "characters/MoveConfirmation.h"
#include "characters/PlayerStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "save/SaveControl.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/InputTracker.h"

namespace game {

namespace {
// Finds only a tile component on the hit object itself; a null object or one without the component
// gives null.
FieldElement* TileOf(engine::SceneObject* object) {
    return object ? object->GetComponent<FieldElement>() : nullptr;
}

// Diagonals count: (3,4) and (4,5) are neighbours, (3,4) and (5,4) are not. A tile is also its own
// neighbour, so callers look it up in the path first. Neither pointer may be null.
bool AreNeighbours(const FieldElement* a, const FieldElement* b) {
    return std::abs(a->FieldElementCol() - b->FieldElementCol()) <= 1 &&
           std::abs(a->FieldElementRow() - b->FieldElementRow()) <= 1;
}
}  // namespace

void SelectionControl::Awake() {
    playerControlRef = GetComponent<PlayerStateControl>();
    inputTracker = GetComponent<InputTracker>();
    // The step rule holds from the start, before any arming, so that no device can build a path without it.
    if (playerControlRef) validateSelection = playerControlRef->GetSelectionValidationDelegate();
    if (InputTracker* tracker = inputTracker.get()) {
        tracker->SetSelection(this);
        // The tracker stays off until SetActive chooses a state other than Disabled.
        tracker->SetActive(false);
        tracker->inputCamera = engine::Camera::main();
        tracker->MouseDownEvent.Add(this, &SelectionControl::HandleMouseDown);
        tracker->MouseMoveEvent.Add(this, &SelectionControl::HandleMouseMove);
        tracker->MouseUpEvent.Add(this, &SelectionControl::HandleMouseUp);
        tracker->ClickEvent.Add(this, &SelectionControl::HandleMouseClick);
    }
    SelectionUpdatedEvent.Add(this, &SelectionControl::PlayPathSound);
    if (InputTracker* tracker = inputTracker.get())
        tracker->MouseUpEvent.Add(this, &SelectionControl::ResetPreviousPathSize);
}

void SelectionControl::OnApplicationFocus(bool focused) {
    if (focused) ClearSelectionIfSafe();
}

// Tiles that no longer exist are skipped, so the snapshot can be shorter than the stored path.
std::vector<FieldElement*> SelectionControl::currSelection() const {
    std::vector<FieldElement*> tiles;
    tiles.reserve(path.size());
    for (const auto& tile : path)
        if (tile) tiles.push_back(tile.get());
    return tiles;
}

bool SelectionControl::GamepadMode() const {
    return inputTracker && inputTracker->inputMode == InputTracker::InputMode::GAMEPAD;
}

// Guards the press, move and release handlers. In gamepad mode the pointer is ignored there, so
// the two devices cannot both edit one path.
bool SelectionControl::InputBlocked() const {
    return disablePlayerInput || paused || GamepadMode();
}

void SelectionControl::RaiseUpdated() {
    SelectionUpdatedEvent.Invoke(currSelection());
}

void SelectionControl::RaiseEnded() {
    SelectionEndedEvent.Invoke(currSelection());
}

void SelectionControl::RaiseAcquired() {
    // Calls a copy, so the function object stays alive even if the call leads to this component's
    // destruction.
    if (auto callback = acquiredCallback) callback(currSelection());
}

void SelectionControl::GetSelection(SelectionAcquiredCallback selectionAcquiredCallback,
                                    ValidateNewSelection validateSelectionDelegate) {
    if (!acquiredCallback) {
        if (!selectionAcquiredCallback)
            engine::Log::Info("xxx selectionAcquiredCallback is null.");
        else
            acquiredCallback = std::move(selectionAcquiredCallback);
    }
    // Installed before the in-progress test: a gamepad path seeded before this arming must obey it too.
    validateSelection = std::move(validateSelectionDelegate);
    // A path already in progress survives arming. Otherwise the old path is dropped here, which
    // also removes the one left behind by an accepted drag.
    if (inProgress) return;
    path.clear();
    RaiseUpdated();
    inProgress = false;
}

// Switches the state and the tracker together. The path and the in-progress flag are kept, so
// disabling does not cancel a drag.
void SelectionControl::SetActive(ActiveState active) {
    state = active;
    if (InputTracker* tracker = inputTracker.get()) tracker->SetActive(active != ActiveState::Disabled);
}

void SelectionControl::UnPause() {
    paused = false;
    if (InputTracker* tracker = inputTracker.get()) tracker->RequireMouseUp();
}

// Cancels whatever is there, whichever device built it. Listeners and the acquired callback
// receive an empty list, so they must accept one.
void SelectionControl::ClearSelection() {
    path.clear();
    inProgress = false;
    RaiseUpdated();
    RaiseEnded();
    RaiseAcquired();
}

void SelectionControl::ClearSelectionIfSafe() {
    // Only a live pointer drag is dropped. While FinishDrag waits for an answer the state is
    // Disabled and nothing is in progress, so a focus change leaves the path under confirmation
    // alone.
    if (GamepadMode() || state != ActiveState::ClickingAndDraging || !inProgress) return;
    inProgress = false;
    path.clear();
    RaiseUpdated();
    RaiseEnded();
    RaiseAcquired();
}

void SelectionControl::ForceClickOn(FieldElement* fieldElement) {
    // Raises the click event directly, without the state and pause tests of HandleMouseClick, and
    // without setting the clicked tile.
    if (fieldElement) elementClickedEvent.Invoke(fieldElement);
}

void SelectionControl::AddToSelection(FieldElement* fieldElement) {
    ProcessFieldElementGamepadInput(fieldElement, false);
}

// Searches from the end and returns -1 if the tile is not in the path. Pass a live tile: null
// would match an entry whose tile is gone.
int SelectionControl::IndexInPath(FieldElement* tile) const {
    for (int i = static_cast<int>(path.size()) - 1; i >= 0; --i)
        if (path[i].get() == tile) return i;
    return -1;
}

void SelectionControl::TruncateAfter(int index) {
    // Keeps the tile at the index: index 1 in a path of four leaves two tiles. The index must be
    // valid, because -1 would empty the path.
    path.resize(static_cast<size_t>(index) + 1);
}

void SelectionControl::ProcessFieldElementGamepadInput(FieldElement* newFieldElement,
                                                       bool deletingFromButton) {
    if (!newFieldElement) return;
    if (path.size() == 2) SelectionStartedEvent.Invoke();
    int index = IndexInPath(newFieldElement);
    // Stepping onto a tile already in the path shortens it at once, without the delay the pointer
    // has. The button removes just that tile; a plain step keeps it and drops everything after it.
    if (index >= 0) {
        if (deletingFromButton)
            path.erase(path.begin() + index);
        else
            TruncateAfter(index);
        lastSelected = newFieldElement;
        alreadySelectedWaiting.Reset();
        RaiseUpdated();
        return;
    }
    lastSelected = newFieldElement;
    // The first tile seeds the path at the character; every later one is a step like a pointer step: a
    // neighbour of the path's end that the player's rule accepts.
    if (!path.empty()) {
        FieldElement* last = path.back().get();
        if (!last || !AreNeighbours(last, newFieldElement)) return;
        if (validateSelection && !validateSelection(currSelection(), newFieldElement)) return;
    }
    path.emplace_back(newFieldElement);
    RaiseUpdated();
}

void SelectionControl::RetractLast() {
    // The first tile, where the character stands, is never retracted. From two tiles the last is
    // erased, and the cursor moves back to the remaining one.
    if (path.size() < 2) return;
    ProcessFieldElementGamepadInput(path.back().get(), true);
    if (GamepadInputManager* pad = GamepadInputManager::instance(); pad && !path.empty())
        pad->SetCursor(path.back().get());
}

void SelectionControl::HandleMouseDown(engine::SceneObject* overObject, engine::Vec3) {
    if (InputBlocked()) return;
    FieldElement* tile = TileOf(overObject);
    if (state == ActiveState::Clicking) {
        if (tile && !elementTouchedEvent.Empty()) elementTouchedEvent.Invoke(tile);
        return;
    }
    // A drag starts only on the tile that holds the player's own model, and only if none is
    // running. The tile is appended to the path as it stands, so this relies on the path having
    // been emptied, as GetSelection does when arming.
    if (state != ActiveState::ClickingAndDraging || inProgress || !tile || !playerControlRef) return;
    CharacterView* own = playerControlRef->characterModelRef.get();
    if (!own || tile->GetObject() != own) return;
    inProgress = true;
    lastSelected = tile;
    path.emplace_back(tile);
    SelectionStartedEvent.Invoke();
    RaiseUpdated();
}

void SelectionControl::HandleMouseMove(engine::SceneObject* overObject, engine::Vec3) {
    if (InputBlocked()) return;
    FieldElement* tile = TileOf(overObject);
    if (state == ActiveState::Clicking) {
        if (tile && !elementTouchedEvent.Empty()) elementTouchedEvent.Invoke(tile);
        return;
    }
    if (state != ActiveState::ClickingAndDraging || !inProgress) return;
    // Repeated reports over the last handled tile are dropped here, so a refused tile is not put
    // to the rule again until the pointer has been handled on another new one.
    if (tile && tile != lastSelected.get()) ProcessPointerStep(tile);
}

// Applies one pointer report to the path: a tile already in it may cut the path back after a
// delay, and a new tile is appended if it touches the end and passes the rule.
void SelectionControl::ProcessPointerStep(FieldElement* tile) {
    int index = IndexInPath(tile);
    if (index >= 0) {
        float now = static_cast<float>(engine::Time::time());
        // Going back needs a short stay, so that crossing the path does not cut it. In path A B C
        // D, reaching B at 10.0 s starts the clock, a report at 10.1 does nothing, and one at
        // 10.25 exceeds 0.2 s and leaves A B. lastSelected is not changed meanwhile, so further
        // reports over B still get through.
        if (tile != alreadySelectedWaiting.get()) {
            alreadySelectedWaiting = tile;
            alreadySelectedStartTime = now;
        } else if (now - alreadySelectedStartTime > ALREADY_SELECTED_TIMEOUT) {
            TruncateAfter(index);
            lastSelected = tile;
            alreadySelectedWaiting.Reset();
            RaiseUpdated();
        }
        return;
    }
    // Set before the tests, so a refused tile is remembered too.
    lastSelected = tile;
    FieldElement* last = path.empty() ? nullptr : path.back().get();
    if (!last || !AreNeighbours(last, tile)) return;
    if (validateSelection && !validateSelection(currSelection(), tile)) return;
    path.emplace_back(tile);
    RaiseUpdated();
}

void SelectionControl::HandleMouseUp(engine::SceneObject*, engine::Vec3) {
    StartRoutine(HandleMouseUpRoutine(), "HandleMouseUpRoutine");
}

engine::Routine SelectionControl::HandleMouseUpRoutine() {
    MoveConfirmation* confirm = MoveConfirmation::instance();
    // With the confirmation open, a release belongs to that dialog and must not finish a drag.
    if (InputBlocked() || (confirm && confirm->isActivated())) co_return;
    if (state != ActiveState::ClickingAndDraging || !inProgress) {
        co_await engine::NextFrame{};
        co_return;
    }
    co_await FinishDrag();
}

engine::Routine SelectionControl::HandleGamepadSelectionDone() {
    if (!inProgress) {
        co_await engine::NextFrame{};
        co_return;
    }
    co_await FinishDrag();
}

// Completes a path. With confirmation on and at least one step made, it waits for the answer; a
// refusal discards the path, and any other answer hands it to the player logic through the
// acquired callback. A path of only the character's own tile needs no confirmation.
engine::Routine SelectionControl::FinishDrag() {
    engine::Ref<SelectionControl> self(this);
    engine::Ref<MoveConfirmation> confirm(MoveConfirmation::instance());
    if (SaveControl::GetMoveConfirmEnabled() && path.size() >= 2 && confirm) {
        if (confirm->result != MoveConfirmation::MoveConfirmResult::INACTIVE) {
            engine::Log::Warning(
                "SelectionControl.HandleMouseUpRoutine() - UIMoveConfirm is NOT in the expected INACTIVE "
                "state!");
            if (confirm->isActivated()) {
                engine::Log::Warning(
                    "SelectionControl.HandleMouseUpRoutine() - UIMoveConfirm is unexpectedly Activated. "
                    "Deactivating before proceeding.");
                confirm->Deactivate();
            }
        }
        // Both are changed before the dialog opens: with no drag running and the state Disabled,
        // presses, moves and clicks are ignored until the answer comes. SetActive is avoided
        // because it would also switch off the tracker.
        inProgress = false;
        state = ActiveState::Disabled;  // the tracker stays on
        confirm->ActivateOnFieldElement(path.back().get());
        while (confirm && confirm->result == MoveConfirmation::MoveConfirmResult::WAITING)
            co_await engine::NextFrame{};
        // Frames have passed, so this component may be gone, and then no member may be touched. A
        // vanished dialog is handled below as a refusal.
        if (!self) co_return;
        state = ActiveState::ClickingAndDraging;
        MoveConfirmation::MoveConfirmResult answer =
            confirm ? confirm->result : MoveConfirmation::MoveConfirmResult::NO;
        // Put back to INACTIVE, which the check at the top expects when the next path is finished.
        if (confirm) confirm->result = MoveConfirmation::MoveConfirmResult::INACTIVE;
        if (answer == MoveConfirmation::MoveConfirmResult::NO) {
            // Raised before the path is cleared, so listeners still see the refused tiles. The
            // acquired callback is not called in this branch.
            RaiseEnded();
            engine::Log::Info("clearing selection");
            path.clear();
            RaiseUpdated();
            // After a refused gamepad path a new one begins at the character.
            if (GamepadMode())
                if (GamepadInputManager* pad = GamepadInputManager::instance()) pad->TurnBegins(this);
            co_return;
        }
    }
    // The path is not cleared after acceptance; it stays readable until the next arming empties
    // it.
    inProgress = false;
    RaiseEnded();
    RaiseAcquired();
    co_await engine::NextFrame{};
}

void SelectionControl::HandleMouseClick(engine::SceneObject* clickedObject, engine::Vec3) {
    if (paused || state == ActiveState::Disabled || inProgress || !clickedObject) return;
    FieldElement* tile = TileOf(clickedObject);
    // Readable through clickedFieldElement only while the event runs; it is reset right after.
    clicked = tile;
    if (tile) elementClickedEvent.Invoke(tile);
    clicked.Reset();
}

void SelectionControl::ResetPreviousPathSize(engine::SceneObject*, engine::Vec3) {
    // A size of -1 means no earlier path, which keeps the next change silent.
    previousPathSize = -1;
}

// Compares the new length with the last one heard. From -1 or 0 any growth is silent, so the
// character's own tile makes no sound. From 1 to 2 plays the draw sound, from 3 to 2 the remove
// sound, and from 3 to 1 the clear sound. A drop to 0 also plays the remove sound.
void SelectionControl::PlayPathSound(const std::vector<FieldElement*>& newSelection) {
    int n = static_cast<int>(newSelection.size());
    int p = previousPathSize;
    if (n == p) return;
    if (n > p && p > 0)
        engine::Audio::PlaySound(kPathDrawSound, 1.0f);
    else if (n < p)
        engine::Audio::PlaySound(n == 1 ? kPathClearSound : kPathRemoveSound, 1.0f);
    previousPathSize = n;
}

VQZ_COMPONENT(SelectionControl, engine::Component) {}

}  // namespace game
