// EngineAvatar and Generator: the machine enemy that materialises out of the board under a screen tint, with
// an arrival banner and renderers switched on rather than grown, and scans as it moves; and the board
// generator that shows only how damaged it is, through a light and a heavy damage effect.
#pragma once

#include <vector>

#include "avatars/Enemy.h"
#include "enemies/StoryEnemyViews.h"
#include "engine/core/Math.h"

namespace engine {
class Renderer;
}

namespace game {

class TriggerStandard;

class EngineAvatar : public Enemy, public EngineAvatarView {
public:
    static constexpr float kTintSeconds = 1.0f;
    static constexpr float kBannerSeconds = 1.5f;
    static constexpr float kSpawnSeconds = 1.0f;
    static constexpr float kScanSeconds = 1.5f;
    static constexpr float kDespawnHiddenSeconds = 1.5f;

    engine::Ref<TriggerStandard> weaponTriggerSmall, weaponTriggerMed, weaponTriggerLarge;
    engine::Ref<engine::SceneObject> renderRoot;
    std::vector<engine::Ref<engine::Renderer>> renders;
    engine::Color spawnFadeColor{0.55f, 0.75f, 1.0f, 1.0f};
    engine::Ref<TriggerStandard> spawnFX, scanFX;
    bool quickSpawn = false;

    void Init(CharacterStateControl* controlRef) override;
    void AttackInit(CharacterView* attackThisCharacter) override {}
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    engine::Routine SpawnRoutine(Callback callback) override;
    engine::Routine DeSpawnRoutine(Callback callback) override;
    engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) override;
    engine::Routine MovementEnd() override { co_return; }

    // Only the last of a batch shows the banner and the long waits; nothing clears it.
    void SetQuickSpawn() override { quickSpawn = true; }
    void SetRenderState(bool on);
    bool renderState() const { return shown; }
    void FireWeaponFX(int weaponLevel) override;
    void StopWeaponFX() override;
    TriggerStandard* WeaponTriggerForLevel(int weaponLevel) const;

private:
    void TintScreen();
    bool shown = true;
};

class Generator : public Enemy {
public:
    engine::Ref<TriggerStandard> damageFXLight, damageFXHeavy;
    float lightDamageScalar = 0.6f;
    float heavyDamageScalar = 0.3f;

    // Switches the damage effects by the health left; no animation, no sound, no turn, no wait.
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
};

}  // namespace game
