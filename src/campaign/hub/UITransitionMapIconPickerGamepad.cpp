// UITransitionMapIconPickerGamepad: the candidates, the directional choice, the marker and the keys.
#include "campaign/hub/UITransitionMapIconPickerGamepad.h"

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/MapInfoOverlay.h"
#include "campaign/hub/UIButtonSimpleMapCharacter.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "ui/input/FocusFrame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "ui/input/GamepadInputManagerMap.h"

namespace game {

using Self = UITransitionMapIconPickerGamepad;

// Rebuilds the candidates on each opening, so the picker follows the locations active at that
// moment. Focus is taken even when there are none, so Cancel, Next and Y still lead out of an
// empty picker.
void UITransitionMapIconPickerGamepad::Activate() {
    UITransition::Activate();
    InitMapIcons();
    TakeGamepadFocus();
    if (!pActiveMapIcons.empty()) SelectMapIcon(pActiveMapIcons.front().get(), true);
}

void UITransitionMapIconPickerGamepad::Deactivate() {
    UITransition::Deactivate();
    // The frame has to be hidden while framed still points at its object; once the reference is
    // cleared, nothing here knows where it was drawn.
    FocusFrame::Hide(framed.get());
    framed = nullptr;
    pActiveMapIcons.clear();
    pCurrentMapIcon.Reset();
    LoseGamepadFocus();
}

// Leaves the list empty when there is no map control or no chapter sequence, and drops the old
// selection either way.
void UITransitionMapIconPickerGamepad::InitMapIcons() {
    pCurrentMapIcon.Reset();
    pActiveMapIcons.clear();
    const MapMasterControl* master = MapMasterControl::instance();
    if (const MapMissionSequence* sequence = master ? master->chapterSequence.get() : nullptr)
        for (MapLocation* location : sequence->GetActiveMapLocations())
            pActiveMapIcons.emplace_back(location);
}

void UITransitionMapIconPickerGamepad::SelectMapIcon(MapLocation* icon, bool instant) {
    // Stored before the early return, so the selection holds for Submit and the direction keys
    // even when the marker cannot be drawn.
    pCurrentMapIcon = icon;
    if (!icon || !currentIconIndicator || !gameObject()->activeInHierarchy()) return;
    engine::SceneObject* anchor =
        icon->buttonCharacterIcon ? icon->buttonCharacterIcon->gameObject() : icon->gameObject();
    // Takes the frame off the previous object before framed is overwritten.
    FocusFrame::Hide(framed.get());
    // The party's portrait when the location shows one, else the location's own icon.
    framed = anchor->activeInHierarchy() ? anchor : icon->gameObject();
    FocusFrame::Show(framed.get());
    // The marker always heads for the anchor, while the frame falls back to the location's icon
    // when the portrait is inactive.
    StartRoutine(MoveIndicatorTo(anchor->transform().position(), instant), "MoveIndicatorTo");
}

// Slides the marker in a straight line from where it stands to newPos over kMoveSeconds, moving it
// at the end of each frame.
engine::Routine UITransitionMapIconPickerGamepad::MoveIndicatorTo(engine::Vec3 newPos, bool instant) {
    engine::SceneObject* marker = currentIconIndicator.get();
    if (!marker) co_return;
    const engine::Vec3 from = marker->transform().position();
    // Starting at the full time makes the first step land on newPos, which is how an instant move
    // works.
    float timer = instant ? kMoveSeconds : 0.0f;
    while (true) {
        co_await engine::EndOfFrame{};
        // Read again after each wait, since the marker may have been destroyed in the meantime.
        engine::SceneObject* now = currentIconIndicator.get();
        if (!now) co_return;
        now->transform().SetPosition(
            engine::Vec3::Lerp(from, newPos, engine::Mathf::Clamp01(timer / kMoveSeconds)));
        // Tested after the marker is placed, so the last step lands exactly on newPos. With frames
        // of 0.04 s the timer runs 0, 0.04, 0.08, 0.12, giving fractions 0, 0.4, 0.8 and, clamped,
        // 1.
        if (timer >= kMoveSeconds) co_return;
        timer += static_cast<float>(engine::Time::deltaTime());
    }
}

// Picks among the other active locations by position; returns null when none lies that way or
// nothing is selected.
MapLocation* UITransitionMapIconPickerGamepad::GetBestMapIconInDirection(Position pos) const {
    const MapLocation* current = pCurrentMapIcon.get();
    if (!current) {
        engine::Log::Error("Trying to find a neighbour mapIcon but no reference icon set.");
        return nullptr;
    }
    std::vector<MapLocation*> others;
    std::vector<engine::Vec3> positions;
    for (const auto& ref : pActiveMapIcons)
        if (MapLocation* location = ref.get(); location && location != current) {
            // The two lists grow together, so the index found in positions also names the location
            // in others.
            others.push_back(location);
            positions.push_back(location->transform().position());
        }
    const int best = NearestInDirection(current->transform().position(), positions, pos);
    return best < 0 ? nullptr : others[best];
}

// The result tells the caller whether the marker moved, which KeyRight uses to notice the edge. On
// false the selection stays as it was.
bool UITransitionMapIconPickerGamepad::SelectMapIconInDirection(Position pos) {
    if (MapLocation* next = GetBestMapIconInDirection(pos)) {
        SelectMapIcon(next, false);
        return true;
    }
    engine::Log::Info("no map icon in direction: {}", engine::EnumName(pos));
    return false;
}

// Asked on each press, so the listeners can stay attached while pad input is switched off. A
// missing input manager counts as off.
bool UITransitionMapIconPickerGamepad::PadEnabled() const {
    const GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    return pad && pad->gamepadInputEnabled;
}

void UITransitionMapIconPickerGamepad::KeyUp() {
    if (PadEnabled()) SelectMapIconInDirection(Position::TOP_CENTRE);
}

void UITransitionMapIconPickerGamepad::KeyDown() {
    if (PadEnabled()) SelectMapIconInDirection(Position::BOTTOM_CENTRE);
}

void UITransitionMapIconPickerGamepad::KeyLeft() {
    if (PadEnabled()) SelectMapIconInDirection(Position::CENTRE_LEFT);
}

void UITransitionMapIconPickerGamepad::KeyRight() {
    // Disabled input returns here too, so it is not mistaken for having no neighbour to the right.
    if (!PadEnabled() || SelectMapIconInDirection(Position::CENTRE_RIGHT)) return;
    // Closing first removes the picker's listeners before the hub adds its own, so the two do not
    // answer the same press.
    Deactivate();
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance()) hub->TakeGamepadFocus();
}

void UITransitionMapIconPickerGamepad::KeyCancel() {
    // Back to the hub's column, where the picker was opened from.
    Deactivate();
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance()) hub->TakeGamepadFocus();
}

void UITransitionMapIconPickerGamepad::KeyNext() {
    // Through the shown locations in their order, then back to the hub.
    const MapLocation* current = pCurrentMapIcon.get();
    // Of three locations, Next goes from the first to the second and from there to the third. On
    // the third, or with a selection that is not in the list, the loop ends without a match and
    // the picker closes.
    for (size_t i = 0; i < pActiveMapIcons.size(); ++i)
        if (pActiveMapIcons[i].get() == current && i + 1 < pActiveMapIcons.size()) {
            SelectMapIcon(pActiveMapIcons[i + 1].get(), false);
            return;
        }
    KeyCancel();
}

// Does the same as a click on the marked location; nothing happens without a selection.
void UITransitionMapIconPickerGamepad::KeySubmit() {
    if (!PadEnabled()) return;
    if (MapLocation* location = pCurrentMapIcon.get()) location->Clicked();
}

void UITransitionMapIconPickerGamepad::KeyY() {
    MapInfoOverlay* overlay = MapInfoOverlay::instance();
    // While the overlay is already up, Y is ignored and the picker keeps its focus.
    if (overlay && overlay->isShowing()) return;
    // Comes before the overlay's screen is activated, so the picker has let go of the pad by then.
    Deactivate();
    if (UITransitionMapInfoOverlay* screen = UITransitionMapInfoOverlay::instance()) screen->Activate();
    if (overlay) overlay->Show();
}

void UITransitionMapIconPickerGamepad::TakeGamepadFocus() {
    // Removing first keeps a repeated call from registering the handlers twice, which would move
    // the marker two steps for one press.
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    pad->upEvent.Add(this, &Self::KeyUp);
    pad->downEvent.Add(this, &Self::KeyDown);
    pad->leftEvent.Add(this, &Self::KeyLeft);
    pad->rightEvent.Add(this, &Self::KeyRight);
    pad->submitEvent.Add(this, &Self::KeySubmit);
    pad->cancelEvent.Add(this, &Self::KeyCancel);
    pad->nextEvent.Add(this, &Self::KeyNext);
    pad->yEvent.Add(this, &Self::KeyY);
}

// Has to mirror the list in TakeGamepadFocus; a handler missing here would go on answering after
// the picker has closed.
void UITransitionMapIconPickerGamepad::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    pad->upEvent.Remove(this, &Self::KeyUp);
    pad->downEvent.Remove(this, &Self::KeyDown);
    pad->leftEvent.Remove(this, &Self::KeyLeft);
    pad->rightEvent.Remove(this, &Self::KeyRight);
    pad->submitEvent.Remove(this, &Self::KeySubmit);
    pad->cancelEvent.Remove(this, &Self::KeyCancel);
    pad->nextEvent.Remove(this, &Self::KeyNext);
    pad->yEvent.Remove(this, &Self::KeyY);
}

VQZ_COMPONENT(UITransitionMapIconPickerGamepad, UITransition) {
    VQZ_FIELDS(r, currentIconIndicator);
}

}  // namespace game
