// PlayerSeven: Seven's avatar: a head of flames that flares up as her blows land, goes out when she is
// hurt and calms back to blue by itself, and a leech beam drawn from a character to her chest.
#pragma once

#include <memory>

#include "avatars/Player.h"
#include "board/Gradient.h"
#include "engine/content/Enum.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

namespace player_seven_detail {
VQZ_ENUM(HeadState, Blue = 0, Orange = 1, Clear = 2)
}

class PlayerSeven : public Player {
public:
    using HeadState = player_seven_detail::HeadState;

    // ---- Template ----
    engine::Ref<engine::Renderer> hairMesh;  // materials 0 and 1 carry the flame look
    engine::Ref<engine::ParticleSystem> headParticles0, headParticles1, headFlameBurst;
    engine::Color headParticle0MatColorBlue{0.3f, 0.55f, 1.0f, 1.0f};
    engine::Color headParticle0MatColorFire{1.0f, 0.55f, 0.12f, 1.0f};
    engine::Color headParticle0MatColorClear{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color headParticle1MatColorBlue{0.6f, 0.8f, 1.0f, 1.0f};
    engine::Color headParticle1MatColorFire{1.0f, 0.9f, 0.5f, 1.0f};
    engine::Color headParticle1MatColorClear{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Ref<TriggerStandard> leechLineStart, leechLineEnd;
    // The beam; made under the avatar on first use when the template has none.
    engine::Ref<engine::LineRenderer> leechLineRenderer;
    Gradient leechLineRendererGradient;
    // Where the focus's head gear hangs.
    engine::Ref<engine::SceneObject> weaponAttachmentPointHead;

    // ---- Set-up and run time ----
    std::shared_ptr<engine::Material> headMaterial0, headMaterial1;
    std::shared_ptr<engine::Material> headParticles0Mat, headParticles1Mat;
    HeadState headState = HeadState::Blue;

    engine::SceneObject* WeaponAttachmentPointHead() const override {
        return weaponAttachmentPointHead.get();
    }
    bool IsSevenAvatar() const override { return true; }

    void Init(CharacterStateControl* controlRef) override;
    void AttackInit(CharacterView* attackThisCharacter) override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    void Spawn(Callback callback) override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
    engine::Routine Victory(bool brutal, CharacterView* characterKilled) override;

    void SetHeadState(HeadState state, float delay);
    engine::Routine SwitchStateMaterials(float delay, float targetAlpha, float targetFire,
                                         float speedInSeconds, engine::Color targetP0, engine::Color targetP1,
                                         bool resetOnComplete, float resetDelay);

    bool HasLeechFX() const override { return true; }
    engine::Routine ShowLeechFX(CharacterView* targetCharacter, float timeToShowFX) override;
};

}  // namespace game
