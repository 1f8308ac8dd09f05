// TargetedShotSteps: race scales, the opening of a shot power, launch points and the power's hit.
#include "powers/TargetedShotSteps.h"

#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "combat/WeaponRender.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"

namespace game {

int ScaledStat(const CharacterStateControl* owner, CharacterStat stat, float scale) {
    if (!owner) return 0;
    // The product is formed in double and rounded once, with halves going to the even neighbour:
    // 1.5 × 3 = 4.5 gives 4, while 1.5 × 5 = 7.5 gives 8.
    return engine::Mathf::RoundToInt(static_cast<double>(scale) * owner->GetStat(stat));
}

float ScaleOfRace(CharacterRace race, float organic, float cyber, float mutant, float obstacle) {
    switch (race) {
        case CharacterRace::ORGANIC:
            return organic;
        case CharacterRace::CYBER:
            return cyber;
        case CharacterRace::OUTSIDER:
            return mutant;
        // Takes every race not named above, so a newly added race uses the obstacle scale until it
        // gets a case of its own.
        default:
            return obstacle;
    }
}

// The inserted numbers cannot contain a tag, so the order of the replacements does not matter. A
// term that lacks one of the tags simply keeps its text.
std::string RaceDetailText(const std::string& term, int organic, int cyber, int mutant) {
    std::string text = engine::Localization::Get(term);
    text = engine::ReplaceAll(std::move(text), "<Organic>", std::to_string(organic));
    text = engine::ReplaceAll(std::move(text), "<Cyber>", std::to_string(cyber));
    return engine::ReplaceAll(std::move(text), "<Mutant>", std::to_string(mutant));
}

void StartAttackPose(CharacterStateControl* owner, CharacterStateControl* target) {
    CharacterView* model = owner ? owner->characterModelRef.get() : nullptr;
    if (model) model->AttackInit(target ? target->characterModelRef.get() : nullptr);
}

float ImpactDelayOf(const CharacterStateControl* owner) {
    return owner && owner->weapon ? owner->weapon->weaponImpactDelay : 0.3f;
}

// A null character gives a default vector instead of failing, so callers that need a real place
// must check first. A character without a model answers with its own position.
engine::Vec3 ModelPosition(const CharacterStateControl* character) {
    if (!character) return {};
    if (CharacterView* model = character->characterModelRef.get()) return model->transform().position();
    return character->transform().position();
}

engine::Vec3 TileScenePosition(const FieldElement* tile) {
    if (!tile) return {};
    if (engine::Transform* locator = tile->GetLocator()) return locator->position();
    return tile->transform().position();
}

engine::Vec3 WeaponAttachmentPosition(const CharacterStateControl* owner) {
    CharacterView* model = owner ? owner->characterModelRef.get() : nullptr;
    // The conditional lets a missing model and a missing attachment point take the same fallback
    // to ModelPosition, which also copes with a null owner.
    if (engine::SceneObject* point = model ? model->WeaponAttachmentPoint() : nullptr)
        return point->transform().position();
    return ModelPosition(owner);
}

// Each step falls back to the next: a weapon without a visual leads to the attachment point, and a
// model without that point to the model's position.
engine::Vec3 WeaponVisualPosition(const CharacterStateControl* owner) {
    if (owner && owner->weapon && owner->weapon->weaponRender)
        return owner->weapon->weaponRender->transform().position();
    return WeaponAttachmentPosition(owner);
}

// The reference is tested before the flag on every pass, so a projectile destroyed in flight ends
// the wait. One that is already inactive costs no frame.
engine::Routine WaitWhileProjectileActive(engine::Ref<Projectile> projectile) {
    while (projectile && projectile->isActive) co_await engine::NextFrame{};
}

void PowerHit(CharacterStateControl* victim, engine::Component* source, engine::Vec3 from, int damage,
              bool turn, bool useArmour, std::vector<PersistentEffectSetupData> effects) {
    // An inactive victim is skipped, as the hit is a routine that has to run on it.
    if (!victim || !victim->gameObject()->activeInHierarchy()) return;
    DamageOptions hit;
    hit.rotateTowardsDamageDealer = turn;
    hit.useArmour = useArmour;
    hit.optionalEffects = std::move(effects);
    // The routine is started on the victim and not on the power, and the caller continues without
    // waiting for the damage to finish. The options are moved in, so hit must not be read
    // afterwards.
    victim->StartRoutine(victim->ReceiveDamage(source, from, damage, std::move(hit)), "ReceiveDamage");
}

}  // namespace game
