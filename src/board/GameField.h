// GameField: the board of a level: the tile catalogue, the tile array by [column, row] built from a level
// text, and the queries the rest of the game asks about it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardContext.h"
#include "board/Enumerations.h"
#include "board/FieldElementArray.h"
#include "board/GameFieldArrow.h"
#include "board/GameFieldCommand.h"
#include "board/PersistentEffectType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class ExitPoint;
class FieldElement;

class GameField : public engine::Component, public engine::SceneSingleton<GameField> {
public:
    using IsValidFieldElement = std::function<bool(FieldElement*)>;

    std::string levelTextResource;
    std::vector<engine::Ref<FieldElement>> FieldElementPrefabs;  // tile templates
    int FieldElementSize = 1;
    int gameFieldColsFast = 0;
    int gameFieldRowsFast = 0;
    std::map<std::string, engine::Ref<FieldElement>> fieldElementPrefabDict;
    // The one store of the board, indexed [column, row]; cells are none where the grid has no tile.
    FieldElementArray fieldElements;
    // What the level handed down when it set itself up.
    BoardContext context;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Construction.
    void Init();
    void CatalogFieldElements();
    // False (logged with the file) when the level text cannot be used; the board then stays empty.
    bool LoadLevelFile(const std::string& levelResource);
    static std::map<int, std::vector<GameFieldCommand>> ParseFooter(std::string_view input);
    void InstantiateFieldElement(FieldElementArray& field, const std::string& tileCharacter, int col, int row,
                                 float colPosOffset, float rowPosOffset,
                                 const std::vector<GameFieldCommand>* initCommands);
    void ShowAllFieldElementsSelected(bool selected);
    void GameRoundComplete();
    int GameFieldCols() const { return fieldElements.GetLength(0); }
    int GameFieldRows() const { return fieldElements.GetLength(1); }

    // Positions. Note the argument orders: row first except in GetElement.
    bool ValidPositionForElement(int row, int col) const;
    FieldElement* GetElement(int col, int row) const;
    FieldElement* GetFieldElementAt(int row, int col) const { return GetElement(col, row); }
    engine::Vec3 TopLeftPosition() const;
    // Where a tile of this board sits in the board's own space: the board is centred on its object.
    engine::Vec3 LocalTilePosition(int col, int row) const;

    // Areas around a tile.
    void GetCustomGridAsListNonAlloc(std::vector<FieldElement*>& fieldElementList,
                                     FieldElement* centerElement, int numberOfTiles,
                                     const IsValidFieldElement& testDelegate = {}) const;
    std::vector<FieldElement*> GetCustomGridAsList(FieldElement* centerElement, int numberOfTiles,
                                                   const IsValidFieldElement& testDelegate = {}) const;
    std::vector<FieldElement*> GetCustomGridAsListForPickups(FieldElement* centerElement,
                                                             int numberOfTiles) const;
    std::vector<FieldElement*> GetRadiusAsList(FieldElement* centerElement, int radius,
                                               const IsValidFieldElement& testDelegate = {}) const;
    static void AddEffectToTilesRadius(FieldElement* centerElement, int radius, int duration,
                                       PersistentEffectType type);

    // Lines, on the registered board; the start tile is not included.
    static std::vector<FieldElement*> GetFieldElementLine(int rowDirection, int colDirection, int startRow,
                                                          int startCol);
    static std::vector<FieldElement*> GetFieldElementLine(GameFieldDirections::ArrowDirection dir,
                                                          int startRow, int startCol);
    // The start tile first, then the tiles ahead, then the tiles behind, nearest first in each part.
    static std::vector<FieldElement*> GetFieldElementEntireLine(GameFieldDirections::ArrowDirection dir,
                                                                int startRow, int startCol);

    // Searches; the random draws use the shared random source.
    FieldElement* FindFieldElement(const IsValidFieldElement& fieldElementTest,
                                   bool findEmptyFieldElement) const;
    FieldElement* FindFieldElementForPlayer() const;
    FieldElement* FindFieldElementForEnemy(CharacterType enemyType, const std::string& preferredTag) const;
    FieldElement* FindFieldElementWithTag(const std::string& tag, bool emptyOnly) const;
    FieldElement* FindFieldElementForCollectible() const;
    FieldElement* FindFieldElementForPickup() const;
    FieldElement* FindFieldElementForDismiss(FieldElement* originalFE) const;
    FieldElement* GetRandomEmptyFieldElement(const IsValidFieldElement& testDelegate = {}) const;
    std::vector<FieldElement*> GetAllFieldElementsWithTag(
        const std::string& targetTag, const IsValidFieldElement& additionalTest = {}) const;

    // Exits.
    ExitPoint* GetFirstExitInLevel() const;
    void HideExitPoints() const;

    void UpdateSelectionChanged(const std::vector<FieldElement*>& newSelection);
#ifdef VQZ_DEVELOPER_BUILD
    void DebugShockPath();
#endif

private:
    void ClearBoard();
};

}  // namespace game
