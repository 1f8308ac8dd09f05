// ProjectileObject: the straight flight and the plain hit.
#include "combat/ProjectileObject.h"

#include <algorithm>
#include "board/FieldElement.h"

#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerStandard.h"
#include "board/triggers/TriggerTileDrainFX.h"
#include "characters/CharacterStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"
#include "ui/screens/EaseHelper.h"

namespace game {

// Flies projectiles at a field element and lands their hits, as routines spread over frames. A
// shot has two halves: MoveToTarget runs StraightFlight to the target's attack position, and
// AtTargetRoutine deals StandardHit with the queued effects, then clears them and resets isActive.
// The power drain adds its work before the base hit, while the heat seeker keeps a hit count and a
// speed across launches, so Fired() has to come before each series. The blade storm has a separate
// approach, whose end is marked by inInitialPosition.
engine::Routine ProjectileObject::StraightFlight(engine::Ref<Projectile> projectile,
                                                 engine::Vec3 startPosition, engine::Vec3 targetPoint,
                                                 float speed, engine::Vec3 lookOffset,
                                                 engine::Ref<TriggerStandard> activateFX) {
    if (!projectile) co_return;
    engine::Transform& t = projectile->transform();
    engine::Vec3 back = startPosition - targetPoint;
    // A zero vector gives no direction to look in, so a shot that starts on its target keeps its
    // present rotation.
    if (back.magnitude() > 0.0f)
        t.SetRotation(engine::Quat::LookRotation(back) * engine::Quat::Euler(lookOffset));
    t.SetPosition(startPosition);
    // Switched on only after the projectile is aimed and placed, so the effect does not show at
    // its old position.
    if (activateFX) activateFX->Activate();
    if (speed <= 0.0f) {
        // A shot that cannot move would never arrive and hold up everyone waiting for it.
        engine::Log::Warning("{}: a projectile speed of {} cannot reach its target; it lands at once",
                             projectile->gameObject()->name, speed);
        t.SetPosition(targetPoint);
        co_return;
    }
    // The flight is tracked in this local and not read back from the transform, so the arrival
    // test compares exact values.
    engine::Vec3 at = startPosition;
    while (true) {
        // MoveTowards never overshoots: it returns the target itself once the rest is within one
        // step. At speed 20 and 0.016 s a frame, a step is 0.32; over 10 units, 31 steps cover
        // 9.92 and the 32nd lands exactly.
        at =
            engine::Vec3::MoveTowards(at, targetPoint, speed * static_cast<float>(engine::Time::deltaTime()));
        // The projectile can be gone after a frame's wait, so it is tested before every use.
        if (!projectile) co_return;
        projectile->transform().SetPosition(at);
        // Tested before the wait, so a target within the first step is reached without losing a
        // frame.
        if (at == targetPoint) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine ProjectileObject::MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl>,
                                               engine::Ref<FieldElement> target, int, std::string) {
    co_await StraightFlight(engine::Ref<Projectile>(this), startPosition,
                            GetAttackPositionFromFieldElement(target.get()), speed, lookDirectionOffset,
                            activateFX);
}

engine::Routine ProjectileObject::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                  engine::Ref<FieldElement> target, int damage,
                                                  std::string damageUIPrefix) {
    // The victim is looked up on impact, not at launch: whoever stands on the tile now is hit.
    // With no tile or no character the hit is skipped, but the shot still finishes below.
    if (CharacterStateControl* victim = target ? target->GetCharacterStateControl() : nullptr)
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix, effects);
    // Cleared even when nobody was hit, or the queued effects would carry over to the next shot.
    effects.clear();
    if (impactFX) impactFX->Activate();
    if (activateFX) activateFX->Deactivate();
    isActive = false;
    co_return;
}

engine::Routine ProjectilePowerDrain::AtTargetRoutine(engine::Vec3 startPosition,
                                                      engine::Ref<CharacterStateControl> source,
                                                      engine::Ref<FieldElement> target, int damage,
                                                      std::string damageUIPrefix) {
    CharacterStateControl* victim = target ? target->GetCharacterStateControl() : nullptr;
    // The cast also yields null for an empty tile, so that case takes the warning branch too.
    if (auto* player = dynamic_cast<PlayerStateControl*>(victim)) {
        EnvironmentEffects* env = EnvironmentEffects::instance();
        if (TriggerTileDrainFX* fx = env ? env->GetTileDrainFX() : nullptr) {
            // Without a terrain locator the effect plays where it was last placed.
            if (engine::SceneObject* ground = target->terrainLocator.get())
                fx->transform().SetPosition(ground->transform().position());
            fx->Activate();
        }
        // The last slot, the justice power, is never drained.
        if (SpecialPowerControl* powers = player->specialPowerControl.get()) {
            // Caps the loop at slots 0 to 3 and at the slots present: five slots give 4, three
            // give 3, none gives 0.
            const size_t drained = std::min<size_t>(4, powers->specialPowers.size());
            for (size_t slot = 0; slot < drained; ++slot) {
                SpecialPower* power = powers->specialPowers[slot].get();
                // Empty slots are skipped, and an empty typesToDrain drains nothing.
                if (power && std::find(typesToDrain.begin(), typesToDrain.end(), power->GetPowerType()) !=
                                 typesToDrain.end())
                    power->Drain();
            }
        }
        // Shown for any player hit, even if no power matched.
        player->ShowBanner(drainText, true);
    } else {
        engine::Log::Warning(
            "ProjectilePowerDrain impacted a target which is not a PlayerStateControl. This shouldn't "
            "happen. why?");
    }
    // The base call deals the hit and closes the shot. It must stay qualified, since a plain
    // AtTargetRoutine call would enter this override again.
    co_await ProjectileObject::AtTargetRoutine(startPosition, source, target, damage, damageUIPrefix);
}

void ProjectileHeatSeekerHitsAllHeat::Fired() {
    targetsHitThisAttack = 0;
    // Copied, so currentSpeed can change during a series while speed keeps the full value for the
    // next one.
    currentSpeed = speed;
}

// Until Fired() has run, currentSpeed is 0, which StraightFlight would treat as a shot landing at
// once; speed is used instead.
engine::Routine ProjectileHeatSeekerHitsAllHeat::MoveToTarget(engine::Vec3,
                                                              engine::Ref<CharacterStateControl>,
                                                              engine::Ref<FieldElement> target, int,
                                                              std::string) {
    // Each launch of the series starts where the missile is.
    co_await StraightFlight(engine::Ref<Projectile>(this), transform().position(),
                            GetAttackPositionFromFieldElement(target.get()),
                            currentSpeed > 0.0f ? currentSpeed : speed, lookDirectionOffset, activateFX);
}

engine::Routine ProjectileHeatSeekerHitsAllHeat::AtTargetRoutine(engine::Vec3,
                                                                 engine::Ref<CharacterStateControl> source,
                                                                 engine::Ref<FieldElement> target, int damage,
                                                                 std::string damageUIPrefix) {
    if (CharacterStateControl* victim = target ? target->GetCharacterStateControl() : nullptr) {
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix, effects);
        // Only occupied tiles count: three launches with one at an empty tile leave 2.
        ++targetsHitThisAttack;
        EnvironmentEffects* env = EnvironmentEffects::instance();
        if (TriggerStandard* boom = env ? env->GetExplodePlayerOrganic() : nullptr) {
            // The flight has left the missile on its attack position, so the explosion appears
            // there.
            boom->transform().SetPosition(transform().position());
            boom->Activate();
        }
    }
    effects.clear();
    if (activateFX) activateFX->Deactivate();
    isActive = false;
    co_return;
}

void ProjectileBladeStorm::MoveToInitialPosition(engine::Vec3 startPosition, engine::Vec3 endPosition) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    StartRoutine(MoveToInitialPositionRoutine(startPosition, endPosition), "MoveToInitialPositionRoutine");
}

engine::Routine ProjectileBladeStorm::MoveToInitialPositionRoutine(engine::Vec3 start, engine::Vec3 end) {
    // Stays false until both stages are over, so a routine stopped halfway never reports the blade
    // as waiting.
    inInitialPosition = false;
    engine::Vec3 back = start - end;
    // Dropping the height gives the level heading the blade turns to. On a purely vertical path
    // nothing is left, and the first rotation is kept.
    engine::Vec3 flat{back.x, 0.0f, back.z};
    const engine::Quat initial =
        back.magnitude() > 0.0f ? engine::Quat::LookRotation(back) : transform().rotation();
    const engine::Quat flatRotation = flat.magnitude() > 0.0f ? engine::Quat::LookRotation(flat) : initial;
    const engine::Quat offset = engine::Quat::Euler(lookDirectionOffset);
    transform().SetRotation(initial * offset);
    transform().SetPosition(start);
    if (activateFX) activateFX->Activate();
    // The wait comes before the test, so both the starting pose and the finished one last a frame.
    // At 0.1 s a frame, progress runs 0.25, 0.5, 0.75, 1, and the next pass leaves the loop.
    for (float progress = 0.0f;;) {
        co_await engine::NextFrame{};
        if (progress >= 1.0f) break;
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * 2.5f);
        // One eased value drives both position and rotation, so the blade is level just as it
        // arrives; most of the movement comes early.
        const float e =
            EaseHelper::GetTweenValue(0.0f, 1.0f, progress, EaseHelper::EaseType::easeOutExpo, false);
        transform().SetPosition(engine::Vec3::Lerp(start, end, e));
        transform().SetRotation(engine::Quat::Slerp(initial, flatRotation, e) * offset);
    }
    // Taken after the last turn, so the up axis includes lookDirectionOffset.
    const engine::Vec3 rest = end - transform().up() * 0.2f;
    // The first settling step runs in the same frame as the loop exit above. At 0.25 s a frame it
    // takes three steps, with no wait after the last.
    for (float progress = 0.0f; progress < 1.0f;) {
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * 1.3333334f);
        transform().SetPosition(engine::Vec3::Lerp(end, rest, progress));
        if (progress < 1.0f) co_await engine::NextFrame{};
    }
    inInitialPosition = true;
}

VQZ_COMPONENT(ProjectileBladeStorm, game::ProjectileObject) {
    VQZ_FIELDS(r, inInitialPosition);
}

VQZ_COMPONENT(ProjectileHeatSeekerHitsAllHeat, game::ProjectileObject) {
    VQZ_FIELDS(r, targetsHitThisAttack, currentSpeed);
}

VQZ_COMPONENT(ProjectilePowerDrain, game::ProjectileObject) {
    VQZ_FIELDS(r, typesToDrain, drainText);
}

VQZ_COMPONENT(ProjectileObject, game::Projectile) {
    VQZ_FIELDS(r, speed, activateFX, impactFX, lookDirectionOffset);
}

}  // namespace game
