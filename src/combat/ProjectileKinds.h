// The projectile kinds beyond the plain dart: the stunning taser, the beams (laser, EMP), and the splash and
// thrown kinds (grenade, molotov, mortar shell). Each supplies its flight and its arrival to the base.
#pragma once

#include <vector>

#include "combat/Projectile.h"
#include "engine/content/Enum.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
}

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class TriggerStandard;

// The beam line of a laser: its head runs from the start to the end at `speed` and its tail follows
// `length` behind; the line hides and reports complete once the tail arrives.
class LaserBeamLine : public engine::Component {
public:
    float speed = 60.0f;
    float length = 3.0f;
    engine::Ref<engine::LineRenderer> line;

    // A new run stops the one before.
    void Activate(engine::Vec3 start, engine::Vec3 end, float delay);
    bool IsComplete() const { return !run.IsRunning(); }

private:
    engine::Routine Run(engine::Vec3 start, engine::Vec3 end, float delay);
    engine::RoutineHandle run;
};

// A dart that lands a 3-turn stun 0.2 s after its arrival and draws an arc from the shooter to the target.
class ProjectileTaser : public Projectile {
public:
    float speed = 20.0f;
    engine::Ref<TriggerStandard> activateFX;
    engine::Ref<TriggerStandard> impactFX;
    engine::Ref<TriggerStandard> taserSourceFX;
    engine::Ref<TriggerStandard> taserTargetFX;
    engine::Vec3 lookDirectionOffset;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float timeFXIsActive = 1.0f;
    std::string sfx;

    void Awake() override;
    // Where the arc leaves the shooter: its weapon's attachment anchor, else its avatar.
    static engine::Vec3 GetWeaponAttachmentPoint(CharacterStateControl* source);

protected:
    engine::Routine MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage,
                                 std::string damageUIPrefix) override;
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
    engine::Routine DoTaserVFX(engine::Ref<CharacterStateControl> source,
                               engine::Ref<CharacterStateControl> target);
};

// The plain beam: runs its line to the target and lands one hit with the queued effects.
class ProjectileBeam : public ProjectileLaser {
public:
    engine::Ref<LaserBeamLine> laserRender;
    engine::Ref<TriggerStandard> impactFX;

protected:
    engine::Routine MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage,
                                 std::string damageUIPrefix) override;
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// The EMP shot: stuns the machines of the 3 x 3 around the target, the neighbours at half damage.
class ProjectileEmpRound : public ProjectileBeam {
protected:
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// The sonic round: the target and every character around it are weakened and shaken; each neighbour takes
// the damage the power that fired it gives its race.
class ProjectileSonicRound : public ProjectileBeam {
public:
    // The power that fired the round (a RaceDamageQuery), set before each launch; none: the launch damage.
    engine::Ref<engine::Component> sonicBarrageRef;

protected:
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// The base of the thrown kinds: the throw lasts `secondsPerUnit` per unit of distance (a throw of no distance
// lands at once).
class ProjectileThrown : public Projectile {
public:
    engine::Ref<TriggerStandard> activateFX;
    engine::Ref<TriggerStandard> impactFX;
    // Progress gained per second for a throw over `distance`.
    static float ThrowRate(float distance, float secondsPerUnit);

protected:
    // Hits every character of the 3 x 3 around the target but the main target, from where each stands.
    void Splash(FieldElement* target, int amount, const std::vector<PersistentEffectSetupData>& hitEffects);
    // The same with an amount per victim: round(scale × the linked power's damage for the victim's race)
    // when `powerRef` is a RaceDamageQuery and a main target was hit, else round(scale × the launch damage).
    void SplashByRace(FieldElement* target, float scale, int launchDamage, engine::Component* powerRef);
    void ImpactAtGround(FieldElement* target);
};

// How a grenade's splash amount is found: fixed, or scaled from the launch damage.
VQZ_ENUM(SplashDamageType, Fixed = 0, Scaled = 1)

// A bouncing grenade: its height follows `projectileBounce` over the distance travelled.
class ProjectileGrenade : public ProjectileThrown {
public:
    SplashDamageType splashDamageType = SplashDamageType::Fixed;
    int splashDamage = 0;
    float splashDamageScale = 0.5f;
    // (distance travelled, height factor) keys, linear between them; none keeps the straight line.
    std::vector<engine::Vec2> projectileBounce;

    int SplashAmount(int damage) const;
    float BounceHeight(float distance) const;

protected:
    engine::Routine MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage,
                                 std::string damageUIPrefix) override;
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// The arc throws: a parabola of apex `arcHeight`, spinning about the projectile's own x axis.
class ProjectileArc : public ProjectileThrown {
public:
    static engine::Routine ArcFlight(engine::Ref<Projectile> projectile, engine::Vec3 start, engine::Vec3 end,
                                     float secondsPerUnit, float arcHeight);
};

// A fire bomb: splashes the 3 x 3 and sets the filled circle of `fireSplashRadius` alight.
class ProjectileMolotov : public ProjectileArc {
public:
    engine::Vec3 lookDirectionOffset;
    int fireTilesDuration = 1;
    int fireSplashRadius = 1;
    float fireSplashDamageScale = 0.5f;
    // The fire-bomb power (a RaceDamageQuery) whose splash follows each victim's race; may be none.
    engine::Ref<engine::Component> specialFireBombRef;

protected:
    engine::Routine MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage,
                                 std::string damageUIPrefix) override;
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// A mortar shell: a high arc of 0.18 s per unit; the 3 x 3 takes `splashDamage`.
class ProjectileMortar : public ProjectileArc {
public:
    int splashDamage = 0;
    // While the shell flies or its impact still plays.
    bool IsShooting() const;

protected:
    engine::Routine MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage,
                                 std::string damageUIPrefix) override;
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// A riot grenade: the grenade's bounce; the target and its neighbours are blinded, the neighbours take
// `splashDamage` whatever the splash type says.
class ProjectileRiotGrenade : public ProjectileGrenade {
public:
    int blindDurationHit = 2;
    int blindDurationSplash = 1;
    ProjectileRiotGrenade() { splashDamageScale = 0.5f; }

protected:
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// A fire ball: flies straight; the target and its neighbours burn, the neighbours take `splashDamage`.
class ProjectileFireBall : public ProjectileThrown {
public:
    int splashDamage = 15;
    float speed = 20.0f;
    engine::Vec3 lookDirectionOffset;
    void SetSplashDamage(int newSplashDamage) { splashDamage = newSplashDamage; }

protected:
    engine::Routine MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage,
                                 std::string damageUIPrefix) override;
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// An exploding dart: flies straight; the neighbours take a share of the launch damage.
class ProjectileExplosiveDart : public ProjectileThrown {
public:
    float speed = 15.0f;
    engine::Vec3 lookDirectionOffset;
    float splashDamageScale = 0.5f;
    // The exploding-dart power (a RaceDamageQuery) whose splash follows each victim's race; may be none.
    engine::Ref<engine::Component> specialExplosiveDartRef;

protected:
    engine::Routine MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage,
                                 std::string damageUIPrefix) override;
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// Poisonous vomit: a low arc from the thrower's weapon anchor, no splash; leaves a pool where it lands.
class ProjectileVomit : public ProjectileArc {
public:
    engine::Ref<TriggerStandard> poolFX;
    bool poisonTarget = true;

protected:
    engine::Routine MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage,
                                 std::string damageUIPrefix) override;
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// A missile whose curved path an animation draws: the visible missile is blended from an animated guide point
// onto the target as the path plays, the playback speeding up from 1 to 8 times.
class ProjectileHeatSeeker : public Projectile {
public:
    // How long the path may take to begin, and to run, before the flight is given up with a warning: an
    // animator without the path state would otherwise hold the shot, and everyone waiting for it, for ever.
    static constexpr float pathStartLimit = 2.0f;
    static constexpr float pathRunLimit = 10.0f;
    engine::Ref<TriggerStandard> impactFX;
    engine::Ref<TriggerStandard> bulletRenderGroup;
    engine::Ref<engine::Animator> bulletAnimation;
    engine::Ref<engine::SceneObject> bulletAnimationTarget;

protected:
    engine::Routine MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage,
                                 std::string damageUIPrefix) override;
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

}  // namespace game
