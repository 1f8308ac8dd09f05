// Test fixture for boards: a headless world whose content root overlays the game's data with a writable
// Levels/Test/ folder, so tests build real boards from level texts of their own.
#pragma once

#include <filesystem>
#include <string>

#include "support/WorldFixture.h"

namespace engine {
class SceneObject;
class Routine;
}  // namespace engine

namespace game {
class GameField;
class FieldElement;
class CharacterStateControl;
}  // namespace game

namespace testing_support {

class BoardFixture : public WorldFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a level text and returns its resource path ("Levels/Test/<name>").
    std::string WriteLevel(const std::string& name, const std::string& text);
    // A live board from a board template, catalogued, with nothing loaded yet.
    game::GameField* CreateBoardObject(const std::string& boardTemplate = "Prefabs/Board/GameField");
    // A live board with the text loaded (the game's tile codes unless another board template is given).
    game::GameField* CreateBoard(const std::string& levelText,
                                 const std::string& boardTemplate = "Prefabs/Board/GameField");
    // Registers a tile template with a code and terrain under "Prefabs/Test/Tile_<code>" and returns its
    // path.
    static std::string RegisterTileTemplate(const std::string& code, int terrain = 0);
    // A board template (registered under `path`) whose catalogue holds the given test tile codes.
    static std::string RegisterBoardTemplate(const std::string& path, const std::string& codes);

    // A live character: a Player or Enemy avatar paired with its logic, spawned and alive unless told.
    template <typename Logic, typename Avatar>
    Logic* CreateCharacter(const std::string& name, bool spawned = true, int health = 10);
    // A character with a silent view and an effect holder, standing on the board's tile and waiting for its
    // turn.
    template <typename Logic>
    Logic* CreateStandingCharacter(game::GameField* board, const std::string& name, int col, int row,
                                   int health);
    // Puts the character's body on the tile and makes it the character's tile.
    static void StandOn(game::CharacterStateControl* c, game::FieldElement* tile);

    // Runs a routine on a character to its end, failing when it has not ended within `frames`.
    void RunToEnd(engine::Routine routine, game::CharacterStateControl* on, int frames = 3000);

    const std::filesystem::path& overlayRoot() const { return overlay; }

private:
    std::filesystem::path overlay;
    std::filesystem::path previousRoot;
    int levelCounter = 0;
};

}  // namespace testing_support

#include "support/BoardFixtureCharacters.h"
