// GameField: the tile catalogue and building the board from a level text.
#include "board/GameField.h"

#include "board/FieldElement.h"
#include "board/LevelText.h"
#include "board/TutorialPathRegistry.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

// The catalogue has to be filled first, because LoadLevelFile finds the template for each grid
// character in fieldElementPrefabDict. With an empty levelTextResource only the catalogue is
// built, and a level can be loaded later by calling LoadLevelFile directly.
void GameField::Init() {
    CatalogFieldElements();
    if (!levelTextResource.empty()) LoadLevelFile(levelTextResource);
}

void GameField::CatalogFieldElements() {
    // Starting from an empty dictionary lets a repeated call drop the entries of templates that
    // have since left the list.
    fieldElementPrefabDict.clear();
    for (size_t i = 0; i < FieldElementPrefabs.size(); ++i) {
        FieldElement* tpl = FieldElementPrefabs[i].get();
        if (!tpl) {
            engine::Log::Warning("GameField '{}': tile template {} is missing; its tiles cannot be built.",
                                 gameObject()->name, i);
            continue;
        }
        // When two templates share a TileCharacter, the later one in the list wins. LoadLevelFile
        // looks tiles up by a string of one character, so a template with a longer TileCharacter
        // is not reached from a level text.
        fieldElementPrefabDict[tpl->TileCharacter] = tpl;
    }
}

std::map<int, std::vector<GameFieldCommand>> GameField::ParseFooter(std::string_view input) {
    return LevelText::ParseFooter(input);
}

void GameField::ClearBoard() {
    if (!fieldElements.exists()) return;
    // Newest tile first (the reverse of LoadLevelFile's order, top row first): each leaves the end of the
    // board's children, so clearing costs the same per tile on any size of board.
    for (int row = 0; row < fieldElements.GetLength(1); ++row) {
        for (int col = fieldElements.GetLength(0) - 1; col >= 0; --col) {
            engine::Ref<FieldElement>& cell = fieldElements.at(col, row);
            if (FieldElement* tile = cell.get()) {
                // The tile's own clean-up runs while its object and its neighbours' cells still
                // stand; destroying the object first would leave nothing to call it on.
                tile->CleanUpPreDestruction();
                engine::Destroy(tile->gameObject());
            }
            cell.Reset();
        }
    }
    fieldElements = FieldElementArray();
}

bool GameField::LoadLevelFile(const std::string& levelResource) {
    // The old board goes before the new text is even read, so a failed load does not leave the
    // previous level's tiles standing.
    ClearBoard();

    std::optional<std::string> text = engine::Assets::LoadText(levelResource);
    if (!text) {
        engine::Log::Error(
            "GameField.LoadLevelFile(): could not load the level text '{}'; the board stays empty.",
            levelResource);
        return false;
    }
    // A zero character marks binary data, which must not reach the parser as if it were a grid.
    if (text->find('\0') != std::string::npos) {
        engine::Log::Error("GameField.LoadLevelFile(): '{}' is not a text resource; the board stays empty.",
                           levelResource);
        return false;
    }

    LevelText level = LevelText::Parse(*text, levelResource);
    const int rows = level.rows;
    const int cols = level.cols;
    // The product is taken in 64 bits, since two large int counts could overflow before the
    // comparison. The check also comes before the array is allocated.
    if (static_cast<long long>(rows) * cols > LevelText::maxTiles) {
        engine::Log::Error(
            "GameField.LoadLevelFile(): '{}' is {} rows by {} columns, more than the {} tiles a board may "
            "have; "
            "the level cannot start.",
            levelResource, rows, cols, LevelText::maxTiles);
        return false;
    }
    // The array must be in place before LocalTilePosition is called below, which takes the board's
    // size from fieldElements.
    fieldElements = FieldElementArray(cols, rows);
    gameFieldColsFast = cols;
    gameFieldRowsFast = rows;

    const engine::Vec3 firstTile = LocalTilePosition(0, 0);
    const float colPosOffset = firstTile.x;
    const float rowPosOffset = firstTile.z;

    for (int j = 0; j < rows; ++j) {
        const std::string& line = level.lines[j];
        const int row = rows - 1 - j;
        // A line shorter than the grid is allowed; its remaining cells simply stay none.
        for (int i = 0; i < static_cast<int>(line.size()) && i < cols; ++i) {
            if (line[i] == ' ') continue;
            const std::vector<GameFieldCommand>* commands = nullptr;
            // The footer is keyed by the line and column of the text, so this takes j and not the
            // flipped row.
            long long key = level.FooterKey(j, i);
            // The command map has int keys. A larger key can have no entry there, and narrowing it
            // could hit another tile's commands.
            if (key <= INT32_MAX) {
                auto it = level.commands.find(static_cast<int>(key));
                if (it != level.commands.end()) commands = &it->second;
            }
            InstantiateFieldElement(fieldElements, std::string(1, line[i]), i, row, colPosOffset,
                                    rowPosOffset, commands);
        }
    }

    // This second pass waits until the grid is complete, so CreateBorderReferences does not run on
    // a tile while later cells are still unfilled. It also counts the tiles really made, as
    // unknown characters leave their cells none.
    int built = 0;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (FieldElement* tile = fieldElements(col, row)) {
                tile->CreateBorderReferences();
                ++built;
            }
    if (built == 0) {
        // Nothing could ever stand or move on such a board: the level would wait for ever.
        engine::Log::Error(
            "GameField.LoadLevelFile(): '{}' builds no tile (its grid is empty or blank, or no tile code has a "
            "template); the level cannot start.",
            levelResource);
        return false;
    }

    ShowAllFieldElementsSelected(false);

    if (TutorialPathRegistry* paths = TutorialPathRegistry::instance()) paths->GeneratePaths();
    return true;
}

void GameField::InstantiateFieldElement(FieldElementArray& field, const std::string& tileCharacter, int col,
                                        int row, float colPosOffset, float rowPosOffset,
                                        const std::vector<GameFieldCommand>* initCommands) {
    // Using find keeps an unknown character from adding an empty entry, as operator[] would. A
    // missing entry and a template reference that no longer resolves end in the same error below.
    auto found = fieldElementPrefabDict.find(tileCharacter);
    FieldElement* tpl = found == fieldElementPrefabDict.end() ? nullptr : found->second.get();
    if (!tpl) {
        engine::Log::Error("GameField.InstantiateFieldElement(): No prefab for tile character - {}",
                           tileCharacter);
        return;
    }
    engine::SceneObject* made = engine::Instantiate(tpl->gameObject(), gameObject());
    FieldElement* tile = made ? made->GetComponent<FieldElement>() : nullptr;
    if (!tile) return;
    // The offsets are the position of tile (0, 0), so the other tiles only add whole steps. With
    // size 2 and an offset of -5, column 3 lands at 3 * 2 - 5 = 1.
    made->transform().SetLocalPosition(
        engine::Vec3(static_cast<float>(col * FieldElementSize) + colPosOffset, 0.0f,
                     static_cast<float>(row * FieldElementSize) + rowPosOffset));
    // The cell is filled before Init and the footer commands run, so code they call can already
    // find this tile on the board. Commands come last because they act on a tile that knows its
    // column and row.
    field.at(col, row) = tile;
    tile->Init(col, row);
    if (initCommands) tile->HandleInitCommands(*initCommands);
}

void GameField::ShowAllFieldElementsSelected(bool selected) {
    if (!fieldElements.exists()) return;
    for (int row = 0; row < GameFieldRows(); ++row)
        for (int col = 0; col < GameFieldCols(); ++col)
            if (FieldElement* tile = fieldElements(col, row)) tile->ShowFloorSelected(selected);
}

void GameField::GameRoundComplete() {
    if (!fieldElements.exists()) return;
    for (int row = 0; row < GameFieldRows(); ++row)
        for (int col = 0; col < GameFieldCols(); ++col)
            if (FieldElement* tile = fieldElements(col, row)) tile->RoundComplete();
}

// The reference points into the registered board, so it is good only as long as that board lives;
// fetch it again rather than keep it. Without a board, callers share one default context.
const BoardContext& BoardContext::Current() {
    static const BoardContext defaults;
    GameField* board = GameField::instance();
    return board ? board->context : defaults;
}

}  // namespace game

using game::GameField;

VQZ_COMPONENT(GameField, engine::Component) {
    VQZ_FIELDS(r, levelTextResource, FieldElementPrefabs, FieldElementSize);
}
