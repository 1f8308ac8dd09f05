// MapActivityLevelShutsDownJusticeMissions: the skip of the listed missions on the first win.
#include "campaign/graph/MapActivityLevelShutsDownJusticeMissions.h"

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "engine/content/Reflection.h"
#include "save/SaveControl.h"

namespace game {

// Turns the first win of this level into skips of the listed missions, then has the map evaluated
// again so that it reflects them. The completion key separates that first win from later
// evaluations, which return early and leave the list alone. The launch reads the same list and
// plays the warning only while a listed mission is neither won nor skipped.
bool MapActivityLevelShutsDownJusticeMissions::IsCompleted() {
    const LevelResult result = ReadLevelResult();
    if (result == LevelResult::Incomplete) return false;
    if (result == LevelResult::Skipped || CompletionKeySet()) return true;
    RecordFirstWin();
    if (completingSkipsTheseLevels.empty()) return true;
    SaveControl* save = SaveControl::instance();
    for (const auto& ref : completingSkipsTheseLevels) {
        MapActivityLevel* mission = ref.get();
        if (!mission || !save) continue;
        const std::string name = mission->LevelName();
        // A mission already won keeps its win: with three listed and one won, two are skipped. One
        // whose level template does not load has no name to record and is passed over.
        if (name.empty() || save->GetLevelComplete(name)) continue;
        save->SetLevelSkipped(name, false, true);
        save->SetMapActivityComplete(mission, true, false);
    }
    // Asked from inside a walk, the sequence runs this evaluation once the walk is over.
    MapMasterControl* map = MapMasterControl::instance();
    if (MapMissionSequence* sequence = map ? map->chapterSequence.get() : nullptr) sequence->EvaluateMap();
    return true;
}

bool MapActivityLevelShutsDownJusticeMissions::AreJusticeMissionsLeft() {
    SaveControl* save = SaveControl::instance();
    if (!save) return false;
    for (const auto& ref : completingSkipsTheseLevels) {
        MapActivityLevel* mission = ref.get();
        if (!mission) continue;
        const std::string name = mission->LevelName();
        // One open mission is enough to return true. An empty list, or one with nothing open,
        // gives false and the briefing opens without the conversation.
        if (!save->GetLevelComplete(name) && !save->GetLevelSkipped(name)) return true;
    }
    return false;
}

engine::Routine MapActivityLevelShutsDownJusticeMissions::LaunchRoutine() {
    SaveControl* save = SaveControl::instance();
    if (!onClickConversation.empty() && save && AreJusticeMissionsLeft())
        co_await PlayConversationAndWait(onClickConversation, 0.5f);
    OpenMissionSummary();
}

void MapActivityLevelShutsDownJusticeMissions::LevelCancelled() {
    MapActivityLevel::LevelCancelled();
}

VQZ_COMPONENT(MapActivityLevelShutsDownJusticeMissions, game::MapActivityLevel) {
    VQZ_FIELDS(r, completingSkipsTheseLevels);
}

}  // namespace game
