// EnemyPathFinder: creation, the tile test, chains and straight lines, and the path clean-up.
#include "enemies/EnemyPathFinder.h"

#include <algorithm>
#include <limits>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "items/Collectible.h"

namespace game {

// ---------------------------------------------------------------------------------------------------
// Distances to the hostiles.

void EnemyPathFinder::SortDistanceFromHostiles::TakePositions() {
    // A hostile without a model is skipped, so hostilePositions can be shorter than hostiles and
    // the two lists must not be matched by index.
    hostilePositions.clear();
    for (CharacterStateControl* hostile : hostiles) {
        CharacterView* model = hostile ? hostile->characterModelRef.get() : nullptr;
        if (model) hostilePositions.push_back(model->transform().position());
    }
}

float EnemyPathFinder::SortDistanceFromHostiles::Key(const FieldElement* tile) const {
    // The largest float is the key for a null tile and for an empty position list. Without
    // hostiles every tile therefore ties, and the order of the direction table decides in
    // BuildChain.
    float best = std::numeric_limits<float>::max();
    if (!tile) return best;
    const engine::Vec3 at = TilePosition(tile);
    // Squared distances order tiles the same way as real ones and save the root: hostiles at
    // distances 3 and 4 give 9 and 16, and the key is 9.
    for (const engine::Vec3& position : hostilePositions)
        best = std::min(best, (position - at).sqrMagnitude());
    return best;
}

bool EnemyPathFinder::SortDistanceFromHostiles::operator()(const FieldElement* a,
                                                           const FieldElement* b) const {
    // Both branches compare strictly, so two tiles with equal keys are never ordered before each
    // other, as standard sorting requires.
    return sortClosestToHostiles ? Key(a) < Key(b) : Key(a) > Key(b);
}

// ---------------------------------------------------------------------------------------------------
// Creation and shared helpers.

void EnemyPathFinder::Awake() {
    gameFieldRef = GameField::instance();
    movementDelegates = kDirectionTable;
    paths.clear();
    paths.reserve(16);
    enemyStateControl = GetComponent<CharacterStateControl>();
    // Emptied first so that a repeated call does not add the same type twice.
    avoidTheseCollectibles.clear();
    // Zeridid burns organic flesh; the mad dog does not care.
    if (enemyStateControl && enemyStateControl->characterRace == CharacterRace::ORGANIC &&
        enemyStateControl->characterType != CharacterType::MadDog)
        avoidTheseCollectibles.push_back(CollectibleType::Zeridid);
}

engine::Vec3 EnemyPathFinder::TilePosition(const FieldElement* tile) {
    // The locator's position is preferred and the tile's own transform is the fallback. The tile
    // must not be null; the const_cast only serves to reach transform(), and nothing is written.
    if (engine::Transform* locator = tile->GetLocator()) return locator->position();
    return const_cast<FieldElement*>(tile)->transform().position();
}

FieldElement* EnemyPathFinder::TileAt(int col, int row) const {
    GameField* board = gameFieldRef.get();
    // Off-board coordinates give null instead of an invalid read, which lets the generators step
    // over the board edge without a test of their own.
    if (!board || !board->fieldElements.Contains(col, row)) return nullptr;
    return board->fieldElements(col, row);
}

bool EnemyPathFinder::EnemyCanMove() const {
    CharacterStateControl* enemy = enemyStateControl.get();
    PersistentStateControl* effects = enemy ? enemy->persistentStateControl.get() : nullptr;
    // Without an enemy the answer is false, whereas an enemy that merely lacks an effects holder
    // may move.
    return enemy && (!effects || effects->CanMove());
}

bool EnemyPathFinder::EnemyCanAttack() const {
    CharacterStateControl* enemy = enemyStateControl.get();
    PersistentStateControl* effects = enemy ? enemy->persistentStateControl.get() : nullptr;
    return enemy && (!effects || effects->CanAttack());
}

bool EnemyPathFinder::ComputeCharacterOnFire() const {
    CharacterStateControl* enemy = enemyStateControl.get();
    if (!enemy) return false;
    PersistentStateControl* effects = enemy->persistentStateControl.get();
    if (effects && effects->HasEffect(PersistentEffectType::Fire)) return true;
    FieldElement* own = enemy->characterFieldElement.get();
    return own && own->IsOnFire();
}

void EnemyPathFinder::SetStartTileToEnemy() {
    // Both references are fetched here if still unset, so the call does not depend on Awake having
    // run. Without an enemy the start tile becomes null, and the builders then return an empty
    // path.
    if (!gameFieldRef) gameFieldRef = GameField::instance();
    if (!enemyStateControl) enemyStateControl = GetComponent<CharacterStateControl>();
    characterFieldElement = enemyStateControl ? enemyStateControl->characterFieldElement : nullptr;
}

void EnemyPathFinder::ResetPaths() {
    // The lists are emptied and moved to m_spare rather than destroyed, so their storage serves
    // the next generation. References to earlier candidates are invalid afterwards.
    for (TilePath& path : paths) {
        path.clear();
        m_spare.push_back(std::move(path));
    }
    paths.clear();
}

EnemyPathFinder::TilePath& EnemyPathFinder::NewCandidate() {
    // The returned reference lasts only until the next call or ResetPaths, because growing the
    // paths vector may move its elements. Finish one candidate before asking for another.
    if (m_spare.empty()) {
        paths.emplace_back();
    } else {
        paths.push_back(std::move(m_spare.back()));
        m_spare.pop_back();
        paths.back().clear();
    }
    return paths.back();
}

EnemyPathFinder::TilePath EnemyPathFinder::CopyOf(int index) {
    // An index outside the list, such as -1 for nothing found, gives an empty path.
    if (index < 0 || index >= static_cast<int>(paths.size())) return {};
    return paths[index];
}

void EnemyPathFinder::BeginPath(TilePath& path, FieldElement* start) {
    path.clear();
    GameField* board = gameFieldRef.get();
    const size_t cells = board ? static_cast<size_t>(std::max(board->GameFieldCols(), 0)) *
                                     static_cast<size_t>(std::max(board->GameFieldRows(), 0))
                               : 0;
    // A changed cell count makes the old stamps meaningless, since a tile's index depends on the
    // board's rows. All cells go back to 0, a value that m_stamp never keeps while a path is
    // tracked.
    if (m_inPathStamp.size() != cells) {
        m_inPathStamp.assign(cells, 0);
        m_stamp = 0;
    }
    // Raising the stamp empties the in-path set without touching the cells: tiles marked 7 for the
    // last path no longer count once the stamp is 8. When the counter wraps to 0, old marks could
    // match again, so the cells are cleared and counting restarts at 1.
    if (++m_stamp == 0) {
        std::fill(m_inPathStamp.begin(), m_inPathStamp.end(), 0);
        m_stamp = 1;
    }
    // The path is recognised by its address, so the vector object must stay where it is until
    // tracking ends. Its elements may be reallocated freely.
    m_trackedPath = &path;
    if (start) AppendToPath(path, start);
}

void EnemyPathFinder::AppendToPath(TilePath& path, FieldElement* tile) {
    path.emplace_back(tile);
    // Only the tracked path is stamped. A tile pushed straight onto that path, without this
    // method, would be missed by PathContains and could be visited twice.
    if (&path != m_trackedPath || !tile) return;
    GameField* board = gameFieldRef.get();
    // Column-major index: with 8 rows, column 2 and row 3 give 2 * 8 + 3 = 19. PathContains must
    // use the same formula.
    const size_t index = static_cast<size_t>(tile->FieldElementCol()) * board->GameFieldRows() +
                         static_cast<size_t>(tile->FieldElementRow());
    if (index < m_inPathStamp.size()) m_inPathStamp[index] = m_stamp;
}

bool EnemyPathFinder::PathContains(const TilePath& path, const FieldElement* tile) const {
    // For the tracked path one stamp comparison answers the question; any other path is searched
    // tile by tile. The tile must not be null while a path is tracked, because its column and row
    // are read.
    if (&path == m_trackedPath) {
        GameField* board = gameFieldRef.get();
        const size_t index = static_cast<size_t>(tile->FieldElementCol()) * board->GameFieldRows() +
                             static_cast<size_t>(tile->FieldElementRow());
        if (index < m_inPathStamp.size()) return m_inPathStamp[index] == m_stamp;
    }
    return std::any_of(path.begin(), path.end(), [tile](const auto& t) { return t.get() == tile; });
}

const std::vector<CharacterStateControl*>& EnemyPathFinder::RefreshHostiles() {
    // The result is the sorter's own list, so the next call overwrites it. Both lists are emptied
    // before the early return, which keeps targets of an earlier chain from influencing the keys.
    std::vector<CharacterStateControl*>& hostiles = m_sorter.hostiles;
    hostiles.clear();
    m_sorter.hostilePositions.clear();
    CharacterStateControl* enemy = enemyStateControl.get();
    LevelSession* loop = LevelSession::instance();
    if (!enemy || !loop) return hostiles;
    for (const auto& entry : loop->characterTurnList) {
        CharacterStateControl* c = entry.get();
        if (c && c != enemy && c->IsAlive() && enemy->IsHostile(c)) hostiles.push_back(c);
    }
    m_sorter.TakePositions();
    return hostiles;
}

// ---------------------------------------------------------------------------------------------------
// Tile tests.

bool EnemyPathFinder::isValidPos(int col, int row, const TilePath& currentPath,
                                 CharacterView*& hostileCharacter, Collectible*& collectible,
                                 bool characterOnFire) {
    // Both outputs are reset on each call. On success exactly one of them is set; on failure
    // hostileCharacter may still name a character that is not hostile, so read the outputs only
    // after a true result.
    hostileCharacter = nullptr;
    collectible = nullptr;
    FieldElement* tile = TileAt(col, row);
    if (!tile || tile->noAIWalk) return false;
    CharacterStateControl* enemy = enemyStateControl.get();
    if (!enemy) return false;
    PersistentStateControl* effects = enemy->persistentStateControl.get();
    const float fireResistance = effects ? effects->fireResistance : 0.0f;
    // Burning tiles are closed only to an organic enemy that is not yet on fire and whose
    // resistance is not exactly 1. An enemy already on fire may cross them.
    if (fireResistance != 1.0f && !characterOnFire && enemy->characterRace == CharacterRace::ORGANIC &&
        tile->IsOnFire())
        return false;
    // Refusing tiles already in the path prevents loops and, on a finite board, makes every chain
    // and line come to an end.
    if (PathContains(currentPath, tile)) return false;
    // A tile needs a hostile or a collectible on it to be walkable; an empty tile or one with
    // another object is refused.
    FieldElementObject* standing = tile->GetObject();
    if (!standing) return false;
    if (auto* character = dynamic_cast<CharacterView*>(standing)) {
        hostileCharacter = character;
        CharacterStateControl* logic = character->characterStateControl.get();
        return logic && enemy->IsHostile(logic);
    }
    if (auto* found = dynamic_cast<Collectible*>(standing)) {
        collectible = found;
        return true;
    }
    return false;
}

bool EnemyPathFinder::AvoidType(CollectibleType type) const {
    return std::find(avoidTheseCollectibles.begin(), avoidTheseCollectibles.end(), type) !=
           avoidTheseCollectibles.end();
}

bool EnemyPathFinder::AreElementsConnected(const FieldElement* source, const FieldElement* test) {
    if (!source || !test) return false;
    // Tests the eight neighbours, diagonals included: (2,3) and (3,4) are connected, (2,3) and
    // (4,3) are not. A tile is not connected to itself, as no step in the table is zero.
    for (const MoveOneStep& step : kDirectionTable)
        if (source->FieldElementCol() + step.col == test->FieldElementCol() &&
            source->FieldElementRow() + step.row == test->FieldElementRow())
            return true;
    return false;
}

bool EnemyPathFinder::playerOnPos(int col, int row) const {
    FieldElement* tile = TileAt(col, row);
    CharacterView* character = CharacterView::On(tile);
    return character && character->IsPlayerAvatar();
}

bool EnemyPathFinder::enemyOnPos(int col, int row) const {
    FieldElement* tile = TileAt(col, row);
    CharacterView* character = CharacterView::On(tile);
    return character && !character->IsPlayerAvatar();
}

bool EnemyPathFinder::collectibleOnPos(int col, int row, CollectibleType& type) const {
    FieldElement* tile = TileAt(col, row);
    Collectible* collectible = tile ? tile->GetCollectible() : nullptr;
    // On false the type argument keeps the caller's value.
    if (!collectible) return false;
    type = collectible->type;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Chains.

EnemyPathFinder::TilePath EnemyPathFinder::GenerateBestPathFromDirection(MoveOneStep step,
                                                                         bool characterOnFire,
                                                                         bool moveTowardsPlayer,
                                                                         bool avoidHostiles) {
    // The path is a local that BuildChain stops tracking before it returns, so m_trackedPath never
    // points at a list that has gone out of scope.
    TilePath path;
    BuildChain(path, step, characterOnFire, moveTowardsPlayer, avoidHostiles);
    return path;
}

void EnemyPathFinder::BuildChain(TilePath& path, MoveOneStep step, bool characterOnFire,
                                 bool moveTowardsPlayer, bool avoidHostiles) {
    if (!gameFieldRef) gameFieldRef = GameField::instance();
    // Done before the checks so that a reused list is emptied on the early exits too. They leave
    // the own tile alone, or nothing without a start tile.
    BeginPath(path, characterFieldElement.get());
    FieldElement* start = characterFieldElement.get();
    GameField* board = gameFieldRef.get();
    if (!start || !board) {
        m_trackedPath = nullptr;
        return;
    }
    // The hostile positions are read once here and serve every key of this chain, so they must be
    // fresh before the first call of Key.
    RefreshHostiles();
    m_sorter.sortClosestToHostiles = moveTowardsPlayer;

    int col = start->FieldElementCol(), row = start->FieldElementRow();
    step(col, row);
    CharacterView* hostile = nullptr;
    Collectible* collectible = nullptr;
    // Avoided types are tested on the first tile only. That is enough, because later collectibles
    // must have the type of the first one.
    if (!isValidPos(col, row, path, hostile, collectible, characterOnFire) ||
        (collectible && AvoidType(collectible->type))) {
        m_trackedPath = nullptr;
        return;
    }
    AppendToPath(path, TileAt(col, row));

    // A hostile on the first tile ends the path at once; only a collectible starts a chain, and
    // its type fixes what may follow.
    if (!hostile && collectible) {
        const CollectibleType chainType = collectible->type;
        // The board's tile count less the own tile caps the extensions: 63 on an 8 by 8 board. It
        // is a backstop, as the in-path test already stops repeats.
        int budget = board->GameFieldCols() * board->GameFieldRows() - 1;
        if (budget < 1) {
            engine::Log::Warning("Over {} moves made through grid without finding complete path..", budget);
        } else {
            for (;;) {
                FieldElement* last = path.back().get();
                m_extension.clear();
                m_extensionKeys.clear();
                for (const MoveOneStep& dir : movementDelegates) {
                    int c = last->FieldElementCol(), r = last->FieldElementRow();
                    dir(c, r);
                    CharacterView* h = nullptr;
                    Collectible* k = nullptr;
                    if (!isValidPos(c, r, path, h, k, characterOnFire)) continue;
                    // A neighbour extends the chain if it holds a collectible of the chain's type,
                    // or a hostile when avoidHostiles is off.
                    if ((h && !avoidHostiles) || (k && k->type == chainType)) {
                        // Insertion keeps tiles of equal distance in table order.
                        FieldElement* tile = TileAt(c, r);
                        const float key = m_sorter.Key(tile);
                        size_t at = m_extension.size();
                        // The strict comparison leaves a later tile behind an earlier one of equal
                        // key. Moving closer, keys 4, 9 and 4 in table order become first, third,
                        // second.
                        while (at > 0 && (moveTowardsPlayer ? key < m_extensionKeys[at - 1]
                                                            : key > m_extensionKeys[at - 1]))
                            --at;
                        m_extension.insert(m_extension.begin() + static_cast<std::ptrdiff_t>(at), tile);
                        m_extensionKeys.insert(m_extensionKeys.begin() + static_cast<std::ptrdiff_t>(at),
                                               key);
                    }
                }
                if (m_extension.empty()) break;
                FieldElement* taken = m_extension.front();
                // The winding mode takes the worst-ranked tile that still touches the best one.
                // The best tile stays a neighbour and can be taken on a later step, which makes
                // the chain longer. With a single candidate the loop does not run and the front is
                // taken.
                if (useWindingPath) {
                    for (size_t i = m_extension.size() - 1; i >= 1; --i) {
                        if (AreElementsConnected(m_extension.front(), m_extension[i])) {
                            taken = m_extension[i];
                            break;
                        }
                    }
                }
                AppendToPath(path, taken);
                // A character can only be the last tile, so the chain stops on the hostile it
                // reached.
                if (CharacterView::On(taken)) break;
                // The size includes the own tile: a limit of 5 ends the chain after four steps.
                if (limitRange && static_cast<int>(path.size()) >= rangeLimit) break;
                if (--budget == 0) {
                    engine::Log::Warning("Over {} moves made through grid without finding complete path..",
                                         0);
                    break;
                }
            }
        }
    }
    // Tracking must end before the clean-up, since erasing tiles does not remove their stamps. It
    // also keeps a later list at the same address from being taken for this one.
    m_trackedPath = nullptr;
    ClipPathForNoAIWalkFinish(path);
}

void EnemyPathFinder::BuildChainsPerDirection(bool characterOnFire, bool moveTowardsPlayer,
                                              bool avoidHostiles) {
    for (const MoveOneStep& step : movementDelegates) {
        // Each chain is finished before the next candidate is added, so the reference is not used
        // after the vector may have grown. A blocked direction still leaves a candidate holding
        // just the own tile, which keeps candidates in table order.
        TilePath& candidate = NewCandidate();
        BuildChain(candidate, step, characterOnFire, moveTowardsPlayer, avoidHostiles);
    }
}

// ---------------------------------------------------------------------------------------------------
// Straight lines.

EnemyPathFinder::TilePath EnemyPathFinder::GeneratePotentialMovementStraightLines(bool prioritizePlayerPath,
                                                                                  bool characterOnFire) {
    TilePath path;
    BuildStraightLine(path, prioritizePlayerPath, characterOnFire);
    return path;
}

void EnemyPathFinder::BuildStraightLine(TilePath& path, bool prioritizePlayerPath, bool characterOnFire) {
    if (!gameFieldRef) gameFieldRef = GameField::instance();
    FieldElement* start = characterFieldElement.get();
    BeginPath(path, start);
    if (!start || !gameFieldRef) {
        m_trackedPath = nullptr;
        return;
    }
    FieldElement* current = start;
    int col = start->FieldElementCol(), row = start->FieldElementRow();
    // The line starts in the direction that currentMovement holds, so set it before the call.
    // AttemptDirectionSwitch changes that member, and the last direction remains after the line is
    // built.
    currentMovement(col, row);
    CharacterView* hostile = nullptr;
    Collectible* collectible = nullptr;
    bool valid = isValidPos(col, row, path, hostile, collectible, characterOnFire);
    bool haveType = false;
    // Only a starting value: the first pass either ends on a hostile or replaces it with the type
    // of the first collectible before it is compared.
    CollectibleType lineType = CollectibleType::Health;
    if (valid) {
        // A pass either appends a tile or turns. A turn succeeds only towards a tile that the next
        // pass can append, so the loop cannot keep turning on the spot.
        for (;;) {
            if (valid && hostile) {
                AppendToPath(path, TileAt(col, row));
                break;
            }
            if (valid && collectible && !haveType) {
                haveType = true;
                lineType = collectible->type;
            }
            if (valid && collectible && collectible->type == lineType) {
                current = TileAt(col, row);
                AppendToPath(path, current);
                // The start tile counts here as well, and the limit also ends a line that could
                // still have reached a hostile.
                if (limitRange && static_cast<int>(path.size()) >= rangeLimit) break;
            } else if (!AttemptDirectionSwitch(current->FieldElementRow(), current->FieldElementCol(),
                                               lineType, path, characterOnFire, prioritizePlayerPath)) {
                break;
            }
            // The next position is taken from the last accepted tile, not from the refused one, so
            // a turn starts at the end of the path. Note that AttemptDirectionSwitch takes the row
            // before the column, unlike isValidPos.
            col = current->FieldElementCol();
            row = current->FieldElementRow();
            currentMovement(col, row);
            valid = isValidPos(col, row, path, hostile, collectible, characterOnFire);
        }
    }
    m_trackedPath = nullptr;
    ClipPathForNoAIWalkFinish(path);
}

bool EnemyPathFinder::AttemptDirectionSwitch(int currRow, int currCol, CollectibleType currCollectibleType,
                                             const TilePath& currentPath, bool characterOnFire,
                                             bool prioritisePlayer) {
    int playerDirection = -1, sameTypeDirection = -1;
    for (int d = 0; d < static_cast<int>(movementDelegates.size()); ++d) {
        const MoveOneStep& dir = movementDelegates[d];
        // The current direction has just failed. The way back needs no special case, because its
        // tile is already in the path and isValidPos refuses it.
        if (dir == currentMovement) continue;
        int c = currCol, r = currRow;
        dir(c, r);
        CharacterView* hostile = nullptr;
        Collectible* collectible = nullptr;
        if (!isValidPos(c, r, currentPath, hostile, collectible, characterOnFire)) continue;
        // Only the player's avatar attracts a turn, not other hostiles. Each match overwrites the
        // one before, so of two tiles of the same type at table positions 2 and 5 the one at 5 is
        // kept.
        if (!collectible && hostile && hostile->IsPlayerAvatar()) playerDirection = d;
        if (collectible && collectible->type == currCollectibleType) sameTypeDirection = d;
    }
    int taken = -1;
    // prioritisePlayer matters only when both kinds of turn exist; otherwise the one found is
    // taken.
    if (playerDirection >= 0 && sameTypeDirection >= 0)
        taken = prioritisePlayer ? playerDirection : sameTypeDirection;
    else if (playerDirection >= 0)
        taken = playerDirection;
    else if (sameTypeDirection >= 0)
        taken = sameTypeDirection;
    // With no turn found currentMovement stays unchanged and the line ends.
    if (taken < 0) return false;
    currentMovement = movementDelegates[taken];
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Clean-up.

void EnemyPathFinder::ClipPathForNoAIWalkFinish(TilePath& path) const {
    if (!respectNoAIFinish) return;
    // A marked tile may not end the path. One inside it is left out only when the tiles on either side are
    // neighbours; otherwise the path ends before it, so every step stays a step to a neighbouring tile.
    // The start tile is where the enemy stands and is kept.
    for (int i = static_cast<int>(path.size()) - 1; i >= 1; --i) {
        FieldElement* tile = path[i].get();
        if (!tile || !tile->noAIWalkFinish) continue;
        const bool last = i == static_cast<int>(path.size()) - 1;
        // The test for the last tile comes first, so path[i + 1] exists when it is read. For S, A,
        // B, C with B marked, the result is S, A, C if A and C touch, and S, A if they do not.
        if (last || AreElementsConnected(path[i - 1].get(), path[i + 1].get()))
            path.erase(path.begin() + i);
        else
            path.erase(path.begin() + i, path.end());
    }
}

EnemyPathFinder::TilePath& EnemyPathFinder::CleanupPathPerSettings(TilePath& path) const {
    // Removes at most the final tile, so that a path aimed at a character ends on the tile before
    // it. The caller's list is changed in place and returned for chaining.
    if (removeCharactersFromPath && !path.empty() && path.back() && CharacterView::On(path.back().get()))
        path.pop_back();
    return path;
}

VQZ_COMPONENT(EnemyPathFinder, engine::Component) {
    // Only the template settings are listed; the run-time state is rebuilt by Awake and the
    // generators.
    VQZ_FIELDS(r, lookForHealthWhenPossible, defaultFallback, useWindingPath, limitRange, rangeLimit,
               removeCharactersFromPath, respectNoAIFinish);
}

}  // namespace game
