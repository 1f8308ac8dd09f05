// BossPattern: what the named adversaries share: their powers loaded from templates or found among their
// children, the caption before a power, the due test of a turn counter, the squares and lines they search
// for targets, their story exit at the health floor, and the despawn that takes them off the board with no
// death.
#pragma once

#include <string>
#include <vector>

#include "board/GameFieldArrow.h"
#include "characters/EnemyStateControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "powers/SpecialPower.h"

namespace game {

class FieldElement;
class LevelActivity;
class PlayerStateControl;
class TriggerStandard;

// A boss the level's scripting takes off the board: it says when it wants to go and leaves when told.
class DespawningBoss {
public:
    virtual ~DespawningBoss() = default;
    // The boss stands at its floor (or asked to leave) and waits for its Despawn.
    virtual bool WaitsForDespawn() const = 0;
    virtual engine::Routine Despawn() = 0;
};

namespace boss_pattern {

// Instantiates the power template under the boss (local position zero, no rotation, its own scale) and
// returns its power of the class, initialised with the boss as owner; logged and none when the path is
// empty or holds no such power.
SpecialPower* LoadPowerTemplate(CharacterStateControl* boss, const std::string& path, const char* powerClass,
                                bool (*isClass)(SpecialPower*));
template <typename Power>
Power* LoadPower(CharacterStateControl* boss, const std::string& path, const char* powerClass) {
    return static_cast<Power*>(LoadPowerTemplate(
        boss, path, powerClass, [](SpecialPower* p) { return dynamic_cast<Power*>(p) != nullptr; }));
}
// The first power of the class among the boss's children, initialised with the boss as owner; none without.
template <typename Power>
Power* TakeChildPower(CharacterStateControl* boss) {
    Power* power = boss->gameObject()->template GetComponentInChildren<Power>(true);
    if (power) static_cast<SpecialPower*>(power)->Init(boss);
    return power;
}

// The caption over the boss (the HUD's power-info swipe): a fixed text, or a term shown upper-cased or as
// it stands.
void Caption(CharacterStateControl* boss, const std::string& text);
void CaptionTermUpper(CharacterStateControl* boss, const char* term);
void CaptionTerm(CharacterStateControl* boss, const char* term);

inline bool DueAtOrBelowZero(int counter) {
    return counter <= 0;
}
inline bool DueBelowZero(int counter) {
    return counter < 0;
}

// The square test of the bosses: every tile counts on a board smaller than the range both ways, else rows
// and columns each differ by at most the range.
bool FieldElementInRange(const FieldElement* test, const FieldElement* from, int range);
// The first player character on the 3 x 3 square around the tile, rows ascending, columns ascending.
PlayerStateControl* FirstAdjacentPlayer(const FieldElement* centre);
// The first player of the turn list on the boss's row (Right when at or beyond the boss's column, else Left)
// or column (Down when its row is below the boss's, else Up); Undefined when none is in line.
game_field_arrow_detail::ArrowDirection FirstPlayerInLine(const CharacterStateControl* boss);

// The evaluate pass's closing step shared by the bosses: the closest hostile in range is attacked when the
// boss may attack; else it walks again (when it may move) or ends its turn. `walkOnlyWithFlag` keeps the
// walk to bosses that use up their actions with movement.
engine::Routine AttackOrWalk(engine::Ref<EnemyStateControl> boss, bool walkOnlyWithFlag);

// Queues the boss's exit activity once; a boss without one logs it and carries on at its floor.
void RegisterExitOnce(CharacterStateControl* boss, LevelActivity* activity, bool& activitiesTriggered);

// The despawn's shared tail: the avatar hidden, the kill reported (unless the floor exit did), damage look
// and health bar off, status effects told, collectibles refilled after 0.5 s.
void DespawnTail(CharacterStateControl* boss, bool reportKill);
// Places the trigger at the boss's avatar and fires it; nothing without one.
void FireAtModel(CharacterStateControl* boss, TriggerStandard* trigger);

}  // namespace boss_pattern
}  // namespace game
