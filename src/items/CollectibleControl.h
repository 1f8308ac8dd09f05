// CollectibleControl: the level scene's tile-collectible controller: one collectible per board position,
// filled and refilled with colours from a weighted shuffle bag that prefers colours already next to the
// tile, despawned and cleaned up again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class SceneObject;
}

namespace game {

class Collectible;
class FieldElement;
class GameField;

class CollectibleControl : public engine::Component, public engine::SceneSingleton<CollectibleControl> {
public:
    using Callback = std::function<void()>;

    // One element of the shuffle bag.
    struct RandomizingElement {
        CollectibleType collectibleType = CollectibleType::Health;
        // Drawn in the current pass through the bag.
        bool collectibleChosen = false;
    };

    static constexpr int kFirstFillLookAhead = 2;
    static constexpr int kRefillLookAhead = 3;

    // ---- Configured ----
    std::string CollectiblePrefabResource;
    // Copies of each colour in the bag (specialWeighting is Will).
    int healthWeighting = 0;
    int meleeWeighting = 0;
    int rangedWeighting = 0;
    int specialWeighting = 0;
    int zerididWeighting = 0;

    // ---- Run-time ----
    engine::Ref<GameField> gameFieldRef;
    std::vector<RandomizingElement> randomizingList;
    int numRandomizedItems = 0;
    int numRandomizedItemsRemaining = 0;

    // The scene's controller; logs an error and gives none when the scene has none.
    static CollectibleControl* instance();

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    virtual void Init();
    virtual void SpawnCollectibles(Callback spawnCompletedCallback);
    virtual void RespawnCollectibles(Callback respawnCompletedCallback);
    void RespawnCollectibles(float delay, Callback respawnCompletedCallback);
    CollectibleType SelectRandomType(int col, int row, int maxLookAhead);
    virtual void DespawnCollectible(Collectible* collectible);
    void DespawnAllCollectibles(Callback spawnCompletedCallback);
    engine::Routine TurnOffGridInSequence();
    virtual void ResetCollectiblesInstant();
    void CleanupCollectibles();

    void SetupRandomizingList();
    void ReshuffleRandomizedList();
    template <typename T>
    static void ShuffleList(std::vector<T>& list);

    // The grid entry of a board position, or none (no grid, out of range, or destroyed).
    Collectible* GridCollectible(int boardCol, int boardRow) const;
    bool hasGrid() const { return gridCols > 0 && gridRows > 0; }
    int gridColumns() const { return gridCols; }
    int gridRowCount() const { return gridRows; }
    bool initialised() const { return isInitialised; }
    // Instant resets asked for so far (the level render swaps call it).
    int resetInstantCount() const { return resetsInstant; }

private:
    engine::Routine SpawnCollectiblesRoutine(Callback spawnCompletedCallback);
    engine::Routine WaitThenRespawn(float delay, Callback respawnCompletedCallback);
    engine::Routine DespawnAllCollectiblesRoutine(Callback spawnCompletedCallback);
    // Fills every qualifying tile; the delay function gives each tile's appearance delay.
    void FillBoard(int maxLookAhead, const std::function<float(FieldElement*)>& appearanceDelay);
    void PlaceCollectible(FieldElement* tile, int maxLookAhead, float delay);
    CollectibleType Draw(int index);
    GameField* Board() const;

    const engine::SceneObject* collectiblePrefab = nullptr;
    // [column, row], column-major like the board.
    std::vector<engine::Ref<Collectible>> collectibleGrid;
    int gridCols = 0;
    int gridRows = 0;
    bool isInitialised = false;
    int resetsInstant = 0;
};

}  // namespace game

#include "engine/core/Random.h"

template <typename T>
void game::CollectibleControl::ShuffleList(std::vector<T>& list) {
    // The shared source's Fisher-Yates, from the last element down.
    engine::Random::Shuffle(list);
}
