// Effect components that gameplay drives: the bridge pillar that rises when a logic gate falls, the two
// stages of an electric barrier, the collision plane that stops a power's particles, the reveal of shop and
// map icons, and the cut-off of particles beyond a distance.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "ui/screens/EaseHelper.h"

namespace engine {
class Graphic;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class TriggerStandard;

class JusticeInteriorBridgeTile : public engine::Component {
public:
    float loweredHeight = -1.0f;
    float interval = 1.0f;  // seconds the rise takes
    EaseHelper::EaseType easeType = EaseHelper::EaseType::linear;
    engine::Ref<engine::SceneObject> pillar;
    float delay = 1.0f;  // seconds before the rise
    engine::Ref<TriggerStandard> activateFX;

    void Awake() override;
    engine::Routine Raise();

private:
    engine::Vec3 defaultPosition, loweredPosition;
};

class ElectricBarrier : public engine::Component {
public:
    engine::Ref<TriggerStandard> firstStageFX;
    engine::Ref<engine::SceneObject> barrierObject;

    void FirstStageTurnedOff();
    void TurnedOff();
};

class ParticleCollisionPlane : public engine::Component {
public:
    engine::Vec3 forwardRotation;  // degrees about its own axes, after facing the particles' origin

    void SetIntoPosition(engine::Vec3 particleOrigin, engine::Vec3 endPosition);
    // Out of the way: far below the origin, turned as given.
    void SetIntoPosition(engine::Vec3 particleOriginWorldPosition, engine::Quat direction);
};

class ShopIconFX : public engine::Component {
public:
    void Awake() override;
    void SetRendersEnabled(bool isEnabled);
    void SetupForReveal() { SetRendersEnabled(false); }
    void RevealButton();

private:
    std::vector<engine::Ref<engine::Graphic>> graphics;
    engine::Ref<engine::ParticleSystem> m_particleSystem;
};

class StopParticlesAfterDistance : public engine::Component {
public:
    void Awake() override;
    void Activate(float distance);
    void Deactivate() { isActivated = false; }
    bool activated() const { return isActivated; }

private:
    engine::Routine CutOff(float distance);
    engine::Ref<engine::ParticleSystem> m_particleSystem;
    bool isActivated = false;
    std::vector<engine::Particle> particles;
};

}  // namespace game
