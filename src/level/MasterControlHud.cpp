// MasterControl: the level as the in-level HUD sees it: the texts its cards show, whether its game UI is
// on, and the banking and turn delay that the HUD's card and button ask for.
#include "board/MissionObjectiveType_Text.h"
#include "engine/loc/Localization.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "scripting/MissionObjective.h"

namespace game {

// The name falls back in three steps: the translation under "LevelName/" plus the level's key,
// then the name typed into the level, then the bare key. A translation that exists but is empty
// counts as none, so the card doesn't show a blank title.
std::string MasterControl::LevelDisplayName() const {
    const LevelControl* level = currLevelControl.get();
    if (!level) return {};
    std::string name;
    if (engine::Localization::TryGet("LevelName/" + level->levelNameKey, name) && !name.empty()) return name;
    return level->levelName.empty() ? level->levelNameKey : level->levelName;
}

std::string MasterControl::ObjectiveLine() const {
    const LevelControl* level = currLevelControl.get();
    if (!level) return {};
    // The status is optional: two spaces set it off from the objective text, and an empty one
    // leaves the line without trailing spaces.
    std::string line = MissionObjectiveType_Text::GetText(level->objectiveType);
    const std::string status = level->GetPrimaryObjectiveStatusUpdate();
    if (!status.empty()) line += "  " + status;
    return line;
}

bool MasterControl::LevelCompletedOrFailed() {
    LevelControl* level = currLevelControl.get();
    return level && level->isCompletedOrFailed();
}

bool MasterControl::GameUIDisabled() const {
    const LevelControl* level = currLevelControl.get();
    return level && level->disableGameUI;
}

bool MasterControl::IsDarkVictory() const {
    const LevelControl* level = currLevelControl.get();
    return level && level->isDarkVictory;
}

// The last character in the turn list has nobody left to change places with this round, so it may
// not delay. The debug switch forbids the delay for everyone.
bool MasterControl::TurnMayBeDelayed(CharacterStateControl* character) const {
    return !IsFinalEntryInTurnList(character) && !debugDisableDelayTurn;
}

int MasterControl::BankVictoryRewards() {
    // Counted before banking, which credits the coins and clears them.
    const LevelControl* level = currLevelControl.get();
    // With COINS_WORTH at 10 and 7 coins picked up, this returns 70. Read after SaveLevelCompleted
    // it would be 0, because GivePickupsCollected resets the coin count.
    const int credits = level ? COINS_WORTH * level->coinsPickedUpThisLevel : 0;
    if (!level || !level->isARDemoLevel) SetPlayersFought(true);
    SaveLevelCompleted(false);
    return credits;
}

HudLevelFacts MasterControl::LevelFacts() const {
    HudLevelFacts facts;
    const LevelControl* level = currLevelControl.get();
    if (!level) return facts;
    facts.saveName = level->gameObject()->name;
    facts.missionType = level->missionType;
    facts.objectiveType = level->objectiveType;
    facts.isARDemoLevel = level->isARDemoLevel;
    facts.isQuestionableVictory = level->isQuestionableVictory;
    return facts;
}

std::vector<MissionObjective*> MasterControl::OrderedObjectives() {
    LevelControl* level = currLevelControl.get();
    return level ? level->GetOrderedMissionArray() : std::vector<MissionObjective*>{};
}

std::vector<MissionObjective*> MasterControl::MissionObjectives() {
    LevelControl* level = currLevelControl.get();
    if (!level) return {};
    std::vector<MissionObjective*> all;
    for (const auto& ref : level->missionObjectives)
        if (MissionObjective* objective = ref.get()) all.push_back(objective);
    // The fallback also applies when the level's list has entries but none of their objects exist
    // any more.
    if (all.empty())
        for (MissionObjective* objective : level->gameObject()->GetComponents<MissionObjective>())
            if (objective) all.push_back(objective);
    return all;
}

// The first primary objective wins. Without one the first objective of any kind is used, and with
// no objectives at all the result is null, which the caller has to handle.
MissionObjective* MasterControl::FailedCardObjective() {
    const std::vector<MissionObjective*> all = MissionObjectives();
    for (MissionObjective* objective : all)
        if (objective->isPrimaryObjective) return objective;
    return all.empty() ? nullptr : all.front();
}

// Without a level this answers true, in step with LevelCompletedOrFailed, which then answers
// false.
bool MasterControl::LevelStillPlaying() const {
    LevelControl* level = currLevelControl.get();
    return !level || level->CheckLevelStatus() == LevelControl::LevelStatus::Playing;
}

// The delay runs as a routine of its own, so the HUD's button returns without waiting for it to
// finish.
void MasterControl::DelayTurn() {
    StartRoutine(HandleTurnDelayedRoutine(), "HandleTurnDelayedRoutine");
}

}  // namespace game
