// SpecialRepulsion: the strike, the push line, the slide and the bounce.
#include "powers/SpecialRepulsion.h"

#include <cmath>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/Weapon.h"
#include "combat/WeaponRender.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"
#include "powers/TargetedPowerSteps.h"
#include "powers/TargetedShotSteps.h"

namespace game {

// Multiplies scalar, stat and race scale, and rounds only once at the end. With the default scalar
// 2, a stat of 10 and a scale of 1.75 the result is 35; a scale of 0, the default for obstacles,
// gives 0. Without an owner there is no stat to read, so the damage is 0.
int SpecialRepulsion::GetDamage(CharacterRace race) const {
    const float race_scale =
        ScaleOfRace(race, damageScaleOrganic, damageScaleCyber, damageScaleMutant, damageScaleObstacle);
    const CharacterStateControl* owner = characterStateController.get();
    if (!owner) return 0;
    return engine::Mathf::RoundToInt(static_cast<double>(damageScalar) * owner->GetStat(scaledByStat) *
                                     race_scale);
}

// The bare stat, without damageScalar or a race scale: a stat of 10 hurts whoever is hit for 10,
// whatever their race.
int SpecialRepulsion::GetCollisionDamage() const {
    const CharacterStateControl* owner = characterStateController.get();
    return owner ? owner->GetStat(scaledByStat) : 0;
}

// Barriers are recognised by class, whatever their characterType, and the rest by type. Null is
// not heavy.
bool SpecialRepulsion::IsHeavy(const CharacterStateControl* character) {
    if (!character) return false;
    if (dynamic_cast<const DestructibleBarrierStateControl*>(character)) return true;
    switch (character->characterType) {
        case CharacterType::Turret:
        case CharacterType::Turret_Flamer:
        case CharacterType::ZombieLeech:
            return true;
        default:
            return false;
    }
}

// Turns the ground direction from owner to target into row and column steps of -1, 0 or 1, with x
// running along the columns and z along the rows. An offset of x 1, z 2 lies at about 63 degrees,
// which rounds to 45, so both steps are 1 and the push is diagonal. An offset of x 3, z 1 is about
// 18 degrees, rounds to 0 and gives a straight push along the row.
std::vector<FieldElement*> SpecialRepulsion::PushLine(CharacterStateControl* target) const {
    CharacterStateControl* owner = characterStateController.get();
    FieldElement* from = owner ? owner->characterFieldElement.get() : nullptr;
    if (!from || !target) return {};
    engine::Vec3 d = ModelPosition(target) - ModelPosition(owner);
    // Two models on the same ground point give no direction; atan2 would return 0 and push along
    // the row regardless. Height is left out on purpose of the test and the angle.
    if (d.x * d.x + d.z * d.z <= 0.0f) return {};
    // The nearest of the eight look directions, 45 degrees apart; its components rounded give the steps.
    const double angle = std::round(std::atan2(d.z, d.x) / (M_PI / 4.0)) * (M_PI / 4.0);
    const int colStep = static_cast<int>(std::lround(std::cos(angle)));
    const int rowStep = static_cast<int>(std::lround(std::sin(angle)));
    return GameField::GetFieldElementLine(rowStep, colStep, from->FieldElementRow(), from->FieldElementCol());
}

void SpecialRepulsion::Strike(CharacterStateControl* target, int damage) {
    CharacterStateControl* owner = characterStateController.get();
    // The hit is credited to the owner's weapon when there is one, otherwise to the power itself.
    engine::Component* source =
        owner && owner->weapon ? static_cast<engine::Component*>(owner->weapon.get()) : this;
    PowerHit(target, source, ModelPosition(owner), damage, true, true);
}

engine::Routine SpecialRepulsion::Slide(engine::Ref<CharacterView> model, engine::Vec3 to) {
    if (!model) co_return;
    // Read once before the loop; interpolating from the current position instead would make the
    // movement uneven.
    const engine::Vec3 start = model->transform().position();
    float t = 0.0f;
    while (t < 1.0f) {
        t = engine::Mathf::Clamp01(t + static_cast<float>(engine::Time::deltaTime()) * kSlideSpeed);
        if (!model) co_return;
        model->transform().SetPosition(engine::Vec3::Lerp(start, to, t));
        if (knockedBackTrailFX) knockedBackTrailFX->transform().SetPosition(model->transform().position());
        co_await engine::NextFrame{};
    }
}

// Strikes first, then slides only the model along the line; the board still has the target on its
// old tile until the slide is over. Each wait is followed by a check of the references needed
// next, since the power, the characters or the model may be gone by then.
engine::Routine SpecialRepulsion::PowerAction() {
    engine::Ref<SpecialRepulsion> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> target = targetCharacter;
    bool stillThere = false;
    co_await OpenOnTarget(self, owner, target, false, false, stillThere);
    if (!stillThere) co_return;
    StartAttackPose(owner.get(), target.get());
    if (owner->weapon && owner->weapon->weaponRender)
        owner->weapon->weaponRender->WeaponActivate(target.get());
    // Lets the attack animation reach its moment of impact before damage is dealt.
    co_await engine::WaitSeconds{ImpactDelayOf(owner.get())};
    if (!self || !owner || !target) co_return;

    const int damage = GetDamage(target->characterRace);
    // Tested before the edge case, so a heavy target at the edge takes the single damage, not the
    // double.
    if (IsHeavy(target.get())) {
        Strike(target.get(), damage);
        co_await engine::WaitSeconds{0.5f};
        co_return;
    }
    std::vector<engine::Ref<FieldElement>> line;
    for (FieldElement* tile : PushLine(target.get())) line.emplace_back(tile);
    // The first entry is taken as the target's own tile, so a length of 1 means nothing lies
    // beyond it. An empty line is not this case: it falls through to a single strike without
    // movement.
    if (line.size() == 1) {
        // Pinned against the edge: double the blow, and nothing moves.
        Strike(target.get(), 2 * damage);
        co_await engine::WaitSeconds{0.5f};
        co_return;
    }
    Strike(target.get(), damage);
    engine::Ref<CharacterView> model = target->characterModelRef;
    if (knockedBackTrailFX && model) {
        knockedBackTrailFX->transform().SetPosition(model->transform().position());
        knockedBackTrailFX->Activate();
    }
    // Starts as the target's present tile, so a push that is blocked at once leaves the board
    // unchanged.
    engine::Ref<FieldElement> finalTile = target->characterFieldElement;
    for (size_t i = 1; i < line.size() && model; ++i) {
        engine::Ref<FieldElement> next = line[i];
        if (!next) break;
        // A tile counts as free when it holds a collectible. Anything else, whether a character or
        // a tile without one, stops the slide.
        if (next->GetCollectible()) {
            finalTile = next;
            co_await Slide(model, TileScenePosition(next.get()));
            if (!self) co_return;
            continue;
        }
        // Blocked: half a tile towards it, the hit on whoever stands there, and back.
        const engine::Vec3 back = model->transform().position();
        // The model goes to the midpoint between its last free tile and the blocked one, then
        // returns to `back`, so it ends on finalTile again.
        co_await Slide(model, engine::Vec3::Lerp(back, TileScenePosition(next.get()), 0.5f));
        if (!self || !model) co_return;
        co_await engine::WaitSeconds{0.05f};
        if (!self || !model || !next) co_return;
        // A tile can block without a character on it; the model still bounces, but nobody is hurt.
        if (CharacterView* struck = CharacterView::On(next.get())) {
            if (CharacterStateControl* victim = struck->characterStateControl.get())
                PowerHit(victim, model.get(), model->transform().position(), GetCollisionDamage(), true,
                         true);
            if (collisionFX) {
                collisionFX->transform().SetPosition(struck->preferredAttackTransform().position());
                collisionFX->Activate();
            }
        }
        co_await Slide(model, back);
        if (!self) co_return;
        break;
    }
    if (knockedBackTrailFX) knockedBackTrailFX->Deactivate();
    // The strike may have killed the target, and a dead one is not placed on the board again.
    if (target && target->IsAlive() && finalTile && finalTile != target->characterFieldElement && model) {
        // The old tile is released and the collectible on the new one taken away before the model
        // is placed, so neither tile holds two objects. The target's own tile reference changes
        // last, after the placement has finished.
        if (FieldElement* current = target->characterFieldElement.get()) current->RemoveObject();
        if (Collectible* collectible = finalTile->GetCollectible()) {
            collectible->PickedUp();
            finalTile->RemoveObject();
        }
        co_await finalTile->PlaceObject(engine::Ref<FieldElementObject>(model.get()), true, false);
        if (!self || !target) co_return;
        if (finalTile) target->SetCharacterFieldElement(finalTile.get());
    }
    if (CollectibleControl* collectibles = CollectibleControl::instance())
        collectibles->RespawnCollectibles({});
    co_await engine::WaitSeconds{0.5f};
}

// PowerAction takes its target from targetCharacter, so that must be set before the call. The
// caller waits until the whole push is over.
engine::Routine SpecialRepulsion::ActivateOnCharacter(engine::Ref<CharacterStateControl> c) {
    targetCharacter = c;
    co_await PowerAction();
}

std::string SpecialRepulsion::GetPowerName() {
    return engine::Localization::Get("Power/Name/Repulsion");
}
std::string SpecialRepulsion::GetDescription() {
    return engine::Localization::Get("Power/Desc/Repulsion");
}
std::string SpecialRepulsion::GetDamageString() {
    return engine::Localization::Get("Power/Damage/ScalesWithStrength");
}
std::string SpecialRepulsion::GetDetailedDamageString() {
    // Without an owner all three figures would be 0, so the general text is shown instead.
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail", GetDamage(CharacterRace::ORGANIC),
                          GetDamage(CharacterRace::CYBER), GetDamage(CharacterRace::OUTSIDER));
}

VQZ_COMPONENT(SpecialRepulsion, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, collisionFX, knockedBackTrailFX, scaledByStat, damageScalar, damageScaleOrganic,
               damageScaleCyber, damageScaleMutant, damageScaleObstacle);
}

}  // namespace game
