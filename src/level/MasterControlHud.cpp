// MasterControl: the level as the in-level HUD sees it: the texts its cards show, whether its game UI is
// on, and the banking and turn delay that the HUD's card and button ask for.
#include "board/MissionObjectiveType_Text.h"
#include "engine/loc/Localization.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"

namespace game {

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

bool MasterControl::TurnMayBeDelayed(CharacterStateControl* character) const {
    return !IsFinalEntryInTurnList(character) && !debugDisableDelayTurn;
}

int MasterControl::BankVictoryRewards() {
    // Counted before banking, which credits the coins and clears them.
    const LevelControl* level = currLevelControl.get();
    const int credits = level ? COINS_WORTH * level->coinsPickedUpThisLevel : 0;
    if (!level || !level->isARDemoLevel) SetPlayersFought(true);
    SaveLevelCompleted(false);
    return credits;
}

void MasterControl::DelayTurn() {
    StartRoutine(HandleTurnDelayedRoutine(), "HandleTurnDelayedRoutine");
}

}  // namespace game
