// GameField: the questions the game asks about the board: positions, areas, lines, searches and exits.
#include <algorithm>

#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// An empty delegate accepts every tile. It has to be tested first, as calling an empty
// std::function throws.
bool Passes(const GameField::IsValidFieldElement& test, FieldElement* tile) {
    return !test || test(tile);
}

bool Contains(const std::vector<CharacterType>& list, CharacterType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Tags must match exactly, case included. The tile must not be null.
bool HasTag(const FieldElement* tile, const std::string& tag) {
    return std::find(tile->tags.begin(), tile->tags.end(), tag) != tile->tags.end();
}

// (row step, column step) of a board direction; Up is the higher row.
void Steps(GameFieldDirections::ArrowDirection dir, int& rowStep, int& colStep) {
    GameFieldDirections::DirectionToInt(dir, rowStep, colStep);
}

// Measures from the tile's locator when it has one, otherwise from the tile's own transform.
engine::Vec3 LocatorPosition(const FieldElement* tile) {
    engine::Transform* locator = tile->GetLocator();
    return locator ? locator->position() : tile->transform().position();
}

// Appends the tiles from (row, col) onwards, stepping until the board's edge or the first empty cell.
void Walk(const GameField& board, int row, int col, int rowStep, int colStep,
          std::vector<FieldElement*>& out) {
    // The step must not be (0, 0), or the loop would never leave its cell; callers check that
    // first. On a board of 5 rows, a start at row 2 with row step 1 visits rows 2, 3 and 4, then
    // stops because 5 is off the board.
    while (board.ValidPositionForElement(row, col)) {
        FieldElement* tile = board.GetElement(col, row);
        // A gap ends the line; tiles beyond it are not reached.
        if (!tile) break;
        out.push_back(tile);
        row += rowStep;
        col += colStep;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Positions.

bool GameField::ValidPositionForElement(int row, int col) const {
    // True means only that the position lies within the grid. The cell may still be none, so
    // callers have to check the tile as well.
    return fieldElements.exists() && row >= 0 && row < GameFieldRows() && col >= 0 && col < GameFieldCols();
}

// Positions off the board and empty cells both give null, which lets the area queries below run
// past the edges without clipping their ranges.
FieldElement* GameField::GetElement(int col, int row) const {
    return fieldElements.Contains(col, row) ? fieldElements(col, row) : nullptr;
}

// Half the board's size is taken off before scaling. With 5 columns of size 2, column 0 lies at (0
// - 2.5) * 2 = -5 and column 4 at 3. The size comes from fieldElements, so the array must exist
// before this is useful.
engine::Vec3 GameField::LocalTilePosition(int col, int row) const {
    const float size = static_cast<float>(FieldElementSize);
    return engine::Vec3((static_cast<float>(col) - static_cast<float>(GameFieldCols()) * 0.5f) * size, 0.0f,
                        (static_cast<float>(row) - static_cast<float>(GameFieldRows()) * 0.5f) * size);
}

engine::Vec3 GameField::TopLeftPosition() const {
    // Integer division drops the half: 5 rows give -2, not -2.5. The result is counted in tiles,
    // without FieldElementSize.
    if (!fieldElements.exists()) return engine::Vec3::zero();
    // Rows on x and columns on z, with whole-number halves: the collectible spawner's reference corner.
    return engine::Vec3(static_cast<float>(-(GameFieldRows() / 2)), 0.0f,
                        static_cast<float>(-(GameFieldCols() / 2)));
}

// ---------------------------------------------------------------------------------------------------
// Areas.

void GameField::GetCustomGridAsListNonAlloc(std::vector<FieldElement*>& fieldElementList,
                                            FieldElement* centerElement, int numberOfTiles,
                                            const IsValidFieldElement& testDelegate) const {
    // Tiles are appended and the list is not cleared, so a caller that reuses a list must empty it
    // first, or can gather several areas in one.
    if (!centerElement) return;
    const int centreCol = centerElement->FieldElementCol();
    const int centreRow = centerElement->FieldElementRow();
    // numberOfTiles is the reach on each side, so the square is 2n + 1 wide with the centre
    // included: 1 covers up to 9 tiles, but only 4 around a corner of the board. A negative reach
    // gives nothing.
    for (int row = centreRow - numberOfTiles; row <= centreRow + numberOfTiles; ++row) {
        for (int col = centreCol - numberOfTiles; col <= centreCol + numberOfTiles; ++col) {
            FieldElement* tile = GetElement(col, row);
            if (tile && Passes(testDelegate, tile)) fieldElementList.push_back(tile);
        }
    }
}

std::vector<FieldElement*> GameField::GetCustomGridAsList(FieldElement* centerElement, int numberOfTiles,
                                                          const IsValidFieldElement& testDelegate) const {
    std::vector<FieldElement*> list;
    GetCustomGridAsListNonAlloc(list, centerElement, numberOfTiles, testDelegate);
    return list;
}

std::vector<FieldElement*> GameField::GetCustomGridAsListForPickups(FieldElement* centerElement,
                                                                    int numberOfTiles) const {
    // A tile qualifies when GetCollectible() finds something and its pickups list is still empty.
    return GetCustomGridAsList(centerElement, numberOfTiles,
                               [](FieldElement* t) { return t->GetCollectible() && t->pickups.empty(); });
}

std::vector<FieldElement*> GameField::GetRadiusAsList(FieldElement* centerElement, int radius,
                                                      const IsValidFieldElement& testDelegate) const {
    std::vector<FieldElement*> list;
    if (!centerElement) return list;
    // The centre goes in as column, then row, so each cell's x is a column and its y a row. Cells
    // of the circle beyond the board's edge are dropped by GetElement.
    for (engine::Vec2Int cell : Utilities::CreateFilledPixelCircle(
             centerElement->FieldElementCol(), centerElement->FieldElementRow(), radius)) {
        FieldElement* tile = GetElement(cell.x, cell.y);
        if (tile && Passes(testDelegate, tile)) list.push_back(tile);
    }
    return list;
}

void GameField::AddEffectToTilesRadius(FieldElement* centerElement, int radius, int duration,
                                       PersistentEffectType type) {
    GameField* board = instance();
    if (!board) return;
    // The list is complete before the first effect is added, so whatever an effect changes on a
    // tile cannot alter which tiles are hit. A null centre gives an empty list and nothing
    // happens.
    for (FieldElement* tile : board->GetRadiusAsList(centerElement, radius))
        tile->AddPersistentEffectToTile(type, duration);
}

// ---------------------------------------------------------------------------------------------------
// Lines.

std::vector<FieldElement*> GameField::GetFieldElementLine(int rowDirection, int colDirection, int startRow,
                                                          int startCol) {
    std::vector<FieldElement*> line;
    if (rowDirection == 0 && colDirection == 0) {
        // Without a step the walk would visit the start tile for ever.
        engine::Log::Warning("GameField.GetFieldElementLine(): a line needs a direction; both steps are 0.");
        return line;
    }
    GameField* board = instance();
    if (!board) return line;
    // Starting one step ahead is what leaves the start tile out: from row 2, column 3 with steps
    // (1, 0), the first tile looked at is row 3, column 3. If that cell is off the board or empty,
    // the line is empty.
    Walk(*board, startRow + rowDirection, startCol + colDirection, rowDirection, colDirection, line);
    return line;
}

std::vector<FieldElement*> GameField::GetFieldElementLine(GameFieldDirections::ArrowDirection dir,
                                                          int startRow, int startCol) {
    int rowStep, colStep;
    Steps(dir, rowStep, colStep);
    // Undefined becomes (0, 0) and ends in the warning of the overload above, with an empty line.
    return GetFieldElementLine(rowStep, colStep, startRow, startCol);
}

std::vector<FieldElement*> GameField::GetFieldElementEntireLine(GameFieldDirections::ArrowDirection dir,
                                                                int startRow, int startCol) {
    std::vector<FieldElement*> line;
    int rowStep, colStep;
    Steps(dir, rowStep, colStep);
    // This has to be checked here, because Walk is called directly and does not guard against a
    // missing step.
    if (rowStep == 0 && colStep == 0) {
        engine::Log::Warning("GameField.GetFieldElementEntireLine(): a line needs a direction; got {}.",
                             engine::EnumName(dir));
        return line;
    }
    GameField* board = instance();
    if (!board) return line;
    // Both walks append to the same list, and the second begins one step behind the start so that
    // the start tile is not listed twice. On a row of columns 0 to 4, Right from column 2 gives 2,
    // 3, 4, then 1, 0.
    Walk(*board, startRow, startCol, rowStep, colStep, line);
    Walk(*board, startRow - rowStep, startCol - colStep, -rowStep, -colStep, line);
    return line;
}

// ---------------------------------------------------------------------------------------------------
// Searches.

FieldElement* GameField::FindFieldElement(const IsValidFieldElement& fieldElementTest,
                                          bool findEmptyFieldElement) const {
    if (!fieldElements.exists()) return nullptr;
    // Matches are collected first and one is drawn from them, so the scan order does not favour
    // tiles near row 0.
    std::vector<FieldElement*> candidates;
    for (int row = 0; row < GameFieldRows(); ++row) {
        for (int col = 0; col < GameFieldCols(); ++col) {
            FieldElement* tile = fieldElements(col, row);
            if (!tile || !Passes(fieldElementTest, tile)) continue;
            // Empty here means that no object of any kind stands on the tile, a collectible
            // included.
            if (findEmptyFieldElement && tile->GetObject()) continue;
            candidates.push_back(tile);
        }
    }
    // Leaving before the draw avoids asking for a number from an empty range, and a failed search
    // takes nothing from the shared random source.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

FieldElement* GameField::FindFieldElementForPlayer() const {
    // A collectible does not block the player, so the empty-tile flag stays false and the test
    // itself refuses tiles holding any other object.
    return FindFieldElement(
        [](FieldElement* t) { return t->allowPlayerSpawn && (!t->GetObject() || t->GetCollectible()); },
        false);
}

FieldElement* GameField::FindFieldElementForEnemy(CharacterType enemyType,
                                                  const std::string& preferredTag) const {
    // These are the conditions no enemy spawn may break. Tiles open to the player are refused even
    // if they allow enemies.
    auto loose = [enemyType, preferredTag](FieldElement* t) {
        if (!t->allowEnemySpawn || t->allowPlayerSpawn) return false;
        // A filled allowedEnemySpawnsOnly decides alone, and disallowedEnemySpawns is read only
        // when it is empty. A type named in both lists may therefore spawn.
        if (!t->allowedEnemySpawnsOnly.empty()) {
            if (!Contains(t->allowedEnemySpawnsOnly, enemyType)) return false;
        } else if (Contains(t->disallowedEnemySpawns, enemyType)) {
            return false;
        }
        if (t->GetObject() && !t->GetCollectible()) return false;
        return preferredTag.empty() || HasTag(t, preferredTag);
    };
    // On top of the loose test, this asks for a tile where roundsSinceDeathHere has reached 2 and
    // no pickup lies.
    auto strict = [loose](FieldElement* t) {
        return loose(t) && t->roundsSinceDeathHere >= 2 && t->pickups.empty();
    };
    // The strict extras are a preference: if no tile meets them, the loose test alone decides. The
    // preferred tag is part of both, so null is returned when no tagged tile fits.
    if (FieldElement* tile = FindFieldElement(strict, false)) return tile;
    return FindFieldElement(loose, false);
}

FieldElement* GameField::FindFieldElementWithTag(const std::string& tag, bool emptyOnly) const {
    // With emptyOnly, just a character makes a tile count as taken; other objects do not. That is
    // why the stricter flag of FindFieldElement stays false. Capturing the tag by reference works
    // because the test is used only during this call.
    return FindFieldElement(
        [&tag, emptyOnly](FieldElement* t) { return HasTag(t, tag) && (!emptyOnly || !t->GetCharacter()); },
        false);
}

FieldElement* GameField::FindFieldElementForCollectible() const {
    // Unlike the player and enemy searches, this one passes true, so a tile that already holds a
    // collectible is refused.
    return FindFieldElement([](FieldElement* t) { return t->allowCollectibleSpawn; }, true);
}

FieldElement* GameField::FindFieldElementForPickup() const {
    // The same condition as GetCustomGridAsListForPickups, applied to the whole board.
    return FindFieldElement([](FieldElement* t) { return t->GetCollectible() && t->pickups.empty(); }, false);
}

FieldElement* GameField::FindFieldElementForDismiss(FieldElement* originalFE) const {
    if (!originalFE) return nullptr;
    const engine::Vec3 origin = LocatorPosition(originalFE);
    // The distance is a straight line between locator positions and must be above 3: a tile
    // exactly 3 away is refused, one at offsets 3 and 1 (about 3.16) passes. The original tile is
    // also excluded by identity.
    return FindFieldElement(
        [originalFE, origin](FieldElement* t) {
            return t != originalFE && t->GetCollectible() && t->pickups.empty() &&
                   engine::Vec3::Distance(LocatorPosition(t), origin) > 3.0f;
        },
        false);
}

FieldElement* GameField::GetRandomEmptyFieldElement(const IsValidFieldElement& testDelegate) const {
    if (!fieldElements.exists()) return nullptr;
    // Rows and columns are put in random order and the first fitting tile is returned, so no
    // candidate list is needed. The row order decides first, and each row is searched in the same
    // column order. This is not the even draw over all matches that FindFieldElement makes.
    std::vector<int> cols = Utilities::RandomIntArray(GameFieldCols());
    std::vector<int> rows = Utilities::RandomIntArray(GameFieldRows());
    for (int row : rows) {
        for (int col : cols) {
            FieldElement* tile = fieldElements(col, row);
            // The delegate runs before the GetCollectible() check, so it also sees tiles that are
            // then turned down.
            if (tile && Passes(testDelegate, tile) && tile->GetCollectible()) return tile;
        }
    }
    return nullptr;
}

std::vector<FieldElement*> GameField::GetAllFieldElementsWithTag(
    const std::string& targetTag, const IsValidFieldElement& additionalTest) const {
    std::vector<FieldElement*> list;
    if (!fieldElements.exists()) return list;
    for (int row = 0; row < GameFieldRows(); ++row) {
        for (int col = 0; col < GameFieldCols(); ++col) {
            FieldElement* tile = fieldElements(col, row);
            // The additional test is called only for tiles that carry the tag, so it may rely on
            // that.
            if (tile && HasTag(tile, targetTag) && Passes(additionalTest, tile)) list.push_back(tile);
        }
    }
    return list;
}

// ---------------------------------------------------------------------------------------------------
// Exits and board-wide updates.

ExitPoint* GameField::GetFirstExitInLevel() const {
    if (!fieldElements.exists()) return nullptr;
    // Columns are the outer loop, so the lowest column wins and the row only breaks ties: an exit
    // at column 1, row 6 comes before one at column 2, row 0. A tile without an object is skipped,
    // because dynamic_cast of null gives null.
    for (int col = 0; col < GameFieldCols(); ++col)
        for (int row = 0; row < GameFieldRows(); ++row)
            if (FieldElement* tile = fieldElements(col, row))
                if (auto* exit = dynamic_cast<ExitPoint*>(tile->GetObject())) return exit;
    return nullptr;
}

void GameField::HideExitPoints() const {
    if (!fieldElements.exists()) return;
    // Exits are gathered before any is hidden, so the scan does not run over a board that Hide is
    // changing.
    std::vector<FieldElement*> exits;
    for (int col = 0; col < GameFieldCols(); ++col)
        for (int row = 0; row < GameFieldRows(); ++row)
            if (FieldElement* tile = fieldElements(col, row))
                if (dynamic_cast<ExitPoint*>(tile->GetObject())) exits.push_back(tile);
    for (FieldElement* tile : exits) {
        tile->ShowFloorHasItem(false);
        // The object is fetched and cast again because ShowFloorHasItem has run on the tile since
        // the scan.
        if (auto* exit = dynamic_cast<ExitPoint*>(tile->GetObject())) exit->Hide();
    }
}

// Takes the whole new selection, not just the changes: every tile is told its state, so tiles
// missing from the list are deselected and an empty list clears the board. Each tile searches the
// list, so the cost grows with tiles times selection size.
void GameField::UpdateSelectionChanged(const std::vector<FieldElement*>& newSelection) {
    if (!fieldElements.exists()) return;
    for (int row = 0; row < GameFieldRows(); ++row) {
        for (int col = 0; col < GameFieldCols(); ++col) {
            FieldElement* tile = fieldElements(col, row);
            if (!tile) continue;
            bool selected = std::find(newSelection.begin(), newSelection.end(), tile) != newSelection.end();
            tile->ShowFloorSelected(selected);
        }
    }
}

#ifdef VQZ_DEVELOPER_BUILD
void GameField::DebugShockPath() {
    if (!fieldElements.exists()) return;
    // Puts a Stun effect with duration 5 on each tile where GetCollectible() finds something;
    // other tiles are left alone.
    for (int col = 0; col < GameFieldCols(); ++col)
        for (int row = 0; row < GameFieldRows(); ++row)
            if (FieldElement* tile = fieldElements(col, row))
                if (tile->GetCollectible()) tile->AddPersistentEffectToTile(PersistentEffectType::Stun, 5);
}
#endif

}  // namespace game
