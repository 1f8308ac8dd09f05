// GamepadInputManager: the mode switch, the seeding of a gamepad path, and one frame of battle input.
#include "ui/input/GamepadInputManager.h"

#include "board/FieldElement.h"
#include "board/FieldElementObject.h"
#include "board/Utilities.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/input/BattlePadLinks.h"
#include "ui/input/InputSelection.h"
#include "ui/input/InputSession.h"
#include "ui/input/InputTracker.h"
#include "ui/input/UIGamePadCharacterPicker.h"
#include "ui/input/UIPowersSelectGamepad.h"
#include "ui/input/ZQInput.h"

namespace game {

namespace {
// Turns the pad's buttons and stick into battle actions and switches the battle between pad and
// pointer. Update notes at the start of the frame whether a modal panel is open, and PollInput
// later drops its input on that note. PollInput then tries powers, submit, cancel, character info,
// end of turn and the stick in that order, and a step that uses up the press ends the frame. The
// path belongs to the InputSelection; the cursor kept here follows its end, from the tile that
// TurnBegins seeds.
bool Down(const char* name) {
    return engine::Input::GetButtonDown(name);
}

// A scene without a picker counts as one whose picker is closed.
bool PickerOpen() {
    const UIGamePadCharacterPicker* picker = UIGamePadCharacterPicker::instance();
    return picker && picker->isActivated();
}
bool CarouselOpen() {
    const UIPowersSelectGamepad* carousel = UIPowersSelectGamepad::instance();
    return carousel && carousel->isActivated();
}

// A tile without a locator gives its own position, so the camera focus has a point in either case.
engine::Vec3 LocatorPosition(FieldElement* tile) {
    engine::Transform* locator = tile->GetLocator();
    return locator ? locator->position() : tile->transform().position();
}

// The HUD's panels as the pad sees them; none in a scene without a HUD.
BattlePadLinks* Links() {
    return BattlePadLinks::instance();
}
}  // namespace

// PollInput stores the selection as a component, so a second cast leads back to the interface. The
// result is null before the first poll.
InputSelection* GamepadInputManager::currentSelectionControl() const {
    return dynamic_cast<InputSelection*>(currentSelection.get());
}

void GamepadInputManager::Update() {
    BattlePadLinks* links = Links();
    // A panel that was open as the frame began takes this frame's buttons, also the press that closes it.
    modalAtFrameStart = links && links->ModalPanelOpen();
    if (!gamePadInputEnabled || !Down(ZQInput::GamePad_Puzzle_Options) || !links) return;
    if (links->OptionsButtonShown() && !InputSession::ConversationPlaying()) links->OpenOptions();
}

void GamepadInputManager::OnGamepadEnabled() {
    // Repeated calls end here; otherwise each would show the banner again and restart the player's
    // path.
    if (gamePadInputEnabled) return;
    gamePadInputEnabled = true;
    BattlePadLinks* links = Links();
    if (links) links->ShowBanner(engine::Localization::Get("UI/Pad/GamepadEnabled"), 2.0f);
    for (InputTracker* tracker : engine::World::Current().FindObjectsOfType<InputTracker>())
        tracker->inputMode = InputTracker::InputMode::GAMEPAD;
    // An open special cancel is pressed before TurnBegins, so that the path is seeded after it.
    if (links && links->SpecialCancelOpen()) links->PressSpecialCancel();
    // Switching in the middle of a turn has to start the path itself; without a current player
    // there is nothing to seed.
    if (InputSelection* player = links ? links->CurrentPlayerSelection() : nullptr) TurnBegins(player);
}

void GamepadInputManager::OnGamepadDisabled() {
    if (!gamePadInputEnabled) return;
    gamePadInputEnabled = false;
    BattlePadLinks* links = Links();
    if (links) links->ShowBanner(engine::Localization::Get("UI/Pad/PointerEnabled"), 2.0f);
    for (InputTracker* tracker : engine::World::Current().FindObjectsOfType<InputTracker>())
        tracker->inputMode = InputTracker::InputMode::MOUSE;
    if (UIPowersSelectGamepad* carousel = UIPowersSelectGamepad::instance();
        carousel && carousel->isActivated())
        carousel->Deactivate();
    if (links && links->SpecialCancelOpen()) links->PressSpecialCancel();
    if (UIGamePadCharacterPicker* picker = UIGamePadCharacterPicker::instance();
        picker && picker->isActivated())
        picker->DeactivateUI();
    // The seeded gamepad path would keep the pointer from starting a drag of its own.
    if (InputSelection* player = links ? links->CurrentPlayerSelection() : nullptr) {
        if (player->SelectionInProgress()) player->ClearSelection();
    }
    // Without a cursor StickStep moves nothing until TurnBegins or SetCursor gives it a tile
    // again.
    cursor.Reset();
}

// Clears the old path, then puts the cursor and the start of a new path on the player's own tile.
// If the player has no tile, the cursor is empty and the stick moves nothing, yet the selection is
// still marked as in progress.
void GamepadInputManager::TurnBegins(InputSelection* player) {
    if (!player) return;
    player->ClearSelection();
    FieldElement* tile = player->PlayerTile();
    cursor = tile;
    if (tile) {
        player->SeedSelection(tile);
        cameraZoomFocusPosition = LocatorPosition(tile);
    }
    player->SetSelectionInProgress(true);
}

// Moves the cursor and the camera's focus point together; null leaves both as they were.
void GamepadInputManager::SetCursor(FieldElement* tile) {
    if (!tile) return;
    cursor = tile;
    cameraZoomFocusPosition = LocatorPosition(tile);
}

// Tells whether a cancel press now belongs to the path. It needs a length of at least 2: a path of
// 2 takes the press, while one of length 1 leaves it to others. The lock and the modal note are
// the same ones that stop PollInput.
bool GamepadInputManager::TakesCancelNow() const {
    if (!gamePadInputEnabled || inputLocked || modalAtFrameStart) return false;
    const InputSelection* selection = currentSelectionControl();
    return selection && selection->SelectionInProgress() && selection->SelectionLength() >= 2 &&
           !PickerOpen() && !CarouselOpen();
}

void GamepadInputManager::PollInput(InputTracker* tracker) {
    if (inputLocked || modalAtFrameStart || !tracker) return;
    InputSelection* selection = tracker->selection();
    if (!selection) return;
    // Stored before any button is read, so that currentSelectionControl gives the selection of the
    // latest poll even when a step returns early.
    currentSelection = dynamic_cast<engine::Component*>(selection);

    if (Down(ZQInput::GamePad_Puzzle_PowerSelect)) {
        engine::Log::Info("powers");
        if (UIPowersSelectGamepad* carousel = UIPowersSelectGamepad::instance();
            carousel && !carousel->isActivated()) {
            // The picker is closed first, so that the two are not open together. If the carousel
            // is already open, the press falls through to the steps below.
            if (UIGamePadCharacterPicker* picker = UIGamePadCharacterPicker::instance();
                picker && picker->isActivated())
                picker->DeactivateUI();
            carousel->Activate();
            return;
        }
    }
    // A step that returns false lets the rest of the poll go on, as happens after a waiting move
    // has been answered.
    if (ZQInput::GetButtonDown_AnySubmit() && SubmitStep(tracker, selection)) return;
    if (ZQInput::GetButtonDown_AnyCancel() && CancelStep(selection)) return;

    BattlePadLinks* links = Links();
    if (Down(ZQInput::GamePad_Puzzle_CharacterInfo)) {
        // While the enemy status is open, this press ends the whole poll, stick included.
        if (links && links->EnemyStatusOpen()) return;
        if (selection->SelectionInProgress() && !PickerOpen()) {
            if (UIGamePadCharacterPicker* picker = UIGamePadCharacterPicker::instance())
                picker->ActivateForInspectInfo();
        }
    }
    // Works only while the wait button is shown, so the pad cannot end a turn when the HUD does
    // not offer it.
    if (Down(ZQInput::GamePad_Puzzle_EndTurn) && links && links->WaitButtonShown()) {
        links->PressWait();
        return;
    }
    StickStep(selection);
}

// Decides what submit means from what is open and how long the path is. A waiting move is
// confirmed first; then, with picker and carousel closed, a path of length 3 is submitted and one
// of length 1 opens the picker for an attack. With the power panel open, length 1 launches the
// power instead.
bool GamepadInputManager::SubmitStep(InputTracker* tracker, InputSelection* selection) {
    engine::Log::Info("submit");
    BattlePadLinks* links = Links();
    if (links && links->MoveConfirmWaiting()) {
        links->AnswerMoveConfirm(true);
        engine::Log::Info("confirming move.");
        return false;
    }
    const int length = selection->SelectionLength();
    const bool powerPanel = links && links->PowerPanelOpen();
    if (selection->SelectionInProgress() && length > 1 && !PickerOpen() && !CarouselOpen()) {
        tracker->SelectionCompletedGamepad();
        engine::Log::Info("submitting a path.");
        return true;
    }
    if (!PickerOpen() && length == 1 && !CarouselOpen() && !powerPanel) {
        if (UIGamePadCharacterPicker* picker = UIGamePadCharacterPicker::instance())
            picker->ActivateForAttack(selection->PlayerAvatar(), selection);
        engine::Log::Info("making an attack.");
        return true;
    }
    if (powerPanel) {
        links->LaunchPanelPower();
        engine::Log::Info("launching a power.");
        return true;
    }
    // Nothing here took the press, for instance because the picker is open and no power panel is.
    return false;
}

// Undoes one layer per press: a waiting move is refused, else the power panel is closed, else the
// last step of the path is taken back.
bool GamepadInputManager::CancelStep(InputSelection* selection) {
    BattlePadLinks* links = Links();
    if (links && links->MoveConfirmWaiting()) {
        links->AnswerMoveConfirm(false);
        engine::Log::Info("cancelling move");
        return false;
    }
    if (links && links->PowerPanelOpen()) {
        links->ClosePowerPanel();
        return true;
    }
    if (selection->SelectionInProgress()) {
        selection->RetractLast();
        return true;
    }
    return false;
}

// Samples the stick once per POLL_INTERVAL, so a held stick moves the cursor one tile per interval
// and not one per frame. The timer restarts even when a panel is open or the stick is at rest.
void GamepadInputManager::StickStep(InputSelection* selection) {
    pollTimer -= static_cast<float>(engine::Time::deltaTime());
    if (pollTimer > 0.0f) return;
    pollTimer = POLL_INTERVAL;
    BattlePadLinks* links = Links();
    if (PickerOpen() || CarouselOpen() || (links && links->MoveConfirmWaiting())) return;

    const Position direction = Utilities::GetPositionFromAxisInput(
        ZQInput::GetBoardHorizontal(), ZQInput::GetBoardVertical(), ZQPlayerPrefs::GetGamepadDirectionMode());
    if (direction == Position::CENTRE) return;
    engine::Log::Info("{}", engine::EnumName(direction));
    FieldElement* from = cursor.get();
    if (!from) {
        engine::Log::Info("no current field element");
        return;
    }
    FieldElement* own = selection->PlayerTile();
    FieldElement* next = from->GetBestNeighbourByDirection(direction, from != own, own);
    if (!next) return;
    FieldElementObject* standing = next->GetObject();
    // A tile held by another character is refused before the path sees it; the player's own
    // character does not block, so the path can lead back to its tile.
    if (standing && standing->CharacterLogic() && !selection->IsOwnCharacter(standing)) return;
    selection->ProcessFieldElementGamepadInput(next, false);
    // The cursor stays on the path: a step the player's rule refused leaves it where the path ends.
    const std::vector<FieldElement*> path = selection->CurrentSelection();
    // Suppose the path ends at B and C is pushed for: if the selection refuses C, the path still
    // ends at B and the cursor stays there. Moving it regardless would make the next push start
    // from a tile outside the path.
    if (path.empty() || path.back() != next) return;
    from->debugvisualise = false;
    SetCursor(next);
}

VQZ_COMPONENT(GamepadInputManager, engine::Component) {
    // Before the menu pad's manager and the keys, so that the frame's first look at the panels is its own.
    r.Order(-160);
    VQZ_FIELDS(r, gamePadInputEnabled);
}

}  // namespace game
