// The move-generator variants that enemy templates carry instead of the plain EnemyPathFinder.
#include <algorithm>

#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "enemies/EnemyPathFinderLongestPath.h"
#include "enemies/EnemyPathFinderMeleeAvoidHostiles.h"
#include "enemies/EnemyPathFinderOrthoDiag.h"
#include "enemies/EnemyPathFinderZozeziRanged.h"
#include "enemies/EnemyPathfinderKurtz.h"
#include "enemies/ZealotBladePathFinder.h"
#include "enemies/ZealotScythePathFinder.h"
#include "enemies/ZozeziRangedStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"

namespace game {

// Gives particular enemies their own rule for choosing a move, built from the modes and choosers
// of EnemyPathFinder. The GenerateMove overrides set the start tile, give up when the enemy cannot
// move, and then select a mode; most of the branching is about whether the enemy can attack, with
// straight terror lines as the alternative. The blade variant instead adds a separate query for a
// direct line to a hostile. The component registrations at the end list the fields that content
// can set.
EnemyPathFinder::TilePath EnemyPathFinderLongestPath::GenerateMove() {
    SetStartTileToEnemy();
    if (!EnemyCanMove()) return {};
    if (!EnemyCanAttack()) return GenerateMoveTerror();
    return GenerateMoveLongest();
}

// Fights like a normal melee enemy until its settings call for avoidance. It then prefers a chain
// over Health tiles while wounded, and otherwise the chain ending furthest from the hostiles.
EnemyPathFinder::TilePath EnemyPathFinderMeleeAvoidHostiles::GenerateMove() {
    SetStartTileToEnemy();
    if (!EnemyCanMove()) return {};
    if (!EnemyCanAttack()) return GenerateMoveTerror();
    CharacterStateControl* enemy = enemyStateControl.get();

    int friendlies = 0;
    if (LevelSession* loop = LevelSession::instance()) {
        for (const auto& entry : loop->characterTurnList) {
            CharacterStateControl* c = entry.get();
            if (!c || c->characterType == CharacterType::JackalLieutenant ||
                c->characterRace == CharacterRace::OBSTACLE)
                continue;
            if (c == enemy || !enemy->IsHostile(c)) ++friendlies;
        }
    }
    // The fraction is 0 for a dead enemy and the divisor is at least 1, so a maximum of 0 cannot
    // cause a division by zero. For example, 3 of 12 health gives 0.25.
    const float health = enemy->currHealth <= 0 ? 0.0f
                                                : static_cast<float>(enemy->currHealth) /
                                                      static_cast<float>(std::max(enemy->currMaxHealth(), 1));
    // The comparison includes the threshold itself: at the default of 1.0 an unhurt enemy goes to
    // melee, while 11 of 12 health, about 0.92, falls below it. alwaysAvoidHostiles bypasses both
    // conditions.
    if (!alwaysAvoidHostiles &&
        (health >= startsAvoidingBelowThisHealth || (friendlies == 0 && !avoidWhenNoOtherHostilesPresent)))
        return GenerateMoveMelee();

    ResetPaths();
    BuildChainsPerDirection(false, true, false);
    int bestHealth = 0;
    const int healthiest = PathWithHighestHealth(bestHealth);
    // The count has to be checked because index 0 is also returned when no chain has Health. This
    // path skips the settings cleanup that the retreat below goes through.
    if (bestHealth >= 1 && enemy->currHealth < enemy->currMaxHealth()) return CopyOf(healthiest);
    int furthest = 0, closest = 0;
    float furthestValue = 0.0f, closestValue = 0.0f;
    PathInRelationToPlayer(furthest, furthestValue, closest, closestValue);
    TilePath move = CopyOf(furthest);
    return CleanupPathPerSettings(move);
}

EnemyPathFinder::TilePath EnemyPathFinderOrthoDiag::GenerateMove() {
    if (!EnemyCanMove()) return {};
    SetStartTileToEnemy();
    return EnemyCanAttack() ? GenerateMoveOrthoOrDiagToPlayer() : GenerateMoveTerror();
}

// Accepts stops that share a row, column or diagonal with the target. It can be called directly,
// but the start tile must be set by then.
EnemyPathFinder::TilePath EnemyPathFinderOrthoDiag::GenerateMoveOrthoOrDiagToPlayer() {
    if (!EnemyCanMove()) return {};
    return GenerateMoveFromFiringTiles(FiringLine::RowColumnOrDiagonal);
}

EnemyPathFinder::TilePath EnemyPathFinderZozeziRanged::GenerateMove() {
    if (!EnemyCanMove()) return {};
    SetStartTileToEnemy();
    if (!EnemyCanAttack()) return GenerateMoveTerror();
    // The hunting ranged zozezi and the ghost flamer line up with their target; every other carrier keeps
    // walking the way it faces.
    auto* advanced = dynamic_cast<ZozeziRangedAdvancedStateControl*>(enemyStateControl.get());
    if ((advanced && advanced->isHunting) || enemyStateControl->characterType == CharacterType::Ghost_Flamer)
        return GenerateMoveOrthoPlayer();
    return GenerateMoveCurrentDirection();
}

// Stricter than the diagonal variant: a target at an offset of 2 columns and 2 rows does not count
// as lined up.
EnemyPathFinder::TilePath EnemyPathFinderZozeziRanged::GenerateMoveOrthoPlayer() {
    if (!EnemyCanMove()) return {};
    return GenerateMoveFromFiringTiles(FiringLine::RowOrColumn);
}

// The stored behaviour picks the mode. The melee and support branches do not ask EnemyCanAttack
// here, whereas the coward mode does so itself. A value outside the listed behaviours ends up in
// the base dispatcher.
EnemyPathFinder::TilePath EnemyPathfinderKurtz::GenerateMove() {
    if (!EnemyCanMove()) return {};
    SetStartTileToEnemy();
    switch (pathingBehaviour) {
        case KurtzPathingBehavior::MELEE_ATACK:
            return GenerateMoveMelee();
        case KurtzPathingBehavior::SUPPORT_FRIENDLY:
            return GenerateMoveAdjacentFriendly();
        case KurtzPathingBehavior::COWARD:
            return GenerateMoveCoward();
    }
    return EnemyPathFinder::GenerateMove();
}

// Unlike a terrified retreat, which uses straight lines, this one may follow chains that turn. It
// sets the start tile itself and so also works when called directly.
EnemyPathFinder::TilePath EnemyPathfinderKurtz::GenerateMoveCoward() {
    if (!EnemyCanMove()) return {};
    SetStartTileToEnemy();
    if (!EnemyCanAttack()) return GenerateMoveTerror();
    ResetPaths();
    BuildChainsPerDirection(false, true, false);
    int furthest = 0, closest = 0;
    float furthestValue = 0.0f, closestValue = 0.0f;
    PathInRelationToPlayer(furthest, furthestValue, closest, closestValue);
    TilePath move = CopyOf(furthest);
    return CleanupPathPerSettings(move);
}

EnemyPathFinder::TilePath ZealotScythePathFinder::GenerateMove() {
    if (!EnemyCanMove()) return {};
    SetStartTileToEnemy();
    // The firing-tile mode is used whatever weapon is carried; the base dispatcher's melee and
    // ranged distinction does not apply.
    return EnemyCanAttack() ? GenerateMoveFromFiringTiles(FiringLine::Any) : GenerateMoveTerror();
}

// Tries one straight line per direction and keeps the longest that really ends at a hostile; on a
// tie the earlier direction stays. The result is empty when no line reaches one.
EnemyPathFinder::TilePath ZealotBladePathFinder::CreateDirectPathToFurthestEnemy() {
    SetStartTileToEnemy();
    ResetPaths();
    const bool onFire = ComputeCharacterOnFire();
    int best = -1;
    for (const MoveOneStep& step : movementDelegates) {
        paths.push_back(GenerateStraightLineToHostile(step, onFire));
        const int index = static_cast<int>(paths.size()) - 1;
        // Lines that stopped early are still stored in `paths`, so this check has to sort them
        // out.
        if (!GetHostileInPath(paths[index])) continue;
        if (best < 0 || paths[index].size() > paths[best].size()) best = index;
    }
    return best < 0 ? TilePath{} : CopyOf(best);
}

// Walks in one direction until it meets a hostile, whose tile becomes the last of the path. An
// invalid position or a tile without a collectible ends the walk too, and the partial path is
// returned, so the caller must check its end.
EnemyPathFinder::TilePath ZealotBladePathFinder::GenerateStraightLineToHostile(MoveOneStep movementDelegate,
                                                                               bool characterOnFire) {
    TilePath path;
    FieldElement* start = characterFieldElement.get();
    BeginPath(path, start);
    if (!start) return path;
    int col = start->FieldElementCol(), row = start->FieldElementRow();
    CharacterView* hostile = nullptr;
    Collectible* collectible = nullptr;
    for (int steps = 0;; ++steps) {
        // Bounds the walk in case a step never leads to a stop, for example one that does not
        // change the position.
        if (steps >= 999) {
            engine::Log::Warning(
                "Over 1000 moves made through grid without finding complete path.. What's happened?");
            break;
        }
        // The step changes col and row in place; isValidPos then reports through `hostile` and
        // `collectible` what occupies the new position.
        movementDelegate(col, row);
        if (!isValidPos(col, row, path, hostile, collectible, characterOnFire)) break;
        if (hostile) {
            AppendToPath(path, TileAt(col, row));
            break;
        }
        if (!collectible) break;
        AppendToPath(path, TileAt(col, row));
    }
    EndPath();
    return path;
}

VQZ_COMPONENT(EnemyPathFinderLongestPath, game::EnemyPathFinder) {}
VQZ_COMPONENT(EnemyPathFinderMeleeAvoidHostiles, game::EnemyPathFinder) {
    VQZ_FIELDS(r, startsAvoidingBelowThisHealth, avoidWhenNoOtherHostilesPresent, alwaysAvoidHostiles);
}
VQZ_COMPONENT(EnemyPathFinderOrthoDiag, game::EnemyPathFinder) {}
VQZ_COMPONENT(EnemyPathFinderZozeziRanged, game::EnemyPathFinder) {}
VQZ_COMPONENT(EnemyPathfinderKurtz, game::EnemyPathFinder) {
    VQZ_FIELDS(r, pathingBehaviour);
}
VQZ_COMPONENT(ZealotScythePathFinder, game::EnemyPathFinder) {}
VQZ_COMPONENT(ZealotBladePathFinder, game::EnemyPathFinder) {}

}  // namespace game
