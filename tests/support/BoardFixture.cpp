// BoardFixture: the content overlay and board builders.
#include "support/BoardFixture.h"

#include <fstream>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/InitCommandHandler.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace testing_support {

// Gives each test a content root of its own and builds boards on it. The overlay links to the
// game's data entry by entry, but Levels and Levels/Test are real folders, so level texts can be
// written without touching that data. CreateBoard instantiates a board template, initialises it,
// writes the text there and loads it by resource path. The test tile and board templates are
// registered on first use and found again by path.
void BoardFixture::SetUp() {
    WorldFixture::SetUp();
    previousRoot = engine::Assets::ContentRoot();
    overlay = saveFolder() / "content";
    namespace fs = std::filesystem;
    fs::create_directories(overlay / "Levels" / "Test");
    for (const auto& entry : fs::directory_iterator(previousRoot)) {
        const fs::path name = entry.path().filename();
        if (name == "Levels") {
            // create_symlink throws when the name is taken, so the game's Levels folder must have
            // no entry called Test.
            for (const auto& level : fs::directory_iterator(entry.path()))
                fs::create_symlink(level.path(), overlay / "Levels" / level.path().filename());
        } else {
            fs::create_symlink(entry.path(), overlay / name);
        }
    }
    engine::Assets::SetContentRoot(overlay);
}

void BoardFixture::TearDown() {
    WorldFixture::TearDown();
    // The root outlives the fixture, so it has to go back or the next test would look in this
    // test's overlay. The base class tears down first, with the overlay still in place.
    engine::Assets::SetContentRoot(previousRoot);
}

// The returned path leaves out the content root and ".txt". Binary mode keeps the line ends
// exactly as given, and the stream closes on return, so the text is on disk before a caller loads
// it. Reusing a name overwrites the earlier level.
std::string BoardFixture::WriteLevel(const std::string& name, const std::string& text) {
    std::ofstream out(overlay / "Levels" / "Test" / (name + ".txt"), std::ios::binary);
    out << text;
    return "Levels/Test/" + name;
}

game::GameField* BoardFixture::CreateBoardObject(const std::string& boardTemplate) {
    engine::SceneObject* tpl = engine::TemplateLoader::Load(boardTemplate);
    if (!tpl) {
        ADD_FAILURE() << "no board template at " << boardTemplate;
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    game::GameField* board = made->GetComponent<game::GameField>();
    board->Init();
    return board;
}

game::GameField* BoardFixture::CreateBoard(const std::string& levelText, const std::string& boardTemplate) {
    game::GameField* board = CreateBoardObject(boardTemplate);
    if (!board) return nullptr;
    // The counter gives each board in a test its own file: Level0, then Level1.
    board->LoadLevelFile(WriteLevel("Level" + std::to_string(levelCounter++), levelText));
    return board;
}

std::string BoardFixture::RegisterTileTemplate(const std::string& code, int terrain) {
    // The path holds the character's number, so codes that would be awkward in a path work too:
    // "#" with terrain 0 becomes Tile_35_0. Only the first character counts, and the cast keeps
    // codes above 127 from turning negative.
    std::string path = "Prefabs/Test/Tile_" + std::to_string(static_cast<unsigned char>(code[0])) + "_" +
                       std::to_string(terrain);
    if (engine::TemplateLoader::Exists(path)) return path;
    engine::TemplateBuilder b("Tile" + code);
    auto* tile = b.root()->AddComponent<game::FieldElement>();
    tile->TileCharacter = code;
    tile->terrain = static_cast<game::FieldElement::TerrainType>(terrain);
    b.root()->AddComponent<game::InitCommandHandler>();
    b.Register(path);
    return path;
}

std::string BoardFixture::RegisterBoardTemplate(const std::string& path, const std::string& codes) {
    // A path already registered is returned as it stands, whatever `codes` says, so a different
    // set of tiles needs a different path.
    if (engine::TemplateLoader::Exists(path)) return path;
    engine::TemplateBuilder b("TestBoard");
    auto* board = b.root()->AddComponent<game::GameField>();
    for (char c : codes) {
        std::string tilePath = RegisterTileTemplate(std::string(1, c));
        board->FieldElementPrefabs.emplace_back(engine::TemplateLoader::Load<game::FieldElement>(tilePath));
    }
    b.Register(path);
    return path;
}

void BoardFixture::StandOn(game::CharacterStateControl* c, game::FieldElement* tile) {
    // The placing is a routine run by the tile, and nothing here waits for it to end. The
    // character's own tile is set straight away below.
    tile->StartRoutine(
        tile->PlaceObject(engine::Ref<game::FieldElementObject>(c->characterModelRef.get()), true, false));
    c->characterFieldElement = tile;
}

void BoardFixture::RunToEnd(engine::Routine routine, game::CharacterStateControl* on, int frames) {
    bool done = false;
    // The routine and the flag are passed as parameters, not captured: a coroutine keeps its
    // parameters in its frame, while captures would vanish with the lambda object at the end of
    // this statement.
    on->StartRoutine([](engine::Routine r, bool* d) -> engine::Routine {
        co_await std::move(r);
        *d = true;
    }(std::move(routine), &done));
    EXPECT_TRUE(StepUntil([&] { return done; }, frames)) << "the routine never ended";
}

}  // namespace testing_support
