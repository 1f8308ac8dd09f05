// InitiateConfessor and GhostGunner: the beam's power-up, pose and line; the gunner's about-turn.
#include "avatars/InitiateConfessor.h"

#include "avatars/EyeBeam.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"

namespace game {

engine::Routine InitiateConfessor::ActivateBeamFX(engine::Vec3 lookDirection, float fxDelay) {
    engine::Ref<InitiateConfessor> self(this);
    AnimatorResetBools();
    lookDirection.y = 0.0f;
    // The confessor turns toward its line while it powers up, rather than snapping to it.
    SetRotationSpeedMax();
    if (lookDirection.sqrMagnitude() > 0.0f) SetLookDirection(lookDirection.normalized());
    engine::Audio::PlaySound("SixWeaponPowerUp");
    CrossFadeIfExists(AttackStateName().c_str(), 0.01f);
    co_await engine::WaitSeconds{fxDelay};
    if (!self) co_return;
    if (engine::Ref<EyeBeam> beam = eyeBeam) co_await beam->Fire(lookDirection);
}

engine::Routine GhostGunner::TurnInPlace(engine::Vec3 direction) {
    engine::Ref<GhostGunner> self(this);
    co_await TurnOnTheSpot(direction, kTurnInPlaceBelowDot, kTurnInPlaceBelowDot, 0.05f);
    if (!self) co_return;
    co_await WhileInTransition();
    if (!self) co_return;
    rootMotionState = RootMotionState::Guided;
    CrossFadeIfExists("Idle", 0.1f);
}

}  // namespace game

using game::GhostGunner;
using game::InitiateConfessor;

VQZ_COMPONENT(InitiateConfessor, game::EnemyRootMotion) {
    VQZ_FIELDS(r, eyeBeam);
}
VQZ_COMPONENT(GhostGunner, game::EnemyRootMotion) {}
