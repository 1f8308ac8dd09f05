// ExplodeLaserController: the laser death shown on a killed character's avatar: the body freezes in its
// shot pose facing the killer, the shot, burn and (for living bodies) skeleton effects play, the world
// darkens around everyone but the dying, and the body's materials distort until it is gone.
#pragma once

#include <memory>
#include <vector>

#include "board/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

class Character;
class CharacterStateControl;
class TriggerStandard;

class ExplodeLaserController : public engine::Component {
public:
    engine::Color materialTint0 = engine::Color::white();
    engine::Color materialTint1{1.0f, 1.0f, 1.0f, 0.0f};
    float waveStrengthMin = 0.0f;
    float waveStrengthMax = 1.0f;
    // Seconds before the body starts to burn away, and how long that takes.
    float delayBeforeDistort = 0.2f;
    float distortTime = 0.5f;
    float flashFXTime = 2.0f;
    Gradient flashFXGradient;
    // Replaces every material of the body; it has "_TintColor" and "_WaveStrength".
    std::shared_ptr<engine::Material> explodeMaterial;
    // The material of drop shadows under avatars: such a copy disappears at once instead of distorting.
    std::shared_ptr<engine::Material> dropShadow;
    engine::Ref<TriggerStandard> shotFX, burnFX, skeletonFX;

    virtual void Activate(engine::Vec3 positionOfKiller, CharacterStateControl* target);
    // The avatars' objects of every character in the turn list but the given one, in turn-list order.
    std::vector<engine::SceneObject*> CreateListOfAllCharactersExceptTarget(
        CharacterStateControl* characterStateController) const;

    CharacterStateControl* lastTarget() const { return target.get(); }
    const std::vector<engine::Ref<engine::Renderer>>& distortedRenderers() const { return distorted; }

private:
    engine::Routine DistortRoutine(engine::Ref<Character> avatar);
    engine::Routine ActivateLater(engine::Ref<TriggerStandard> trigger, float seconds);
    engine::Ref<CharacterStateControl> target;
    std::vector<engine::Ref<engine::Renderer>> distorted;
};

}  // namespace game
