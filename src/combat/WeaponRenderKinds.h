// WeaponRenderKinds: the visuals of the game's weapons: swords, gloves, batons and scythes that play an
// impact on the target, the lasers and Seven's focus with its head gear, and the zozezi's beam.
#pragma once

#include <cstdint>

#include "combat/WeaponRender.h"

namespace engine {
class Animator;
class LineRenderer;
}  // namespace engine

namespace game {

// Activates a trigger when it is set (turning it on) or deactivates it (off).
void SwitchTrigger(TriggerStandard* trigger, bool on);

class WeaponRenderBasicSword : public WeaponRender {
public:
    engine::Ref<TriggerStandard> specialFX, attackFX, weaponImpactFX, fireBladeFX, criticalStrikeFX, poisonfx;
    void Awake() override;
    void WeaponActivate(CharacterStateControl* targetCharacter) override;
    void ShowPowerDisplay(bool on) override { SwitchTrigger(specialFX.get(), on); }
    void FireBladeFX(bool on) { SwitchTrigger(fireBladeFX.get(), on); }
    void CriticalStrikeFX(bool on) { SwitchTrigger(criticalStrikeFX.get(), on); }
    void PoisonFX(bool on) { SwitchTrigger(poisonfx.get(), on); }
};

class WeaponRenderJackalBomber : public WeaponRenderBasicSword {
public:
    engine::Ref<TriggerStandard> visibilityFX, activeFX;
    void WeaponActivate(CharacterStateControl* targetCharacter) override;
    void Activate() { StartRoutine(ActivateActiveFX(0.5f), "ActivateActiveFX"); }

private:
    engine::Routine ActivateActiveFX(float seconds);
};

class WeaponRenderDoc : public WeaponRender {
public:
    engine::Ref<TriggerStandard> attackFX, weaponImpactFX, criticalStrikeFX;
    void Awake() override;
    void WeaponActivate(CharacterStateControl* targetCharacter) override;
    void CriticalStrikeFX(bool on) { SwitchTrigger(criticalStrikeFX.get(), on); }
};

// A second strike cuts the first one's pending impact short: one impact per strike started.
class WeaponRenderFists : public WeaponRender {
public:
    engine::Ref<TriggerStandard> meleeHitFX;
    void Awake() override;
    void WeaponActivate(CharacterStateControl* targetCharacter) override;
};

// A baton whose length shows on the scale of one anchor: short between turns, long while it strikes.
class WeaponRenderNightStick : public WeaponRender {
public:
    static constexpr engine::Vec3 retractedScale{1.0f, 0.05f, 1.0f};
    static constexpr engine::Vec3 expandedScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::SceneObject> scaleRender;
    engine::Ref<TriggerStandard> specialFX, attackFX, weaponImpactFX;
    bool isExpanded = false;

    void Awake() override;
    void WeaponActivate(CharacterStateControl* targetCharacter) override;
    void ShowPowerDisplay(bool on) override { SwitchTrigger(specialFX.get(), on); }
    void Expand(float delay);
    void RetractSyncWithAnim();
    void RetractInstant();

private:
    void SetLength(engine::Vec3 scale);
    engine::Routine ExpandAfter(float delay);
    engine::Routine RetractRoutine();
};

class WeaponRenderZealotScythe : public WeaponRender {
public:
    engine::Ref<TriggerStandard> attackFX, weaponImpactFX;
    void Init(Weapon* a_weapon) override;
    void WeaponActivate(CharacterStateControl* targetCharacter) override;
    void ShowImpactFXOnCharacter(CharacterStateControl* targetCharacter);
};

class WeaponRenderLaser : public WeaponRender {
public:
    engine::Ref<TriggerStandard> triggerWeaponShoot, triggerPowerDisplay;
    void WeaponActivate(CharacterStateControl* targetCharacter) override;
    void ShowPowerDisplay(bool on) override { SwitchTrigger(triggerPowerDisplay.get(), on); }
};

// Seven's focus: the hand piece, the head gear above it and an orb at the avatar.
class WeaponRenderSeven : public WeaponRenderLaser {
public:
    engine::Ref<engine::SceneObject> headGear;
    engine::Ref<TriggerStandard> orbTrigger;
    void Init(Weapon* a_weapon) override;
    void WeaponActivate(CharacterStateControl* targetCharacter) override;
    void CleanupPreDestruction() override;
};

class WeaponRenderGhostSniper : public WeaponRenderLaser {};
class WeaponRenderInitiateConfessor : public WeaponRenderLaser {};

class WeaponRenderGhostHammer : public WeaponRender {
public:
    engine::Ref<engine::Animator> animator;
    void Awake() override;
};

class WeaponRenderRepairBot : public WeaponRender {};
class WeaponRenderGobbler : public WeaponRender {};
class WeaponRenderInvisible : public WeaponRender {};
class WeaponRenderZombieRanged : public WeaponRender {};

// The zozezi's beam: drawn along the wielder's facing for a second, to the last target it strikes or to the
// first thing in the way.
class WeaponRenderZozeziRanged : public WeaponRender {
public:
    static constexpr float beamLength = 15.0f;
    static constexpr float beamSeconds = 1.0f;
    engine::Ref<TriggerStandard> activateFX, hitObjectFX;
    engine::Ref<engine::LineRenderer> laserRenderer;
    uint32_t layerMask = 0;
    // The end of the beam last drawn.
    engine::Vec3 beamEnd;

    void Awake() override;
    void WeaponActivate(CharacterStateControl* targetCharacter) override;

private:
    engine::Routine LaserRoutine();
};

}  // namespace game
