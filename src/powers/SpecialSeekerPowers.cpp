// The heat seeker's hops over the hot tiles and the magic bullet's spin and ricochets.
#include "powers/SpecialSeekerPowers.h"

#include <algorithm>
#include <memory>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/VQZColors.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "combat/Projectile.h"
#include "combat/ProjectileObject.h"
#include "combat/WeaponRanged.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "items/Collectible.h"
#include "powers/BoardPowerSteps.h"
#include "powers/PowerCommon.h"
#include "powers/PowerHud.h"
#include "powers/SpecialPowerControl.h"
#include "powers/TargetedShotSteps.h"

namespace game {

namespace {
// Runs two powers that send shots from target to target. The heat seeker lists the hot tiles of
// the board, sorts them once and flies a single projectile through that fixed list, with HopDamage
// lowering the damage by the projectile's own hit count. The magic bullet splits the turn list,
// lets the slot machine set one damage value and fires a shot per enemy, moving the starting point
// along after each. Both pay first, hide the UI while they run and check their references after
// the waits. Their readiness tests repeat the same target search, so a use is offered only when
// that search finds something.
bool IsHotUnit(const CharacterStateControl* c) {
    if (!c) return false;
    if (c->characterType == CharacterType::FlamingBarrel) return true;
    if (c->specialPowerControl && c->specialPowerControl->IsBurningSoulActive()) return true;
    return c->persistentStateControl && c->persistentStateControl->HasEffect(PersistentEffectType::Fire);
}

// A barrier counts as an item although it is a character, which is why the cast is needed besides
// the collectible test. An empty tile is no item tile, even when it burns.
bool IsItemTile(const FieldElement* tile) {
    FieldElementObject* object = tile ? tile->GetObject() : nullptr;
    if (!object) return false;
    if (object->AsCollectible()) return true;
    CharacterStateControl* c = object->CharacterLogic();
    return c && dynamic_cast<DestructibleBarrierStateControl*>(c);
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Heat seeker.

int SpecialHeatSeeker::GetBaseDamage() const {
    return ScaledStat(characterStateController.get(), scaledByStat, damageScale);
}

int SpecialHeatSeeker::HopDamage(int hits) const {
    // With a base of 20 the hops deal 20 after no hits, 14 after three and 5 after eight, where 20
    // - 16 = 4 falls below the floor. The floor also lifts a base that is lower to begin with: 3
    // becomes 5.
    return std::max(kMinimumHopDamage, baseDamage - kLossPerHit * hits);
}

std::vector<FieldElement*> SpecialHeatSeeker::GetHotFieldElements() const {
    std::vector<FieldElement*> hot;
    GameField* board = GameField::instance();
    if (!board) return hot;
    // Each tile is tested once, so a burning tile with a hot unit on it appears a single time.
    // Without a board the list is empty.
    for (int col = 0; col < board->GameFieldCols(); ++col)
        for (int row = 0; row < board->GameFieldRows(); ++row)
            if (FieldElement* tile = board->GetElement(col, row);
                tile && (tile->IsOnFire() || IsHotUnit(CharacterOnTile(tile))))
                hot.push_back(tile);
    return hot;
}

CharacterStateControl* SpecialHeatSeeker::GetFirstCharacterInFieldElements(
    const std::vector<FieldElement*>& tiles) {
    // The first match in the given order wins, so the caller's sorting decides who is aimed at.
    for (FieldElement* tile : tiles)
        if (CharacterStateControl* c = CharacterOnTile(tile)) return c;
    return nullptr;
}

void SpecialHeatSeeker::SortInHopOrder(std::vector<FieldElement*>& tiles) const {
    const engine::Vec3 from = ModelPosition(characterStateController.get());
    // The item flag is compared before the distance, and false sorts before true. A unit at
    // squared distance 100 thus comes before a collectible at 4. A burning tile without an item
    // sorts along with the units. Squared distance gives the same order as distance and saves the
    // root.
    auto key = [&](const FieldElement* t) {
        const engine::Vec3 d = t->transform().position() - from;
        return std::pair<bool, float>{IsItemTile(t), d.x * d.x + d.y * d.y + d.z * d.z};
    };
    // Stable, so tiles with equal keys keep their column order and the path is the same each time.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [&](const FieldElement* a, const FieldElement* b) { return key(a) < key(b); });
}

std::string SpecialHeatSeeker::GetPowerName() {
    return PowerTerm("Power/Name/HeatSeeker");
}
std::string SpecialHeatSeeker::GetDescription() {
    return PowerTerm("Power/Desc/HeatSeeker");
}
std::string SpecialHeatSeeker::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgility");
}
std::string SpecialHeatSeeker::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    std::string text = PowerTerm("Power/Damage/HPMultipleDiminish");
    const std::string value = std::to_string(GetBaseDamage());
    // The search goes on behind the inserted number, so each placeholder is replaced once and the
    // inserted text is not scanned again.
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + value.size()))
        text.replace(at, 1, value);
    return text;
}
std::string SpecialHeatSeeker::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

bool SpecialHeatSeeker::IsReady() {
    // The board is scanned only after the base class agrees, and afresh on each call, since fires
    // and effects come and go.
    return SpecialPower::IsReady() && GetNumHotFieldElements() > 0;
}

void SpecialHeatSeeker::GetReadyStatus(ReadyStatusInfo& info) {
    SpecialPower::GetReadyStatus(info);
    // Only a Ready status is replaced, so a reason already given by the base class keeps priority.
    if (info.status == ReadyStatus::Ready && GetNumHotFieldElements() == 0)
        info = {ReadyStatus::NoTarget, 0, 0};
}

engine::Routine SpecialHeatSeeker::CharacterPowerActivated() {
    engine::Ref<SpecialHeatSeeker> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    PayCost();
    co_await engine::WaitSeconds{0.4f};
    if (!self || !owner) co_return;
    std::vector<FieldElement*> found = GetHotFieldElements();
    // The board may have changed during the wait. The UI is not hidden yet at this point, so
    // nothing has to be restored.
    if (found.empty()) {
        engine::Log::Info("no hot elements found.");
        co_return;
    }
    SortInHopOrder(found);
    // References replace the raw pointers because the flight spans many frames. The list is fixed
    // from here on: a tile that cools down is still visited, and one that catches fire later is
    // not added.
    std::vector<engine::Ref<FieldElement>> hot(found.begin(), found.end());
    HideUI(true);
    // With only burning tiles and no unit the seeker still flies; there is just nobody to aim at.
    if (CharacterStateControl* aim = GetFirstCharacterInFieldElements(found))
        StartAttackPose(owner.get(), aim);
    co_await engine::WaitSeconds{ImpactDelayOf(owner.get())};
    if (!self || !owner) co_return;
    engine::Ref<ProjectileHeatSeekerHitsAllHeat> seeker = projectileHeatSeeker;
    // The UI is already hidden here, so this way out has to show it again.
    if (!seeker) {
        engine::Log::Warning("{}: heat seeker without its projectile", gameObject()->name);
        ShowUI();
        co_return;
    }
    seeker->transform().SetPosition(WeaponAttachmentPosition(owner.get()));
    seeker->Fired();
    // Taken once before the first hop, so that all hops lose strength from the same base even if
    // the owner's statistic changes in flight.
    baseDamage = GetBaseDamage();
    for (const auto& tile : hot) {
        if (!tile || !seeker) continue;
        // The one projectile is launched again from wherever the last hop left it, which makes the
        // path a chain. Its hit count is read at launch: base 20 and two hits give 16 for this
        // hop.
        seeker->Activate(seeker->transform().position(), owner.get(), tile.get(),
                         HopDamage(seeker->targetsHitThisAttack), "", 0.0f,
                         Projectile::totalReflectionsAllowed);
        while (self && seeker && seeker->isActive) co_await engine::NextFrame{};
        // The wait for the projectile also ends when the power disappears, so the references are
        // checked before going on.
        if (!self || !owner) co_return;
        co_await engine::WaitSeconds{0.01f};
        if (!self || !owner) co_return;
    }
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    ShowUI();
}

// ---------------------------------------------------------------------------------------------------
// Magic bullet.

bool SpecialMagicBullet::IsValidTarget(CharacterStateControl* unit) const {
    CharacterStateControl* owner = characterStateController.get();
    if (!unit || !owner || unit->immuneToPowers) return false;
    // For a barrier its own flag decides alone, and hostility is not asked.
    if (auto* barrier = dynamic_cast<DestructibleBarrierStateControl*>(unit)) return barrier->isPowerTarget;
    return owner->IsHostile(unit);
}

bool SpecialMagicBullet::AnyValidTarget() const {
    for (CharacterStateControl* c : TurnListCharacters())
        if (IsValidTarget(c)) return true;
    return false;
}

std::string SpecialMagicBullet::GetPowerName() {
    return PowerTerm("Power/Name/MagicBullet");
}
std::string SpecialMagicBullet::GetDescription() {
    return PowerTerm("Power/Desc/MagicBullet");
}
std::string SpecialMagicBullet::GetDamageString() {
    return PowerTerm("Power/RandomTarget");
}
std::string SpecialMagicBullet::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}
std::string SpecialMagicBullet::GetDurationString() {
    return PowerTerm("Power/RandomTarget");
}

bool SpecialMagicBullet::IsReady() {
    return SpecialPower::IsReady() && AnyValidTarget();
}

void SpecialMagicBullet::GetReadyStatus(ReadyStatusInfo& info) {
    SpecialPower::GetReadyStatus(info);
    // As with the heat seeker, a refusal from the base class is left as it is.
    if (info.status == ReadyStatus::Ready && !AnyValidTarget()) info = {ReadyStatus::NoTarget, 0, 0};
}

engine::Routine SpecialMagicBullet::CharacterPowerActivated() {
    engine::Ref<SpecialMagicBullet> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    PayCost();
    std::vector<engine::Ref<CharacterStateControl>> enemies, friends;
    for (CharacterStateControl* c : TurnListCharacters()) {
        // Barriers go into neither list, so no bullet is aimed at one.
        if (dynamic_cast<DestructibleBarrierStateControl*>(c)) continue;
        (IsValidTarget(c) ? enemies : friends).emplace_back(c);
    }
    if (enemies.empty() || !owner) co_return;
    HideUI(true);
    if (PowerHud* hud = PowerHud::instance()) {
        VQZColors* palette = VQZColors::instance();
        hud->FadeTintTo({}, {}, palette ? palette->specialUIColorPerPlatform() : engine::Color::black(), 0.5f,
                        TintRenderBehaviour::LightmappedGeo);
    }
    // All early exits of MagicBullet come back here, so the UI returns however the volley ended,
    // provided the power still exists.
    co_await MagicBullet(enemies, friends);
    if (!self) co_return;
    ShowUI();
}

engine::Routine SpecialMagicBullet::MagicBullet(
    std::vector<engine::Ref<CharacterStateControl>> enemyCharacters,
    std::vector<engine::Ref<CharacterStateControl>>) {
    engine::Ref<SpecialMagicBullet> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || enemyCharacters.empty()) co_return;
    // Shared with the slot machine, which is handed this object for its result; the damage is read
    // from it after the spin.
    auto spin = std::make_shared<SlotMachineSpin>();
    if (engine::Ref<PowerHud> hud(PowerHud::instance()); hud)
        co_await hud->SpinSlotMachine(owner, enemyCharacters.front(),
                                      slot_wheel_detail::PowerContext::MAGIC_BULLET, spin);
    if (!self || !owner) co_return;
    HideSpecialInfo();
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner) co_return;
    // One value for the whole volley, not divided: a spin of 12 deals 12 with each bullet.
    bulletDamage = spin->totalAttackDamage;
    // The bullets carry no effect of the spin: the colour's effect is dropped before the first shot.
    StartAttackPose(owner.get(), enemyCharacters.front().get());
    co_await engine::WaitSeconds{ImpactDelayOf(owner.get())};
    if (!self || !owner) co_return;
    // The cast gives null both for a missing weapon and for one that is not ranged, so one test
    // covers the two.
    auto* weapon = dynamic_cast<WeaponRanged*>(owner->weapon.get());
    if (!weapon) {
        engine::Log::Warning("{}: magic bullet without a ranged weapon fires nothing",
                             owner->gameObject()->name);
        co_return;
    }
    // The first bullet leaves the weapon. For enemies A, B and C the shots run owner to A, A to B
    // and B to C.
    engine::Vec3 start = WeaponVisualPosition(owner.get());
    engine::Ref<CharacterStateControl> source = owner;
    for (size_t i = 0; i < enemyCharacters.size(); ++i) {
        engine::Ref<CharacterStateControl> target = enemyCharacters[i];
        if (target && source) {
            // If the weapon hands out no projectile, this enemy is skipped, but the chain still
            // moves on to its position.
            if (engine::Ref<Projectile> shot(weapon->GetProjectile()); shot) {
                shot->Activate(start, source.get(), target.get(), bulletDamage, "", 0.0f,
                               Projectile::totalReflectionsAllowed);
                co_await engine::WaitSeconds{0.2f};
                if (!self || !owner) co_return;
                co_await WaitWhileProjectileActive(shot);
                if (!self || !owner) co_return;
            }
        }
        // If the target no longer exists after the hit, source and start keep their earlier
        // values. After the last enemy there is no next shot to prepare.
        if (i + 1 < enemyCharacters.size() && target) {
            source = target;
            if (target->characterModelRef)
                start = target->characterModelRef->preferredAttackTransform().position();
        }
    }
    co_await engine::WaitSeconds{1.0f};
}

VQZ_COMPONENT(SpecialHeatSeeker, game::SpecialPower) {
    // baseDamage is not listed, as each use works it out again.
    VQZ_FIELDS(r, projectileHeatSeeker, scaledByStat, damageScale);
}
VQZ_COMPONENT(SpecialMagicBullet, game::SpecialPower) {}

}  // namespace game
