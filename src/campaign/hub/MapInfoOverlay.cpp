// MapInfoOverlay: showing and hiding the reading mode, its darkening, the info buttons, and the overlay
// screen's exit button and gamepad choice of info buttons.
#include "campaign/hub/MapInfoOverlay.h"

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/hub/UITransitionLocationInfo.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/input/FocusFrame.h"

namespace game {

// Runs the map's reading mode and the gamepad's movement between its info buttons.
// MapInfoOverlay::Show and Hide flip the showing flag, stop or restart particle effects, and call
// DarkenOverlay, which starts one fade for the darkening image and another for the info buttons.
// Clicks on info buttons and on the exit button pass one shared gate: clickTimer is set by Show,
// Hide and Click, counted down in Update, and must reach zero before the next click counts.
// UITransitionMapInfoOverlay toggles the mode, then hands gamepad focus back to the hub; its
// direction keys choose a neighbour through the position search below.
int NearestInDirection(engine::Vec3 from, const std::vector<engine::Vec3>& candidates, Position pos) {
    int best = -1;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const engine::Vec3 at = candidates[i];
        bool onSide = false;
        switch (pos) {
            case Position::TOP_CENTRE:
                onSide = at.y > from.y;
                break;
            case Position::CENTRE_LEFT:
                onSide = at.x < from.x;
                break;
            case Position::CENTRE_RIGHT:
                onSide = at.x > from.x;
                break;
            case Position::BOTTOM_CENTRE:
                onSide = at.y < from.y;
                break;
            default:
                // Any other Position ends the search at once, whatever the candidates are.
                return -1;
        }
        // The side test looks at one axis only, while the ranking uses full distance. Going right
        // from (0,0), a candidate at (1,5) is about 5.1 away and beats one at (6,0), although it
        // lies mostly above.
        if (!onSide) continue;
        const float distance = engine::Vec3::Distance(from, at);
        // best < 0 lets the first candidate on the right side in, since bestDistance starts at 0
        // and no distance is below that.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

// Info buttons.

void MapInfoOverlayLocationButton::Awake() {
    if (!img) img = GetComponent<engine::Image>();
    if (UIButtonSimple* button = GetComponent<UIButtonSimple>())
        button->clickEvents.Add(this, &MapInfoOverlayLocationButton::OnClick);
}

void MapInfoOverlayLocationButton::Show(int n) {
    // The label is switched off first because Hide only deactivates the button's own object; a
    // label left on from the last showing would otherwise reappear without its delay.
    ShowText(false);
    gameObject()->SetActive(true);
    if (engine::Image* image = img.get()) image->SetEnabled(true);
    StartRoutine(ShowRoutine(n), "ShowRoutine");
}

engine::Routine MapInfoOverlayLocationButton::ShowRoutine(int n) {
    // Labels follow list order: button 0 waits 0.25 s, button 5 waits 0.30 s.
    co_await engine::WaitSeconds{0.25f + 0.01f * static_cast<float>(n)};
    ShowText(true);
}

void MapInfoOverlayLocationButton::Hide() {
    gameObject()->SetActive(false);
}

void MapInfoOverlayLocationButton::ShowText(bool on) {
    if (engine::SceneObject* label = idRoot.get()) label->SetActive(on);
}

void MapInfoOverlayLocationButton::OnClick() {
    MapInfoOverlay* overlay = MapInfoOverlay::instance();
    // KeySubmit also comes through here, so a gamepad press obeys the same debounce as a pointer
    // click.
    if (!overlay || !overlay->IsClickable()) return;
    // The debounce restarts even when the checks below then refuse to open the panel.
    overlay->Click();
    UITransitionLocationInfo* info = UITransitionLocationInfo::instance();
    // An open panel is not refilled: clicking another info button while it is up leaves its
    // content alone.
    if (!overlay->isShowing() || !info || info->isActivated()) return;
    const engine::Image* image = img.get();
    info->Activate(image ? image->sprite() : nullptr,
                   engine::Localization::Get("Map/InfoOverlay/LocationName/" + titleKey),
                   engine::Localization::Get("Map/InfoOverlay/LocationText/" + bodyKey), displayAtScale);
}

// The overlay.

void MapInfoOverlay::Start() {
    clickTimer = 0.0f;
    // The info buttons stay hidden until DarkenOverlay raises them.
    for (const auto& button : locationImages)
        if (button) button->Hide();
    // The group gets its own copy of the list, replacing any groups or key set before. A later
    // change to locationImages therefore does not reach GetCurrentItems, though the gamepad code,
    // which reads locationImages directly, would see it.
    overlayItemsGroup = {OverlayItemsGroup{"Default", locationImages}};
    currentOverlayGroupKey = "Default";
}

void MapInfoOverlay::Update() {
    // Clamp01 makes the countdown land on exactly 0, which IsClickable's equality test relies on:
    // with 0.01 s left, a frame of 0.016 s gives 0, not -0.006.
    if (clickTimer > 0.0f)
        clickTimer = engine::Mathf::Clamp01(clickTimer - static_cast<float>(engine::Time::deltaTime()));
}

// Uses the group whose key matches, or the first group when none does, and leaves out empty
// references. The bare pointers suit use within the same call; code that waits across frames must
// hold Refs, as LerpLocationsCol does.
std::vector<MapInfoOverlayLocationButton*> MapInfoOverlay::GetCurrentItems() const {
    const std::vector<engine::Ref<MapInfoOverlayLocationButton>>* items = nullptr;
    for (const OverlayItemsGroup& group : overlayItemsGroup)
        if (group.overlayKey == currentOverlayGroupKey) {
            items = &group.locationItems;
            break;
        }
    if (!items && !overlayItemsGroup.empty()) items = &overlayItemsGroup.front().locationItems;
    std::vector<MapInfoOverlayLocationButton*> out;
    if (items)
        for (const auto& ref : *items)
            if (ref) out.push_back(ref.get());
    return out;
}

// Does nothing when there is no master control or it has no chapter sequence.
void MapInfoOverlay::SetLocationButtonsHidden(bool hide, float delay) {
    const MapMasterControl* master = MapMasterControl::instance();
    if (MapMissionSequence* sequence = master ? master->chapterSequence.get() : nullptr)
        sequence->SetLocationButtonsHidden(hide, delay);
}

void MapInfoOverlay::Show() {
    clickTimer = kClickDebounce;
    engine::Audio::PlaySound("MapInfoShow");
    // Stops a fade still running from Hide. Left alone, it would write the same colours as the new
    // fade and, on reaching its end, hide the buttons raised here.
    StopAllRoutines();
    SetLocationButtonsHidden(true, 0.0f);
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance()) hub->SetupForInfo();
    showing = true;
    particlesToManage.clear();
    // Only effects playing at this moment are recorded, so Hide does not start ones that were
    // already stopped.
    if (engine::World* world = engine::World::CurrentOrNull())
        for (engine::ParticleSystem* particles : world->FindObjectsOfType<engine::ParticleSystem>())
            if (particles->isPlaying()) {
                particles->Stop(true, true);
                particlesToManage.emplace_back(particles);
            }
    DarkenOverlay(true, false);
}

void MapInfoOverlay::Hide() {
    clickTimer = kClickDebounce;
    engine::Audio::PlaySound("MapInfoHide");
    StopAllRoutines();
    // Cleared before the fade has run, so an info button clicked while fading out fails the
    // isShowing check in OnClick.
    showing = false;
    // An effect destroyed in the meantime gives null and is skipped. The list keeps its entries
    // until the next Show, so pausedParticleCount still reports them after hiding.
    for (const auto& ref : particlesToManage)
        if (engine::ParticleSystem* particles = ref.get()) particles->Play();
    DarkenOverlay(false, false);
    SetLocationButtonsHidden(false, 0.2f);
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance()) hub->ResetFromInfo();
}

void MapInfoOverlay::DarkenOverlay(bool darken, bool immediate) {
    const std::vector<MapInfoOverlayLocationButton*> items = GetCurrentItems();
    // Buttons are raised before their fade begins so that it has something visible to work on.
    // When lightening they stay active, and LerpLocationsCol hides them at its end.
    if (darken)
        for (size_t i = 0; i < items.size(); ++i) items[i]->Show(static_cast<int>(i));
    // The immediate interval is tiny rather than zero because the fades divide by it: a 0.016 s
    // frame over 0.0001 gives 160, clamped to 1, so the fade ends on its first step.
    const float fade = immediate ? kImmediateFade : darkenInterval;
    if (engine::Image* image = darkenOverlay.get()) {
        // Starting from the image's current colour changes only the alpha and keeps the tint set
        // on the image.
        engine::Color target = image->color();
        target.a = darken ? darkenAlpha : 0.0f;
        if (gameObject()->activeInHierarchy())
            StartRoutine(LerpOverlayCol(target, fade), "LerpOverlayCol");
        else
            image->SetColor(target);
    }
    if (gameObject()->activeInHierarchy())
        StartRoutine(LerpLocationsCol(engine::Color{1, 1, 1, darken ? 1.0f : 0.0f}, fade),
                     "LerpLocationsCol");
    // Pointer hits are switched at once, not at the end of the fade, so buttons that are fading
    // out no longer catch them.
    for (MapInfoOverlayLocationButton* item : items)
        if (engine::Image* image = item->img.get()) image->SetRaycastTarget(darken);
}

engine::Routine MapInfoOverlay::LerpOverlayCol(engine::Color finalColor, float interval) {
    engine::Image* first = darkenOverlay.get();
    if (!first) co_return;
    // Starting from the present colour lets a reversed fade continue without a jump: hiding while
    // alpha is at 0.4 runs from 0.4 down to 0. A full darkening from 0 to 0.8 over 0.25 s stands
    // at 0.32 after 0.1 s.
    const engine::Color start = first->color();
    for (float timer = 0.0f;;) {
        co_await engine::NextFrame{};
        timer += static_cast<float>(engine::Time::deltaTime());
        // Looked up again after each wait, because the image may be destroyed between frames.
        engine::Image* image = darkenOverlay.get();
        if (!image) co_return;
        const float t = engine::Mathf::Clamp01(timer / interval);
        image->SetColor(engine::Color::Lerp(start, finalColor, t));
        if (t >= 1.0f) co_return;
    }
}

engine::Routine MapInfoOverlay::LerpLocationsCol(engine::Color finalColor, float interval) {
    const std::vector<MapInfoOverlayLocationButton*> items = GetCurrentItems();
    // The fade spans several frames, so it holds Refs; a button destroyed midway then reads as
    // null instead of leaving a dangling pointer.
    std::vector<engine::Ref<MapInfoOverlayLocationButton>> held(items.begin(), items.end());
    if (held.empty()) co_return;
    const engine::Image* firstImage = held.front()->img.get();
    // The first button's colour is the starting point for the whole group, and each image is then
    // given the same colour every frame.
    const engine::Color start = firstImage ? firstImage->color() : engine::Color{1, 1, 1, 0};
    for (float timer = 0.0f;;) {
        co_await engine::NextFrame{};
        timer += static_cast<float>(engine::Time::deltaTime());
        const float t = engine::Mathf::Clamp01(timer / interval);
        const engine::Color now = engine::Color::Lerp(start, finalColor, t);
        for (const auto& ref : held)
            if (MapInfoOverlayLocationButton* item = ref.get())
                if (engine::Image* image = item->img.get()) image->SetColor(now);
        if (t >= 1.0f) break;
    }
    // Reached only by a fade that runs to its end; one cut off by StopAllRoutines leaves the
    // buttons active for the next Show. The exact comparison holds because DarkenOverlay passes a
    // literal 0 alpha.
    if (finalColor.a == 0.0f)
        for (const auto& ref : held)
            if (MapInfoOverlayLocationButton* item = ref.get()) item->Hide();
}

void MapInfoOverlay::AllLocationImagesEnabled(
    bool isEnabled, const std::vector<MapInfoOverlayLocationButton*>& currentItems) {
    for (MapInfoOverlayLocationButton* item : currentItems)
        if (item && item->img) item->img->SetEnabled(isEnabled);
}

void MapInfoOverlay::AllLocationRaycastTarget(bool isTarget) {
    for (const auto& button : locationImages)
        if (button && button->img) button->img->SetRaycastTarget(isTarget);
}

// The overlay screen.

void UITransitionMapInfoOverlay::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* exit = exitButton.get())
        exit->clickEvents.Add(this, &UITransitionMapInfoOverlay::OnClickExitButton);
}

void UITransitionMapInfoOverlay::Activate() {
    UITransition::Activate();
    TakeGamepadFocus();
}

void UITransitionMapInfoOverlay::Deactivate() {
    UITransition::Deactivate();
    // This screen's key handlers come off before the hub takes focus, so one key press does not
    // drive both.
    LoseGamepadFocus();
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance()) hub->TakeGamepadFocus();
}

void UITransitionMapInfoOverlay::OnClickExitButton() {
    MapInfoOverlay* overlay = MapInfoOverlay::instance();
    if (!overlay || !overlay->IsClickable()) return;
    overlay->Click();
    UITransitionLocationInfo* info = UITransitionLocationInfo::instance();
    // Works as a toggle, shared by the exit button and the gamepad's cancel and Y keys: it leaves
    // reading mode when showing and enters it otherwise. Both ways end in Deactivate, which
    // returns focus to the hub.
    if (overlay->isShowing()) {
        if (info) info->Deactivate();
        overlay->Hide();
    } else {
        // The qualified name calls the base version directly, so the panel turns on without being
        // handed a sprite or texts.
        if (info) info->UITransition::Activate();
        overlay->Show();
    }
    Deactivate();
}

void UITransitionMapInfoOverlay::TakeGamepadFocus() {
    // Removing the handlers first keeps a repeated call from registering them twice. With gamepad
    // input on, it also clears the old choice, so selection starts again from the first info
    // button.
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    using Self = UITransitionMapInfoOverlay;
    pad->cancelEvent.Add(this, &Self::KeyCancel);
    pad->yEvent.Add(this, &Self::KeyY);
    pad->leftEvent.Add(this, &Self::KeyLeft);
    pad->rightEvent.Add(this, &Self::KeyRight);
    pad->upEvent.Add(this, &Self::KeyUp);
    pad->downEvent.Add(this, &Self::KeyDown);
    pad->submitEvent.Add(this, &Self::KeySubmit);
    engine::SceneObject* marker = currentLocationIndicator.get();
    if (pad->gamepadInputEnabled) {
        if (marker) marker->SetActive(true);
        const MapInfoOverlay* overlay = MapInfoOverlay::instance();
        if (overlay && !overlay->locationImages.empty())
            SelectLocation(overlay->locationImages.front().get());
    } else if (marker) {
        marker->SetActive(false);
    }
}

void UITransitionMapInfoOverlay::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    using Self = UITransitionMapInfoOverlay;
    pad->cancelEvent.Remove(this, &Self::KeyCancel);
    pad->yEvent.Remove(this, &Self::KeyY);
    pad->leftEvent.Remove(this, &Self::KeyLeft);
    pad->rightEvent.Remove(this, &Self::KeyRight);
    pad->upEvent.Remove(this, &Self::KeyUp);
    pad->downEvent.Remove(this, &Self::KeyDown);
    pad->submitEvent.Remove(this, &Self::KeySubmit);
    if (pad->gamepadInputEnabled) {
        if (engine::SceneObject* marker = currentLocationIndicator.get()) marker->SetActive(false);
        currentLocationButton.Reset();
    }
}

void UITransitionMapInfoOverlay::SelectLocation(MapInfoOverlayLocationButton* location) {
    // Choosing the same button again must not hide the frame it is about to keep. Passing null
    // still removes the old frame and clears the choice.
    if (MapInfoOverlayLocationButton* old = currentLocationButton.get(); old && old != location)
        FocusFrame::Hide(old->gameObject());
    currentLocationButton = location;
    if (!location) return;
    FocusFrame::Show(location->gameObject());
    if (engine::SceneObject* marker = currentLocationIndicator.get())
        marker->transform().SetPosition(location->transform().position());
}

MapInfoOverlayLocationButton* UITransitionMapInfoOverlay::GetNearestLocationInDirection(Position pos) const {
    const MapInfoOverlayLocationButton* current = currentLocationButton.get();
    if (!current) {
        engine::Log::Error("Trying to find a neighbour LocationImage but no reference icon set.");
        return nullptr;
    }
    const MapInfoOverlay* overlay = MapInfoOverlay::instance();
    if (!overlay) return nullptr;
    std::vector<MapInfoOverlayLocationButton*> others;
    std::vector<engine::Vec3> positions;
    // Empty references and the current button are left out, so the index found refers to others,
    // not to locationImages. With {A, current, B}, index 1 means B, which is entry 2 of the full
    // list.
    for (const auto& ref : overlay->locationImages)
        if (MapInfoOverlayLocationButton* button = ref.get(); button && button != current) {
            others.push_back(button);
            positions.push_back(button->transform().position());
        }
    const int best = NearestInDirection(current->transform().position(), positions, pos);
    return best < 0 ? nullptr : others[best];
}

// With no neighbour on that side the choice stays where it is; there is no wrapping round.
void UITransitionMapInfoOverlay::SelectLocationInDirection(Position pos) {
    if (MapInfoOverlayLocationButton* next = GetNearestLocationInDirection(pos))
        SelectLocation(next);
    else
        engine::Log::Info("no location found in direction: {}", engine::EnumName(pos));
}

void UITransitionMapInfoOverlay::KeySubmit() {
    MapInfoOverlayLocationButton* current = currentLocationButton.get();
    if (!current) return;
    UITransitionLocationInfo* info = UITransitionLocationInfo::instance();
    // Submit closes an open panel without asking the debounce; opening one goes through OnClick
    // and does.
    if (info && info->isActivated())
        info->Deactivate();
    else
        current->OnClick();
}

VQZ_COMPONENT(MapInfoOverlayLocationButton, engine::Component) {
    VQZ_FIELDS(r, titleKey, bodyKey, idRoot, img, displayAtScale);
    r.Operation("OnClick", &MapInfoOverlayLocationButton::OnClick);
}

VQZ_COMPONENT(MapInfoOverlay, engine::Component) {
    VQZ_FIELDS(r, darkenInterval, darkenAlpha, darkenOverlay, locationImages, currentOverlayGroupKey,
               clickMinThreshold);
}

VQZ_COMPONENT(UITransitionMapInfoOverlay, UITransition) {
    VQZ_FIELDS(r, exitButton, currentLocationIndicator);
}

}  // namespace game
