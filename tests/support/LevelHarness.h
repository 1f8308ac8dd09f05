// LevelHarness: runs whole levels headless from the scene "Puzzle": a code-built level definition whose
// population places scripted characters on a board loaded from a test level text, a primary objective the
// test decides, and journal activities; plus the save and content set-up such a level needs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "level/ManageEnemies.h"
#include "scripting/LevelActivity.h"
#include "scripting/MissionObjective.h"

namespace game {
class LevelControl;
class MasterControl;
}  // namespace game

namespace testing_support {

struct Placement {
    std::string templatePath;
    int col = 0;
    int row = 0;
    // Placed characters count as already on the board unless told; newcomers arrive on their first turn.
    bool spawned = true;
    // Frames the arrival takes once the character is told to spawn.
    int spawnFrames = 0;
};

// Places the initial characters at set-up and one queued wave per round-end repopulation.
class ScriptedPopulation : public game::ManageEnemies {
public:
    std::vector<Placement> initial;
    std::vector<std::vector<Placement>> reinforcements;
    int populateCalls = 0;

    void PopulateEnemies(bool isEndOfRound) override;
    game::CharacterStateControl* Place(const Placement& placement);

private:
    bool placedInitial = false;
};

// The primary objective: done or failed when the test says, or after a number of completed rounds.
class TestObjective : public game::MissionObjective {
public:
    bool completed = false;
    bool failed = false;
    int completeAfterRounds = -1;
    int roundsSeen = 0;
    int turnsSeen = 0;

    bool CheckIsCompleted() override {
        return completed || (completeAfterRounds >= 0 && roundsSeen >= completeAfterRounds);
    }
    bool CheckIsFailed() override { return failed; }
    std::string GetUIStatusUpdate() override { return "objective status"; }
    void RoundComplete() override { ++roundsSeen; }
    void TurnComplete() override { ++turnsSeen; }
};

// Writes "activity:<label>" to the journal when started and lasts `frames` frames.
class JournalActivity : public game::LevelActivity {
public:
    std::string label;
    int frames = 0;
    bool due = true;
    std::function<void()> onStart;
    int starts = 0;

    engine::Routine StartActivity() override;
    bool CheckMidLevelActivation() override { return due; }
    void CharacterExited(game::CharacterStateControl* character) override;
};

class LevelHarness {
public:
    // Points the save's folder and the content root at `folder` (the game's data plus Levels/Test/).
    explicit LevelHarness(const std::filesystem::path& folder);
    ~LevelHarness();

    // Loads the scene "Puzzle" and hands MasterControl a level on this text with these characters; the
    // level starts in the next frame.
    game::MasterControl* LoadPuzzle(const std::string& levelText, const std::vector<Placement>& initial);
    std::string WriteLevel(const std::string& name, const std::string& text);
    JournalActivity* AddActivity(const std::string& label);

    game::MasterControl* master = nullptr;
    game::LevelControl* level = nullptr;
    ScriptedPopulation* population = nullptr;
    TestObjective* objective = nullptr;

private:
    std::filesystem::path overlay;
    std::filesystem::path previousRoot;
    int levels = 0;
};

}  // namespace testing_support
