// MapLocation: its icons, the scale animations between the saved picture and the new one, and its clicks.
#include "campaign/graph/MapLocation.h"

#include <algorithm>

#include "board/triggers/TriggerStandard.h"
#include "campaign/MapActivity.h"
#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapActivityLocation.h"
#include "campaign/hub/MapScreens.h"
#include "campaign/hub/UIButtonSimpleMapCharacter.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "ui/screens/EaseHelper.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

namespace {

// Shows one location's icon on the map and animates it from the picture last saved to the one its
// current activity needs. Init comes first: it hooks up the buttons, restores the saved icon and
// activity name and clears the registration. SetMapActivity then registers an activity,
// TransitionIconToCurrentState compares it with the restored name and scales icons out and in, and
// Clicked launches it. While an icon is being scaled inTransition is set, so other routines can
// wait before they move the location.
void ShowButton(const engine::Ref<UIButtonSimpleAnim>& button, bool on) {
    if (UIButtonSimpleAnim* b = button.get()) b->gameObject()->SetActive(on);
}

// The new-location effect comes from the map screen's pool; without a pool there is no effect.
void PlayNewLocationEffect(engine::SceneObject* at) {
    UITransitionMap* screen = UITransitionMap::instance();
    TriggerStandard* fx = screen ? screen->GetNewLocationFX() : nullptr;
    if (!fx) return;
    // Without a place to go to, the effect plays wherever it stands.
    if (at) fx->gameObject()->transform().SetPosition(at->transform().position());
    fx->Activate();
}

}  // namespace

void MapLocation::Init(const std::optional<MapState>& mapState) {
    allButtons.clear();
    for (UIButtonSimpleAnim* button : GetComponentsInChildren<UIButtonSimpleAnim>(true)) {
        allButtons.emplace_back(button);
        button->clickEvents.Add(this, &MapLocation::Clicked);
    }
    // The buttons take no clicks until SetButtonsEnabled turns them on.
    SetButtonsEnabled(false);
    activityIconDisplayed = ActivityIconType::None;
    lastTimeLoadedActivityName.clear();
    if (mapState) {
        const auto& names = mapState->activeMapLocations;
        auto it = std::find(names.begin(), names.end(), gameObject()->name);
        // The state's three lists belong together by index: a location found third among the names
        // reads entry 2 of the icon types and of the mission names. A name that isn't found gives
        // the list's size, which the test below rejects.
        auto i = static_cast<size_t>(it - names.begin());
        // A state whose lists differ in length is read as far as it goes.
        if (it != names.end() && i < mapState->activeMapLocationsIconType.size() &&
            i < mapState->activeMapLocationsMissionName.size()) {
            activityIconDisplayed = static_cast<ActivityIconType>(mapState->activeMapLocationsIconType[i]);
            lastTimeLoadedActivityName = mapState->activeMapLocationsMissionName[i];
        }
    }
    // This shows the saved icon, not that of the current activity, so that the transition has the
    // old picture to start from.
    SetIconFromType(activityIconDisplayed);
    ShowLabel(false);
    registered.Reset();
}

void MapLocation::SetIconFromType(ActivityIconType type) {
    ShowButton(buttonMainMission, type == ActivityIconType::Level);
    ShowButton(buttonTalentTerminal, type == ActivityIconType::TalentTerminal);
    ShowButton(buttonJusticeStation, type == ActivityIconType::JusticeStation);
    ShowButton(buttonBroadcastTower, type == ActivityIconType::BroadcastTower);
    ShowButton(buttonArmoury, type == ActivityIconType::Armoury);
    // The portrait button shows itself, then chooses its picture or hides for types without one.
    if (UIButtonSimpleMapCharacter* portrait = buttonCharacterIcon.get()) {
        portrait->gameObject()->SetActive(true);
        portrait->SetupFromActivityType(type);
    }
    // TransitionIconToCurrentState reads this value to decide whether there is an icon to scale
    // away first.
    activityIconDisplayed = type;
}

void MapLocation::SetButtonsEnabled(bool isEnabled) {
    for (const auto& ref : allButtons)
        if (UIButtonSimpleAnim* button = ref.get()) button->SetInteractable(isEnabled);
}

void MapLocation::Clicked() {
    // The buttons are switched off before the launch, so a second click cannot launch an activity
    // on top of this one. The activity has to enable them again, as the terminals do when their
    // screen closes.
    if (MapMissionSequence* sequence = MapActivity::MapSequence()) sequence->SetLocationButtonsEnabled(false);
    if (MapActivityLocation* activity = registered.get()) activity->LaunchActivity();
}

void MapLocation::SetMapActivity(MapActivityLocation* activity) {
    registered = activity;
}

void MapLocation::SetScale(float scale) {
    if (engine::SceneObject* target = scaleAnimTransform.get())
        target->transform().SetLocalScale(engine::Vec3{scale, scale, scale});
}

void MapLocation::ShowLabel(bool on) {
    if (engine::Text* label = levelLabel.get()) label->gameObject()->SetActive(on);
}

bool MapLocation::visitedMarkShown() const {
    const engine::SceneObject* mark = visitedMark.get();
    return mark && mark->activeSelf();
}

engine::Routine MapLocation::TransitionIconToCurrentState() {
    MapActivityLocation* activity = registered.get();
    // The visited mark is only for a location with nothing to do: a registered activity hides it
    // even if the location was visited.
    if (engine::SceneObject* mark = visitedMark.get())
        mark->SetActive(useVisitedIcon && locationVisited && !activity);
    if (activity) {
        ShowLabel(true);
        // The name and icon are read before the first wait, so nothing below needs the activity
        // pointer, which may not outlast the animations.
        const std::string name = activity->gameObject()->name;
        const ActivityIconType icon = activity->activityIconType();
        // The same activity as in the saved picture already has its icon in place from Init, so
        // nothing is animated. The comparison is by object name, so renaming an activity makes it
        // appear as new.
        if (name == lastTimeLoadedActivityName) co_return;
        lastTimeLoadedActivityName = name;
        if (activityIconDisplayed != ActivityIconType::None) co_await ScaleDownAndDisableIcons(0.0f, false);
        SetIconFromType(icon);
        co_await ScaleUp(0.0f);
        co_await engine::WaitSeconds{0.1f};
        co_return;
    }
    ShowLabel(false);
    // With neither an activity nor an icon there is nothing to hide, and the location finishes
    // without the closing pause.
    if (activityIconDisplayed == ActivityIconType::None) co_return;
    co_await ScaleDownAndDisableIcons(0.0f, instantHide);
    co_await engine::WaitSeconds{0.1f};
}

engine::Routine MapLocation::ScaleDownAndDisableIcons(float delay, bool instant) {
    // The instant form removes the icon within the same frame and leaves the scale as it was.
    if (instant) {
        SetIconFromType(ActivityIconType::None);
        inTransition = false;
        co_return;
    }
    inTransition = true;
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    SetScale(1.0f);
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress = std::clamp(progress + static_cast<float>(engine::Time::deltaTime()) / kScaleDownSeconds,
                              0.0f, 1.0f);
        SetScale(1.0f - progress);
        co_await engine::NextFrame{};
    }
    // The icons are switched off only once the scale has reached 0, so they don't vanish at a
    // visible size.
    SetIconFromType(ActivityIconType::None);
    inTransition = false;
}

engine::Routine MapLocation::ScaleUp(float delay) {
    inTransition = true;
    // The icon was already switched on by SetIconFromType, so the scale drops to 0 before any
    // wait; otherwise it would be seen at its old size first.
    SetScale(0.0f);
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress = std::clamp(progress + static_cast<float>(engine::Time::deltaTime()) / kScaleUpSeconds,
                              0.0f, 1.0f);
        // The easing grows fast and settles slowly: halfway through the time the scale is already
        // about 0.87.
        SetScale(EaseHelper::GetTweenValue(0.0f, 1.0f, progress, EaseHelper::EaseType::easeOutCirc, false));
        co_await engine::NextFrame{};
    }
    // The effect is played when the icon has reached its full size, and inTransition is cleared
    // after it.
    PlayNewLocationEffect(fxLocation.get());
    inTransition = false;
}

VQZ_COMPONENT(MapLocation, engine::Component) {
    VQZ_FIELDS(r, useVisitedIcon, scaleAnimTransform, fxLocation, buttonMainMission, buttonTalentTerminal,
               buttonJusticeStation, buttonBroadcastTower, buttonArmoury, buttonCharacterIcon, levelLabel,
               allButtons, activityIconDisplayed, lastTimeLoadedActivityName, locationVisited, instantHide,
               visitedMark);
}

}  // namespace game
