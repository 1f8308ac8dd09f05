// LevelHarness: content overlay, save folder, the Puzzle scene and the code-built level definition.
#include "support/LevelHarness.h"

#include <fstream>

#include "avatars/Character.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/ScriptedCharacters.h"

namespace testing_support {

// The first call places the initial characters whatever the flag says and returns, so it uses up
// no wave. Later calls act only at the end of a round while a wave is queued. With two waves
// queued, the calls turn, round, turn, round place the initial characters, the first wave, nothing
// and the second wave.
void ScriptedPopulation::PopulateEnemies(bool isEndOfRound) {
    ++populateCalls;
    TurnJournal::Add(std::string("repopulate:") + (isEndOfRound ? "round" : "turn"));
    if (!placedInitial) {
        placedInitial = true;
        for (const Placement& p : initial) Place(p);
        return;
    }
    if (!isEndOfRound || reinforcements.empty()) return;
    // The wave is copied out first, because the erase destroys the element that the loop below
    // would otherwise be reading.
    std::vector<Placement> wave = reinforcements.front();
    reinforcements.erase(reinforcements.begin());
    for (const Placement& p : wave) Place(p);
}

game::CharacterStateControl* ScriptedPopulation::Place(const Placement& placement) {
    engine::SceneObject* tpl = engine::TemplateLoader::Load(placement.templatePath);
    if (!tpl) return nullptr;
    engine::SceneObject* made = engine::Instantiate(tpl);
    // The instance takes its template's name, which is what JournalActivity::CharacterExited later
    // writes to the journal.
    made->name = tpl->name;
    auto* character = made->GetComponent<game::CharacterStateControl>();
    game::GameField* board = game::GameField::instance();
    game::FieldElement* tile = board ? board->GetElement(placement.col, placement.row) : nullptr;
    character->Init(tile);
    character->isSpawned = placement.spawned;
    // A character placed as already on the board shows its avatar, as a finished arrival would.
    if (placement.spawned && character->characterModelRef)
        character->characterModelRef->gameObject()->SetActive(true);
    if (TurnScript* script = ScriptOf(character)) script->spawnFrames = placement.spawnFrames;
    return character;
}

engine::Routine JournalActivity::StartActivity() {
    ++starts;
    TurnJournal::Add("activity:" + label);
    if (onStart) onStart();
    // With `frames` at 0 the loop does not suspend at all; with 3 the activity stays open across
    // three frame waits.
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
}

void JournalActivity::CharacterExited(game::CharacterStateControl* character) {
    TurnJournal::Add("exited:" + label + ":" + character->gameObject()->name);
}

LevelHarness::LevelHarness(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    testing_support::UseFreshSave(folder / "appdata");

    previousRoot = engine::Assets::ContentRoot();
    overlay = folder / "content";
    fs::create_directories(overlay / "Levels" / "Test");
    // Content entries are linked one by one, and Levels is a real folder holding links, so
    // WriteLevel's files land in the overlay and not in the game's own data. create_symlink throws
    // when the link exists, so two harnesses cannot share one folder.
    for (const auto& entry : fs::directory_iterator(previousRoot)) {
        const fs::path name = entry.path().filename();
        if (name == "Levels") {
            for (const auto& text : fs::directory_iterator(entry.path()))
                fs::create_symlink(text.path(), overlay / "Levels" / text.path().filename());
        } else {
            fs::create_symlink(entry.path(), overlay / name);
        }
    }
    engine::Assets::SetContentRoot(overlay);
    // The texts are loaded only when this term is missing, so a later harness in the same process
    // can skip the work.
    if (!engine::Localization::HasTerm("UI/RoundX"))
        engine::Localization::LoadFolder(overlay / "Localization");
    TurnJournal::Clear();
}

LevelHarness::~LevelHarness() {
    testing_support::ForgetSave();
    engine::Assets::SetContentRoot(previousRoot);
}

// The returned name is relative to the content root and has no extension: "Level0" is written to
// Levels/Test/Level0.txt and comes back as "Levels/Test/Level0".
std::string LevelHarness::WriteLevel(const std::string& name, const std::string& text) {
    std::ofstream out(overlay / "Levels" / "Test" / (name + ".txt"), std::ios::binary);
    out << text;
    return "Levels/Test/" + name;
}

// Without a world or the scene this returns null before it touches a member, so the pointers keep
// what an earlier call left in them.
game::MasterControl* LevelHarness::LoadPuzzle(const std::string& levelText,
                                              const std::vector<Placement>& initial) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || !world->LoadScene("Puzzle")) return nullptr;
    master = game::MasterControl::instance();

    engine::SceneObject* levelObject = engine::SceneObject::Create("TestLevel");
    level = levelObject->AddComponent<game::LevelControl>();
    // The counter gives each load on this harness its own file, Level0 and then Level1, so a
    // second level does not overwrite the first one's text.
    level->levelTextResource = WriteLevel("Level" + std::to_string(levels++), levelText);
    level->levelNameKey = "TestLevel";
    population = levelObject->AddComponent<ScriptedPopulation>();
    population->initial = initial;
    objective = levelObject->AddComponent<TestObjective>();
    objective->isPrimaryObjective = true;
    objective->missionID = "TestObjective";
    if (master) master->currLevelControl = level;
    return master;
}

// Needs an earlier successful LoadPuzzle, since the component goes on that level's object.
JournalActivity* LevelHarness::AddActivity(const std::string& label) {
    JournalActivity* activity = level->gameObject()->AddComponent<JournalActivity>();
    activity->label = label;
    return activity;
}

VQZ_COMPONENT(ScriptedPopulation, game::ManageEnemies) {}
VQZ_COMPONENT(TestObjective, game::MissionObjective) {}
VQZ_COMPONENT(JournalActivity, game::LevelActivity) {}

}  // namespace testing_support
