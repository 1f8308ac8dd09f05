// MapActivityLevel: completion from the mission lists, set-up at its location, the launch road to the
// briefing, and the developer completions.
#include "campaign/graph/MapActivityLevel.h"

#include <memory>

#include "campaign/MapActivity.h"
#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "dialogue/DialogueController2.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "level/LevelControl.h"
#include "save/PlayerProfiles.h"
#include "save/SaveControl.h"

namespace game {

namespace {

// Gives null for an empty resource, a template that fails to load and a template without a
// LevelControl. Callers can't tell these apart and must handle null.
LevelControl* LoadLevel(const std::string& resource) {
    engine::SceneObject* tpl = resource.empty() ? nullptr : engine::TemplateLoader::Load(resource);
    return tpl ? tpl->GetComponent<LevelControl>() : nullptr;
}

// "Levels/Ch1/Mission3" gives "Mission3"; a path without a slash is returned whole, and one ending
// in a slash gives an empty string.
std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string MapActivityLevel::LevelNameOf(const std::string& resource) {
    return LastSegment(resource);
}

std::string MapActivityLevel::LevelName() const {
    // Every evaluation asks; the template's name never changes while the map is up.
    if (cachedFor != levelResource) {
        // A failed load is cached too, as an empty name, and isn't tried again until levelResource
        // changes. ReadLevelResult treats the empty name as incomplete.
        LevelControl* level = LoadLevel(levelResource);
        cachedName = level ? engine::WithoutCloneSuffix(level->gameObject()->name) : std::string();
        cachedFor = levelResource;
    }
    return cachedName;
}

// The order decides: neverComplete overrides whatever is saved, and a skipped level is reported as
// Skipped even if it is also marked complete.
MapActivityLevel::LevelResult MapActivityLevel::ReadLevelResult() {
    if (neverComplete) return LevelResult::Incomplete;
    SaveControl* save = SaveControl::instance();
    const std::string name = LevelName();
    if (!save || name.empty()) return LevelResult::Incomplete;
    if (save->GetLevelSkipped(name)) return LevelResult::Skipped;
    return save->GetLevelComplete(name) ? LevelResult::Won : LevelResult::Incomplete;
}

// The completion key serves as the mark that the win has been handled, so repeated evaluations
// don't add the party conversations again.
void MapActivityLevel::RecordFirstWin() {
    if (CompletionKeySet()) return;
    SetCompletionKey(true);
    AddConversationsToUIPartyConversation();
}

// This query can write to the save: the first call after a win sets the completion key and adds
// the party conversations. A skipped level counts as complete but does neither.
bool MapActivityLevel::IsCompleted() {
    switch (ReadLevelResult()) {
        case LevelResult::Skipped:
            return true;
        case LevelResult::Won:
            RecordFirstWin();
            return true;
        case LevelResult::Incomplete:
            break;
    }
    return false;
}

void MapActivityLevel::EvaluateStatus() {
    MapMissionSequence* sequence = MapActivity::MapSequence();
    // With this flag on, a completed level is still set up at its location, and its children are
    // evaluated as well. In all other cases the base class decides.
    if (sequence && sequence->allLevelsIncompleteAndAvailable && IsCompleted()) {
        SetupMissionAsActiveLocation();
        if (MapLocation* location = mapLocation.get()) location->locationVisited = true;
        EvaluateChildren();
        return;
    }
    MapActivityLocation::EvaluateStatus();
}

void MapActivityLevel::SetupMissionAsActiveLocation() {
    LevelControl* level = LoadLevel(levelResource);
    // Returns before the base class's set-up, so a level that can't be loaded doesn't become
    // active at its location.
    if (!level) {
        engine::Log::Error("{} could not load level: {}", gameObject()->name, levelResource);
        return;
    }
    // Only story missions change the profile's current level; other types leave the last story
    // mission's name in place.
    if (level->missionType == MissionType::Story)
        PlayerProfiles::selectedPlayerProfile_currentLevel = level->levelNameDisplayText();
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance())
        hub->MapInfoOverlayButtonEnabled(mapInfoOverlayEnabled);
    CheckForReviewUI();
    MapActivityLocation::SetupMissionAsActiveLocation();
}

void MapActivityLevel::LaunchActivity() {
    MapActivityLocation::LaunchActivity();
    StartRoutine(LaunchRoutine(), "LaunchRoutine");
}

// Plays the click conversation only if the save has not seen it, then opens the briefing. The save
// is asked for the last segment of the path, while the player gets the full path. Without a save
// the briefing opens directly.
engine::Routine MapActivityLevel::LaunchRoutine() {
    SaveControl* save = SaveControl::instance();
    if (!onClickConversation.empty() && save &&
        !save->GetConversationViewed(LastSegment(onClickConversation))) {
        save->JusticeMissionIntroDone();
        co_await PlayConversationAndWait(onClickConversation, 0.25f);
    }
    OpenMissionSummary();
}

engine::Routine MapActivityLevel::PlayConversationAndWait(std::string conversation, float waitAfter) {
    DialogueController2* dialogue = DialogueController2::instance();
    if (!dialogue) {
        engine::Log::Warning("{}: no conversation player on the map; '{}' is not played", gameObject()->name,
                             conversation);
        // Returns without the wait afterwards, so LaunchRoutine goes straight on to the briefing.
        co_return;
    }
    // The flag is shared between this routine and the end action, so whichever finishes last still
    // has valid memory.
    auto finished = std::make_shared<bool>(false);
    dialogue->LoadDialogue(
        conversation, [finished] { *finished = true; }, nullptr, 0.0f, false, false, true, "");
    engine::WaitUntil over{[finished] { return *finished; }};
    co_await over;
    co_await engine::WaitSeconds{waitAfter};
}

void MapActivityLevel::OpenMissionSummary() {
    UITransitionMapMissionSummary* summary = UITransitionMapMissionSummary::instance();
    if (!summary) {
        engine::Log::Error("{}: the map has no mission briefing screen", gameObject()->name);
        // Treated as a cancelled briefing, so the map is evaluated or its location buttons are
        // enabled again, and the player can go on.
        LevelCancelled();
        return;
    }
    // The briefing can outlast this activity, so its cancel action checks the reference before
    // calling back.
    engine::Ref<MapActivityLevel> self(this);
    summary->Activate(
        levelResource,
        [self] {
            if (MapActivityLevel* mission = self.get()) mission->LevelCancelled();
        },
        nullptr, false);
}

void MapActivityLevel::LevelCancelled() {
    // A cancelled briefing has taken its branch: the map is evaluated again at once, so the branches it
    // closed leave the map. Left standing until the next visit, they could be started too, and a branch
    // follows its first launched child, which would then hold back the children of the one that was won.
    if (MapMissionSequence* sequence = MapSequence())
        sequence->EvaluateMap();
    else
        EnableLocationButtons();
}

void MapActivityLevel::DebugSetAllAsComplete() {
    if (SaveControl* save = SaveControl::instance()) {
        LevelControl* level = LoadLevel(levelResource);
        // False only for a loaded level of type Justice; a level that can't be loaded gets true.
        const bool clear = !level || level->missionType != MissionType::Justice;
        save->SetLevelComplete(LevelName(), false, true, clear);
    }
    MapActivity::DebugSetAllAsComplete();
}

// Marking the activity alone would not be enough, because IsCompleted reads the level's result
// from the save. The party conversations are added directly here, since RecordFirstWin does so
// only while the completion key is unset.
void MapActivityLevel::DebugSetComplete() {
    MapActivity::DebugSetComplete();
    engine::Log::Info("{}", levelResource);
    if (SaveControl* save = SaveControl::instance()) {
        LevelControl* level = LoadLevel(levelResource);
        const bool clear = !level || level->missionType != MissionType::Justice;
        save->SetLevelComplete(LevelName(), true, true, clear);
    }
    AddConversationsToUIPartyConversation();
}

// The level's result must be cleared along with the activity; otherwise the next IsCompleted would
// still read a win and set the completion key again.
void MapActivityLevel::DebugSetIncomplete() {
    MapActivity::DebugSetIncomplete();
    if (SaveControl* save = SaveControl::instance()) save->SetLevelComplete(LevelName(), true, false, true);
}

// The cached name and the resource it belongs to are not listed, as both are derived from
// levelResource at run time.
VQZ_COMPONENT(MapActivityLevel, game::MapActivityLocation) {
    VQZ_FIELDS(r, levelResource, neverComplete, onClickConversation, isJusticeMission, mapInfoOverlayEnabled,
               nagForStoreRatingDisabled, levelIconType);
}

}  // namespace game
