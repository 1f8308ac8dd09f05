// The shop unlocks of the map's activity graph: the location's flight into the hub and the buttons'
// reveal.
#include "campaign/graph/MapActivityUnlocks.h"

#include <algorithm>

#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapLocation.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "save/SaveControl.h"
#include "ui/screens/EaseHelper.h"

namespace game {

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

engine::Routine MapActivityUnlockLocation::UnlockRoutine() {
    engine::Ref<MapLocation> location = mapLocation;
    engine::WaitUntil settled{[location] { return !location || !location->locationInTransition(); }};
    co_await settled;
    co_await engine::WaitSeconds{1.0f};
    if (MapLocation* at = location.get()) at->SetIconFromType(ActivityIconType::None);
    if (SaveControl* save = SaveControl::instance()) save->UnlockShopLocation(shopType, true);
    co_await engine::WaitSeconds{1.5f};
    SetCompletionKey(true);
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
}

void MapActivityUnlockMapButton::LaunchActivity() {
    MapActivity::LaunchActivity();
    if (SaveControl* save = SaveControl::instance())
        for (ShopType shop : shopButtons) save->UnlockShopLocation(shop, true);
    StartRoutine(ShowButton(), "ShowButton");
}

engine::Routine MapActivityUnlockMapButton::ShowButton() {
    co_await engine::WaitSeconds{delay};
    co_await engine::WaitSeconds{0.75f};
    co_await engine::WaitSeconds{0.75f};
    SetCompletionKey(true);
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
}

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
