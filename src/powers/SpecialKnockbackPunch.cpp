// SpecialKnockbackPunch: the punch, the slide and the bump, and the landing on the last free tile.
#include "powers/SpecialKnockbackPunch.h"

#include <cmath>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/Weapon.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"
#include "powers/RaceScaling.h"
#include "powers/TargetedPowerSteps.h"
#include "powers/TargetedShotSteps.h"

namespace game {

namespace {
using engine::Localization;

// World point where a character stands on this tile: the locator's position if the tile has one,
// else the tile's own. The tile must not be null.
engine::Vec3 GroundOf(const FieldElement* tile) {
    engine::Transform* locator = tile->GetLocator();
    return locator ? locator->position() : tile->transform().position();
}
int Sign(int v) {
    return (v > 0) - (v < 0);
}
}  // namespace

std::string SpecialKnockbackPunch::GetPowerName() {
    return Localization::Get("Power/Name/KnockbackPunch");
}
std::string SpecialKnockbackPunch::GetDescription() {
    return Localization::Get("Power/Desc/KnockbackPunch");
}
std::string SpecialKnockbackPunch::GetDamageString() {
    return Localization::Get("Power/Damage/ScalesWithStrength");
}
std::string SpecialKnockbackPunch::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail",
                          [this](CharacterRace race) { return GetDamage(race); });
}
bool SpecialKnockbackPunch::IsValidTarget(CharacterStateControl* candidate) {
    // Only a real leech is refused here; a null candidate falls through, so the base class decides
    // about it.
    if (candidate && candidate->characterType == CharacterType::ZombieLeech) return false;
    return SpecialPowerSelectUnit::IsValidTarget(candidate);
}
// Without an owner the stat counts as 0, so the call still works before the power belongs to
// anyone.
int SpecialKnockbackPunch::GetDamage(CharacterRace race) const {
    const int stat = characterStateController ? characterStateController->GetStat(scaledByStat) : 0;
    return RaceScaled(stat, race, RaceFactors{damageScaleOrganic, damageScaleCyber, damageScaleMutant});
}
bool SpecialKnockbackPunch::IsImmovable(const CharacterStateControl* target) {
    // Null counts as immovable, so a caller never tries to slide a target that is not there.
    if (!target) return true;
    return dynamic_cast<const DestructibleBarrierStateControl*>(target) ||
           target->characterType == CharacterType::Turret ||
           target->characterType == CharacterType::Turret_Flamer ||
           target->characterType == CharacterType::ZombieLeech;
}

std::vector<FieldElement*> SpecialKnockbackPunch::SlideLine(const FieldElement& ownerTile,
                                                            const FieldElement& targetTile) {
    // Snapped to the nearest of the eight board directions.
    const double dc = targetTile.FieldElementCol() - ownerTile.FieldElementCol();
    const double dr = targetTile.FieldElementRow() - ownerTile.FieldElementRow();
    // Both on one tile gives no direction to push in; PowerAction treats the empty line as a punch
    // without a slide.
    if (dc == 0 && dr == 0) return {};
    // The angle is counted in steps of 45 degrees and rounded. With dc = 3, dr = 1 it is 0.41
    // steps, so 0: straight along the columns. With dc = 2, dr = 1 it is 0.59, so 1: a diagonal
    // push.
    const double angle = std::atan2(dr, dc);
    const double octant = std::round(angle / (M_PI / 4.0));
    // Rounding before Sign matters: the cosine of a right angle comes out as a tiny non-zero
    // number, and Sign alone would turn that into a sideways step.
    const int colStep = Sign(static_cast<int>(std::round(std::cos(octant * M_PI / 4.0) * 2.0)));
    const int rowStep = Sign(static_cast<int>(std::round(std::sin(octant * M_PI / 4.0) * 2.0)));
    // The line is counted from the target's tile, not the owner's, and the row goes before the
    // column in this call.
    return GameField::GetFieldElementLine(rowStep, colStep, targetTile.FieldElementRow(),
                                          targetTile.FieldElementCol());
}

// A tile counts as free while it holds a collectible. If the first two tiles hold one and the
// third does not, the result is 2; an empty line gives 0. PowerAction applies the same test tile
// by tile.
size_t SpecialKnockbackPunch::FreeRun(const std::vector<FieldElement*>& line) {
    size_t run = 0;
    while (run < line.size() && line[run]->GetCollectible()) ++run;
    return run;
}

engine::Routine SpecialKnockbackPunch::PowerAction() {
    // Owner, target and the power itself can disappear during a wait, so they are held as Refs and
    // tested again before the next step uses them.
    engine::Ref<SpecialKnockbackPunch> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> aimed = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !aimed) co_return;
    if (CharacterView* model = owner->characterModelRef.get()) model->ShowSpecialPowerFX(true, false);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !aimed) co_return;
    if (CharacterView* model = owner->characterModelRef.get())
        model->AttackInit(aimed->characterModelRef.get());
    co_await engine::WaitSeconds{owner->weapon ? owner->weapon->weaponImpactDelay : 0.0f};
    if (!self || !owner || !aimed) co_return;

    const int damage = GetDamage(aimed->characterRace);
    // The damage runs as a routine of the target and is not awaited, so the slide starts together
    // with the hit instead of after it.
    auto punch = [&] {
        DamageOptions options;
        options.useArmour = true;
        aimed->StartRoutine(
            aimed->ReceiveDamage(owner->weapon.get(), ModelPosition(owner.get()), damage, options));
    };
    FieldElement* from = owner->characterFieldElement.get();
    FieldElement* start = aimed->characterFieldElement.get();
    std::vector<FieldElement*> line = from && start ? SlideLine(*from, *start) : std::vector<FieldElement*>{};
    // A missing tile on either side also leaves the line empty. This branch moves nobody, so it
    // ends without touching the board or respawning collectibles.
    if (IsImmovable(aimed.get()) || line.empty()) {
        punch();
        co_await engine::WaitSeconds{0.5f};
        co_return;
    }
    punch();
    if (TriggerStandard* trailFX = knockedBackTrailFX.get()) {
        trailFX->transform().SetPosition(ModelPosition(aimed.get()));
        trailFX->Activate();
    }
    // The slide lasts several frames, so the raw tile pointers are turned into Refs that can be
    // tested on each turn of the loop.
    std::vector<engine::Ref<FieldElement>> tiles(line.begin(), line.end());
    // Last free tile reached so far. It begins as the target's own tile, so a target blocked at
    // once slides back there and the move on the board is skipped.
    engine::Ref<FieldElement> finalTile(start);
    // Moves the avatar from wherever it is now to the given point, with the trail following. The
    // time does not depend on the distance: t runs from 0 to 1 in about 0.06 s, so the half-tile
    // bump takes as long as a full tile.
    auto slideTo = [self, aimed, this](engine::Vec3 to) -> engine::Routine {
        CharacterView* model = aimed ? aimed->characterModelRef.get() : nullptr;
        if (!model) co_return;
        const engine::Vec3 origin = model->transform().position();
        float t = 0.0f;
        while (t < 1.0f) {
            co_await engine::NextFrame{};
            model = aimed ? aimed->characterModelRef.get() : nullptr;
            if (!self || !model) co_return;
            // At 60 frames a second t grows by about 0.28 a frame, so the fourth frame would
            // overshoot; the clamp makes the avatar end exactly on the point.
            t = std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) * kTilesPerSecond);
            model->transform().SetPosition(origin + (to - origin) * t);
            if (TriggerStandard* trailFX = knockedBackTrailFX.get())
                trailFX->transform().SetPosition(model->transform().position());
        }
    };
    for (size_t i = 0; i < tiles.size(); ++i) {
        FieldElement* tile = tiles[i].get();
        if (!tile || !aimed) break;
        if (tile->GetCollectible()) {
            // Only the avatar moves in this loop; the board still has the target on its old tile
            // until the slide is over.
            finalTile = tiles[i];
            co_await slideTo(GroundOf(tile));
            if (!self || !aimed) co_return;
            continue;
        }
        // Bump: halfway in, the one standing there takes half the punch, then back to the last free tile.
        const engine::Vec3 here = ModelPosition(aimed.get());
        co_await slideTo(here + (GroundOf(tile) - here) * 0.5f);
        if (!self || !aimed) co_return;
        co_await engine::WaitSeconds{0.05f};
        if (!self || !aimed) co_return;
        // The bump is played for any tile without a collectible, but damage needs a character
        // there. Sides are not compared, and the pushed target is handed over as the source. A
        // punch of 30 gives a bump of 15.
        if (CharacterStateControl* blocker = tile->GetCharacterStateControl()) {
            DamageOptions options;
            options.useArmour = true;
            const int bump = engine::Mathf::RoundToInt(static_cast<double>(damage) * 0.5);
            blocker->StartRoutine(
                blocker->ReceiveDamage(aimed.get(), ModelPosition(aimed.get()), bump, options));
            if (TriggerStandard* crash = collisionFX.get()) {
                if (CharacterView* model = blocker->characterModelRef.get())
                    crash->transform().SetPosition(model->preferredAttackTransform().position());
                crash->Activate();
            }
        }
        // If the last free tile has gone meanwhile, the avatar returns to the point where the bump
        // began.
        co_await slideTo(finalTile ? GroundOf(finalTile.get()) : here);
        if (!self || !aimed) co_return;
        break;
    }
    if (TriggerStandard* trailFX = knockedBackTrailFX.get()) trailFX->Deactivate();
    // Now the board catches up with the avatar. A target that died, or that ended on its own tile,
    // is not moved.
    if (aimed && aimed->IsAlive() && finalTile && finalTile.get() != aimed->characterFieldElement.get()) {
        if (FieldElement* old = aimed->characterFieldElement.get()) old->RemoveObject();
        // The landing tile must be emptied before the target is placed on it. Only this
        // collectible is picked up; those on tiles passed on the way stay.
        if (Collectible* taken = finalTile->GetCollectible()) {
            finalTile->RemoveObject();
            taken->PickedUp();
        }
        aimed->SetCharacterFieldElement(finalTile.get());
        if (CharacterView* model = aimed->characterModelRef.get())
            co_await finalTile->PlaceObject(engine::Ref<FieldElementObject>(model), true, false);
        if (!self) co_return;
    }
    // Comes after the move, when the tile the target left has already been cleared.
    if (CollectibleControl* collectibles = CollectibleControl::instance())
        collectibles->RespawnCollectibles(nullptr);
    co_await engine::WaitSeconds{0.5f};
}

VQZ_COMPONENT(SpecialKnockbackPunch, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, collisionFX, knockedBackTrailFX, scaledByStat, damageScaleOrganic, damageScaleCyber,
               damageScaleMutant);
}

}  // namespace game
