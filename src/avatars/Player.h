// Player: the avatar of a player character: beamed in and out, turns in place before it runs, starts its
// run-stop a tile early on long straight runs, plays its weapon's attack at once.
#pragma once

#include "avatars/Character.h"

namespace game {

class Player : public Character {
public:
    bool useRunComplete = false;  // the walk has 4 or more tiles, so the run-stop may start early
    engine::Vec3 rootMotionDirectionDelta;

    int ROTATION_SPEED_MAX() const override { return 15; }

    void Init(CharacterStateControl* controlRef) override;
    bool IsPlayerAvatar() const override { return true; }
    void AttackInit(CharacterView* attackThisCharacter) override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    engine::Routine SpawnRoutine(Callback callback) override;
    engine::Routine DeSpawnRoutine(Callback callback) override;
    engine::Routine DeSpawnRoutineRunOffScreen(engine::Vec3 offScreenPosition, Callback callback) override;
    void MoveToTile(std::vector<engine::Ref<FieldElement>> movementPath) override;
    engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) override;
    engine::Routine MovementEnd() override;
    // Unless already in cover: into cover over `blendSeconds`, held for `seconds`, out again.
    void Duck(float seconds, float blendSeconds) override;
    bool InCover() const { return inCover; }

protected:
    engine::Routine DuckRoutine(float seconds, float blendSeconds);
    bool inCover = false;
    bool PlaysTurnBeginsEveryTurn() const override { return true; }
    // Grows or shrinks the body over 0.25 s (full size halfway), as the beam shows it.
    engine::Routine BeamScale(engine::Vec3 from, engine::Vec3 to);
    void FireBeamFX();
};

}  // namespace game
