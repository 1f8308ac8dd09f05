// EnemyPathFinder: an enemy's move generator. It reads the board and the characters and proposes a path
// (own tile first) over a same-colour chain of neighbouring tiles, possibly ending on a hostile; the enemy's
// turn logic walks it. Behaviour classes and the variants call the other generation modes directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterView;
class CharacterStateControl;
class Collectible;
class FieldElement;
class GameField;

namespace enemy_path_finder_detail {
VQZ_ENUM(DefaultFallback, ClosestToPlayer = 0, LongestPath = 1)
}

class EnemyPathFinder : public engine::Component {
public:
    using DefaultFallback = enemy_path_finder_detail::DefaultFallback;
    using TilePath = std::vector<engine::Ref<FieldElement>>;

    // One step in one of the eight directions: the change of column and row.
    struct MoveOneStep {
        int col = 0;
        int row = 0;
        void operator()(int& c, int& r) const {
            c += col;
            r += row;
        }
        bool operator==(const MoveOneStep& o) const { return col == o.col && row == o.row; }
    };
    static constexpr MoveOneStep MoveForward{0, 1};
    static constexpr MoveOneStep MoveBackward{0, -1};
    static constexpr MoveOneStep MoveLeft{-1, 0};
    static constexpr MoveOneStep MoveRight{1, 0};
    static constexpr MoveOneStep MoveForwardLeft{-1, 1};
    static constexpr MoveOneStep MoveForwardRight{1, 1};
    static constexpr MoveOneStep MoveBackwardLeft{-1, -1};
    static constexpr MoveOneStep MoveBackwardRight{1, -1};
    // Every tie-break and every candidate list follows this order.
    static constexpr std::array<MoveOneStep, 8> kDirectionTable{
        MoveForward,     MoveBackward,     MoveLeft,         MoveRight,
        MoveForwardLeft, MoveForwardRight, MoveBackwardLeft, MoveBackwardRight};

    // Orders tiles by their smallest squared distance to any of the hostiles (largest float without any).
    struct SortDistanceFromHostiles {
        std::vector<CharacterStateControl*> hostiles;
        bool sortClosestToHostiles = true;
        // The hostiles' model positions, taken once per chain (a model's world position is not free).
        std::vector<engine::Vec3> hostilePositions;
        void TakePositions();
        float Key(const FieldElement* tile) const;
        // True when a goes before b; equal keys are equal.
        bool operator()(const FieldElement* a, const FieldElement* b) const;
    };

    // ---- Template settings ----
    bool lookForHealthWhenPossible = true;
    DefaultFallback defaultFallback = DefaultFallback::ClosestToPlayer;
    bool useWindingPath = false;
    bool limitRange = true;
    int rangeLimit = 5;  // tiles, own tile included
    bool removeCharactersFromPath = true;
    bool respectNoAIFinish = true;

    // ---- Run-time state ----
    engine::Ref<GameField> gameFieldRef;
    engine::Ref<FieldElement> characterFieldElement;  // start tile of every candidate
    MoveOneStep currentMovement = MoveForward;
    std::array<MoveOneStep, 8> movementDelegates = kDirectionTable;
    std::vector<TilePath> paths;  // candidates of the last generation
    engine::Ref<CharacterStateControl> enemyStateControl;
    std::vector<CollectibleType> avoidTheseCollectibles;

    void Awake() override;

    // ---- Generation modes; an empty list or the own tile alone means no move ----
    virtual TilePath GenerateMove();
    TilePath GenerateMoveMelee();
    TilePath GenerateMoveRanged();
    TilePath GenerateMoveTerror();
    TilePath GenerateMoveLongest();
    TilePath GenerateMoveAdjacentFriendly();
    TilePath GenerateMoveToTaggedElement(const std::string& tag, bool includeOnlyEmptyTiles);
    TilePath GenerateMoveToCenter();
    TilePath GenerateMoveCurrentDirection();

    // ---- Building blocks ----
    void ResetPaths();
    TilePath GenerateBestPathFromDirection(MoveOneStep step, bool characterOnFire, bool moveTowardsPlayer,
                                           bool avoidHostiles);
    TilePath GeneratePotentialMovementStraightLines(bool prioritizePlayerPath, bool characterOnFire);
    bool isValidPos(int col, int row, const TilePath& currentPath, CharacterView*& hostileCharacter,
                    Collectible*& collectible, bool characterOnFire);
    bool AvoidType(CollectibleType type) const;
    bool AttemptDirectionSwitch(int currRow, int currCol, CollectibleType currCollectibleType,
                                const TilePath& currentPath, bool characterOnFire, bool prioritisePlayer);
    static bool AreElementsConnected(const FieldElement* source, const FieldElement* test);
    void ClipPathForNoAIWalkFinish(TilePath& path) const;
    TilePath& CleanupPathPerSettings(TilePath& path) const;
    void PathInRelationToPlayer(int& furthestPathIndex, float& furthestPathValue, int& closestPathIndex,
                                float& closestPathValue);
    int PathWithHighestHealth(int& bestHealth) const;
    bool PathWithBestAttackScore(int& index);
    bool PathWithFriendly(int& index, CharacterRace race) const;
    TilePath GetLongestPathFromList();
    // The player's avatar at the end of the path, or none.
    CharacterView* GetPlayerInPath(const TilePath& path) const;
    CharacterStateControl* GetHostileInPath(const TilePath& path) const;
    CharacterStateControl* GetFriendlyInPath(const TilePath& path, CharacterRace race) const;
    int CalculatePathDamage(const TilePath& path);
    bool playerOnPos(int col, int row) const;
    bool enemyOnPos(int col, int row) const;
    bool collectibleOnPos(int col, int row, CollectibleType& type) const;
    int IndexOfCurrentDirectionDelegate() const;
    bool PathInRangeOfEnemy(const TilePath& sourcePath, TilePath& finalPath);
    bool FieldElementInRangeOfEnemy(FieldElement* element, float bonusRange);

protected:
    // Which tiles of a candidate the ranged chooser accepts as firing tiles.
    enum class FiringLine { Any, RowOrColumn, RowColumnOrDiagonal };

    // The enemy's move and attack permissions from its status effects (allowed without a holder).
    bool EnemyCanMove() const;
    bool EnemyCanAttack() const;
    // The enemy carries Fire or stands on a burning tile.
    bool ComputeCharacterOnFire() const;
    void SetStartTileToEnemy();
    // A fresh candidate appended to `paths`, reusing the storage of earlier generations.
    TilePath& NewCandidate();
    // The eight chains, one per direction in table order, each a candidate.
    void BuildChainsPerDirection(bool characterOnFire, bool moveTowardsPlayer, bool avoidHostiles);
    void BuildChain(TilePath& path, MoveOneStep step, bool characterOnFire, bool moveTowardsPlayer,
                    bool avoidHostiles);
    void BuildStraightLine(TilePath& path, bool prioritizePlayerPath, bool characterOnFire);
    // The ranged chooser: 16 candidates, the best firing tile of each by the given line rule.
    TilePath GenerateMoveFromFiringTiles(FiringLine line);
    TilePath FallbackMove(DefaultFallback fallback);
    TilePath CopyOf(int index);
    // Starts the in-path set for a path that holds only `start`.
    void BeginPath(TilePath& path, FieldElement* start);
    void AppendToPath(TilePath& path, FieldElement* tile);
    // Ends the in-path set of the path being built.
    void EndPath() { m_trackedPath = nullptr; }
    bool PathContains(const TilePath& path, const FieldElement* tile) const;
    // The hostiles of the enemy now in the turn list, alive, in list order (reuses its storage).
    const std::vector<CharacterStateControl*>& RefreshHostiles();
    FieldElement* TileAt(int col, int row) const;
    static engine::Vec3 TilePosition(const FieldElement* tile);

private:
    std::vector<TilePath> m_spare;  // emptied candidate lists kept for their capacity
    std::vector<uint32_t>
        m_inPathStamp;  // board-sized; a tile is in the tracked path when it holds the stamp
    uint32_t m_stamp = 0;
    const TilePath* m_trackedPath = nullptr;
    SortDistanceFromHostiles m_sorter;
    std::vector<FieldElement*> m_extension;  // candidate tiles of one extension step
    std::vector<float> m_extensionKeys;
    std::vector<FieldElement*> m_selection;  // a path as the attack-strength query takes it
    std::vector<int> m_order;                // random direction order
    std::vector<FieldElement*> m_tagged;
    // The range area's answer per tile within one ranged generation (board-sized, valid for the stamp).
    std::vector<uint32_t> m_rangeStamp;
    std::vector<CharacterStateControl*> m_rangeTarget;
    std::vector<float> m_rangeDistance;
    uint32_t m_rangeGeneration = 0;
};

}  // namespace game
