// WeaponRangedKinds: the firing variations of the projectile weapons.
#include "combat/WeaponRangedKinds.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/Projectile.h"
#include "combat/TurretRig.h"
#include "combat/WeaponRender.h"
#include "combat/WeaponRenderKinds.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "items/Collectible.h"

namespace game {

namespace {

// Loads and instantiates the weapon's visual template; none (logged) when it is missing or has no visual.
WeaponRender* MakeVisual(Weapon& weapon) {
    engine::SceneObject* tpl = engine::TemplateLoader::Load(weapon.weaponRenderResource);
    if (!tpl) {
        engine::Log::Warning("{}: weapon visual {} is missing; the weapon has no visual",
                             weapon.gameObject()->name, weapon.weaponRenderResource);
        // A missing resource returns before anything is instantiated, so there is nothing to clean
        // up on this path.
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    auto* visual = made ? made->GetComponent<WeaponRender>() : nullptr;
    if (!visual) {
        engine::Log::Warning("{}: {} has no WeaponRender", weapon.gameObject()->name,
                             weapon.weaponRenderResource);
        // The template was instantiated before its component could be checked, so an object
        // without a WeaponRender is destroyed here and does not linger in the scene. The function
        // still falls through and returns null.
        if (made) engine::Destroy(made);
    }
    return visual;
}

// Gives the path bonus as a plain tile count. The counting is left to CountSelectionTiles, and the
// melee, ranged and heart totals it also fills in are ignored. If it sets special to 3 for a path,
// the Will bonus is 3.0.
float CountOfColour(const std::vector<FieldElement*>& path, CollectibleType colour) {
    // An empty path or a single tile earns no bonus, whatever its colour.
    if (path.size() < 2) return 0.0f;
    int melee = 0, ranged = 0, heart = 0, special = 0, zeridid = 0;
    CharacterStateControl::CountSelectionTiles(path, melee, ranged, heart, special, zeridid);
    // Will picks the special count and every other colour falls to the zeridid count, so a caller
    // for a third colour needs its own case here.
    return static_cast<float>(colour == CollectibleType::Will ? special : zeridid);
}

}  // namespace

// The base attack fires the main shot first. Then each neighbour gets its own pooled projectile
// with splashDamage, so the attack's own damage value does not affect the splash.
void WeaponGhostGunner::CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                            const std::string& damageUIPrefix) {
    WeaponRanged::CharacterAttackInit(targetCharacter, damage, damageUIPrefix);
    GameField* board = GameField::instance();
    // The splash is centred on the target's tile. Without a board, a target or a tile, the attack
    // ends with the main shot alone.
    if (!board || !targetCharacter || !targetCharacter->characterFieldElement) return;
    // The origin is read once, so the splash shots share one start point: the visual's own
    // position, or MuzzlePosition when the weapon has no visual.
    const engine::Vec3 from = weaponRender ? weaponRender->transform().position() : MuzzlePosition();
    for (FieldElement* tile : board->GetCustomGridAsList(targetCharacter->characterFieldElement.get(), 1)) {
        CharacterStateControl* other = tile->GetCharacterStateControl();
        // Empty tiles are skipped, and so is the main target, which would otherwise be hit a
        // second time.
        if (!other || other == targetCharacter) continue;
        Projectile* splash = GetProjectile();
        // With no projectile to be had, the remaining neighbours are given up too, as the pool
        // would serve them no better.
        if (!splash) return;
        splash->Activate(from, characterControl.get(), other, splashDamage, damageUIPrefix, weaponImpactDelay,
                         Projectile::totalReflectionsAllowed);
    }
}

// Builds the visual and then hangs it on the wielder's avatar. The wielder has to be known by now:
// without one, or without its model, the visual is kept and initialised but stays where it was
// instantiated.
void WeaponGhostLieutenantRanged::CreateRenderObject() {
    if (weaponRenderResource.empty()) return;
    WeaponRender* visual = MakeVisual(*this);
    if (!visual) return;
    weaponRender = visual;
    visual->Init(this);
    CharacterStateControl* wielder = characterControl.get();
    if (!wielder || !wielder->characterModelRef) return;
    engine::Transform& t = visual->transform();
    t.SetParent(&wielder->characterModelRef->preferredAttackTransform(), false);
    // The local pose is reset after parenting, so the visual takes the anchor's position and
    // rotation exactly, at a local scale of 1.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(engine::Quat{});
    t.SetLocalScale({1, 1, 1});
}

void WeaponGhostLieutenantRanged::CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                                      const std::string& damageUIPrefix) {
    // Calls Weapon's version and skips WeaponRanged's, because that one fires a shot of its own
    // and the target would be shot at twice.
    Weapon::CharacterAttackInit(targetCharacter, damage, damageUIPrefix);
    // The fire effect is queued through the beforeLaunch hook, so the projectile already carries
    // it when it starts flying.
    Projectile* projectile = FireAt(targetCharacter, damage, damageUIPrefix, [](Projectile* p) {
        p->RegisterPersistentEffectForNextHit(PersistentEffectType::Fire, 3);
    });
    if (projectile) OfferTrickShot(projectile, targetCharacter);
}

void WeaponGobbler::CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                        const std::string& damageUIPrefix) {
    // The race decides between the given damage and a flat 1, which replaces the value and does
    // not cap it: 12 becomes 1, and 0 would also become 1. A null target counts as no outsider and
    // is passed on with the full damage.
    const bool outsider = targetCharacter && targetCharacter->characterRace == CharacterRace::OUTSIDER;
    WeaponRanged::CharacterAttackInit(targetCharacter, outsider ? 1 : damage, damageUIPrefix);
}

void WeaponJackalBomber::CharacterSpawnComplete() {
    // The cast gives null when there is no visual or it is of another kind, and then nothing
    // happens.
    if (auto* bomber = dynamic_cast<WeaponRenderJackalBomber*>(weaponRender.get())) bomber->Activate();
}

void WeaponRangedPsyker::CreateRenderObject() {
    CharacterStateControl* wielder = characterControl.get();
    // This check comes before the one for an empty resource, so a wrong wielder is logged even
    // when the weapon names no visual.
    if (!wielder || !wielder->characterModelRef || !wielder->characterModelRef->IsSevenAvatar()) {
        engine::Log::Error(
            "This weapon is specifically designed to be used for Seven.. what're  you using it for??");
        return;
    }
    if (weaponRenderResource.empty()) return;
    WeaponRender* visual = MakeVisual(*this);
    if (!visual) return;
    weaponRender = visual;
    visual->Init(this);  // Seven's visual places itself
}

float WeaponRangedPsyker::CalculateBaseBonusInPath(const std::vector<FieldElement*>& path) const {
    return CountOfColour(path, CollectibleType::Will);
}

float WeaponRangedZombie::CalculateBaseBonusInPath(const std::vector<FieldElement*>& path) const {
    return CountOfColour(path, CollectibleType::Zeridid);
}

// Returns at once and leaves the shot to the routine, so the projectile starts only after the
// laser has finished. The base attack is not called, since it would fire immediately.
void WeaponRangedTurret::CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                             const std::string& damageUIPrefix) {
    StartRoutine(PlayTurretFX(engine::Ref<CharacterStateControl>(targetCharacter), damage, damageUIPrefix),
                 "PlayTurretFX");
}

// The target is held as a Ref and the prefix is taken by value, because the routine outlives the
// call that started it: a reference to the caller's string could dangle, and the target may vanish
// while the laser plays.
engine::Routine WeaponRangedTurret::PlayTurretFX(engine::Ref<CharacterStateControl> targetCharacter,
                                                 int damage, std::string damageUIPrefix) {
    CharacterStateControl* wielder = characterControl.get();
    auto* rig = wielder ? dynamic_cast<TurretRig*>(wielder->characterModelRef.get()) : nullptr;
    if (TriggerStandard* laser = rig ? rig->TurretLaserFX() : nullptr) {
        // The Ref lets the wait below end if the laser is destroyed while it is still playing.
        engine::Ref<TriggerStandard> sight(laser);
        sight->Activate();
        co_await engine::NextFrame{};
        while (sight && !sight->allTargetsComplete()) co_await engine::NextFrame{};
    }
    // The wielder and its rig are looked up again, as either may have gone during the wait.
    // Without a rig the animation and the gun effect are skipped, but the projectile is still
    // fired.
    wielder = characterControl.get();
    rig = wielder ? dynamic_cast<TurretRig*>(wielder->characterModelRef.get()) : nullptr;
    if (rig) {
        rig->PlayTurretShootAnimation();
        if (TriggerStandard* gun = rig->TurretRightGunFX()) gun->Activate();
    }
    // Checked only after the gun has played, so a turret whose target disappeared still shoots
    // visibly but launches nothing.
    if (!targetCharacter) co_return;
    Projectile* projectile = GetProjectile();
    if (!projectile) {
        engine::Log::Error("You need to implement the new projectile pattern for this ranged weapon: {}",
                           gameObject()->name);
        co_return;
    }
    // Passes 0.0f where the ghost gunner's splash shots pass weaponImpactDelay.
    projectile->Activate(MuzzlePosition(), wielder, targetCharacter.get(), damage, damageUIPrefix, 0.0f,
                         Projectile::totalReflectionsAllowed);
}

// Ignores the target and the damage, and launches no projectile: it only starts the laser and
// flame sequence.
void WeaponRangedTurretFlamer::CharacterAttackInit(CharacterStateControl*, int, const std::string&) {
    StartRoutine(PlayTurretFX(), "PlayTurretFX");
}

engine::Routine WeaponRangedTurretFlamer::PlayTurretFX() {
    CharacterStateControl* wielder = characterControl.get();
    auto* rig = wielder ? dynamic_cast<TurretRig*>(wielder->characterModelRef.get()) : nullptr;
    if (!rig) co_return;
    if (TriggerStandard* laser = rig->TurretLaserFX()) laser->Activate();
    // Held across the wait so that a wielder destroyed in that second ends the routine before its
    // model is touched.
    engine::Ref<CharacterStateControl> self(wielder);
    // A fixed second separates laser and flame; unlike the gun turret, this one does not wait for
    // the laser to complete.
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    // The rig is fetched afresh from the live wielder, because the pointer from before the wait
    // may be stale.
    rig = dynamic_cast<TurretRig*>(self->characterModelRef.get());
    TriggerStandard* flame = rig ? rig->TurretFlameFX() : nullptr;
    if (!flame) co_return;
    engine::Ref<TriggerStandard> fire(flame);
    fire->Activate();
    co_await engine::NextFrame{};
    while (fire && !fire->allTargetsComplete()) co_await engine::NextFrame{};
}

// splashDamage is the one field these kinds add to reflection. The registrations below name just
// the type and its base.
VQZ_COMPONENT(WeaponGhostGunner, game::WeaponRanged) {
    VQZ_FIELDS(r, splashDamage);
}
VQZ_COMPONENT(WeaponGhostLieutenantRanged, game::WeaponRanged) {}
VQZ_COMPONENT(WeaponGobbler, game::WeaponRanged) {}
VQZ_COMPONENT(WeaponInitiateConfessor, game::WeaponRanged) {}
VQZ_COMPONENT(WeaponRangedHunter, game::WeaponRanged) {}
VQZ_COMPONENT(WeaponJackalBomber, game::WeaponRanged) {}
VQZ_COMPONENT(WeaponRangedPsyker, game::WeaponRanged) {}
VQZ_COMPONENT(WeaponRangedZombie, game::WeaponRanged) {}
VQZ_COMPONENT(WeaponRangedTurret, game::WeaponRanged) {}
VQZ_COMPONENT(WeaponRangedTurretFlamer, game::WeaponRanged) {}

}  // namespace game
