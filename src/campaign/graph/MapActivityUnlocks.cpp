// The shop unlocks of the map's activity graph: the location's flight into the hub and the buttons'
// reveal.
#include "campaign/graph/MapActivityUnlocks.h"

#include <algorithm>

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/MapScreens.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "save/SaveControl.h"
#include "scene/effects/GameplayEffects.h"
#include "ui/screens/EaseHelper.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

// Opens shops as steps of the map's story. One kind of step flies a location's icon to its hub
// button, the other shows the hub and reveals a list of buttons. Both record the shops in the
// save, set their completion key and only then ask the mission sequence to evaluate the map,
// because IsCompleted reads that key and the graph would otherwise find the step still open. The
// routines run over many frames, so they fetch the hub, the save and the location again after
// their waits and skip whatever is gone.
ActivityIconType MapActivityUnlockLocation::activityIconType() const {
    switch (shopType) {
        case ShopType::Info:
            return ActivityIconType::MissionRose;
        case ShopType::Justice:
            return ActivityIconType::JusticeStation;
        case ShopType::Talents:
            return ActivityIconType::TalentTerminal;
        case ShopType::Armoury:
            return ActivityIconType::Armoury;
        case ShopType::Refinery:
            return ActivityIconType::Refinery;
        default:
            engine::Log::Error("Unhandled shop type, new type defined?");
            return ActivityIconType::MissionGeneric;
    }
}

void MapActivityUnlockLocation::EvaluateStatus() {
    // A finished step hands the evaluation on to its children, so the flight is not played again
    // on later visits.
    if (IsCompleted()) {
        EvaluateChildren();
        return;
    }
    // Shown at its place without the location rule's tests and without lines, and run at once.
    if (MapLocation* location = mapLocation.get()) location->SetMapActivity(this);
    if (MapMissionSequence* sequence = MapSequence()) sequence->RegisterAutoActivity(this);
}

void MapActivityUnlockLocation::LaunchActivity() {
    StartRoutine(UnlockRoutine(), "UnlockRoutine");
}

namespace {

UITransitionMapNavigation* Hub() {
    return UITransitionMapNavigation::instance();
}

// Where the flight ends: over the hub's button. The hub and the map may be shown by different cameras;
// without both cameras they share the canvas's space and the button's own position serves.
engine::Vec3 FlightTarget(ShopType shopType, engine::Vec3 start) {
    UITransitionMapNavigation* hub = Hub();
    UIButtonSimple* button = hub ? hub->GetButtonUI(shopType) : nullptr;
    // With no button to fly to, the target equals the start: the icon stays where it is for the
    // length of the flight and the rest of the unlock still runs.
    if (!button) return start;
    const engine::Vec3 at = button->gameObject()->transform().position();
    UIMasterMap* root = UIMasterMap::instance();
    engine::Camera* uiCamera = root ? root->uiCamera.get() : nullptr;
    MapMasterControl* map = MapMasterControl::instance();
    engine::Camera* mapCamera = map ? map->worldMapCamera.get() : nullptr;
    if (!uiCamera || !mapCamera) return at;
    engine::Vec3 viewport = uiCamera->WorldToViewportPoint(at);
    // The button's depth under the UI camera means nothing to the map camera, so it is replaced by
    // the icon's own z distance from the map camera. With the icon at z 0 and the camera at z -10
    // that is 10, which keeps the target about as deep as the icon.
    viewport.z = start.z - mapCamera->gameObject()->transform().position().z;
    return mapCamera->ViewportToWorldPoint(viewport) + engine::Vec3{0.0f, -0.75f, 0.0f};
}

}  // namespace

engine::Routine MapActivityUnlockLocation::UnlockRoutine() {
    engine::Ref<MapLocation> location = mapLocation;
    engine::WaitUntil hubOff{[] {
        UITransitionMapNavigation* hub = Hub();
        return !hub || hub->currentState() == UITransition::State::Off;
    }};
    co_await hubOff;
    // The location scales its icon in with an animation of its own; the flight waits for that to
    // end so that the two don't run at once. A missing location ends the wait immediately.
    engine::WaitUntil settled{[location] { return !location || !location->locationInTransition(); }};
    co_await settled;
    co_await engine::WaitSeconds{1.0f};
    if (UITransitionMapNavigation* hub = Hub()) {
        // The reveal's preparation runs as the hub's routine, and this one only polls its handle.
        // The flight must not start earlier, since its target is the position of the button being
        // prepared.
        engine::RoutineHandle reveal =
            hub->StartRoutine(hub->SetupIconForReveal(shopType), "SetupIconForReveal");
        engine::WaitUntil ready{[reveal] { return !reveal.IsRunning(); }};
        co_await ready;
    }
    MapLocation* at = location.get();
    // The flight moves the location object itself, so its place is kept here to put it back
    // afterwards.
    const engine::Vec3 start = at ? at->gameObject()->transform().position() : engine::Vec3{};
    const engine::Vec3 target = FlightTarget(shopType, start);
    float progress = 0.0f;
    while (progress < 1.0f) {
        // Each frame adds its share of the flight time: a frame of 0.15 s adds 0.15 / 0.75 = 0.2,
        // so about five such frames complete it. The clamp keeps a long frame from carrying the
        // icon past the target.
        progress =
            std::clamp(progress + static_cast<float>(engine::Time::deltaTime()) / kFlightSeconds, 0.0f, 1.0f);
        const float eased =
            EaseHelper::GetTweenValue(0.0f, 1.0f, progress, EaseHelper::EaseType::easeInSine, false);
        if ((at = location.get()))
            at->gameObject()->transform().SetPosition(start + (target - start) * eased);
        co_await engine::NextFrame{};
    }
    // The location goes back to its place with no icon; left over the hub button, it would show
    // its next activity there.
    if ((at = location.get())) {
        at->gameObject()->transform().SetPosition(start);
        at->SetIconFromType(ActivityIconType::None);
    }
    if (UITransitionMapNavigation* hub = Hub())
        if (ShopIconFX* fx = hub->GetShopButtonFX(shopType)) fx->RevealButton();
    // The shop is unlocked before the completion key is set. If the map is left during the pause
    // that follows, the step counts as unfinished and runs again, instead of being finished with
    // its shop still closed.
    if (SaveControl* save = SaveControl::instance()) save->UnlockShopLocation(shopType, true);
    co_await engine::WaitSeconds{1.5f};
    SetCompletionKey(true);
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
    if (UITransitionMapNavigation* hub = Hub()) hub->SetNavButtonsInteractive(true);
}

void MapActivityUnlockMapButton::LaunchActivity() {
    MapActivity::LaunchActivity();
    // The unlock is recorded before the routine starts, so it does not depend on the reveal being
    // played to its end.
    if (SaveControl* save = SaveControl::instance())
        for (ShopType shop : shopButtons) save->UnlockShopLocation(shop, true);
    StartRoutine(ShowButton(), "ShowButton");
}

namespace {

// The reminder badge beside a shop's hub button, and the name the hub dismisses it by; none for shops
// without one.
std::pair<UITransitionElement*, const char*> ReminderOf(UITransitionMapNavigation& hub, ShopType shop) {
    switch (shop) {
        case ShopType::Justice:
            return {hub.powerReminder.get(), "PowersReminder"};
        case ShopType::Talents:
            return {hub.talentsReminder.get(), "UpgradesReminder"};
        case ShopType::Armoury:
            return {hub.weaponReminder.get(), "WeaponsReminder"};
        case ShopType::Refinery:
            return {hub.gemsReminder.get(), "GemsReminder"};
        case ShopType::Replay:
            return {hub.replayReminder.get(), "ReplayReminder"};
        default:
            return {nullptr, nullptr};
    }
}

}  // namespace

engine::Routine MapActivityUnlockMapButton::ShowButton() {
    // The lock is held across all the waits and released just before completion. With the default
    // delay that is 0.5 + 0.75 + 0.75 = 2 seconds.
    if (UITransitionMapNavigation* hub = Hub()) hub->buttonInteractionLocked = true;
    co_await engine::WaitSeconds{delay};
    if (UITransitionMapNavigation* hub = Hub()) hub->Activate();
    co_await engine::WaitSeconds{0.75f};
    if (UITransitionMapNavigation* hub = Hub()) {
        for (ShopType shop : shopButtons) {
            if (ShopIconFX* fx = hub->GetShopButtonFX(shop)) {
                fx->gameObject()->SetActive(true);
                fx->RevealButton();
            }
            // Reminders are optional for the whole step, and a shop without a badge is passed over
            // too; its button has been revealed by then either way.
            if (!showReminder) continue;
            auto [badge, name] = ReminderOf(*hub, shop);
            if (!badge) continue;
            badge->Activate();
            // The dismissal is started, not awaited, so the badges of several shops run side by
            // side and don't hold up the end of this routine.
            StartRoutine(hub->DismissNotificationRoutine(name, 5.0f), "DismissNotificationRoutine");
        }
    }
    co_await engine::WaitSeconds{0.75f};
    if (UITransitionMapNavigation* hub = Hub()) hub->buttonInteractionLocked = false;
    SetCompletionKey(true);
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
}

// This path does not go through LaunchActivity, so it unlocks the shops itself; otherwise the step
// would count as complete with its shops closed.
void MapActivityUnlockMapButton::DebugSetComplete() {
    MapActivity::DebugSetComplete();
    if (SaveControl* save = SaveControl::instance())
        for (ShopType shop : shopButtons) save->UnlockShopLocation(shop, true);
}

VQZ_COMPONENT(MapActivityUnlockLocation, game::MapActivityLocation) {
    VQZ_FIELDS(r, shopType);
}

VQZ_COMPONENT(MapActivityUnlockMapButton, game::MapActivity) {
    VQZ_FIELDS(r, shopButtons, delay, delayPost, showReminder);
}

}  // namespace game
