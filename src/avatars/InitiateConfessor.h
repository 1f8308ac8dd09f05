// InitiateConfessor and GhostGunner: the confessor's avatar, whose eye beam runs along a row or column, and
// the ghost gunner's, which turns on the spot to watch the other way.
#pragma once

#include "avatars/EnemyRootMotion.h"
#include "enemies/StoryEnemyViews.h"

namespace game {

class EyeBeam;

class InitiateConfessor : public EnemyRootMotion, public InitiateConfessorView {
public:
    engine::Ref<EyeBeam> eyeBeam;

    engine::Routine ActivateBeamFX(engine::Vec3 lookDirection, float fxDelay) override;
};

class GhostGunner : public EnemyRootMotion, public GhostGunnerView {
public:
    engine::Routine TurnInPlace(engine::Vec3 direction) override;
};

}  // namespace game
