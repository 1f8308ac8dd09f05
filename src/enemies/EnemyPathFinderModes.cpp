// EnemyPathFinder: the generation modes and the choosers over the candidate paths.
#include <algorithm>
#include <cmath>
#include <limits>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "combat/Weapon.h"
#include "combat/WeaponMelee.h"
#include "combat/WeaponRanged.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "items/Collectible.h"

namespace game {

// Builds candidate tile paths for an enemy and picks one of them as its move. A mode fills the
// shared list `paths` with chains or straight lines, a chooser names a candidate by index, and the
// mode hands back a copy, usually after CleanupPathPerSettings. The choosers read whatever `paths`
// holds at that moment, so filling has to come first. Building starts from the tile set by
// SetStartTileToEnemy; the dispatcher calls it before branching, and modes such as melee and
// terror rely on their caller for it. An empty result means no move was generated.
EnemyPathFinder::TilePath EnemyPathFinder::GenerateMove() {
    if (!enemyStateControl) enemyStateControl = GetComponent<CharacterStateControl>();
    if (!EnemyCanMove()) return {};
    SetStartTileToEnemy();
    if (!EnemyCanAttack()) return GenerateMoveTerror();
    Weapon* weapon = enemyStateControl->weapon.get();
    if (!weapon || dynamic_cast<WeaponMelee*>(weapon)) return GenerateMoveMelee();
    if (dynamic_cast<WeaponRanged*>(weapon)) return GenerateMoveRanged();
    return {};
}

// Three goals are tried in order: a chain that kills a player, a chain that heals a weak enemy,
// then the strongest attack. The first goal that sets `chosen` wins, and the fallback runs when
// none does. The start tile must already be set.
EnemyPathFinder::TilePath EnemyPathFinder::GenerateMoveMelee() {
    if (!EnemyCanMove()) return {};
    ResetPaths();
    BuildChainsPerDirection(ComputeCharacterOnFire(), true, false);

    int chosen = -1;
    // The search ends at the first lethal chain, not at the strongest one. Damage equal to the
    // remaining health counts as lethal: 5 damage against 5 health is chosen, 4 is not.
    for (int i = 0; i < static_cast<int>(paths.size()) && chosen < 0; ++i) {
        CharacterView* player = GetPlayerInPath(paths[i]);
        CharacterStateControl* victim = player ? player->characterStateControl.get() : nullptr;
        if (victim && CalculatePathDamage(paths[i]) >= victim->currHealth) chosen = i;
    }
    // At 4 health or less, two Health tiles justify a chain by themselves, while a single one does
    // so only if the chain also ends at a hostile. With one Health tile and no hostile, `chosen`
    // stays -1 and the attack score decides.
    if (chosen < 0 && enemyStateControl->currHealth <= 4 && lookForHealthWhenPossible) {
        int bestHealth = 0;
        const int index = PathWithHighestHealth(bestHealth);
        if (bestHealth >= 2 || (bestHealth == 1 && GetHostileInPath(paths[index]))) chosen = index;
    }
    if (chosen < 0) {
        int index = 0;
        if (PathWithBestAttackScore(index)) chosen = index;
    }
    if (chosen < 0) return FallbackMove(defaultFallback);
    TilePath move = CopyOf(chosen);
    return CleanupPathPerSettings(move);
}

// Chooses from the candidates the calling mode has already built, so `paths` must be filled.
// Unless the setting asks for the longest path, it takes the candidate whose end lies closest to a
// hostile.
EnemyPathFinder::TilePath EnemyPathFinder::FallbackMove(DefaultFallback fallback) {
    if (fallback == DefaultFallback::LongestPath) return GetLongestPathFromList();
    int furthest = 0, closest = 0;
    float furthestValue = 0.0f, closestValue = 0.0f;
    PathInRelationToPlayer(furthest, furthestValue, closest, closestValue);
    TilePath move = CopyOf(closest);
    return CleanupPathPerSettings(move);
}

EnemyPathFinder::TilePath EnemyPathFinder::GenerateMoveRanged() {
    if (!EnemyCanMove()) return {};
    // The dispatcher sends weaponless enemies to the melee mode, so this guard matters when the
    // ranged mode is called directly.
    if (!enemyStateControl->weapon) {
        engine::Log::Error(
            "Attempting to generate ranged movement without a weapon... This isn't currently supported");
        return {};
    }
    return GenerateMoveFromFiringTiles(FiringLine::Any);
}

// Looks for a tile to shoot from along the chains, favouring tiles whose nearest hostile in range
// is far away. A chain is cut right after the tile picked on it. `line` narrows which tiles
// qualify: any position, a shared row or column, or a diagonal as well.
EnemyPathFinder::TilePath EnemyPathFinder::GenerateMoveFromFiringTiles(FiringLine line) {
    ResetPaths();
    // Two chains are built per direction, differing in the first flag, so neighbouring candidates
    // tend to overlap. That overlap is what the range cache below exploits.
    for (const MoveOneStep& step : movementDelegates) {
        BuildChain(NewCandidate(), step, true, true, false);
        BuildChain(NewCandidate(), step, false, true, false);
    }
    CharacterVision* vision = enemyStateControl->characterVision.get();
    // Without vision no tile can be tested for range, so the chains just built are used as they
    // are.
    if (!vision) return GetLongestPathFromList();

    const std::vector<CharacterStateControl*>& hostiles = RefreshHostiles();
    const float reach = vision->currentRange();
    // The range area never reaches past this many tiles (square plus the outer ring of a fractional reach).
    const int areaRadius = static_cast<int>(std::ceil(reach));
    // A cheap square test that spares the costlier vision query. With a reach of 2.5 the radius is
    // 3: a hostile 3 columns away still leads to a query, one 4 columns away does not. It may let
    // through tiles that turn out to have no target, but the vision query has the final say.
    auto mayFindHostile = [&](const FieldElement* tile) {
        for (CharacterStateControl* hostile : hostiles) {
            FieldElement* at = hostile->characterFieldElement.get();
            if (at && std::abs(at->FieldElementCol() - tile->FieldElementCol()) <= areaRadius &&
                std::abs(at->FieldElementRow() - tile->FieldElementRow()) <= areaRadius)
                return true;
        }
        return false;
    };
    // The range area is asked only where a hostile can stand in it, and once per tile: candidates share
    // most of their tiles, and nothing moves while the move is generated.
    GameField* board = gameFieldRef.get();
    const int rows = board ? std::max(board->GameFieldRows(), 0) : 0;
    const size_t cells = board ? static_cast<size_t>(std::max(board->GameFieldCols(), 0)) * rows : 0;
    // A board with a different number of cells invalidates the cache. Stamps restart at 0 and the
    // generation is raised to 1 just below, so no cell looks answered yet.
    if (m_rangeStamp.size() != cells) {
        m_rangeStamp.assign(cells, 0);
        m_rangeTarget.assign(cells, nullptr);
        m_rangeDistance.assign(cells, 0.0f);
        m_rangeGeneration = 0;
    }
    // Raising the generation invalidates the cached answers at once, without clearing the arrays.
    // Should the counter wrap round to 0, the stamps are wiped and counting resumes at 1, because
    // 0 marks a cell that was never asked and old stamps could otherwise match again.
    if (++m_rangeGeneration == 0) {
        std::fill(m_rangeStamp.begin(), m_rangeStamp.end(), 0);
        m_rangeGeneration = 1;
    }
    auto closestInRange = [&](FieldElement* tile, float& distance) -> CharacterStateControl* {
        distance = 0.0f;
        if (!tile || !mayFindHostile(tile)) return nullptr;
        // Cells are numbered column by column: with 8 rows, column 2, row 3 becomes 2 * 8 + 3 =
        // 19. An index outside the cache, which includes the case of no board, is answered by
        // vision directly and not stored.
        const size_t index = static_cast<size_t>(tile->FieldElementCol()) * rows + tile->FieldElementRow();
        if (index >= cells) return vision->ClosestHostileInRange(distance, reach, tile);
        // A null target is cached like any other answer, so a tile with nobody in range is not
        // asked again during this move.
        if (m_rangeStamp[index] != m_rangeGeneration) {
            m_rangeStamp[index] = m_rangeGeneration;
            m_rangeTarget[index] = vision->ClosestHostileInRange(m_rangeDistance[index], reach, tile);
        }
        distance = m_rangeDistance[index];
        return m_rangeTarget[index];
    };
    // Equal columns or equal rows are lined up in both narrower modes. A diagonal needs offsets of
    // the same size: (5, 2) and (2, 5) differ by 3 and -3 and match, while (5, 2) and (3, 5)
    // differ by 2 and -3 and do not.
    auto linedUp = [line](const FieldElement* a, const FieldElement* b) {
        const int dc = a->FieldElementCol() - b->FieldElementCol();
        const int dr = a->FieldElementRow() - b->FieldElementRow();
        if (dc == 0 || dr == 0) return true;
        return line == FiringLine::RowColumnOrDiagonal && (dc == dr || dc == -dr);
    };

    int choice = -1;
    for (int p = static_cast<int>(paths.size()) - 1; p >= 0; --p) {
        TilePath& candidate = paths[p];
        int bestIndex = 0;
        // Starting below 0 lets a target at distance 0 count. Tiles are scanned from the end and
        // must beat the bar strictly, so of two equally distant tiles the later one is kept.
        float bar = -1.0f;
        for (int t = static_cast<int>(candidate.size()) - 1; t >= 0; --t) {
            float distance = 0.0f;
            CharacterStateControl* target = closestInRange(candidate[t].get(), distance);
            if (!target || distance <= bar) continue;
            bar = distance;
            if (line == FiringLine::Any || (target->characterFieldElement &&
                                            linedUp(candidate[t].get(), target->characterFieldElement.get())))
                bestIndex = t;
        }
        // Index 0 stands both for the start tile and for nothing found. A best tile at the very
        // end is passed over too, so what remains is a chain that really gets shortened: with 6
        // tiles and bestIndex 3, four tiles are left.
        if (bestIndex == 0 || bestIndex == static_cast<int>(candidate.size()) - 1) continue;
        candidate.resize(static_cast<size_t>(bestIndex) + 1);
        float distance = 0.0f;
        // Candidates are visited from last to first and a later visit overwrites the choice, so
        // the lowest index with a distance above 0 wins. A distance of 0 is accepted only while
        // nothing else has been chosen.
        if (closestInRange(candidate.back().get(), distance) && (distance > 0.0f || choice < 0)) choice = p;
    }
    // A cut candidate ends on a tile with a target and so sets `choice`. Arriving here without one
    // therefore means that the chains still have their full length.
    if (choice < 0) return GetLongestPathFromList();
    TilePath move = CopyOf(choice);
    return CleanupPathPerSettings(move);
}

// Builds one straight line per direction and takes the one ending furthest from the hostiles. The
// caller sets the start tile.
EnemyPathFinder::TilePath EnemyPathFinder::GenerateMoveTerror() {
    if (!EnemyCanMove()) return {};
    ResetPaths();
    const bool onFire = ComputeCharacterOnFire();
    for (const MoveOneStep& step : movementDelegates) {
        // BuildStraightLine is not given the step as an argument, so the direction has to be
        // stored before the call.
        currentMovement = step;
        BuildStraightLine(NewCandidate(), true, onFire);
    }
    int furthest = 0, closest = 0;
    float furthestValue = 0.0f, closestValue = 0.0f;
    PathInRelationToPlayer(furthest, furthestValue, closest, closestValue);
    TilePath move = CopyOf(furthest);
    return CleanupPathPerSettings(move);
}

EnemyPathFinder::TilePath EnemyPathFinder::GenerateMoveLongest() {
    if (!EnemyCanMove()) return {};
    SetStartTileToEnemy();
    ResetPaths();
    // The first flag is a fixed false where the melee mode passes the on-fire state, so burning
    // has no influence on these chains.
    BuildChainsPerDirection(false, true, false);
    return GetLongestPathFromList();
}

// Heads for a chain that ends at a friend of the enemy's own race and falls back to the default
// when there is none. The second build flag is false here, unlike in the other modes that use
// BuildChainsPerDirection.
EnemyPathFinder::TilePath EnemyPathFinder::GenerateMoveAdjacentFriendly() {
    if (!EnemyCanMove()) return {};
    ResetPaths();
    BuildChainsPerDirection(false, false, false);
    int index = 0;
    if (PathWithFriendly(index, enemyStateControl->characterRace)) {
        TilePath move = CopyOf(index);
        return CleanupPathPerSettings(move);
    }
    return FallbackMove(defaultFallback);
}

// Returns the first candidate that touches a tagged tile, cut off at that tile, rather than the
// shortest one. With includeOnlyEmptyTiles, a tile passes the filter when it holds a collectible.
// No board, no tagged tile or no chain reaching one gives an empty path.
EnemyPathFinder::TilePath EnemyPathFinder::GenerateMoveToTaggedElement(const std::string& tag,
                                                                       bool includeOnlyEmptyTiles) {
    if (!EnemyCanMove()) return {};
    if (!gameFieldRef) gameFieldRef = GameField::instance();
    GameField* board = gameFieldRef.get();
    if (!board) return {};
    m_tagged = board->GetAllFieldElementsWithTag(
        tag, includeOnlyEmptyTiles ? GameField::IsValidFieldElement(
                                         [](FieldElement* tile) { return tile->GetCollectible() != nullptr; })
                                   : GameField::IsValidFieldElement{});
    if (m_tagged.empty()) return {};
    // Sorted by pointer value purely for the binary searches below; the order has no other
    // meaning.
    std::sort(m_tagged.begin(), m_tagged.end());
    SetStartTileToEnemy();
    ResetPaths();
    BuildChainsPerDirection(false, true, false);
    for (const TilePath& candidate : paths) {
        for (size_t t = 0; t < candidate.size(); ++t) {
            if (!std::binary_search(m_tagged.begin(), m_tagged.end(), candidate[t].get())) continue;
            // The tagged tile itself belongs to the move, hence the + 1: a hit at t = 2 returns
            // three tiles.
            return TilePath(candidate.begin(), candidate.begin() + static_cast<std::ptrdiff_t>(t) + 1);
        }
    }
    return {};
}

EnemyPathFinder::TilePath EnemyPathFinder::GenerateMoveToCenter() {
    if (!EnemyCanMove()) return {};
    SetStartTileToEnemy();
    ResetPaths();
    BuildChainsPerDirection(false, true, false);
    GameField* board = gameFieldRef.get();
    FieldElement* start = characterFieldElement.get();
    if (!board || !start) return {};
    const engine::Vec3 centre = board->transform().position();
    // The bar starts at the enemy's own distance, so a chain qualifies only by ending strictly
    // nearer to the centre. Squared distances are enough because they are merely compared.
    float best = (TilePosition(start) - centre).sqrMagnitude();
    int bestIndex = -1;
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        if (paths[i].empty() || !paths[i].back()) continue;
        const float d = (TilePosition(paths[i].back().get()) - centre).sqrMagnitude();
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    // When no chain gets nearer, the move consists of the current tile alone instead of being
    // empty.
    TilePath move = bestIndex < 0 ? TilePath{characterFieldElement} : CopyOf(bestIndex);
    return CleanupPathPerSettings(move);
}

// Keeps going the way the enemy faces if that line leads anywhere, otherwise takes a random
// direction that does. Candidates are added in the order of movementDelegates, so a direction's
// index is also the index of its path.
EnemyPathFinder::TilePath EnemyPathFinder::GenerateMoveCurrentDirection() {
    if (!EnemyCanMove()) return {};
    ResetPaths();
    const bool onFire = ComputeCharacterOnFire();
    for (const MoveOneStep& step : movementDelegates) {
        currentMovement = step;
        TilePath& line = NewCandidate();
        BuildStraightLine(line, false, onFire);
        // The return value is dropped, so this relies on the cleanup acting on the candidate
        // itself. It comes before the length tests so that they judge the cleaned line.
        CleanupPathPerSettings(line);
    }
    const int facing = IndexOfCurrentDirectionDelegate();
    if (paths[facing].size() > 1) return CopyOf(facing);
    // Shuffling the indices rather than the paths keeps direction and path numbers matched. If no
    // line has two tiles, the facing line is returned, short as it is.
    m_order.resize(movementDelegates.size());
    for (int d = 0; d < static_cast<int>(m_order.size()); ++d) m_order[d] = d;
    engine::Random::Shuffle(m_order);
    for (int d : m_order)
        if (paths[d].size() >= 2) return CopyOf(d);
    return CopyOf(facing);
}

// Compares each step with the model's forward vector and returns the closest direction, or 0
// without a model. Columns map to x and rows to z.
int EnemyPathFinder::IndexOfCurrentDirectionDelegate() const {
    CharacterStateControl* enemy = enemyStateControl.get();
    CharacterView* model = enemy ? enemy->characterModelRef.get() : nullptr;
    if (!model) return 0;
    const engine::Vec3 forward = model->transform().forward();
    int best = 0;
    float bestDot = -1.0f;
    for (int d = 0; d < static_cast<int>(movementDelegates.size()); ++d) {
        // Normalizing keeps diagonals from being overrated: with forward (1, 0, 0), the raw steps
        // (1, 1) and (1, 0) would both score 1, whereas the normalized diagonal scores about 0.71.
        const engine::Vec3 dir = engine::Vec3(static_cast<float>(movementDelegates[d].col), 0.0f,
                                              static_cast<float>(movementDelegates[d].row))
                                     .normalized();
        const float dot = engine::Vec3::Dot(dir, forward);
        if (dot > bestDot) {
            bestDot = dot;
            best = d;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------------------------------
// Choosers.

void EnemyPathFinder::PathInRelationToPlayer(int& furthestPathIndex, float& furthestPathValue,
                                             int& closestPathIndex, float& closestPathValue) {
    // Both indices stay 0 and both values 0 if no candidate can be measured, so the indices alone
    // do not prove that a path was found.
    furthestPathIndex = closestPathIndex = 0;
    furthestPathValue = closestPathValue = 0.0f;
    RefreshHostiles();
    CharacterStateControl* enemy = enemyStateControl.get();
    CharacterView* self = enemy ? enemy->characterModelRef.get() : nullptr;
    bool first = true;
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        const TilePath& path = paths[i];
        if (path.empty() || !path.back()) continue;
        // A lone tile on which this enemy stands means staying put, so it does not compete as
        // furthest or closest.
        if (path.size() == 1 && self && CharacterView::On(path.front().get()) == self) continue;
        const float value = m_sorter.Key(path.back().get());
        if (first) {
            first = false;
            furthestPathIndex = closestPathIndex = i;
            furthestPathValue = closestPathValue = value;
            continue;
        }
        // Strict comparisons keep the earlier candidate on a tie. Keys are compared before the
        // square root, which does not change their order, so two roots at the end suffice.
        if (value > furthestPathValue) {
            furthestPathValue = value;
            furthestPathIndex = i;
        }
        if (value < closestPathValue) {
            closestPathValue = value;
            closestPathIndex = i;
        }
    }
    furthestPathValue = std::sqrt(furthestPathValue);
    closestPathValue = std::sqrt(closestPathValue);
}

// Counts Health collectibles per candidate; the first path with the highest count wins. Index 0 is
// also returned when there are none, so callers must look at bestHealth before using it.
int EnemyPathFinder::PathWithHighestHealth(int& bestHealth) const {
    bestHealth = 0;
    int index = 0;
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        int count = 0;
        for (const auto& tile : paths[i]) {
            Collectible* c = tile ? tile->GetCollectible() : nullptr;
            if (c && c->type == CollectibleType::Health) ++count;
        }
        if (count > bestHealth) {
            bestHealth = count;
            index = i;
        }
    }
    return index;
}

// Only paths ending at a hostile compete. With strengths 0, 6 and 6 the second of them is chosen,
// as a tie does not replace the leader. When the result is false, index 0 carries no meaning.
bool EnemyPathFinder::PathWithBestAttackScore(int& index) {
    index = 0;
    bool any = false;
    int best = 0;
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        if (!GetHostileInPath(paths[i])) continue;
        // Without any strength above 0 the first path to a hostile is chosen, never one that reaches none.
        if (!any) index = i;
        any = true;
        const int damage = CalculatePathDamage(paths[i]);
        if (damage > best) {
            best = damage;
            index = i;
        }
    }
    return any;
}

// The loop does not stop at a match, so the last matching path wins, unlike the choosers that keep
// the first.
bool EnemyPathFinder::PathWithFriendly(int& index, CharacterRace race) const {
    index = 0;
    bool found = false;
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        if (GetFriendlyInPath(paths[i], race)) {
            index = i;
            found = true;
        }
    }
    return found;
}

// On equal length the earlier candidate is kept.
EnemyPathFinder::TilePath EnemyPathFinder::GetLongestPathFromList() {
    int index = 0;
    size_t longest = 0;
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        if (paths[i].size() > longest) {
            longest = paths[i].size();
            index = i;
        }
    }
    TilePath move = CopyOf(index);
    return CleanupPathPerSettings(move);
}

// Looks at the last tile only; characters further up the path are not reported. A path with fewer
// than two tiles goes nowhere and so has no target.
CharacterView* EnemyPathFinder::GetPlayerInPath(const TilePath& path) const {
    if (path.size() < 2 || !path.back()) return nullptr;
    CharacterView* standing = CharacterView::On(path.back().get());
    return standing && standing->IsPlayerAvatar() ? standing : nullptr;
}

CharacterStateControl* EnemyPathFinder::GetHostileInPath(const TilePath& path) const {
    CharacterStateControl* enemy = enemyStateControl.get();
    if (!enemy || path.size() < 2 || !path.back()) return nullptr;
    CharacterStateControl* logic = path.back()->GetCharacterStateControl();
    return logic && enemy->IsHostile(logic) ? logic : nullptr;
}

// The enemy itself is ruled out explicitly, since it would otherwise pass as a friend of its own
// race.
CharacterStateControl* EnemyPathFinder::GetFriendlyInPath(const TilePath& path, CharacterRace race) const {
    CharacterStateControl* enemy = enemyStateControl.get();
    if (!enemy || path.size() < 2 || !path.back()) return nullptr;
    CharacterStateControl* logic = path.back()->GetCharacterStateControl();
    if (!logic || logic == enemy || enemy->IsHostile(logic) || logic->characterRace != race) return nullptr;
    return logic;
}

int EnemyPathFinder::CalculatePathDamage(const TilePath& path) {
    CharacterStateControl* enemy = enemyStateControl.get();
    if (!enemy) return 0;
    // The member buffer is refilled on every call, so its contents are valid only until the next
    // damage calculation.
    m_selection.clear();
    for (const auto& tile : path) m_selection.push_back(tile.get());
    return enemy->CalculateSelectionAttackStrength(m_selection);
}

// ---------------------------------------------------------------------------------------------------
// Range questions no mode asks; kept for behaviours that need them.

bool EnemyPathFinder::PathInRangeOfEnemy(const TilePath& sourcePath, TilePath& finalPath) {
    // Walks back from the end to find the longest usable prefix. The tile's index serves as bonus
    // range, so tile 3 is tested with a bonus of 3. finalPath is left untouched on failure and
    // must not be the same vector as sourcePath, because assign cannot read from its own elements.
    for (int i = static_cast<int>(sourcePath.size()) - 1; i >= 0; --i) {
        if (!FieldElementInRangeOfEnemy(sourcePath[i].get(), static_cast<float>(i))) continue;
        finalPath.assign(sourcePath.begin(), sourcePath.begin() + i + 1);
        return true;
    }
    return false;
}

bool EnemyPathFinder::FieldElementInRangeOfEnemy(FieldElement* element, float bonusRange) {
    CharacterStateControl* enemy = enemyStateControl.get();
    CharacterVision* vision = enemy ? enemy->characterVision.get() : nullptr;
    if (!vision || !element || RefreshHostiles().empty()) return false;
    return vision->AnyHostileInRange(element, bonusRange);
}

}  // namespace game
