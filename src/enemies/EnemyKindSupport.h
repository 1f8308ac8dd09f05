// EnemyKindSupport: the small questions every enemy kind's evaluate pass asks: whether the pass must end the
// turn, whether the status effects allow a move, an attack or a power, where the avatar stands, and the
// turn list of the running level.
#pragma once

#include <vector>

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game::enemy_kinds {

inline bool MayMove(const CharacterStateControl* c) {
    return !c->persistentStateControl || c->persistentStateControl->CanMove();
}
inline bool MayAttack(const CharacterStateControl* c) {
    return !c->persistentStateControl || c->persistentStateControl->CanAttack();
}
inline bool MayUsePower(const CharacterStateControl* c) {
    return !c->persistentStateControl || c->persistentStateControl->CanUsePower();
}

// The avatar's position, or the tile's when the character has no avatar (rules tests).
engine::Vec3 ModelPosition(const CharacterStateControl* c);
engine::Vec3 TilePosition(const FieldElement* tile);

// The characters of the turn list, in order; empty without a level.
std::vector<CharacterStateControl*> TurnList();

// Where a lobbed shot of `shooter` lands: the tile of the nearest hostile, or, when the shooter stands in the
// square around that tile, the tile of the square farthest from the shooter, so the blast spares it. None
// (logged) when no hostile stands on the board.
FieldElement* LobTargetTile(CharacterStateControl* shooter);

// round(fraction × value), halves to even.
int RoundShare(double fraction, int value);

}  // namespace game::enemy_kinds

namespace game::enemy_kinds {

// The facing of the character's avatar reduced to one of the eight board directions (each part -1, 0 or
// +1); none (0, 0) without an avatar.
void FacingGridDirection(const CharacterStateControl* c, int& colDirection, int& rowDirection);
// A direction in the ground plane snapped to the nearest of the eight board directions (x gives the column
// step, z the row step); (0, 0) for none.
void GridDirectionOf(engine::Vec3 direction, int& colDirection, int& rowDirection);

// Whether a shot straight along the avatar's facing is worth taking: the line holds a hostile, a barrier or a
// beater anywhere (an ally or a logic gate in front does not hide it), or no character at all.
bool TargetOrNothingAhead(CharacterStateControl* shooter);

// Seconds a turn waits for an avatar's callback before it goes on without it.
inline constexpr float kAvatarCallbackWaitSeconds = 3.0f;

}  // namespace game::enemy_kinds
