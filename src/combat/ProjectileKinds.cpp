// The taser, beam, EMP, grenade, molotov and mortar projectile kinds: their flights and arrivals.
#include "combat/ProjectileKinds.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/ProjectileObject.h"
#include "combat/RaceDamageQuery.h"
#include "combat/Weapon.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/render/LineRenderer.h"
#include "ui/screens/EaseHelper.h"

namespace game {

namespace {

// Gives each projectile kind its flight and its arrival: the base class's flight routine awaits
// MoveToTarget, tests for a reflection and then awaits AtTargetRoutine. Flights are straight lines
// borrowed from ProjectileObject, arcs made by ArcFlight, beams drawn by LaserBeamLine, or paths
// shaped by a bounce curve or an animation. Arrivals look up the character on the tile anew, start
// StandardHit for it and in many kinds spread to the tiles around through Splash or SplashByRace.
// An empty tile or an unset effect does not keep a shot from finishing.
constexpr const char* kIdleState = "HeatSeekerIdle";
// Has to match the state's name in the animator: if it is not found, the missile waits out
// pathStartLimit and then lands at once.
constexpr const char* kPathState = "HeatSeekerPath";
constexpr const char* kSpeedParameter = "SpeedMultiplier";

float FrameSeconds() {
    return static_cast<float>(engine::Time::deltaTime());
}

// Gives null both for no tile and for an empty one, so callers have a single pointer to test.
CharacterStateControl* On(FieldElement* tile) {
    return tile ? tile->GetCharacterStateControl() : nullptr;
}

// Without a board or a target the list is empty and the splash loops do nothing. The EMP round
// counts on the centre tile being in the list, while the other users skip that tile or its
// character.
std::vector<FieldElement*> SplashSquare(FieldElement* target) {
    GameField* board = GameField::instance();
    return board && target ? board->GetCustomGridAsList(target, 1) : std::vector<FieldElement*>{};
}

// Differs from GetAttackPositionFromFieldElement in ignoring an avatar on the tile, so ground
// effects stay on the ground.
engine::Vec3 GroundOf(FieldElement* tile) {
    if (!tile) return {};
    if (engine::SceneObject* ground = tile->terrainLocator.get()) return ground->transform().position();
    return tile->transform().position();
}

// The position is set before the activation, or the effect would start at the place of its last
// use.
void FireAt(TriggerStandard* fx, engine::Vec3 at) {
    if (!fx) return;
    fx->transform().SetPosition(at);
    fx->Activate();
}

}  // namespace

// ---- Beam line ----

void LaserBeamLine::Activate(engine::Vec3 start, engine::Vec3 end, float delay) {
    // A new shot cuts off the one before; two runs would pull the same line's ends to different
    // places.
    if (run.IsRunning()) StopRoutine(run);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    run = StartRoutine(Run(start, end, delay), "Run");
}

engine::Routine LaserBeamLine::Run(engine::Vec3 start, engine::Vec3 end, float delay) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    const float distance = (end - start).magnitude();
    // Start and end at one point would divide by zero. The zero direction keeps both line ends on
    // the start, and the loop leaves in its first pass.
    const engine::Vec3 along = distance > 0.0f ? (end - start) / distance : engine::Vec3{};
    if (line) {
        line->SetPositionCount(2);
        line->SetEnabled(true);
    }
    // The head travels the whole way, then the tail catches up.
    for (float head = 0.0f;; co_await engine::NextFrame{}) {
        // The head runs on past the end so that the tail can arrive: with a distance of 10 and a
        // length of 2, the line is held at 10 from then on and the loop ends when the head reaches
        // 12. The speed must be above 0, or the tail never gets there.
        head += speed * FrameSeconds();
        const float tail = std::max(0.0f, head - length);
        // Just the drawing depends on the line; the timing goes on without it, so whoever waits
        // for the beam waits equally long.
        if (line) {
            line->SetPosition(0, start + along * std::min(tail, distance));
            line->SetPosition(1, start + along * std::min(head, distance));
        }
        if (tail >= distance) break;
    }
    if (line) line->SetEnabled(false);
}

// ---- Taser ----

void ProjectileTaser::Awake() {
    // Hidden until DoTaserVFX switches it on for the arc.
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

// Falls back step by step: the weapon's attachment point, the avatar, the character, and the zero
// point when there is no source.
engine::Vec3 ProjectileTaser::GetWeaponAttachmentPoint(CharacterStateControl* source) {
    CharacterView* view = source ? source->characterModelRef.get() : nullptr;
    if (!view) return source ? source->transform().position() : engine::Vec3{};
    if (engine::SceneObject* anchor = view->WeaponAttachmentPoint()) return anchor->transform().position();
    return view->transform().position();
}

engine::Routine ProjectileTaser::MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl>,
                                              engine::Ref<FieldElement> target, int, std::string) {
    // Switched off again by AtTargetRoutine. A reflected shot does not get that far, so the effect
    // is still on when the return flight activates it again.
    if (activateFX) activateFX->Activate();
    co_await ProjectileObject::StraightFlight(engine::Ref<Projectile>(this), startPosition,
                                              GetAttackPositionFromFieldElement(target.get()), speed,
                                              lookDirectionOffset, {});
}

engine::Routine ProjectileTaser::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                 engine::Ref<FieldElement> target, int damage,
                                                 std::string damageUIPrefix) {
    // Held as a Ref because the victim can be destroyed during the wait below and is tested again
    // after it.
    engine::Ref<CharacterStateControl> victim = On(target.get());
    if (!victim) co_return;
    if (activateFX) activateFX->Deactivate();
    co_await engine::WaitSeconds{0.2f};
    if (!victim) co_return;
    // Runs beside the hit as a routine of its own, so the length of the arc does not hold up the
    // damage.
    StartRoutine(DoTaserVFX(source, victim), "DoTaserVFX");
    engine::RoutineHandle hit =
        StandardHit(victim.get(), SourcePosition(source.get()), damage, damageUIPrefix,
                    {PersistentEffectSetupData(PersistentEffectType::Stun, 3, true, 0.0f)});
    // Awaited as it is: a Join made in the await expression is destroyed twice by this compiler.
    if (hit.Valid()) co_await hit;
    // Because the damage routine has been awaited, the flight lasts until that ends plus this
    // pause, and ProjectileComplete follows only then.
    co_await engine::WaitSeconds{0.2f};
    isActive = false;
}

engine::Routine ProjectileTaser::DoTaserVFX(engine::Ref<CharacterStateControl> source,
                                            engine::Ref<CharacterStateControl> target) {
    CharacterView* view = target ? target->characterModelRef.get() : nullptr;
    if (view)
        if (auto* animator = view->GetComponentInChildren<engine::Animator>()) animator->Play("Damage");
    if (!sfx.empty()) engine::Audio::PlaySound(sfx);
    if (lineRenderer) {
        lineRenderer->SetPositionCount(2);
        lineRenderer->SetEnabled(true);
    }
    // Between passes the loop waits for the end of the frame, so the arc is laid on poses already
    // set for that frame.
    for (double end = engine::Time::time() + timeFXIsActive; engine::Time::time() < end;
         co_await engine::EndOfFrame{}) {
        // A target or avatar that vanishes ends the arc early, and the line is still switched off
        // below.
        if (!target || !target->characterModelRef) break;
        // Read in every pass, since the shooter's weapon can move while the arc lasts.
        const engine::Vec3 from = GetWeaponAttachmentPoint(source.get());
        const engine::Vec3 to = target->characterModelRef->preferredAttackTransform().position();
        // The arc flickers between the avatar's feet, middle and head.
        const int r = engine::Random::Range(1, 10);
        engine::Vec3 hitPoint = target->characterModelRef->transform().position();
        // Values 1 and 2 raise the end by 1.0, values from 8 up raise it by 0.5, and 3 to 7 leave
        // it at the avatar's own position.
        if (r < 3)
            hitPoint.y += 1.0f;
        else if (r > 7)
            hitPoint.y += 0.5f;
        if (lineRenderer) {
            lineRenderer->SetPosition(0, from);
            lineRenderer->SetPosition(1, hitPoint);
        }
        if (taserSourceFX) taserSourceFX->transform().SetPosition(from);
        if (taserTargetFX) taserTargetFX->transform().SetPosition(to);
    }
    if (lineRenderer) lineRenderer->SetEnabled(false);
    if (taserTargetFX) taserTargetFX->Deactivate();
    if (taserSourceFX) taserSourceFX->Deactivate();
    co_await engine::NextFrame{};
}

// ---- Beams ----

engine::Routine ProjectileBeam::MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl>,
                                             engine::Ref<FieldElement> target, int, std::string) {
    // Without a beam to draw there is no flight time, and the arrival follows at once.
    if (!laserRender) co_return;
    laserRender->Activate(startPosition, GetAttackPositionFromFieldElement(target.get()), 0.0f);
    // One frame passes before the first test. A line destroyed on the way also ends the wait,
    // instead of being asked whether it is complete.
    do {
        co_await engine::NextFrame{};
    } while (laserRender && !laserRender->IsComplete());
}

engine::Routine ProjectileBeam::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                engine::Ref<FieldElement> target, int damage,
                                                std::string damageUIPrefix) {
    // Played for an empty tile too; only the hit needs a victim.
    FireAt(impactFX.get(), GetAttackPositionFromFieldElement(target.get()));
    if (CharacterStateControl* victim = On(target.get()))
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix, effects);
    // StandardHit takes the list by value, so the hit keeps its own copy. Entries left here would
    // be dealt again at the next landing, which is why they go even when nobody was hit.
    effects.clear();
    co_return;
}

// The character on the target tile takes the full damage whatever its race. On the other tiles
// only cyber characters are hit, for half, and the stun goes to cyber characters alone.
engine::Routine ProjectileEmpRound::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                    engine::Ref<FieldElement> target, int damage,
                                                    std::string damageUIPrefix) {
    FireAt(impactFX.get(), GetAttackPositionFromFieldElement(target.get()));
    const engine::Vec3 origin = SourcePosition(source.get());
    const std::vector<PersistentEffectSetupData> stun{
        PersistentEffectSetupData(PersistentEffectType::Stun, 2, true, 0.0f)};
    for (FieldElement* tile : SplashSquare(target.get())) {
        CharacterStateControl* c = On(tile);
        CharacterView* view = c ? c->characterModelRef.get() : nullptr;
        // A character without an avatar is passed over, the one on the target tile included,
        // because the text is shown through the view.
        if (!view) continue;
        const bool cyber = c->characterRace == CharacterRace::CYBER;
        if (tile == target.get()) {
            if (cyber) view->DisplayUIInfo(engine::Localization::Get("Combat/EMP"), false);
            StandardHit(c, origin, damage, damageUIPrefix,
                        cyber ? stun : std::vector<PersistentEffectSetupData>{});
        } else if (cyber) {
            // A launch damage of 10 deals 5 here.
            StandardHit(c, origin, engine::Mathf::RoundToInt(damage * 0.5), damageUIPrefix, stun);
            view->DisplayUIInfo(engine::Localization::Get("Combat/EMP"), false);
        }
    }
    co_return;
}

// The character on the target tile takes the launch damage and its neighbours an amount by race.
// Both get the same pair of effects.
engine::Routine ProjectileSonicRound::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                      engine::Ref<FieldElement> target, int damage,
                                                      std::string damageUIPrefix) {
    FireAt(impactFX.get(), GetAttackPositionFromFieldElement(target.get()));
    const engine::Vec3 origin = SourcePosition(source.get());
    const std::vector<PersistentEffectSetupData> shaken{
        PersistentEffectSetupData(PersistentEffectType::Weaken, 3, true, 0.0f),
        PersistentEffectSetupData(PersistentEffectType::Shaken, 3, true, 0.0f)};
    CharacterStateControl* main = On(target.get());
    // Dealt outside the loop, so this hit lands even when there is no board to list the tiles.
    if (main) StandardHit(main, origin, damage, damageUIPrefix, shaken);
    // An unset reference and a component of another class both give null, and the neighbours then
    // take the launch damage.
    auto* query = dynamic_cast<RaceDamageQuery*>(sonicBarrageRef.get());
    for (FieldElement* tile : SplashSquare(target.get())) {
        CharacterStateControl* c = On(tile);
        // Comparing characters and not tiles also skips the main victim if a second tile in the
        // list leads to it.
        if (!c || c == main || !c->characterModelRef) continue;
        StandardHit(c, origin, query ? query->DamageForRace(c->characterRace) : damage, damageUIPrefix,
                    shaken);
    }
    co_return;
}

// ---- Thrown kinds ----

float ProjectileThrown::ThrowRate(float distance, float secondsPerUnit) {
    // A throw onto the thrower's own spot lands at once instead of dividing by nothing.
    const float seconds = distance * secondsPerUnit;
    // A throw over 4 units at 0.15 seconds each takes 0.6 seconds, a rate of about 1.67 per
    // second. The flight loops read a rate of 0 as an order to go straight to progress 1.
    return seconds > 0.0f ? 1.0f / seconds : 0.0f;
}

// Hits the characters around the target tile and leaves out the tile itself, whose victim the
// caller deals with. Each hit gets its own copy of the effects, an empty text and the victim's own
// position as its origin.
void ProjectileThrown::Splash(FieldElement* target, int amount,
                              const std::vector<PersistentEffectSetupData>& hitEffects) {
    for (FieldElement* tile : SplashSquare(target)) {
        if (tile == target) continue;
        CharacterStateControl* c = On(tile);
        if (!c || !c->characterModelRef) continue;
        StandardHit(c, c->characterModelRef->transform().position(), amount, "", hitEffects);
    }
}

void ProjectileThrown::SplashByRace(FieldElement* target, float scale, int launchDamage,
                                    engine::Component* powerRef) {
    auto* query = dynamic_cast<RaceDamageQuery*>(powerRef);
    // Amounts by race need both a query and a character on the target tile. Over an empty tile
    // everyone around takes the scaled launch damage instead.
    const bool byRace = query && On(target);
    for (FieldElement* tile : SplashSquare(target)) {
        if (tile == target) continue;
        CharacterStateControl* c = On(tile);
        if (!c || !c->characterModelRef) continue;
        // The scale applies to either base: with a scale of 0.5, a base of 8 deals 4.
        const int base = byRace ? query->DamageForRace(c->characterRace) : launchDamage;
        StandardHit(c, c->characterModelRef->transform().position(),
                    engine::Mathf::RoundToInt(static_cast<double>(scale) * base), "", {});
    }
}

// Common end of thrown shots: the impact plays at ground level, whether or not anyone stands
// there, and the flight effect stops.
void ProjectileThrown::ImpactAtGround(FieldElement* target) {
    FireAt(impactFX.get(), GroundOf(target));
    if (activateFX) activateFX->Deactivate();
}

int ProjectileGrenade::SplashAmount(int damage) const {
    switch (splashDamageType) {
        case SplashDamageType::Fixed:
            return splashDamage;
        case SplashDamageType::Scaled:
            // A scale of 0.5 turns a launch damage of 12 into 6, whereas Fixed ignores the launch
            // damage.
            return engine::Mathf::RoundToInt(static_cast<double>(splashDamageScale) * damage);
    }
    // Reached only by a value outside the two cases. The neighbours are then hit for 0 but still
    // receive the effects.
    engine::Log::Error("ProjectileGrenade: Unknown SplashDamageType!");
    return 0;
}

// Reads a height factor from a curve of straight pieces, x being the distance flown and y the
// factor. The points must be sorted by x, since the first piece that ends at or beyond the
// distance is used. With the points (0, 1) and (2, 0), a distance of 1 gives 0.5.
float ProjectileGrenade::BounceHeight(float distance) const {
    // With no curve the factor is 1, which leaves the straight path as it is.
    if (projectileBounce.empty()) return 1.0f;
    // Outside the curve its end values hold: the first point's here, the last point's after the
    // loop.
    if (distance <= projectileBounce.front().x) return projectileBounce.front().y;
    for (size_t i = 1; i < projectileBounce.size(); ++i) {
        const engine::Vec2 a = projectileBounce[i - 1];
        const engine::Vec2 b = projectileBounce[i];
        if (distance <= b.x)
            return engine::Mathf::Lerp(a.y, b.y, engine::Mathf::InverseLerp(a.x, b.x, distance));
    }
    return projectileBounce.back().y;
}

engine::Routine ProjectileGrenade::MoveToTarget(engine::Vec3 startPosition,
                                                engine::Ref<CharacterStateControl>,
                                                engine::Ref<FieldElement> target, int, std::string) {
    const engine::Vec3 end = GetAttackPositionFromFieldElement(target.get());
    transform().SetPosition(startPosition);
    const float rate = ThrowRate((startPosition - end).magnitude(), 0.15f);
    if (activateFX) activateFX->Activate();
    float bounceTimer = 0.0f;
    for (float p = 0.0f; p < 1.0f;) {
        // Capped at 1 so that a long frame cannot carry the grenade past its target; a rate of 0
        // finishes in the first pass.
        p = rate > 0.0f ? std::min(1.0f, p + FrameSeconds() * rate) : 1.0f;
        engine::Vec3 at = startPosition + (end - startPosition) * p;
        bounceTimer += FrameSeconds();
        // Measured on the straight line, before the factor changes the height, so the curve's x
        // does not depend on the bounce itself.
        const float h = BounceHeight((at - startPosition).magnitude());
        // Several frames in a row can lie this low around one touch of the ground. The 0.2 seconds
        // since the last sound keep each of them from playing it again.
        if (h <= 0.1f && bounceTimer > 0.2f) {
            engine::Audio::PlaySound("ThugJackalBomberBombBounce");
            bounceTimer = 0.0f;
        }
        // The factor scales the world height and not an offset from the path: 0 puts the grenade
        // at y 0.
        at.y *= h;
        transform().SetPosition(at);
        // No wait follows the last step, so the arrival begins in the same frame.
        if (p < 1.0f) co_await engine::NextFrame{};
    }
}

engine::Routine ProjectileGrenade::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                   engine::Ref<FieldElement> target, int damage,
                                                   std::string damageUIPrefix) {
    // Looked up on arrival, so the hit goes to whoever stands on the tile now, not to the
    // character it was launched at.
    if (CharacterStateControl* victim = On(target.get()))
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix, effects);
    Splash(target.get(), SplashAmount(damage), effects);
    // Cleared only after both uses, so that the main victim and the neighbours share the queued
    // effects.
    effects.clear();
    ImpactAtGround(target.get());
    co_return;
}

// Moves the given projectile along a parabola and returns quietly if it is destroyed on the way.
// It holds a Ref and tests it after each wait, because the object can go between two frames.
engine::Routine ProjectileArc::ArcFlight(engine::Ref<Projectile> projectile, engine::Vec3 start,
                                         engine::Vec3 end, float secondsPerUnit, float arcHeight) {
    if (!projectile) co_return;
    projectile->transform().SetPosition(start);
    const float rate = ThrowRate((start - end).magnitude(), secondsPerUnit);
    for (float p = 0.0f; p < 1.0f;) {
        p = rate > 0.0f ? std::min(1.0f, p + FrameSeconds() * rate) : 1.0f;
        if (!projectile) co_return;
        engine::Transform& t = projectile->transform();
        t.SetPosition(Utilities::SampleParabola(start, end, arcHeight, p));
        // Two full turns a second about the local x axis, added to the current rotation, so a
        // heading set before the flight remains the base of the spin.
        t.SetLocalRotation(t.localRotation() * engine::Quat::Euler(FrameSeconds() * 720.0f, 0.0f, 0.0f));
        if (p < 1.0f) co_await engine::NextFrame{};
    }
}

engine::Routine ProjectileMolotov::MoveToTarget(engine::Vec3 startPosition,
                                                engine::Ref<CharacterStateControl>,
                                                engine::Ref<FieldElement> target, int, std::string) {
    const engine::Vec3 end = GetAttackPositionFromFieldElement(target.get());
    // A zero vector gives no direction to look along, so a throw onto the thrower's own spot keeps
    // its rotation. The vector points from the target back to the start.
    if ((startPosition - end).magnitude() > 0.0f)
        transform().SetRotation(engine::Quat::LookRotation(startPosition - end) *
                                engine::Quat::Euler(lookDirectionOffset));
    if (activateFX) activateFX->Activate();
    co_await ArcFlight(engine::Ref<Projectile>(this), startPosition, end, 0.15f, 1.0f);
}

engine::Routine ProjectileMolotov::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                   engine::Ref<FieldElement> target, int damage,
                                                   std::string damageUIPrefix) {
    if (CharacterStateControl* victim = On(target.get()))
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix, {});
    // A scale of 0 turns off the damage around the target, but the tiles below are set on fire all
    // the same.
    if (fireSplashDamageScale > 0.0f)
        SplashByRace(target.get(), fireSplashDamageScale, damage, specialFireBombRef.get());
    FireAt(impactFX.get(), GroundOf(target.get()));
    // Fire reaches characters through the tiles and not through the hits above, whose effect lists
    // are empty. An empty target tile burns as well.
    GameField::AddEffectToTilesRadius(target.get(), fireSplashRadius, fireTilesDuration,
                                      PersistentEffectType::Fire);
    if (activateFX) activateFX->Deactivate();
    co_return;
}

// Stays true after the flight while the impact effect is still active, so waiting on this covers
// the explosion too.
bool ProjectileMortar::IsShooting() const {
    return isActive || (impactFX && impactFX->isActivated);
}

engine::Routine ProjectileMortar::MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl>,
                                               engine::Ref<FieldElement> target, int, std::string) {
    if (activateFX) activateFX->Activate();
    // Slower and higher than the molotov: 5 units take 0.9 seconds instead of 0.75, with an arc
    // height of 3 instead of 1.
    co_await ArcFlight(engine::Ref<Projectile>(this), startPosition,
                       GetAttackPositionFromFieldElement(target.get()), 0.18f, 3.0f);
}

engine::Routine ProjectileMortar::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                  engine::Ref<FieldElement> target, int damage,
                                                  std::string damageUIPrefix) {
    if (CharacterStateControl* victim = On(target.get()))
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix, {});
    // The neighbours take the fixed splashDamage, whatever damage the launch carried.
    Splash(target.get(), splashDamage, {});
    ImpactAtGround(target.get());
    co_return;
}

// ---- Riot grenade, fire ball, explosive dart, vomit ----

engine::Routine ProjectileRiotGrenade::AtTargetRoutine(engine::Vec3,
                                                       engine::Ref<CharacterStateControl> source,
                                                       engine::Ref<FieldElement> target, int damage,
                                                       std::string damageUIPrefix) {
    const std::vector<PersistentEffectSetupData> blind{
        PersistentEffectSetupData(PersistentEffectType::Blind, blindDurationHit, true, 0.0f)};
    if (CharacterStateControl* victim = On(target.get()))
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix, blind);
    Splash(target.get(), splashDamage, blind);
    ImpactAtGround(target.get());
    co_return;
}

engine::Routine ProjectileFireBall::MoveToTarget(engine::Vec3 startPosition,
                                                 engine::Ref<CharacterStateControl>,
                                                 engine::Ref<FieldElement> target, int, std::string) {
    if (activateFX) activateFX->Activate();
    co_await ProjectileObject::StraightFlight(engine::Ref<Projectile>(this), startPosition,
                                              GetAttackPositionFromFieldElement(target.get()), speed,
                                              lookDirectionOffset, {});
}

engine::Routine ProjectileFireBall::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                    engine::Ref<FieldElement> target, int damage,
                                                    std::string damageUIPrefix) {
    // Bursts where the flight has left the projectile and not on the tile's ground. ImpactAtGround
    // is therefore not used, and the flight effect is stopped separately at the end.
    FireAt(impactFX.get(), transform().position());
    // Given without a duration, so the fire keeps its own default; main victim and neighbours get
    // the same entry.
    const std::vector<PersistentEffectSetupData> burn{
        PersistentEffectSetupData(PersistentEffectType::Fire, true, 0.0f)};
    if (CharacterStateControl* victim = On(target.get()))
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix, burn);
    Splash(target.get(), splashDamage, burn);
    if (activateFX) activateFX->Deactivate();
    co_return;
}

engine::Routine ProjectileExplosiveDart::MoveToTarget(engine::Vec3 startPosition,
                                                      engine::Ref<CharacterStateControl>,
                                                      engine::Ref<FieldElement> target, int, std::string) {
    // The flight effect is handed to the straight flight instead of being started here, and
    // ImpactAtGround stops it on arrival.
    co_await ProjectileObject::StraightFlight(engine::Ref<Projectile>(this), startPosition,
                                              GetAttackPositionFromFieldElement(target.get()), speed,
                                              lookDirectionOffset, activateFX);
}

engine::Routine ProjectileExplosiveDart::AtTargetRoutine(engine::Vec3,
                                                         engine::Ref<CharacterStateControl> source,
                                                         engine::Ref<FieldElement> target, int damage,
                                                         std::string damageUIPrefix) {
    if (CharacterStateControl* victim = On(target.get()))
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix, {});
    // A scale of 0 leaves the dart with its single hit. Otherwise the reference supplies the
    // amounts by race if it can answer for them.
    if (splashDamageScale > 0.0f)
        SplashByRace(target.get(), splashDamageScale, damage, specialExplosiveDartRef.get());
    ImpactAtGround(target.get());
    co_return;
}

engine::Routine ProjectileVomit::MoveToTarget(engine::Vec3 startPosition,
                                              engine::Ref<CharacterStateControl> source,
                                              engine::Ref<FieldElement> target, int, std::string) {
    // Lets the routine notice after a wait that the projectile has been destroyed, before it
    // touches a member.
    engine::Ref<ProjectileVomit> self(this);
    // A fresh throw leaves the thrower's mouth piece once its pose for the frame is set; a reflected one
    // leaves the reflector at once.
    if (numberOfReflections == totalReflectionsAllowed) {
        // CheckForReflection spends from the budget before the relaunch, so a throw launched with
        // 6 shows 6 here and its first return flight 5.
        co_await engine::EndOfFrame{};
        if (!self) co_return;
        // If any link is missing, the start position passed in stands.
        if (source && source->weapon && source->weapon->weaponAttachment)
            startPosition = source->weapon->weaponAttachment->transform().position();
    }
    if (activateFX) activateFX->Activate();
    co_await ArcFlight(engine::Ref<Projectile>(this), startPosition,
                       GetAttackPositionFromFieldElement(target.get()), 0.15f, 1.0f);
}

engine::Routine ProjectileVomit::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                 engine::Ref<FieldElement> target, int damage,
                                                 std::string damageUIPrefix) {
    // The entry brings no PoisonEffectData, so PoisonEffect falls back on its defaultDamage.
    if (CharacterStateControl* victim = On(target.get()))
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix,
                    {PersistentEffectSetupData(PersistentEffectType::Poison, true, 0.0f)});
    if (activateFX) activateFX->Deactivate();
    // The lift of 0.01 keeps the pool from lying in exactly the same plane as the ground.
    FireAt(poolFX.get(), GroundOf(target.get()) + engine::Vec3{0.0f, 0.01f, 0.0f});
    FireAt(impactFX.get(), GetAttackPositionFromFieldElement(target.get()));
    co_return;
}

// ---------------------------------------------------------------------------------------------------
// Animated heat seeker.

engine::Routine ProjectileHeatSeeker::MoveToTarget(engine::Vec3 startPosition,
                                                   engine::Ref<CharacterStateControl>,
                                                   engine::Ref<FieldElement> target, int, std::string) {
    // Tested after each wait below, because the lambda and the members reach through this object
    // and it may be gone by then.
    engine::Ref<ProjectileHeatSeeker> self(this);
    // Fixed for the whole flight: a target that moves later is not followed.
    const engine::Vec3 end = GetAttackPositionFromFieldElement(target.get());
    transform().SetPosition(startPosition);
    engine::Transform* group = bulletRenderGroup ? &bulletRenderGroup->transform() : nullptr;
    // The last flight left the group at its target in world space, so its offset from the
    // projectile is cleared before reuse.
    if (group) group->SetLocalPosition({0, 0, 0});
    engine::Vec3 back = startPosition - end;
    // Flattened so that the missile turns about the vertical axis only. With the start straight
    // above or below the target nothing is left to look along, and the rotation stays.
    back.y = 0.0f;
    if (back.magnitude() > 0.0f) transform().SetRotation(engine::Quat::LookRotation(back));
    if (bulletRenderGroup) bulletRenderGroup->Activate();
    engine::Animator* anim = bulletAnimation.get();
    // The explicit start time of 0 plays the path from its beginning.
    if (anim) anim->Play(kPathState, 0, 0.0f);
    // On the path while the path state plays or blends back to rest; an animator without the path state
    // (or without any) never gets there.
    auto onPath = [this] {
        return bulletAnimation && (bulletAnimation->GetCurrentAnimatorStateInfo(0).IsName(kPathState) ||
                                   bulletAnimation->IsInTransition(0));
    };
    // The path begins once the animator has left its rest.
    float waited = 0.0f;
    while (!onPath()) {
        // Bounds the wait for an animator that never enters the path. After the break the loop
        // below finds no path either, leaves in its first pass, and the missile is set on the
        // target.
        if (waited >= pathStartLimit) {
            engine::Log::Warning("{}: the heat seeker's path never began within {} s; it lands at once",
                                 gameObject()->name, pathStartLimit);
            break;
        }
        waited += FrameSeconds();
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    // Each frame, once the animation has stepped: the playback speeds up and the missile is blended from
    // the guide point onto the target by the path's progress.
    float flown = 0.0f;
    while (true) {
        co_await engine::EndOfFrame{};
        if (!self) co_return;
        // The normal end of the flight. Passing this test also proves that bulletAnimation is set,
        // which the reads below rely on.
        if (!onPath()) break;
        // A path that loops or stalls would otherwise keep the flight routine running, and
        // isActive set, for ever.
        if (flown >= pathRunLimit) {
            engine::Log::Warning("{}: the heat seeker's path ran past {} s; it lands at once",
                                 gameObject()->name, pathRunLimit);
            break;
        }
        // The state's progress, 0 at its start and 1 at its end, drives both the playback speed
        // and the blend. The speed rises from 1 to 8 with it, so the path closes faster and
        // faster.
        const float n = bulletAnimation->GetCurrentAnimatorStateInfo(0).normalizedTime;
        bulletAnimation->SetFloat(
            kSpeedParameter,
            EaseHelper::GetTweenValue(1.0f, 8.0f, n, EaseHelper::EaseType::easeInSine, false));
        // At a progress of 0.25 the missile is a quarter of the way from the animated guide point
        // to the target. The guide is read anew in each frame, so its swerves fade out as the
        // target nears.
        if (group && bulletAnimationTarget)
            group->SetPosition(engine::Vec3::Lerp(bulletAnimationTarget->transform().position(), end, n));
        flown += FrameSeconds();
        // Each pass needs both waits: this one moves on to the next frame, and the one at the top
        // lets the animation step before the position is overwritten.
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    // However the loop ended, by a finished path, a time limit or a path that never began, the
    // missile is exactly on the target before its group is switched off.
    if (group) group->SetPosition(end);
    if (bulletRenderGroup) bulletRenderGroup->Deactivate();
}

engine::Routine ProjectileHeatSeeker::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                      engine::Ref<FieldElement> target, int damage,
                                                      std::string damageUIPrefix) {
    if (CharacterStateControl* victim = On(target.get()))
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix, {});
    // Fired for an empty tile as well, at the ground and not at the point the missile flew to.
    FireAt(impactFX.get(), GroundOf(target.get()));
    co_return;
}

VQZ_COMPONENT(LaserBeamLine, engine::Component) {
    VQZ_FIELDS(r, speed, length, line);
}
VQZ_COMPONENT(ProjectileTaser, game::Projectile) {
    VQZ_FIELDS(r, speed, activateFX, impactFX, taserSourceFX, taserTargetFX, lookDirectionOffset,
               lineRenderer, timeFXIsActive, sfx);
}
// The base is ProjectileLaser, so beams launched from an anchor make players in the way duck.
VQZ_COMPONENT(ProjectileBeam, game::ProjectileLaser) {
    VQZ_FIELDS(r, laserRender, impactFX);
}
VQZ_COMPONENT(ProjectileEmpRound, game::ProjectileBeam) {}
VQZ_COMPONENT(ProjectileSonicRound, game::ProjectileBeam) {
    VQZ_FIELDS(r, sonicBarrageRef);
}
// Both effects are listed once here, and the thrown kinds below add just their own fields.
VQZ_COMPONENT(ProjectileThrown, game::Projectile) {
    VQZ_FIELDS(r, activateFX, impactFX);
}
VQZ_COMPONENT(ProjectileGrenade, game::ProjectileThrown) {
    VQZ_FIELDS(r, splashDamageType, splashDamage, splashDamageScale, projectileBounce);
}
// Has no fields of its own; the kinds built on it share ArcFlight.
VQZ_COMPONENT(ProjectileArc, game::ProjectileThrown) {}
VQZ_COMPONENT(ProjectileMolotov, game::ProjectileArc) {
    VQZ_FIELDS(r, lookDirectionOffset, fireTilesDuration, fireSplashRadius, fireSplashDamageScale,
               specialFireBombRef);
}
VQZ_COMPONENT(ProjectileMortar, game::ProjectileArc) {
    VQZ_FIELDS(r, splashDamage);
}
VQZ_COMPONENT(ProjectileRiotGrenade, game::ProjectileGrenade) {
    VQZ_FIELDS(r, blindDurationHit, blindDurationSplash);
}
VQZ_COMPONENT(ProjectileFireBall, game::ProjectileThrown) {
    VQZ_FIELDS(r, splashDamage, speed, lookDirectionOffset);
}
VQZ_COMPONENT(ProjectileExplosiveDart, game::ProjectileThrown) {
    VQZ_FIELDS(r, speed, lookDirectionOffset, splashDamageScale, specialExplosiveDartRef);
}
VQZ_COMPONENT(ProjectileVomit, game::ProjectileArc) {
    VQZ_FIELDS(r, poolFX, poisonTarget);
}
VQZ_COMPONENT(ProjectileHeatSeeker, game::Projectile) {
    VQZ_FIELDS(r, impactFX, bulletRenderGroup, bulletAnimation, bulletAnimationTarget);
}

}  // namespace game
