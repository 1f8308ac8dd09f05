// MapMissionSequence: evaluation of the graph, the auto-activity choice, the icon display and the map state,
// and the start of the map.
#include "campaign/MapMissionSequence.h"

#include <algorithm>

#include "campaign/MapActivity.h"
#include "campaign/graph/MapActivityLocation.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/graph/MapSunriseController.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "level/AudioManager.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"

namespace game {

// Evaluates the activity graph for the map and brings locations, icons, buttons and the saved map
// state into line with the result. Start collects the locations and runs the first evaluation;
// EvaluateMap empties the locations and lets the seed activity walk the graph, during which
// activities may register to run by themselves. Afterwards a routine animates the icons and saves
// the state, while either the chosen activity is launched or the buttons are switched on. The
// built flag holds back button changes and state saves until the locations are collected.
void MapMissionSequence::Start() {
    StartMusic();
    // Comes before the evaluation below, so the completions it writes already count when the graph
    // is walked.
    DeveloperUnlock();
    std::optional<MapState> state;
    if (SaveControl* save = SaveControl::instance()) state = save->LoadMapState();
    // The list is also a reflected field and may arrive with entries; without clearing it a
    // location could be listed twice.
    mapLocations.clear();
    if (engine::World* world = engine::World::CurrentOrNull())
        for (MapLocation* location : world->FindObjectsOfType<MapLocation>(true)) {
            mapLocations.emplace_back(location);
            location->Init(state);
        }
    // Has to be set before EvaluateMap, whose button switching returns at once while it is false.
    built = true;
    EvaluateMap();
    if (MapSunriseController* sunrise = GetComponent<MapSunriseController>()) sunrise->Go();
}

void MapMissionSequence::StartMusic() {
    engine::World* world = engine::World::CurrentOrNull();
    AudioManager* audio = world ? world->FindObjectOfType<AudioManager>() : nullptr;
    if (!audio) return;
    audio->chapterSequence = gameObject();
    audio->musicKey = musicKey;
    audio->ambienceKey = ambienceKey;
    audio->lookupMusicAmbienceFromSaveData = lookupMusicAmbienceFromSaveData;
    if (!lookupMusicAmbienceFromSaveData) {
        audio->playThisTrackAtStart = music;
        return;
    }
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    // The map's own track is only a default: it fills an empty entry, and a track already stored
    // under the key is kept. An empty key is skipped.
    if (!musicKey.empty() && save->GetString(musicKey).empty()) save->SetString(musicKey, music);
    if (!ambienceKey.empty() && save->GetString(ambienceKey).empty()) save->SetString(ambienceKey, ambience);
}

void MapMissionSequence::DeveloperUnlock() {
#ifdef VQZ_DEVELOPER_BUILD
    SessionSettings* settings = SessionSettings::instance();
    SaveControl* save = SaveControl::instance();
    MapActivity* target = unlockToHereForSessionCheat.get();
    if (!settings || !save || !settings->cheatUnlockAll || !target) return;
    // Cleared so that the next map start does not repeat the unlock. The return above leaves it
    // set when this map has no target, so a later map with one can still use it.
    settings->cheatUnlockAll = false;
    if (MapActivity* seed = seedActivity.get()) seed->SetCompleteUpToThisActivity(target);
    // The four powers go to slots 0 to 3 in list order, and a slot already filled keeps its power.
    // The counter advances either way: with slot 1 taken, the first, third and fourth powers still
    // land in slots 0, 2 and 3. Slot 4 gets the justice power whatever it held.
    auto fill = [save](PlayerType player, std::initializer_list<const char*> powers, const char* justice) {
        int slot = 0;
        for (const char* power : powers) {
            if (CharacterKeys::GetPlayerSpecialPower(*save, player, slot).empty()) {
                CharacterKeys::PurchaseSpecialPower(*save, player, power, false);
                CharacterKeys::SetPlayerSpecialPower(*save, player, slot, power, false);
            }
            ++slot;
        }
        CharacterKeys::SetPlayerSpecialPower(*save, player, 4, justice, false);
    };
    fill(PlayerType::Rose, {"SpecialCoreStrike", "SpecialShockDart", "SpecialFireBlade", "SpecialStrengthRush"},
         "SpecialBladesOfJustice");
    fill(PlayerType::Wolf,
         {"SpecialPointBlankShotTargeted", "SpecialLuckyShot", "SpecialToxinGrenade", "SpecialAgilityRush"},
         "SpecialOrbitalStrike");
    for (ShopType shop : {ShopType::Info, ShopType::Conversation, ShopType::Justice, ShopType::Talents,
                          ShopType::Replay, ShopType::Armoury})
        save->UnlockShopLocation(shop, false);
    if (settings->cheatUnlockRefinery) save->UnlockShopLocation(ShopType::Refinery, false);
    save->SetPlayerIsKnownToUser(PlayerType::Rose, true, false);
    save->SetPlayerIsKnownToUser(PlayerType::Wolf, true, false);
    // Known characters build up by chapter: Chapter2 adds Doc, Chapter3 and Chapter4 add both Doc
    // and Seven, and other chapters stay with Rose and Wolf.
    const Chapter chapter = settings->currentChapter;
    if (chapter == Chapter::Chapter2 || chapter == Chapter::Chapter3 || chapter == Chapter::Chapter4)
        save->SetPlayerIsKnownToUser(PlayerType::Doc, true, false);
    if (chapter == Chapter::Chapter3 || chapter == Chapter::Chapter4)
        save->SetPlayerIsKnownToUser(PlayerType::Seven, true, false);
    save->Save();
#endif
}

void MapMissionSequence::EvaluateMap() {
    // An activity may ask for a fresh evaluation from inside the walk (a mission that skips others). Running
    // it nested would launch the auto activity twice, once per walk; it runs once the current walk is over.
    if (evaluating > 0) {
        // A flag, not a counter: several requests during one walk lead to a single further walk.
        evaluateAgain = true;
        return;
    }
    // The buttons stay off through the walk, and also after it when an auto activity is launched;
    // they come back on only when a walk ends without one.
    SetLocationButtonsEnabled(false);
    ++evaluating;
    do {
        evaluateAgain = false;
        // A repeated walk chooses afresh, since an activity registered by the previous walk may be
        // complete by now.
        autoActivateThisActivity.Reset();
        EvaluateMissionProgression();
    } while (evaluateAgain);
    // Lowered before the launch below. If a launched activity asks for an evaluation, it then runs
    // in full; with the count still up, the request would only set the flag after the loop that
    // reads it has ended.
    --evaluating;
    StartRoutine(DisplayIconsAsNeeded(), "DisplayIconsAsNeeded");
    if (MapActivity* chosen = autoActivateThisActivity.get())
        chosen->LaunchActivity();
    else
        SetLocationButtonsEnabled(true);
}

// The first activity offered wins unless a priority mission follows a choice that is not one.
// Offered in the order plain A, priority B, priority C, the result is B.
void MapMissionSequence::RegisterAutoActivity(MapActivity* mapActivity) {
    if (!mapActivity) return;
    MapActivity* chosen = autoActivateThisActivity.get();
    if (!chosen || (!chosen->priorityMission && mapActivity->priorityMission))
        autoActivateThisActivity = mapActivity;
}

void MapMissionSequence::EvaluateMissionProgression() {
    ++evaluations;
    // Emptying the locations first means that one no activity claims in this walk ends up
    // unoccupied, instead of keeping its activity from the walk before.
    for (const auto& ref : mapLocations)
        if (MapLocation* location = ref.get()) location->SetMapActivity(nullptr);
    if (MapActivity* seed = seedActivity.get())
        seed->EvaluateStatus();
    else
        engine::Log::Error("MapMissionSequence '{}': no seed activity; the map offers nothing", mapAreaName);
}

void MapMissionSequence::SetLocationButtonsEnabled(bool isEnabled) {
    if (!built) return;
    for (const auto& ref : mapLocations)
        if (MapLocation* location = ref.get()) location->SetButtonsEnabled(isEnabled);
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance()) {
        // The hub is switched only when its state differs, so repeated calls with the same value
        // do not activate or deactivate it again.
        if (isEnabled && !hub->isActivated())
            hub->Activate();
        else if (!isEnabled && hub->isActivated())
            hub->Deactivate();
    }
}

void MapMissionSequence::SetLocationButtonsHidden(bool hide, float delay) {
    // Any delay other than zero goes through the routine, which calls back with 0.0f and so
    // reaches the loop below instead of starting another routine.
    if (delay != 0.0f) {
        StartRoutine(HideLocationsLater(hide, delay), "HideLocationsLater");
        return;
    }
    for (const auto& ref : mapLocations)
        if (MapLocation* location = ref.get()) location->gameObject()->SetActive(!hide);
}

engine::Routine MapMissionSequence::HideLocationsLater(bool hide, float delay) {
    co_await engine::WaitSeconds{delay};
    SetLocationButtonsHidden(hide, 0.0f);
}

void MapMissionSequence::SetLocationsButtonsToIconType(ActivityIconType type) {
    for (const auto& ref : mapLocations)
        if (MapLocation* location = ref.get()) location->SetIconFromType(type);
}

// Goes by the icon on display, not by the activity assigned, so between an evaluation and the end
// of the icon transitions the two can differ.
std::vector<MapLocation*> MapMissionSequence::GetActiveMapLocations() const {
    std::vector<MapLocation*> active;
    for (const auto& ref : mapLocations)
        if (MapLocation* location = ref.get();
            location && location->activityIconDisplayed != ActivityIconType::None)
            active.push_back(location);
    return active;
}

std::string MapMissionSequence::GetLocalizedName() const {
    std::string text = engine::Localization::Get(localisedNameKey);
    return text.empty() ? text : engine::ToTitleCase(text);
}

engine::Routine MapMissionSequence::DisplayIconsAsNeeded() {
    // The wait does not hold up EvaluateMap, which goes on to launch the auto activity or enable
    // the buttons.
    co_await engine::WaitSeconds{0.5f};
    // Icons that go animate before icons that come or change.
    std::stable_partition(mapLocations.begin(), mapLocations.end(), [](const engine::Ref<MapLocation>& ref) {
        // An empty reference sorts with the occupied ones and is skipped in the loop below. The
        // order within both groups is kept: occupied A, free B, occupied C, free D become B, D, A,
        // C.
        MapLocation* location = ref.get();
        return location && !location->locationOccupied();
    });
    // The loop runs over a copy because it can suspend between locations, and the list may be
    // reordered or refilled in the meantime.
    std::vector<engine::Ref<MapLocation>> order = mapLocations;
    for (const auto& ref : order) {
        MapLocation* location = ref.get();
        if (!location) continue;
        engine::RoutineHandle transition =
            location->StartRoutine(location->TransitionIconToCurrentState(), "TransitionIconToCurrentState");
        // A location switched off mid-animation stops its routine; the next one then goes on.
        if (!instantMapLocations) {
            // With instantMapLocations set, the transitions are started one after another without
            // waiting for any to finish, and the save below follows directly.
            engine::WaitUntil over{[transition] { return !transition.IsRunning(); }};
            co_await over;
        }
    }
    // Saved last, so a map left while the icons are still being waited for keeps the previously
    // saved state.
    SaveMapState();
}

void MapMissionSequence::SaveMapState() {
    // Before the locations are collected the state would come out empty and replace the stored
    // one.
    if (!built) return;
    MapState state;
    for (const auto& ref : mapLocations) {
        MapLocation* location = ref.get();
        MapActivityLocation* activity = location ? location->mapActivity() : nullptr;
        if (!activity) continue;
        // The three lists run in parallel: the entries at one index describe one location, so they
        // must be filled together. Locations without an activity are left out.
        state.activeMapLocations.push_back(location->gameObject()->name);
        state.activeMapLocationsIconType.push_back(static_cast<int>(activity->activityIconType()));
        state.activeMapLocationsMissionName.push_back(activity->gameObject()->name);
    }
    if (SaveControl* save = SaveControl::instance()) save->SaveMapState(state);
}

void MapMissionSequence::DebugSetAllComplete() {
    if (MapActivity* seed = seedActivity.get()) seed->DebugSetAllAsComplete();
}

VQZ_COMPONENT(MapMissionSequence, engine::Component) {
    VQZ_FIELDS(r, mapAreaName, localisedNameKey, seedActivity, unlockToHereForSessionCheat,
               backButtonQuitsToStartScene, instantMapLocations, lookupMusicAmbienceFromSaveData, music,
               musicKey, ambience, ambienceKey, allLevelsIncompleteAndAvailable, autoActivateThisActivity,
               mapLocations);
}

}  // namespace game
