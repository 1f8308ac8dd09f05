// Zero, Servitor and EnemyMadDog: the gang boss's energy beam drawn to the pole he charges from, the justice
// servitor's laser eyes, and Mad Dog's vomit attachment point (his logic hangs the weapon there).
#pragma once

#include "avatars/Gangster.h"
#include "enemies/StoryEnemyViews.h"

namespace engine {
class LineRenderer;
}

namespace game {

class TriggerStandard;

class Zero : public Gangster, public ZeroView {
public:
    static constexpr float kScrollPerSecond = 4.0f;

    engine::Ref<engine::LineRenderer> absorbEnergyLine;
    engine::Ref<TriggerStandard> absorbEnergyFX;
    engine::Ref<engine::SceneObject> target;
    bool isAbsorbingEnergy = false;
    engine::Vec2 absorbScroll;

    void Init(CharacterStateControl* controlRef) override;
    void SetAbsorbEnergyTrue(engine::SceneObject* beamTarget) override;
    void SetAbsorbEnergyFalse(bool cancelledByDamage) override;

private:
    engine::Routine BeamRoutine();
    engine::RoutineHandle beam;
};

class Servitor : public Enemy, public ServitorView {
public:
    static constexpr float kLaserEyesDelaySeconds = 0.5f;

    engine::Ref<TriggerStandard> laserEyes;

    engine::Routine ActivateLaserEyes() override;
};

class EnemyMadDog : public EnemyRootMotion, public MadDogView {
public:
    engine::Ref<engine::SceneObject> vomitAttachmentPoint;

    engine::SceneObject* VomitAttachmentPoint() const override { return vomitAttachmentPoint.get(); }
};

}  // namespace game
