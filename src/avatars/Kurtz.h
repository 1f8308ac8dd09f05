// Kurtz and KurtzOrderly: the doctor's avatar with his syringe gun, his turn toward the nearest hostile when
// he has nothing to do, and a death in two stages that drops a health heart and waits out any conversation
// before the body goes; and his orderlies, whose night stick extends at every turn start after the first.
#pragma once

#include "avatars/EnemyRootMotion.h"
#include "enemies/StoryEnemyViews.h"

namespace game {

class TriggerStandard;
class WeaponRenderNightStick;

class Kurtz : public EnemyRootMotion, public KurtzView {
public:
    static constexpr float kInjectionSeconds = 0.93333334f;
    static constexpr float kSyringeSeconds = 0.6333334f;
    static constexpr float kShotSeconds = 1.3666667f;
    static constexpr float kFacingDot = 0.8f;
    static constexpr float kTurnBeginsHoldSeconds = 1.5f;
    static constexpr float kVomitDelaySeconds = 1.25f;
    static constexpr float kAutoDeathCompleteSeconds = 1.0f;
    static constexpr float kRemovalWaitSeconds = 4.0f;
    static constexpr float kAfterConversationSeconds = 1.0f;
    // A conversation flag that never clears would keep the body on the board for good; past this many real
    // seconds the removal goes on with a warning.
    static constexpr float kMaxConversationWaitSeconds = 120.0f;

    engine::Ref<TriggerStandard> syringeGroup;
    engine::Ref<TriggerStandard> lethalFX, mutateFX, healFX;
    engine::Ref<TriggerStandard> vomitFX, deathFX;
    bool autoDeathComplete = false;

    void ShowSpecialAnimation(engine::SceneObject* target, KurtzSpecialFX which) override;
    engine::Routine ShowNoAction() override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
    void DeathComplete() override;
    engine::Routine KilledRemoveFromBoard() override;

    bool isDying() const { return dying; }
    bool deathCompleted() const { return completed; }

private:
    engine::Routine SpecialAnimationRoutine(KurtzSpecialFX which);
    engine::Routine AutoDeathCompleteRoutine();
    engine::Vec3 NoActionTarget() const;
    bool dying = false;
    bool completed = false;
};

class KurtzOrderly : public EnemyRootMotion {
public:
    static constexpr float kStickExtendSeconds = 0.508f;
    static constexpr float kBatonTurnSeconds = 1.1f;

    int ROTATION_SPEED_MIN() const override { return 5; }
    int ROTATION_SPEED_MAX() const override { return 7; }
    engine::Routine TurnBegins() override;
    engine::Routine TurnComplete() override;

private:
    WeaponRenderNightStick* NightStick() const;
};

}  // namespace game
