// Projectile: the launch, the flight phases, reflection, ricochets and the standard hit.
#include "combat/Projectile.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {

// Carries one attack from launch to landing and decides what follows. The public launch forms
// reduce their arguments to a start point and a tile and end in Launch, which stores the state of
// the flight and starts ActivateRoutine; that routine runs delay, flight, reflection test, arrival
// and completion in order. A reflection or a ricochet does not loop inside the routine but calls
// Launch again, so one object flies the whole chain. The refusal of a launch in mid-flight sits in
// the public forms; Launch itself does not check.
FieldElement* TileOf(CharacterStateControl* c) {
    return c ? c->characterFieldElement.get() : nullptr;
}

// Relaunched shots start here: at the avatar's attack anchor, else at the character's own
// position, else at the zero point when there is no character.
engine::Vec3 AttackAnchorOf(CharacterStateControl* c) {
    if (CharacterView* view = c ? c->characterModelRef.get() : nullptr)
        return view->preferredAttackTransform().position();
    return c ? c->transform().position() : engine::Vec3{};
}

// Called anew for each phase, so an anchor that has become null in between falls back on the point
// taken at the launch.
engine::Vec3 StartPoint(engine::SceneObject* anchor, engine::Vec3 fixed) {
    return anchor ? anchor->transform().position() : fixed;
}

}  // namespace

void Projectile::Activate(engine::SceneObject* startAnchor, CharacterStateControl* source,
                          FieldElement* target, int damage, const std::string& damageUIPrefix, float delay,
                          int reflectionCount) {
    // The test belongs here and not in Launch, because reflections and ricochets relaunch from
    // inside the flight routine while it is still running.
    if (IsFlying()) {
        engine::Log::Warning("Projectile {} is still in flight; the new launch is refused",
                             gameObject()->name);
        return;
    }
    // Kept as the fallback for a lost anchor; with no anchor at all the shot starts where the
    // projectile itself stands.
    engine::Vec3 start = startAnchor ? startAnchor->transform().position() : transform().position();
    Launch(startAnchor, start, source, target, damage, damageUIPrefix, delay, reflectionCount);
}

void Projectile::Activate(engine::SceneObject* startAnchor, CharacterStateControl* source,
                          CharacterStateControl* target, int damage, const std::string& damageUIPrefix,
                          float delay, int reflectionCount) {
    // A null character, or one without a tile, becomes a null tile, and the shot is launched all
    // the same.
    Activate(startAnchor, source, TileOf(target), damage, damageUIPrefix, delay, reflectionCount);
}

void Projectile::Activate(engine::Vec3 startPosition, CharacterStateControl* source, FieldElement* target,
                          int damage, const std::string& damageUIPrefix, float delay, int reflectionCount) {
    if (IsFlying()) {
        engine::Log::Warning("Projectile {} is still in flight; the new launch is refused",
                             gameObject()->name);
        return;
    }
    Launch(nullptr, startPosition, source, target, damage, damageUIPrefix, delay, reflectionCount);
}

void Projectile::Activate(engine::Vec3 startPosition, CharacterStateControl* source,
                          CharacterStateControl* target, int damage, const std::string& damageUIPrefix,
                          float delay, int reflectionCount) {
    Activate(startPosition, source, TileOf(target), damage, damageUIPrefix, delay, reflectionCount);
}

// Overwrites the shooter, the target and the reflection budget, so a caller must read what it
// needs of the old flight before calling.
void Projectile::Launch(engine::SceneObject* startAnchor, engine::Vec3 startPosition,
                        CharacterStateControl* source, FieldElement* target, int damage,
                        const std::string& damageUIPrefix, float delay, int reflectionCount) {
    numberOfReflections = reflectionCount;
    sourceCharacter = source;
    // Taken once at the launch: a later ricochet starts from this character even if someone else
    // stands on the tile by then.
    m_targetCharacter = target ? target->GetCharacterStateControl() : nullptr;
    isActive = true;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    flight = StartRoutine(ActivateRoutine(engine::Ref<engine::SceneObject>(startAnchor), startPosition,
                                          engine::Ref<CharacterStateControl>(source),
                                          engine::Ref<FieldElement>(target), damage, damageUIPrefix, delay),
                          "ActivateRoutine");
}

// The parameters come by value, the text included, because a suspended routine would be left with
// dangling references once its caller has returned.
engine::Routine Projectile::ActivateRoutine(engine::Ref<engine::SceneObject> startAnchor,
                                            engine::Vec3 startPosition,
                                            engine::Ref<CharacterStateControl> source,
                                            engine::Ref<FieldElement> target, int damage,
                                            std::string damageUIPrefix, float delay) {
    // A moving anchor (a muzzle in an animated hand) is read afresh as each phase begins.
    if (startAnchor && usePlayerDuckLogic) DuckPlayersInWay(startAnchor.get(), target.get());
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    co_await MoveToTarget(StartPoint(startAnchor.get(), startPosition), source, target, damage,
                          damageUIPrefix);
    // False means that DidHitTarget has already started the return flight. Going on from here
    // would deal the old hit as well and let ProjectileComplete clear isActive under the new
    // flight.
    if (!DidHitTarget(StartPoint(startAnchor.get(), startPosition), target.get(), damage)) co_return;
    co_await AtTargetRoutine(StartPoint(startAnchor.get(), startPosition), source, target, damage,
                             damageUIPrefix);
    ProjectileComplete(target.get(), damage, damageUIPrefix);
}

engine::Routine Projectile::MoveToTarget(engine::Vec3, engine::Ref<CharacterStateControl>,
                                         engine::Ref<FieldElement>, int, std::string) {
    co_return;
}

engine::Routine Projectile::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl>,
                                            engine::Ref<FieldElement>, int, std::string) {
    co_return;
}

bool Projectile::CheckForReflection(CharacterStateControl* target) {
    if (!target) return false;
    // Spent whether or not the target reflects. A launch with 6 counts 5, 4, 3, 2, 1 over its
    // arrivals and can be turned back at each; the sixth arrival reaches 0 and hits without the
    // target being asked. A launch with 1 is never reflected.
    --numberOfReflections;
    return numberOfReflections >= 1 && target->CheckProjectileReflection(this);
}

bool Projectile::DidHitTarget(engine::Vec3, FieldElement* target, int damage) {
    CharacterStateControl* reflector = target ? target->GetCharacterStateControl() : nullptr;
    // An empty tile counts as a hit and leaves the budget alone.
    if (!reflector || !CheckForReflection(reflector)) return true;
    if (CharacterView* view = reflector->characterModelRef.get())
        view->ShowShieldHitFX(engine::Localization::Get("Combat/ReflectShield"));
    engine::Audio::PlaySound("Reflective Barrier Reflection");
    // Read before Launch, which makes the reflector the new sourceCharacter.
    FieldElement* back = TileOf(sourceCharacter.get());
    // A shooter that is gone or has no tile is replaced by a random empty tile; without a board
    // the shot flies on with no target.
    if (!back) {
        GameField* board = GameField::instance();
        back = board ? board->GetRandomEmptyFieldElement() : nullptr;
    }
    // The flight routine ends as this returns, so the new flight is the only one running.
    Launch(nullptr, AttackAnchorOf(reflector), reflector, back, damage, "", reflectionDelayTime,
           numberOfReflections);
    // The queued effects have not been touched, so the return flight still carries them.
    return false;
}

void Projectile::ProjectileComplete(FieldElement*, int damage, std::string damageUIPrefix) {
    if (ricochetTargets.empty()) {
        isActive = false;
        return;
    }
    // The character just flown at becomes the shooter of the next hop.
    CharacterStateControl* from = m_targetCharacter.get();
    engine::Ref<CharacterStateControl> next = ricochetTargets.front();
    if (!from || !next) {
        // Nothing to fly on from or to: finish here, or every holder waiting on the flag waits for ever.
        ricochetTargets.clear();
        isActive = false;
        return;
    }
    // The search keeps a chain from stacking the prefix: the first hop adds it, and the second
    // finds it already in the text it was handed.
    if (!customDamagePrefix.empty() && damageUIPrefix.find(customDamagePrefix) == std::string::npos)
        damageUIPrefix = customDamagePrefix + damageUIPrefix;
    // Each hop starts with the full reflection budget again, whatever the last flight had spent.
    Launch(nullptr, AttackAnchorOf(from), from, TileOf(next.get()), damage, damageUIPrefix, 0.0f,
           totalReflectionsAllowed);
    // One entry goes with each hop, so a chain makes at most as many hops as there were targets.
    ricochetTargets.erase(ricochetTargets.begin());
    engine::Audio::PlaySound("Ricochet");
}

void Projectile::RegisterPersistentEffectForNextHit(
    PersistentEffectType effect, int duration, std::shared_ptr<PersistentTargetedEffectData> customData) {
    if (duration != 0) {
        effects.emplace_back(effect, duration, std::move(customData), true, 0.0f);
    } else {
        // This form takes no duration, and the custom data is therefore attached in a separate
        // step.
        PersistentEffectSetupData data(effect, true, 0.0f);
        data.customDataObj = std::move(customData);
        effects.push_back(std::move(data));
    }
}

void Projectile::RegisterRichochetTarget(CharacterStateControl* target) {
    ricochetTargets.clear();
    ricochetTargets.emplace_back(target);
}

void Projectile::RegisterRicochetTargets(const std::vector<engine::Ref<CharacterStateControl>>& targets) {
    ricochetTargets = targets;
}

CharacterStateControl* Projectile::GetRicochetTarget() const {
    return ricochetTargets.empty() ? nullptr : ricochetTargets.front().get();
}

engine::Vec3 Projectile::GetAttackPositionFromFieldElement(const FieldElement* target) {
    // With no tile the aim is the zero point, so a shot without a target still has an end to fly
    // to.
    if (!target) return {};
    if (CharacterView* view = CharacterView::On(target)) return view->preferredAttackTransform().position();
    if (engine::SceneObject* ground = target->terrainLocator.get()) return ground->transform().position();
    return target->transform().position();
}

void Projectile::DuckPlayersInWay(engine::SceneObject* startAnchor, FieldElement* target) {
    if (!startAnchor || !target) return;
    engine::Vec3 origin = startAnchor->transform().position();
    engine::Vec3 direction = GetAttackPositionFromFieldElement(target) - origin;
    // A zero vector has no direction to cast along, so a target right at the anchor makes nobody
    // duck.
    if (direction.magnitude() <= 0.0f) return;
    for (const engine::RaycastHit& hit :
         engine::Physics::SphereCastAll(origin, 0.2f, direction.normalized(), engine::Physics::Infinity)) {
        if (!hit.collider) continue;
        // The collider may sit on a child of the avatar, hence the search up through its parents.
        auto* view = hit.collider->gameObject()->GetComponentInParent<CharacterView>();
        if (!view || !view->IsPlayerAvatar()) continue;
        CharacterStateControl* who = view->characterStateControl.get();
        // The shooter and whoever stands on the target tile are left out.
        if (!who || who == sourceCharacter.get() || who->characterFieldElement.get() == target) continue;
        view->Duck(1.5f, 0.2f);
    }
}

engine::RoutineHandle Projectile::StandardHit(CharacterStateControl* victim, engine::Vec3 origin, int damage,
                                              const std::string& damageUIPrefix,
                                              std::vector<PersistentEffectSetupData> hitEffects) {
    // Nothing is started without a victim; a caller that means to wait has to test the empty
    // handle with Valid() first, as the taser does.
    if (!victim) return {};
    DamageOptions hit;
    hit.uiPrefex = damageUIPrefix;
    hit.rotateTowardsDamageDealer = true;
    hit.useArmour = true;
    hit.showUIInfo = true;
    hit.showDamageAnimations = true;
    hit.optionalEffects = std::move(hitEffects);
    hit.ignoreDifficultyAdjustment = false;
    // Starting the routine instead of awaiting it lets splash code hit several characters in the
    // same frame.
    return StartRoutine(victim->ReceiveDamage(this, origin, damage, std::move(hit)), "ReceiveDamage");
}

engine::Vec3 Projectile::SourcePosition(const CharacterStateControl* source) const {
    if (source && source->characterModelRef) return source->characterModelRef->transform().position();
    return transform().position();
}

VQZ_COMPONENT(Projectile, engine::Component) {
    // Just the prefix is listed; the state of a flight is written by Launch and the Register
    // methods.
    VQZ_FIELDS(r, customDamagePrefix);
}
VQZ_COMPONENT(ProjectileLaser, game::Projectile) {}

}  // namespace game
