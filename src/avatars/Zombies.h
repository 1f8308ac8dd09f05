// ZombieRoot, ZombieMelee, ZombieBomb and ZombieSlicer: the zombies' avatars. A zombie killed by a plain hit
// dissolves instead of dying the ordinary way; the melee zombie and the bomber carry an effect while on the
// board; the bomber shows its warning poses and takes its warning up again or drops it as a stun comes and
// goes; the slicer turns from docile to enraged (claws out, a red screen, its caption) and ramps its stun
// pose.
#pragma once

#include <vector>

#include "avatars/EnemyRootMotion.h"
#include "enemies/EnemyZombieSlicerStateControl.h"
#include "enemies/ZombieBombStateControl.h"

namespace game {

class ZombieDeathFX;

class ZombieRoot : public EnemyRootMotion {
public:
    bool disableSpecialDeathFX = false;
    engine::Ref<ZombieDeathFX> deathFXControl;

    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
    // The last death took the dissolve rather than the ordinary way.
    bool dissolved() const { return dissolvedDeath; }

private:
    bool dissolvedDeath = false;
};

class ZombieMelee : public ZombieRoot {
public:
    engine::Ref<TriggerStandard> ambientFX;

    void Spawn(Callback callback) override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
};

class ZombieBomb : public ZombieRoot, public ZombieBombView {
public:
    engine::Ref<TriggerStandard> ambientFX;

    void Spawn(Callback callback) override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    void Stunned(bool isStunned) override;

    bool BaseLayerStateIs(const char* state) const override { return BaseLayerInState(state); }
    bool BaseLayerInTransition() const override;
    void TurnToLookAt(engine::Vec3 position) override;

    // The reaction the last hit played.
    const std::string& lastDamageState() const { return damageState; }

private:
    ZombieBombStateControl* BombLogic() const;
    std::string damageState;
};

class ZombieSlicer : public ZombieRoot, public ZombieSlicerView {
public:
    static constexpr float kStunRampPerSecond = 1.0f / 0.3f;
    static constexpr const char* kRageTint = "5a2727";

    std::vector<engine::Ref<engine::SceneObject>> claws;
    engine::Ref<TriggerStandard> rageTrigger;

    bool isRage() const { return rage; }
    bool isStunned() const { return stunned; }
    float stunBlend() const { return stunValue; }
    // How many stun ramps have been started.
    int stunRampsStarted() const { return rampsStarted; }

    void Docile() override;
    engine::Routine Rage() override;
    void SetAnimationSpeed(float speed) override;
    void AttackInit(CharacterView* attackThisCharacter) override;
    void Stunned(bool isStunned) override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;

    // The colour a six-digit hexadecimal "rrggbb" names, fully opaque; black for anything else.
    static engine::Color ColorFromHex(std::string_view hex);

private:
    engine::Routine StunnedOn();
    engine::Routine StunnedOff();
    void SetStunBlend(float value);
    void ShowClaws(bool on);
    bool rage = false;
    bool stunned = false;
    float stunValue = 0.0f;
    int rampsStarted = 0;
};

}  // namespace game
