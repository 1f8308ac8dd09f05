// GhostFlamer, GhostHammer and GhostLieutenant: the flamer attacks the way it faces and turns to the longest
// free line; the hammer turns in place, sets its mortar up on the ground and turns with it toward a target;
// the lieutenant strikes in melee or with its laser eye and walks with a half-weight run overlay.
#pragma once

#include <functional>

#include "avatars/EnemyRootMotion.h"
#include "enemies/EnemyKindViews.h"

namespace game {

class MortarStatic;

class GhostFlamer : public EnemyRootMotion, public GhostFlamerView {
public:
    void AttackInit(CharacterView* attackThisCharacter) override;
    void RotateTowardsEmptyGrid(std::function<void()> finished) override;
    engine::Routine RotateTowardsEmptyGridRoutine(std::function<void()> finished);
};

class GhostHammer : public EnemyRootMotion, public GhostHammerView {
public:
    static constexpr float kMortarNoTurnDegrees = 10.0f;

    engine::Ref<MortarStatic> mortarStatic;
    engine::Ref<engine::SceneObject> headEyePiece, headVisor;
    engine::Ref<engine::SceneObject> mortarTransform;

    int ROTATION_SPEED_MIN() const override { return 5; }
    int ROTATION_SPEED_MAX() const override { return 7; }
    void Init(CharacterStateControl* controlRef) override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
    void SpecialCaseUpdatePosition() override;
    MortarStatic* HammerMortar() override { return mortarStatic.get(); }
    engine::Routine TurnInPlace(engine::Vec3 direction) override;
    engine::Routine TurnInPlaceMortar(engine::Vec3 position) override;
    engine::Routine SetupMortar() override;
    void SetRotatesWhenMoving(bool on) override { rotatesWhenMoving = on; }
    void SetupVisor();
    void SetupEyePiece();
    // Aimed turns made with the mortar set up.
    int mortarTurns() const { return mortarTurnCount; }

private:
    int mortarTurnCount = 0;
};

class GhostLieutenant : public EnemyRootMotion, public GhostLieutenantView {
public:
    engine::Ref<engine::SceneObject> headEyePiece, headVisor;

    int ROTATION_SPEED_MIN() const override { return 5; }
    int ROTATION_SPEED_MAX() const override { return 7; }
    float walkAddBlendStrength() const override { return 0.5f; }
    void Init(CharacterStateControl* controlRef) override;
    void AttackInit(CharacterView* attackThisCharacter) override;
    void SetupEyePiece() override;
    void SetupVisor();
};

}  // namespace game
