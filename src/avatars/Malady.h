// Malady: the hacker's avatar (the boss and her decoys): the hacked console screen, her turn toward the
// screen before a power, and the chaos shield's effects.
#pragma once

#include "avatars/EnemyRootMotion.h"
#include "enemies/StoryEnemyViews.h"

namespace game {

class TriggerStandard;

class Malady : public EnemyRootMotion, public MaladyView {
public:
    static constexpr float kFacingDot = 0.8f;

    engine::Ref<TriggerStandard> specialScreenFX;
    engine::Ref<TriggerStandard> shieldFXActivate, shieldFXIdle, shieldFXDeactivate;

    void Spawn(Callback callback) override;
    void ActivateSpecialScreen() override;
    void DeactivateSpecialScreen() override;
    engine::Routine FaceScreenForSpecialPower() override;
    void ChaosShieldFXActivate() override;
    void ChaosShieldFXDeactivate() override;

    // Where the screen lies from her: along one diagonal of the board, or the opposite one while she stands
    // in the lower half of the view.
    engine::Vec3 ScreenDirection() const;
};

}  // namespace game
