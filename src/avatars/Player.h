// Player: the avatar of a player character: beamed in and out, turns in place before it runs, starts its
// run-stop a tile early on long straight runs, plays its weapon's attack at once, crouches beside
// barricades while ranged enemies are about, ducks when shots pass, runs where a story scene sends it and
// shows a sick fidget while it waits.
#pragma once

#include <cstdint>

#include "avatars/Character.h"

namespace game {

class LevelSession;

class Player : public Character {
public:
    static constexpr float kCoverBlendSeconds = 0.5f;
    static constexpr float kCoverOutSpeed = 2.0f;
    static constexpr float kFidgetMinSeconds = 3.0f;
    static constexpr float kFidgetMaxSeconds = 30.0f;

    bool animInCover = false;
    bool useRunComplete = false;  // the walk has 4 or more tiles, so the run-stop may start early
    bool hasSickClip = false;
    bool playedFidget = false;
    float fidgetTimer = 0.0f;
    engine::Vec3 rootMotionDirectionDelta;

    int ROTATION_SPEED_MAX() const override { return 15; }

    void Init(CharacterStateControl* controlRef) override;
    void LateUpdate() override;
    void OnDestroy() override;
    bool IsPlayerAvatar() const override { return true; }
    engine::Routine TurnBegins() override;
    engine::Routine TurnComplete() override;
    void AttackInit(CharacterView* attackThisCharacter) override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    engine::Routine SpawnRoutine(Callback callback) override;
    engine::Routine DeSpawnRoutine(Callback callback) override;
    engine::Routine DeSpawnRoutineRunOffScreen(engine::Vec3 offScreenPosition, Callback callback) override;
    void MoveToTile(std::vector<engine::Ref<FieldElement>> movementPath) override;
    engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) override;
    engine::Routine MovementEnd() override;

    // ---- Cover ----
    // A barricade stands on a tile bordering the character's own.
    bool IsNextToCover() const;
    // A hostile of the turn list carries a ranged weapon.
    bool RangedEnemiesActive() const;
    void AnimGoInCover();
    void AnimGoOutOfCover();
    engine::Routine AnimGoInCoverRoutine(float timeInSeconds);
    engine::Routine AnimGoOutOfCoverRoutine();
    void MovementEndCheckForCover() override;
    void CheckForCancelCover() override;
    void CharacterKilledEvaluateCover(CharacterStateControl* killed);
    bool InCover() const { return animInCover; }
    float CoverValue() const;

    // Unless in cover: into cover over `speed` seconds, held for `time` seconds, out again.
    void Duck(float time, float speed) override;
    engine::Routine DuckRoutine(float time, float speed);

    // A story scene's run to a point; `callback` (may be empty) once the figure stands there.
    void MoveToPositionForCutscene(engine::Vec3 position, Callback callback);
    engine::Routine MoveToPositionForCutsceneRoutine(engine::Vec3 position, Callback callback);

protected:
    bool PlaysTurnBeginsEveryTurn() const override { return true; }
    // Grows or shrinks the body over 0.25 s (full size halfway), as the beam shows it.
    engine::Routine BeamScale(engine::Vec3 from, engine::Vec3 to);
    void FireBeamFX();
    void UpdateFidget();
    // The run to a point shared by the run off the board and the story scene's run.
    void StartRunTo(engine::Vec3 position, float transition);
    void SetCover(float value);

private:
    void StopListeningForKills();
    bool fidgetTimerSet = false;
    uint32_t fidgetRandom = 1;
    engine::Ref<LevelSession> killedEventSource;
    engine::HandlerId killedHandler = 0;
};

}  // namespace game
