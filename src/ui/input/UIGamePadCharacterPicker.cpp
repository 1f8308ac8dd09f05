// UIGamePadCharacterPicker: the five modes, the stepping through targets and the gliding indicator.
#include "ui/input/UIGamePadCharacterPicker.h"

#include <algorithm>
#include <cmath>

#include "board/FieldElement.h"
#include "board/FieldElementObject.h"
#include "board/GameField.h"
#include "board/Utilities.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/input/InputSelection.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/EaseHelper.h"

namespace game {

namespace {
// Lets a gamepad choose a character or a tile on the board. An ActivateFor call sets the mode and
// the starting point, then LateUpdate steps, confirms or cancels once the timer has run down. Four
// modes walk a list by targetIndex, while the free-tile mode goes from neighbour to neighbour and
// keeps its place in currentFieldElement alone. A confirmed choice leaves through the player's
// forced click, the stored callback, elementTouchedEvent or the status display. Indicator moves
// are routines numbered by moveCount, so a newer move ends the one before.
engine::Vec3 PositionOf(FieldElement* tile) {
    if (!tile) return {};
    engine::Transform* locator = tile->GetLocator();
    return locator ? locator->position() : tile->transform().position();
}

// Enough for comparing distances, since the square root would not change their order.
float SquaredDistance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

void Show(const engine::Ref<engine::SceneObject>& root, bool on) {
    if (engine::SceneObject* o = root.get()) o->SetActive(on);
}
}  // namespace

void UIGamePadCharacterPicker::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    targetList.clear();
    // The board is seen at an angle: the stick turns one step anticlockwise on it.
    ZQPlayerPrefs::SetGamepadDirectionMode(GamepadDirectionMode::SCREEN);
    Show(attackRoot, false);
    Show(inspectRoot, false);
}

// The selection is held as a component reference and cast back at each use, so the result is null
// when none was given or the component is gone.
InputSelection* UIGamePadCharacterPicker::player() const {
    return dynamic_cast<InputSelection*>(playerSelection.get());
}

void UIGamePadCharacterPicker::Open(PickerMode mode) {
    Show(attackRoot, mode != PickerMode::VIEW_STATS);
    Show(inspectRoot, mode == PickerMode::VIEW_STATS);
    // LateUpdate reads no input until this delay has passed, which separates the press that opened
    // the picker from the one that confirms a target.
    timer = OPEN_DELAY;
    pickerMode = mode;
}

// Collects the characters standing on tiles that show the target indicator, so the board must have
// its attack targets marked before this call. With none marked, the picker closes again.
void UIGamePadCharacterPicker::ActivateForAttack(FieldElementObject* currentAvatar,
                                                 InputSelection* selection) {
    Open(PickerMode::ATTACK);
    // InputSelection is an interface, so the cast goes across to the component that implements it;
    // a null selection stays null.
    playerSelection = dynamic_cast<engine::Component*>(selection);
    targetList.clear();
    Activate();
    if (GameField* board = GameField::instance()) {
        const int cols = board->GameFieldCols(), rows = board->GameFieldRows();
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col) {
                FieldElement* tile = board->GetElement(col, row);
                if (!tile || !tile->IsShowingTargetIndicator()) continue;
                FieldElementObject* standing = tile->GetObject();
                if (standing && standing->CharacterLogic()) targetList.push_back({standing, tile});
            }
    }
    if (targetList.empty()) {
        Deactivate();
        engine::Log::Info("no targets in range");
        return;
    }
    if (BattlePadLinks* links = BattlePadLinks::instance())
        links->ShowBanner(engine::Localization::Get("UI/Pad/AttackATarget"), 2.0f);
    targetIndex = 0;
    // Nearest first; a picker opened without a current avatar keeps the board's order.
    if (currentAvatar) {
        const engine::Vec3 from = currentAvatar->transform().position();
        // Squared distances of 9 and 5 put the second target first. The stable sort leaves equally
        // distant targets in the row-by-row order of the scan.
        std::stable_sort(targetList.begin(), targetList.end(),
                         [from](const PadTarget& a, const PadTarget& b) {
                             return SquaredDistance(a.avatar->transform().position(), from) <
                                    SquaredDistance(b.avatar->transform().position(), from);
                         });
    }
    FieldElement* own = selection ? selection->PlayerTile() : nullptr;
    // The indicator is first sent to the player's own tile with no duration, then glides from
    // there to the nearest target.
    TargetFieldElement(targetList.front().tile.get(), own);
}

// Unlike the other modes, this one builds its list before opening, so with nobody to inspect the
// picker is not opened at all.
void UIGamePadCharacterPicker::ActivateForInspectInfo() {
    engine::Log::Info("ActivateForInspectInfo");
    targetIndex = 0;
    BattlePadLinks* links = BattlePadLinks::instance();
    targetList = links ? links->TurnOrderTargets() : std::vector<PadTarget>{};
    // Must come before the sort, whose comparison reads each avatar's position without a null
    // test.
    std::erase_if(targetList, [](const PadTarget& t) { return !t.avatar || !t.tile; });
    std::stable_sort(targetList.begin(), targetList.end(), [](const PadTarget& a, const PadTarget& b) {
        return a.avatar->transform().position().x < b.avatar->transform().position().x;
    });
    if (targetList.empty()) return;
    Open(PickerMode::VIEW_STATS);
    Activate();
    engine::Log::Info("found {} targets.", targetList.size());
    if (links) links->ShowBanner(engine::Localization::Get("UI/Pad/ViewATarget"), 2.0f);
    // Index and indicator both start on the character whose turn it is, when it is among the targets.
    FieldElementObject* current = links ? links->CurrentAvatar() : nullptr;
    // Entries without an avatar are already gone, so a null current matches nothing and the index
    // stays 0, the leftmost character.
    for (size_t i = 0; i < targetList.size(); ++i)
        if (targetList[i].avatar.get() == current) targetIndex = static_cast<int>(i);
    TargetFieldElement(targetList[targetIndex].tile.get(), nullptr);
}

// Keeps the callback until a unit is confirmed or the choice is cancelled. The player selection is
// cleared because the result goes to the callback and not to a forced click.
void UIGamePadCharacterPicker::ActivateForPowerSelectUnit(UnitChosen chosen, FieldElementObject* powerOwner,
                                                          const std::vector<PadTarget>& validTargets) {
    engine::Log::Warning("UIGamePadCharacterPicker - activate for power select unit");
    engine::Log::Warning("number of valid targets: {}", validTargets.size());
    Open(PickerMode::POWER_SELECT_CHARACTER);
    unitChosen = std::move(chosen);
    playerSelection.Reset();
    targetList.clear();
    Activate();
    for (const PadTarget& t : validTargets)
        if (t.avatar && t.tile) targetList.push_back(t);
    // Ascending world x makes a push to the right, which raises the index, go to the next target
    // along that axis.
    std::stable_sort(targetList.begin(), targetList.end(), [](const PadTarget& a, const PadTarget& b) {
        return a.avatar->transform().position().x < b.avatar->transform().position().x;
    });
    if (targetList.empty()) {
        Deactivate();
        engine::Log::Info("no targets");
        return;
    }
    if (BattlePadLinks* links = BattlePadLinks::instance())
        links->ShowBanner(engine::Localization::Get("UI/Pad/SelectATarget"), 2.0f);
    targetIndex = 0;
    TargetFieldElement(targetList.front().tile.get(), nullptr);
}

void UIGamePadCharacterPicker::ActivateForPowerSelectLocationFromList(
    FieldElement* casterTile, const std::vector<FieldElement*>& fieldElements) {
    Open(PickerMode::POWER_SELECT_FIELDELEMENT_FROMLIST);
    Activate();
    engine::Log::Info("UIGamePadCharacterPicker - activate for power select location from list.");
    // The tiles keep the caller's order, so the first one passed in is the first one offered.
    fieldElementsForSelectLocation.clear();
    for (FieldElement* tile : fieldElements)
        if (tile) fieldElementsForSelectLocation.emplace_back(tile);
    // A power that found no tile to offer must not leave the picker pointing past an empty list.
    if (fieldElementsForSelectLocation.empty()) {
        engine::Log::Warning("UIGamePadCharacterPicker - no tiles to select from");
        Deactivate();
        return;
    }
    MoveIndicatorToTile(casterTile, INPUT_INTERVAL);
    targetIndex = 0;
    currentFieldElement = casterTile;
    TargetFieldElement(fieldElementsForSelectLocation.front().get(), nullptr);
}

// There is no list here: the caster's tile is the start, and StepFreeTile moves on from it.
void UIGamePadCharacterPicker::ActivateForPowerSelectLocation(FieldElement* casterTile) {
    Open(PickerMode::POWER_SELECT_FIELDELEMENT);
    Activate();
    engine::Log::Info("UIGamePadCharacterPicker - activate for power select location");
    MoveIndicatorToTile(casterTile, INPUT_INTERVAL);
    currentFieldElement = casterTile;
}

void UIGamePadCharacterPicker::DeactivateUI() {
    playerSelection.Reset();
    Deactivate();
}

// Closes the display but leaves the mode, the lists, the callback and the player selection as they
// are. The confirm methods and the cancel branch call this first and still read them afterwards.
void UIGamePadCharacterPicker::Deactivate() {
    UITransition::Deactivate();
    Show(attackRoot, false);
    Show(inspectRoot, false);
}

void UIGamePadCharacterPicker::LateUpdate() {
    if (!isActivated()) return;
    // Unscaled time lets the input delay run out even while game time is slowed or stopped.
    timer = std::max(0.0f, timer - static_cast<float>(engine::Time::unscaledDeltaTime()));
    if (timer > 0.0f) return;

    if (ZQInput::GetButtonDown_AnySubmit()) {
        switch (pickerMode) {
            case PickerMode::ATTACK:
                AttackCurrentTarget();
                return;
            case PickerMode::POWER_SELECT_CHARACTER:
                PowerSelectTarget();
                return;
            case PickerMode::POWER_SELECT_FIELDELEMENT:
                // Without a tile or a listener the picker stays open, and the same frame goes on
                // to the cancel and stick checks.
                if (FieldElement* tile = currentFieldElement.get(); tile && !elementTouchedEvent.Empty()) {
                    // Takes away the floor mark that StepFreeTile puts on the tile it reaches; the
                    // list mode below sets no such mark.
                    tile->ShowFloorSelected(false);
                    elementTouchedEvent.Invoke(tile);
                    Deactivate();
                    return;
                }
                break;
            case PickerMode::POWER_SELECT_FIELDELEMENT_FROMLIST:
                if (FieldElement* tile = currentFieldElement.get(); tile && !elementTouchedEvent.Empty()) {
                    elementTouchedEvent.Invoke(tile);
                    Deactivate();
                    return;
                }
                break;
            case PickerMode::VIEW_STATS:
                ShowStatsOnTarget();
                return;
        }
    }
    if (ZQInput::GetButtonDown_AnyCancel()) {
        playerSelection.Reset();
        // Read before the callback is dropped, because the test further down needs to know whether
        // a power was waiting.
        const bool powerWaits = static_cast<bool>(unitChosen);
        unitChosen = nullptr;
        Deactivate();
        // A power waiting for its unit would wait for good once its picker is gone: its choice is cancelled
        // too, as its cancel button would.
        BattlePadLinks* links = BattlePadLinks::instance();
        if (powerWaits && pickerMode == PickerMode::POWER_SELECT_CHARACTER && links &&
            links->SpecialCancelOpen())
            links->PressSpecialCancel();
        return;
    }
    const float horizontal = ZQInput::GetBoardHorizontal();
    const float vertical = ZQInput::GetBoardVertical();
    // Free movement uses both axes; the list modes below look only at the horizontal one, and a
    // value has to pass 0.5 either way to count as a step.
    if (pickerMode == PickerMode::POWER_SELECT_FIELDELEMENT) {
        StepFreeTile(horizontal, vertical);
        return;
    }
    if (horizontal < -0.5f) {
        timer = INPUT_INTERVAL;
        PrevTarget();
    } else if (horizontal > 0.5f) {
        timer = INPUT_INTERVAL;
        NextTarget();
    }
}

void UIGamePadCharacterPicker::StepFreeTile(float horizontal, float vertical) {
    const Position direction =
        Utilities::GetPositionFromAxisInput(horizontal, vertical, ZQPlayerPrefs::GetGamepadDirectionMode());
    // A centred stick leaves the timer alone, so the next push is read without delay.
    if (direction == Position::CENTRE) return;
    // Set before the neighbour is checked, so a push against the edge or an occupied tile also
    // waits out the interval.
    timer = INPUT_INTERVAL;
    FieldElement* from = currentFieldElement.get();
    FieldElement* next = from ? from->GetBestNeighbourByDirection(direction, false, nullptr) : nullptr;
    // A tile with a character on it cannot be entered. A missing current tile also ends here,
    // since it yields no neighbour, so the lines below can use it without a test.
    if (!next || (next->GetObject() && next->GetObject()->CharacterLogic())) return;
    from->ShowFloorSelected(false);
    next->ShowFloorSelected(true);
    currentFieldElement = next;
    MoveIndicatorToTile(next, INPUT_INTERVAL);
}

void UIGamePadCharacterPicker::PrevTarget() {
    engine::Log::Info("prev target");
    StepTarget(-1);
}

void UIGamePadCharacterPicker::NextTarget() {
    engine::Log::Info("next target");
    StepTarget(1);
}

void UIGamePadCharacterPicker::StepTarget(int delta) {
    // Replaces the interval LateUpdate has just set, so a held stick steps through a list at this
    // pace.
    timer = REPEAT_INTERVAL;
    if (pickerMode == PickerMode::POWER_SELECT_FIELDELEMENT) return;
    const bool tiles = pickerMode == PickerMode::POWER_SELECT_FIELDELEMENT_FROMLIST;
    const int count = static_cast<int>(tiles ? fieldElementsForSelectLocation.size() : targetList.size());
    if (count == 0) return;
    // Wraps at both ends. With three targets, stepping back from 0 gives -1, whose remainder is
    // -1; adding 3 makes it 2, the last one. Stepping on from 2 gives 3, which wraps to 0. The
    // added count is needed because a remainder in C++ keeps the sign of the dividend.
    targetIndex = ((targetIndex + delta) % count + count) % count;
    TargetFieldElement(
        tiles ? fieldElementsForSelectLocation[targetIndex].get() : targetList[targetIndex].tile.get(),
        nullptr);
}

void UIGamePadCharacterPicker::AttackCurrentTarget() {
    Deactivate();
    engine::Log::Info("making attack");
    InputSelection* selection = player();
    FieldElement* tile =
        targetIndex < static_cast<int>(targetList.size()) ? targetList[targetIndex].tile.get() : nullptr;
    // Opened for a character that is not a player: there is nobody to attack with.
    if (!selection || !tile) {
        engine::Log::Warning("UIGamePadCharacterPicker - no player to attack with");
        return;
    }
    // Comes last, so whatever the click sets off finds the picker already closed.
    selection->ForceClickOn(tile);
}

void UIGamePadCharacterPicker::PowerSelectTarget() {
    Deactivate();
    engine::Log::Info("setting power target");
    // The callback is taken out of the member before it is called, so a callback that opens the
    // picker again can store a new one without it being cleared here.
    UnitChosen chosen = std::move(unitChosen);
    unitChosen = nullptr;
    FieldElementObject* avatar =
        targetIndex < static_cast<int>(targetList.size()) ? targetList[targetIndex].avatar.get() : nullptr;
    if (chosen && avatar) chosen(avatar);
}

void UIGamePadCharacterPicker::ShowStatsOnTarget() {
    FieldElementObject* avatar =
        targetIndex < static_cast<int>(targetList.size()) ? targetList[targetIndex].avatar.get() : nullptr;
    if (BattlePadLinks* links = BattlePadLinks::instance(); links && avatar)
        links->ShowCharacterStatus(avatar);
    Deactivate();
}

// Announces the target at once, while the indicator is still gliding towards it. A null target
// changes nothing.
void UIGamePadCharacterPicker::TargetFieldElement(FieldElement* target, FieldElement* jumpFrom) {
    if (!target) return;
    if (jumpFrom) MoveIndicatorToTile(jumpFrom, 0.0f);
    MoveIndicatorToTile(target, INPUT_INTERVAL);
    pickerArrivedEvent.Invoke(target);
    currentFieldElement = target;
}

// Goes from world to screen to the local space of the indicator's parent, the space its anchored
// position is set in here. On an early false, out is left untouched.
bool UIGamePadCharacterPicker::CanvasPointOf(FieldElement* tile, engine::Vec2& out) const {
    engine::RectTransform* rect = currentTargetIndicator.get();
    engine::Camera* camera = engine::Camera::main();
    if (!rect || !camera || !tile) return false;
    engine::RectTransform* parent = rect->parentRect();
    engine::Canvas* canvas = rect->gameObject()->GetComponentInParent<engine::Canvas>();
    if (!parent || !canvas) return false;
    const engine::Vec3 screen = camera->WorldToScreenPoint(PositionOf(tile));
    return canvas->rootCanvas()->ScreenPointToLocal(*parent, {screen.x, screen.y}, out);
}

engine::Vec2 UIGamePadCharacterPicker::indicatorPosition() const {
    const engine::RectTransform* rect = currentTargetIndicator.get();
    return rect ? rect->anchoredPosition() : engine::Vec2{};
}

void UIGamePadCharacterPicker::MoveIndicatorToTile(FieldElement* tile, float duration) {
    engine::Vec2 end;
    // A tile that cannot be placed on the canvas starts no move and leaves the number alone, so a
    // glide already running carries on.
    if (!CanvasPointOf(tile, end)) return;
    moveGoal = end;
    StartRoutine(MoveIndicatorTo(end, duration, ++moveCount), "MoveIndicatorTo");
}

// Each pass places the indicator between its start and the end by the eased share of elapsed time:
// 0.05 seconds into a duration of 0.2, p is 0.25 before easing. The start is wherever the
// indicator stands now, so a move that replaces another continues from its halfway point.
engine::Routine UIGamePadCharacterPicker::MoveIndicatorTo(engine::Vec2 end, float duration, int move) {
    engine::Ref<UIGamePadCharacterPicker> self(this);
    const engine::Vec2 start = indicatorPosition();
    float elapsed = 0.0f;
    // The picker can be destroyed or a newer move begun while this routine is suspended, so both
    // are tested before each pass touches the indicator.
    while (self && self->moveCount == move) {
        elapsed += static_cast<float>(engine::Time::deltaTime());
        // A duration of zero counts as finished, which avoids the division and places the
        // indicator in a single pass.
        const float p = duration <= 0.0f ? 1.0f : std::clamp(elapsed / duration, 0.0f, 1.0f);
        const float eased =
            EaseHelper::GetTweenValue(0.0f, 1.0f, p, EaseHelper::EaseType::easeInOutCirc, false);
        if (engine::RectTransform* rect = self->currentTargetIndicator.get())
            rect->SetAnchoredPosition(start + (end - start) * eased);
        if (p >= 1.0f) break;
        co_await engine::EndOfFrame{};
    }
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(UIGamePadCharacterPicker, game::UITransition) {
    VQZ_FIELDS(r, currentTargetIndicator, attackRoot, inspectRoot);
}

}  // namespace game
