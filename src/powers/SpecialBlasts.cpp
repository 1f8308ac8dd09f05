// Blast powers: targets, the knock-back walk the three throwing powers share, and the blade storm.
#include "powers/SpecialBlasts.h"

#include <algorithm>
#include <climits>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerActiveObject.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/FieldElementTracker.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/ProjectileObject.h"
#include "combat/Weapon.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "items/Collectible.h"
#include "powers/PowerCommon.h"
#include "powers/RaceScaling.h"

namespace game {

namespace {
using Dir = GameFieldDirections::ArrowDirection;

// Runs powers that throw units across the board or send blades at them. Three of them gather
// neighbours, fill in a KnockbackRules and start one Knockback routine per thrown unit, which
// hits, slides the avatar and then updates the tiles. Two of those wait on the shared
// knockRoutinesFinished flags before refilling the board, so the flags must be cleared and added
// in step with the routines. The blade storm stands apart: it draws targets from a weighted pool
// and lowers the damage of repeated hits.
engine::Vec3 CentreOf(const FieldElement* tile) {
    engine::Transform* locator = tile ? tile->GetLocator() : nullptr;
    return locator ? locator->position() : (tile ? tile->transform().position() : engine::Vec3{});
}

// A null unit gives false, as a dynamic_cast of null yields null.
bool IsBarrier(const CharacterStateControl* unit) {
    return dynamic_cast<const DestructibleBarrierStateControl*>(unit) != nullptr;
}

// A unit that stands on no tile is never within range.
bool Within(const CharacterStateControl* unit, const FieldElement* from, int range) {
    return unit && unit->characterFieldElement &&
           SpecialPower::FieldElementInRange(unit->characterFieldElement.get(), from, range);
}

// The owner is dereferenced without a test, so callers must check it first. The result is not
// rounded; they do that themselves.
float StatScaled(const CharacterStateControl* owner, CharacterStat stat, float scale) {
    return scale * static_cast<float>(owner->GetStat(stat));
}

void Immune(CharacterStateControl* unit) {
    unit->ShowBanner(PowerTerm("Combat/Immune"));
}

// Moves the avatar between two points in 0.06 s.
engine::Routine Slide(engine::Ref<CharacterView> model, engine::Vec3 from, engine::Vec3 to,
                      engine::Ref<TriggerStandard> trail) {
    float blend = 0.0f;
    while (model && blend < 1.0f) {
        // The factor is 1 / 0.06, so a frame of 0.02 s adds a third. The clamp makes the last step
        // land exactly on the end point, however long the frame. The loop also ends when the
        // avatar disappears.
        blend = engine::Mathf::Clamp01(blend + static_cast<float>(engine::Time::deltaTime()) * 16.666668f);
        model->transform().SetPosition(from + (to - from) * blend);
        if (trail) trail->transform().SetPosition(model->transform().position());
        co_await engine::NextFrame{};
    }
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// The knock-back walk.

GameFieldDirections::ArrowDirection SpecialKnockbackPower::ThrowDirection(const FieldElement* from,
                                                                          const FieldElement* to) {
    // The throw follows whichever of the eight directions fits the line between the tiles best, so
    // the result need not point exactly at the target's tile.
    if (!from || !to) return Dir::Undefined;
    // Columns run along x and rows along z.
    const engine::Vec3 line{static_cast<float>(to->FieldElementCol() - from->FieldElementCol()), 0.0f,
                            static_cast<float>(to->FieldElementRow() - from->FieldElementRow())};
    // The order settles ties, because a later direction must be strictly better. If both tiles are
    // the same, each dot is 0 and Up is kept.
    static constexpr Dir kOrder[] = {Dir::Up,     Dir::Down,    Dir::Left,     Dir::Right,
                                     Dir::UpLeft, Dir::UpRight, Dir::DownLeft, Dir::DownRight};
    Dir best = Dir::Undefined;
    float bestDot = -1e9f;
    for (Dir dir : kOrder) {
        int dr = 0, dc = 0;
        GameFieldDirections::DirectionToInt(dir, dr, dc);
        const engine::Vec3 step =
            engine::Vec3{static_cast<float>(dc), 0.0f, static_cast<float>(dr)}.normalized();
        // The steps have unit length, so diagonals gain nothing from being longer. For a line of 2
        // columns and 1 row the straight step scores 2 and the diagonal (2 + 1) x 0.707 = 2.12, so
        // the diagonal wins; for 3 and 1 it is 3 against 2.83 and the straight step wins.
        const float dot = step.x * line.x + step.z * line.z;
        if (dot > bestDot) {
            bestDot = dot;
            best = dir;
        }
    }
    return best;
}

bool SpecialKnockbackPower::Unmovable(const CharacterStateControl* unit) {
    // Needs a non-null unit: a null one passes the barrier test as false and is then dereferenced.
    return IsBarrier(unit) || unit->characterType == CharacterType::Turret ||
           unit->characterType == CharacterType::Turret_Flamer ||
           unit->characterType == CharacterType::ZombieLeech;
}

engine::Ref<TriggerStandard> SpecialKnockbackPower::Element(
    const std::vector<engine::Ref<TriggerStandard>>& list, int index) {
    // A template with fewer effects than targets leaves the extra targets without one.
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[index];
}

bool SpecialKnockbackPower::AllFinished() const {
    // An empty list counts as finished, so a power that threw nobody does not wait.
    return std::all_of(knockRoutinesFinished.begin(), knockRoutinesFinished.end(), [](bool b) { return b; });
}

engine::Routine SpecialKnockbackPower::Knockback(engine::Ref<CharacterStateControl> target,
                                                 engine::Ref<FieldElement> source, KnockbackRules rules,
                                                 int hit, engine::Component* dealer, int flag,
                                                 engine::Ref<TriggerStandard> trail,
                                                 engine::Ref<TriggerStandard> collision) {
    // The walk goes through fixed stages: delay, refusals, hit, slide from tile to tile, and
    // finally the change of tiles. The avatar moves first and the board learns of it at the end.
    // Power and target are held as references because either may go during a wait.
    engine::Ref<SpecialKnockbackPower> self(this);
    engine::Ref<engine::Component> dealerRef(dealer);
    // The flag is addressed by index because the caller may still be adding flags while earlier
    // walks run. An index outside the list, such as the ground pound's -1, is ignored; that suits
    // a caller that does not wait.
    const auto finish = [&] {
        if (self && flag >= 0 && flag < static_cast<int>(knockRoutinesFinished.size()))
            knockRoutinesFinished[flag] = true;
    };
    // Nothing about the caster or the target is read until the delay is over, so the walk starts
    // from where they are then.
    if (rules.startDelay > 0.0f) {
        co_await engine::WaitSeconds{rules.startDelay};
        if (!self) co_return;
    }
    CharacterStateControl* owner = characterStateController.get();
    CharacterView* ownerModel = owner ? owner->characterModelRef.get() : nullptr;
    const engine::Vec3 from = ownerModel ? ownerModel->transform().position() : engine::Vec3{};
    if (!target || !source || !target->characterModelRef || !target->characterFieldElement) {
        finish();
        co_return;
    }
    // A barrier, or a unit with a Reflect or Invulnerable effect, is neither hit nor moved under
    // this rule. It comes before the immunity step, so such a unit shows no immunity banner here.
    if (rules.leaveShieldedAlone &&
        (IsBarrier(target.get()) ||
         (target->persistentStateControl &&
          (target->persistentStateControl->HasEffect(PersistentEffectType::Reflect) ||
           target->persistentStateControl->HasEffect(PersistentEffectType::Invulnerable))))) {
        finish();
        co_return;
    }
    if (rules.immunityStep && target->immuneToPowers) {
        Immune(target.get());
        finish();
        co_return;
    }
    // A unit that cannot be moved may still take the hit, without the stun; a power that has
    // already dealt its damage turns this off to avoid a second one.
    if (Unmovable(target.get())) {
        if (rules.unmovableTakesHit)
            target->StartRoutine(
                target->ReceiveDamage(dealerRef.get(), from, hit, "", true, true, true, true, {}, false));
        finish();
        co_return;
    }
    // The line is laid from the source tile, not from the target's, in the chosen direction. The
    // tiles are kept as references since the walk waits between them.
    const Dir dir = ThrowDirection(source.get(), target->characterFieldElement.get());
    std::vector<engine::Ref<FieldElement>> line;
    for (FieldElement* tile :
         GameField::GetFieldElementLine(dir, source->FieldElementRow(), source->FieldElementCol()))
        line.emplace_back(tile);
    // The hit is started before the length of the line is looked at, so a unit with nowhere to go
    // is still hurt. It runs on the target and is not waited for.
    if (rules.hitOnTheLine) {
        std::vector<PersistentEffectSetupData> effects;
        if (rules.stun) effects.emplace_back(PersistentEffectType::Stun, 2, true, 0.0f);
        target->StartRoutine(
            target->ReceiveDamage(dealerRef.get(), from, hit, "", true, true, true, true, effects, false));
    }
    // The walk begins at index 1, so a line of one tile or none leaves the unit where it is.
    if (line.size() <= 1) {
        finish();
        co_return;
    }
    engine::Ref<CharacterView> model = target->characterModelRef;
    if (trail) {
        trail->transform().SetPosition(model->transform().position());
        trail->Activate();
    }
    // Starts as the unit's own tile. If the first tile is already blocked it stays so, and the
    // change of tiles below is skipped.
    engine::Ref<FieldElement> finalTile = target->characterFieldElement;
    // A distance of 0 or less means no limit. Otherwise the index stays below the cap: a distance
    // of 3 allows indices 1 and 2, so two tiles at the most.
    const int cap = rules.maxDistance > 0 ? rules.maxDistance : INT_MAX;
    for (int i = 1; i < static_cast<int>(line.size()) && i < cap; ++i) {
        engine::Ref<FieldElement> tile = line[i];
        if (!tile || !model) break;
        // A tile holding a collectible counts as open and the unit slides on to it. The
        // collectible stays in place for now; just the one on the last tile is picked up, after
        // the walk. Any other tile goes to the bump below and ends the walk.
        if (tile->GetCollectible()) {
            co_await Slide(model, model->transform().position(), CentreOf(tile.get()), trail);
            if (!self || !target) co_return;
            finalTile = tile;
            continue;
        }
        // Blocked: a bump half way, the unit there takes the collision, and back.
        const engine::Vec3 before = model->transform().position();
        co_await Slide(model, before, before + (CentreOf(tile.get()) - before) * 0.5f, trail);
        if (!self || !target) co_return;
        co_await engine::WaitSeconds{0.05f};
        if (!self || !target) co_return;
        // The dealer of the collision is the thrown unit's avatar, not the caster. When the rules
        // ask for it, the struck unit may handle the collision itself, and a true answer replaces
        // the collision damage.
        if (CharacterView* struckView = CharacterView::On(tile.get())) {
            CharacterStateControl* struck = struckView->characterStateControl.get();
            if (struck && !(rules.askSpecialCase && struck->SpecialCaseHandlingForKnockedBy(target.get())))
                struck->StartRoutine(struck->ReceiveDamage(model.get(), model->transform().position(),
                                                           rules.collisionDamage, "", true, true, true, true,
                                                           {}, false));
            if (collision) {
                collision->transform().SetPosition(struckView->preferredAttackTransform().position());
                collision->Activate();
            }
        }
        // Brings the avatar back to where it stood before the bump, the last open tile it reached,
        // so its place agrees with finalTile.
        co_await Slide(model, model->transform().position(), before, trail);
        if (!self || !target) co_return;
        break;
    }
    if (trail) trail->Deactivate();
    // A unit killed on the way, or one that did not get beyond its own tile, changes nothing on
    // the board. Otherwise the old tile is freed first, then the new one is cleared of its
    // collectible, and only then is the avatar placed and the unit told of its tile.
    if (target && target->IsAlive() && finalTile && finalTile != target->characterFieldElement && model) {
        if (target->characterFieldElement) target->characterFieldElement->RemoveObject();
        if (Collectible* collectible = finalTile->GetCollectible()) {
            finalTile->RemoveObject();
            collectible->PickedUp();
        }
        co_await finalTile->PlaceObject(engine::Ref<FieldElementObject>(model.get()), true, false);
        if (!self) co_return;
        if (target) target->SetCharacterFieldElement(finalTile.get());
    }
    // Set after the placing is done, so a caller waiting on the flag refills the board with this
    // unit already on its new tile.
    finish();
}

// ---------------------------------------------------------------------------------------------------
// Knock-back blast.

int SpecialKnockbackBlast::GetDamage(CharacterRace race) const {
    CharacterStateControl* owner = characterStateController.get();
    // Must come before StatScaled, which dereferences the owner.
    if (!owner) return 0;
    const float scale =
        ScaleOfRace(race, damageScaleOrganic, damageScaleCyber, damageScaleMutant, damageScaleObstacle);
    // Rounded after scaling: a statistic of 9 at a factor of 0.75 is 6.75 and gives 7.
    return engine::Mathf::RoundToInt(StatScaled(owner, scaledByStat, scale));
}

std::string SpecialKnockbackBlast::GetPowerName() {
    return PowerTerm("Power/Name/KnockbackBlast");
}
std::string SpecialKnockbackBlast::GetDescription() {
    return PowerTerm("Power/Desc/KnockbackBlast");
}
std::string SpecialKnockbackBlast::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgility");
}
std::string SpecialKnockbackBlast::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail",
                          [this](CharacterRace race) { return GetDamage(race); });
}
std::string SpecialKnockbackBlast::GetRangeString() {
    return FormatRangeString(1);
}

std::vector<CharacterStateControl*> SpecialKnockbackBlast::Targets() const {
    std::vector<CharacterStateControl*> found;
    CharacterStateControl* owner = characterStateController.get();
    // With no caster, or a caster on no tile, there is nothing to measure from and the list is
    // empty.
    if (!owner || !owner->characterFieldElement) return found;
    for (const auto& unit : TurnListRefs()) {
        if (!unit || unit == owner || IsBarrier(unit.get())) continue;
        // With hostileOnly off, allies in range are thrown too; the caster and barriers are left
        // out either way.
        if (hostileOnly && !unit->IsHostile(owner)) continue;
        if (Within(unit.get(), owner->characterFieldElement.get(), range)) found.push_back(unit.get());
    }
    return found;
}

engine::Routine SpecialKnockbackBlast::CharacterPowerActivated() {
    engine::Ref<SpecialKnockbackBlast> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner) co_return;
    engine::Ref<FieldElementTracker> tracker(owner->GetComponent<FieldElementTracker>());
    // The tracker is stopped before units begin to move and started again at the end, once the
    // board has been refilled.
    if (tracker) tracker->DeactivateImmediately();
    PayCost();
    if (dynamic_cast<PlayerStateControl*>(owner.get())) engine::Audio::PlaySound("DocAttackChargeHeavy");
    // The targets are chosen before the turn and the pause, and kept as references; a unit lost in
    // between is null by the time of the blast.
    std::vector<engine::Ref<CharacterStateControl>> found;
    for (CharacterStateControl* unit : Targets()) found.emplace_back(unit);
    engine::Ref<CharacterView> model = owner->characterModelRef;
    // The caster turns to the first target in turn order, which need not be the nearest. With no
    // targets it keeps its facing and the blast still goes off.
    if (!found.empty() && model && found.front()->characterFieldElement) {
        co_await model->FacePosition(CentreOf(found.front()->characterFieldElement.get()));
        if (!self || !owner) co_return;
    }
    co_await engine::WaitSeconds{0.75f};
    if (!self || !owner) co_return;
    engine::Audio::PlaySound("GrenadeExplode");
    if (activateFX && model) {
        activateFX->transform().SetPosition(model->transform().position());
        activateFX->Activate();
    }
    knockRoutinesFinished.clear();
    KnockbackRules rules;
    rules.stun = appliesStun;
    rules.maxDistance = maxKnockbackDistance;
    rules.collisionDamage = collisionDamage;
    engine::Ref<FieldElement> source = owner->characterFieldElement;
    for (int n = 0; n < static_cast<int>(found.size()); ++n) {
        engine::Ref<CharacterStateControl> target = found[n];
        // The flag is added before its routine starts, so slot n exists however soon the walk
        // ends. A vanished target keeps its slot too, and Knockback marks it finished straight
        // away.
        knockRoutinesFinished.push_back(false);
        const int hit = target ? GetDamage(target->characterRace) : 0;
        owner->StartRoutine(Knockback(target, source, rules, hit, owner->weapon.get(), n,
                                      Element(knockedBackTrailFX, n), Element(collisionFX, n)));
        // One frame between starts, so the walks do not all begin together.
        co_await engine::NextFrame{};
        if (!self || !owner) co_return;
    }
    // The refill has to wait for the walks, since they still free tiles and take collectibles
    // until their last step.
    while (!AllFinished()) {
        co_await engine::NextFrame{};
        if (!self || !owner) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self || !owner) co_return;
    owner->RespawnCollectibles(0.0f, {});
    if (tracker) tracker->Activate(owner.get());
}

// ---------------------------------------------------------------------------------------------------
// Dance of death.

int SpecialDanceOfDeath::GetDamage(CharacterRace race) const {
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) return 0;
    // An obstacle takes the bare statistic.
    const float scale = ScaleOfRace(race, damageScaleOrganic, damageScaleCyber, damageScaleMutant, 1.0f);
    return engine::Mathf::RoundToInt(StatScaled(owner, scaledByStat, scale));
}

std::string SpecialDanceOfDeath::GetPowerName() {
    return PowerTerm("Power/Name/DanceOfDeath");
}
std::string SpecialDanceOfDeath::GetDescription() {
    return PowerTerm("Power/Desc/DanceOfDeath");
}
std::string SpecialDanceOfDeath::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithStrength");
}
std::string SpecialDanceOfDeath::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail",
                          [this](CharacterRace race) { return GetDamage(race); });
}
std::string SpecialDanceOfDeath::GetRangeString() {
    return FormatRangeString(1);
}

engine::Routine SpecialDanceOfDeath::CharacterPowerActivated() {
    engine::Ref<SpecialDanceOfDeath> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner) co_return;
    // Paid before the first wait; from here on the cost stands even if the spin is cut short.
    PayCost();
    co_await engine::WaitSeconds{0.4f};
    if (!self || !owner) co_return;
    engine::Ref<CharacterView> model = owner->characterModelRef;
    if (model) model->ShowSpecialPowerFX(true, false);
    if (tornadoParticles && model) {
        tornadoParticles->transform().SetPosition(model->transform().position());
        tornadoParticles->Activate();
    }
    // Four full turns in a second; the cut lands a fifth of the way in and is not waited for.
    const engine::Vec3 startAngles = model ? model->transform().eulerAngles() : engine::Vec3{};
    float blend = 0.0f;
    bool cut = false;
    while (blend < 1.0f) {
        blend = engine::Mathf::Clamp01(blend + static_cast<float>(engine::Time::deltaTime()));
        // The angle is worked out from the starting angles rather than added up per frame, so
        // uneven frames cause no drift. At a blend of 1 it is 1440 degrees past the start, which
        // is the original facing.
        if (model) model->transform().SetEulerAngles(startAngles + engine::Vec3{0.0f, 1440.0f * blend, 0.0f});
        if (!cut && blend > 0.2f) {
            cut = true;
            // Started on the owner and not on this power; it goes on by itself while the spin
            // finishes, and does its own waiting and refilling.
            owner->StartRoutine(DamageSurroundingCharacters());
        }
        co_await engine::NextFrame{};
        if (!self || !owner) co_return;
    }
    if (!cut) owner->StartRoutine(DamageSurroundingCharacters());
}

engine::Routine SpecialDanceOfDeath::DamageSurroundingCharacters() {
    engine::Ref<SpecialDanceOfDeath> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner) co_return;
    engine::Ref<FieldElementTracker> tracker(owner->GetComponent<FieldElementTracker>());
    if (tracker) tracker->DeactivateImmediately();
    knockRoutinesFinished.clear();
    CharacterView* model = owner->characterModelRef.get();
    const engine::Vec3 from = model ? model->transform().position() : engine::Vec3{};
    KnockbackRules rules;
    // These steps are switched off because the loop below has already done them: it shows the
    // immunity banner, and it deals the damage before the throw.
    rules.immunityStep = false;
    rules.stun = false;
    rules.hitOnTheLine = false;
    // A unit the spin cannot move has taken the spin's cut already; it takes no second hit.
    rules.unmovableTakesHit = false;
    rules.askSpecialCase = false;
    rules.maxDistance = maxKnockbackDistance;
    rules.collisionDamage = collisionDamage;
    engine::Ref<FieldElement> source = owner->characterFieldElement;
    // A copy of the turn list, so a unit that dies from the cut and leaves the list cannot upset
    // the loop. It is walked from the last unit to the first.
    const auto list = TurnListRefs();
    int k = 0;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        engine::Ref<CharacterStateControl> unit = *it;
        if (!unit || unit == owner) continue;
        // Tested before hostility and distance, so an immune unit shows the banner wherever it
        // stands.
        if (unit->immuneToPowers) {
            Immune(unit.get());
            continue;
        }
        if (!unit->IsHostile(owner.get()) || IsBarrier(unit.get()) || !Within(unit.get(), source.get(), 1))
            continue;
        // The hit lands at once (the damage routine's first step), so "still alive" is known here.
        unit->StartRoutine(unit->ReceiveDamage(this, from, GetDamage(unit->characterRace), "", false, true,
                                               true, true, {}, false));
        // Only survivors are thrown, with a hit of 0 as the cut has already been dealt. With
        // knockback off the power does damage alone.
        if (unit && unit->IsAlive() && knockback) {
            knockRoutinesFinished.push_back(false);
            owner->StartRoutine(Knockback(unit, source, rules, 0, owner->weapon.get(), k,
                                          Element(knockedBackTrailFX, k), Element(collisionFX, k)));
            // Counts thrown units, not units looked at, which keeps k equal to the index of the
            // flag just added and of the effects used.
            ++k;
        }
    }
    while (!AllFinished()) {
        co_await engine::NextFrame{};
        if (!self || !owner) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self || !owner) co_return;
    owner->RespawnCollectibles(0.0f, {});
    if (tracker) tracker->Activate(owner.get());
}

// ---------------------------------------------------------------------------------------------------
// Zero's ground pound.

SpecialZeroGroundPound::SpotCount SpecialZeroGroundPound::CountNumberOfPlayersSpotWouldGet(
    const FieldElement* test) const {
    SpotCount count;
    CharacterStateControl* owner = characterStateController.get();
    if (!test || !owner) return count;
    for (const auto& unit : TurnListRefs()) {
        if (!unit || unit == owner || !unit->characterFieldElement || !owner->IsHostile(unit.get())) continue;
        const FieldElement* at = unit->characterFieldElement.get();
        // The offsets cover the three by three block around the tile, its centre included. Hostile
        // units at (0, 1) and (1, 1) give a characterCount of 2 and a notDiagonalCount of 1, since
        // the second stands on a corner.
        const int dr = at->FieldElementRow() - test->FieldElementRow();
        const int dc = at->FieldElementCol() - test->FieldElementCol();
        if (std::abs(dr) > 1 || std::abs(dc) > 1) continue;
        ++count.characterCount;
        if (dr == 0 || dc == 0) ++count.notDiagonalCount;
    }
    return count;
}

std::vector<FieldElement*> SpecialZeroGroundPound::LandingCandidates() const {
    std::vector<FieldElement*> candidates;
    CharacterStateControl* owner = characterStateController.get();
    GameField* board = GameField::instance();
    if (!owner || !board || !owner->characterFieldElement) return candidates;
    std::vector<FieldElement*> around;
    for (const auto& unit : TurnListRefs()) {
        // Landing spots are sought around player characters, whereas the score below counts
        // whatever units the caster is hostile to.
        if (!unit || !dynamic_cast<PlayerStateControl*>(unit.get()) || !unit->characterFieldElement) continue;
        board->GetCustomGridAsListNonAlloc(around, unit->characterFieldElement.get(), 1);
        for (FieldElement* tile : around) {
            // A wall holds no object either, but nothing can stand on it: the leap would end inside it.
            const bool free = (!tile->GetObject() || tile->GetCollectible()) && tile->GetLocator();
            // Tiles next to the caster are left out along with its own, so the leap always covers
            // some distance. Tiles marked noAIWalk are refused as well.
            if (!free || tile->noAIWalk || FieldElementInRange(tile, owner->characterFieldElement.get(), 1))
                continue;
            // Two players standing close together share neighbouring tiles; the first find is
            // kept, so the list holds a tile once.
            if (std::find(candidates.begin(), candidates.end(), tile) == candidates.end())
                candidates.push_back(tile);
        }
    }
    // A strict order: equal spots compare as equal, and a stable sort keeps them in the order found.
    std::vector<std::pair<FieldElement*, SpotCount>> scored;
    for (FieldElement* tile : candidates) scored.emplace_back(tile, CountNumberOfPlayersSpotWouldGet(tile));
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        // More units reached comes first, and straight neighbours decide between equals: scores of
        // (2, 1), (1, 1) and (2, 2) end up as (2, 2), (2, 1), (1, 1). The front of the list is
        // where the power lands.
        if (a.second.characterCount != b.second.characterCount)
            return a.second.characterCount > b.second.characterCount;
        return a.second.notDiagonalCount > b.second.notDiagonalCount;
    });
    for (size_t i = 0; i < scored.size(); ++i) candidates[i] = scored[i].first;
    return candidates;
}

void SpecialZeroGroundPound::KnockbackSurrounding(FieldElement* sourceElement) {
    CharacterStateControl* owner = characterStateController.get();
    if (!owner || !sourceElement) return;
    KnockbackRules rules;
    rules.immunityStep = false;
    rules.unmovableTakesHit = false;
    rules.stun = false;
    rules.leaveShieldedAlone = true;
    // No limit on the distance: the unit flies until a tile stops it or the line ends.
    rules.maxDistance = 0;
    rules.collisionDamage = collisionDamage;
    // Each walk waits a tenth of a second, so the caller can first clear the landing tile and give
    // it to the caster.
    rules.startDelay = 0.1f;
    for (const auto& unit : TurnListRefs()) {
        if (!unit || unit == owner || !owner->IsHostile(unit.get()) || IsBarrier(unit.get())) continue;
        if (!Within(unit.get(), sourceElement, 1)) continue;
        // The index -1 tells Knockback that no flag is wanted: this power does not wait for the
        // walks. The empty references mean no trail and no collision effect.
        owner->StartRoutine(
            Knockback(unit, sourceElement, rules, damageApplied, owner->weapon.get(), -1, {}, {}));
    }
}

engine::Routine SpecialZeroGroundPound::CharacterPowerActivated() {
    engine::Ref<SpecialZeroGroundPound> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner || !owner->characterModelRef) co_return;
    const std::vector<FieldElement*> candidates = LandingCandidates();
    // Without a free tile beside a player, beyond the caster's own surroundings, the power ends
    // before anything moves.
    if (candidates.empty()) co_return;
    engine::Ref<FieldElement> landing(candidates.front());
    engine::Ref<CharacterView> model = owner->characterModelRef;
    const engine::Vec3 goal = CentreOf(landing.get());
    co_await model->FacePosition(goal);
    if (!self || !owner || !model || !landing) co_return;
    co_await engine::WaitSeconds{1.0f};
    if (!self || !owner || !model || !landing) co_return;
    // The leap: 20 units a second, never past the goal.
    while ((goal - model->transform().position()).magnitude() > 1e-4f) {
        const engine::Vec3 to = goal - model->transform().position();
        const float stepLength = 20.0f * static_cast<float>(engine::Time::deltaTime());
        // Jumps to the goal when the rest is shorter than the step: at 0.02 s a step is 0.4 units,
        // so with 0.3 left the avatar lands exactly. Stepping past it would make the avatar swing
        // back and forth and the loop would not end.
        model->transform().SetPosition(to.magnitude() <= stepLength
                                           ? goal
                                           : model->transform().position() + to.normalized() * stepLength);
        co_await engine::NextFrame{};
        if (!self || !owner || !model || !landing) co_return;
    }
    if (groundImpactFX) {
        groundImpactFX->transform().SetPosition(model->transform().position() +
                                                model->transform().forward() * 0.75f);
        groundImpactFX->Activate();
    }
    // Called before the caster is placed, with the landing tile as the source, because the caster
    // still belongs to its old tile at this point.
    KnockbackSurrounding(landing.get());
    if (Collectible* collectible = landing->GetCollectible()) {
        landing->RemoveObject();
        collectible->PickedUp();
    }
    // Both tiles are emptied before the avatar is placed, so the caster is not left on its old
    // tile as well as on the new one.
    landing->RemoveObject();
    if (owner->characterFieldElement) owner->characterFieldElement->RemoveObject();
    owner->SetCharacterFieldElement(landing.get());
    co_await landing->PlaceObject(engine::Ref<FieldElementObject>(model.get()), false, false);
    if (!self || !owner) co_return;
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        if (environment->activeObjectFX) environment->activeObjectFX->transform().SetPosition(goal);
    // Comes after the placing, so the landing tile is taken and the caster's old one is free when
    // the collectibles return.
    owner->RespawnCollectibles(0.0f, {});
    co_await engine::WaitSeconds{1.5f};
}

// ---------------------------------------------------------------------------------------------------
// Blade storm.

void SpecialBladeStorm::Init(CharacterStateControl* owner) {
    SpecialPower::Init(owner);
    // Emptied first so that a second Init does not list the blades twice. Their order here fixes
    // each blade's place on the ring and its turn to fly.
    projectiles.clear();
    for (ProjectileBladeStorm* blade : GetComponentsInChildren<ProjectileBladeStorm>(true))
        projectiles.emplace_back(blade);
    targets.clear();
}

int SpecialBladeStorm::GetDamage() const {
    CharacterStateControl* owner = characterStateController.get();
    return owner ? engine::Mathf::RoundToInt(StatScaled(owner, scaledByStat, damageScale)) : 0;
}

int SpecialBladeStorm::GetNumBladesTargeting(const CharacterStateControl* testTarget) const {
    // Counts the blades assigned so far in this storm, as targets grows by one per blade.
    return static_cast<int>(std::count_if(targets.begin(), targets.end(),
                                          [testTarget](const auto& t) { return t.get() == testTarget; }));
}

int SpecialBladeStorm::BladeDamage(int damage, int earlier, int blades, float reduction) {
    // Keeps the division below from a count of zero.
    if (blades <= 0) return std::max(1, damage);
    const float weight = engine::Mathf::Clamp01(reduction);
    // The least a blade may be worth falls with the hits already assigned, and the reduction says
    // how far to go towards it. With damage 20, 5 blades, 2 earlier hits and a reduction of 0.5,
    // least is 0.6, m is 0.8 and the blade does 16. A reduction of 0 leaves each blade at full
    // damage.
    const float least = 1.0f - static_cast<float>(earlier) / static_cast<float>(blades);
    const float m = 1.0f + (least - 1.0f) * weight;
    return std::max(1, engine::Mathf::RoundToInt(static_cast<float>(damage) * m));
}

std::vector<CharacterStateControl*> SpecialBladeStorm::TargetPool() const {
    std::vector<CharacterStateControl*> pool;
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) return pool;
    for (const auto& unit : TurnListRefs()) {
        if (!unit || unit->immuneToPowers || !owner->IsHostile(unit.get())) continue;
        // Barriers are no targets, with the hover mine as the exception.
        if (IsBarrier(unit.get()) && unit->characterType != CharacterType::HoverMine) continue;
        pool.push_back(unit.get());
        // Units at half health or more are entered three times, the others once, so the draw
        // favours healthy ones: a healthy and a wounded unit are picked at 3 to 1. Multiplying by
        // 2 avoids integer division: 12 of 25 is 24 against 25, hence below half.
        if (unit->currHealth * 2 >= unit->currMaxHealth()) pool.insert(pool.end(), 2, unit.get());
    }
    return pool;
}

bool SpecialBladeStorm::AnyTarget() const {
    return !TargetPool().empty();
}

bool SpecialBladeStorm::IsReady() {
    return SpecialPower::IsReady() && AnyTarget();
}

void SpecialBladeStorm::GetReadyStatus(ReadyStatusInfo& info) {
    SpecialPower::GetReadyStatus(info);
    // Only a Ready status is replaced, so an obstacle reported by the base stays visible to the
    // caller.
    if (info.status == ReadyStatus::Ready && !AnyTarget()) info = {ReadyStatus::NoTarget, 0, 0};
}

std::string SpecialBladeStorm::GetPowerName() {
    return PowerTerm("Power/Name/BladeStorm");
}
std::string SpecialBladeStorm::GetDescription() {
    return PowerTerm("Power/Desc/BladeStorm");
}
std::string SpecialBladeStorm::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgility");
}
std::string SpecialBladeStorm::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    // Shows the full damage of one blade; the reduction for repeated hits is not part of the text.
    return engine::ReplaceAll(PowerTerm("Power/Damage/PerKnife"), "#", std::to_string(GetDamage()));
}
std::string SpecialBladeStorm::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

engine::Routine SpecialBladeStorm::CharacterPowerActivated() {
    engine::Ref<SpecialBladeStorm> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner) co_return;
    PayCost();
    // The repeated entries are copied as well, since they carry the weights of the draw.
    std::vector<engine::Ref<CharacterStateControl>> pool;
    for (CharacterStateControl* unit : TargetPool()) pool.emplace_back(unit);
    if (pool.empty()) co_return;
    HideUI(true);
    engine::Ref<CharacterView> model = owner->characterModelRef;
    const int n = static_cast<int>(projectiles.size());
    const engine::Vec3 centre = model ? model->transform().position() : engine::Vec3{};
    std::vector<engine::Vec3> ring;
    for (int k = 0; k < n; ++k) {
        // Spreads the blades evenly on a circle of radius 0.75, 2 units above the caster: four
        // blades stand at 0, 90, 180 and 270 degrees. With no blades the loop is not entered, so
        // nothing is divided by zero.
        const float angle = engine::Mathf::Deg2Rad * 360.0f * static_cast<float>(k) / static_cast<float>(n);
        ring.push_back(centre + engine::Vec3{0.75f * std::cos(angle), 2.0f, 0.75f * std::sin(angle)});
    }
    co_await engine::WaitSeconds{0.4f};
    if (!self || !owner) co_return;
    if (model) model->ShowSpecialPowerFX(true, true);
    co_await engine::WaitSeconds{0.2f};
    if (!self || !owner) co_return;
    engine::SceneObject* hand = model ? model->WeaponAttachmentPoint() : nullptr;
    const engine::Vec3 from = hand ? hand->transform().position() : centre;
    for (int k = 0; k < n; ++k)
        if (projectiles[k]) projectiles[k]->MoveToInitialPosition(from, ring[k]);
    // No blade is sent off until the existing ones have reached the ring; lost ones are passed
    // over so they cannot hold up the storm.
    while (std::any_of(projectiles.begin(), projectiles.end(),
                       [](const auto& b) { return b && !b->inInitialPosition; })) {
        co_await engine::NextFrame{};
        if (!self || !owner) co_return;
    }
    // Starts the count afresh, or hits of an earlier storm would weaken this one's blades.
    targets.clear();
    float delay = 0.0f;
    for (int k = 0; k < n; ++k) {
        // Each blade draws on its own from the whole pool, so several may go for the same unit.
        engine::Ref<CharacterStateControl> unit =
            pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
        // Must be worked out before the unit is added to targets: the count then covers earlier
        // blades alone, and the first blade at a unit does full damage.
        const int damage =
            BladeDamage(GetDamage(), GetNumBladesTargeting(unit.get()), n, damageReductionForMultipleHits);
        targets.push_back(unit);
        if (projectiles[k] && unit)
            projectiles[k]->Activate(projectiles[k]->transform().position(), owner.get(), unit.get(), damage,
                                     "", delay, 6);
        // The blades leave 0.05 s apart, the first at once and the tenth after 0.45 s.
        delay += 0.05f;
    }
    // A fixed pause; the routine does not check whether the blades have landed before the UI
    // returns.
    co_await engine::WaitSeconds{2.0f};
    if (!self) co_return;
    ShowUI();
}

VQZ_COMPONENT(SpecialKnockbackPower, game::SpecialPower) {
    VQZ_FIELDS(r, activateFX, collisionFX, knockedBackTrailFX);
}
VQZ_COMPONENT(SpecialKnockbackBlast, game::SpecialKnockbackPower) {
    VQZ_FIELDS(r, collisionDamage, range, maxKnockbackDistance, hostileOnly, scaledByStat, damageScaleOrganic,
               damageScaleCyber, damageScaleMutant, damageScaleObstacle, appliesStun);
}
VQZ_COMPONENT(SpecialDanceOfDeath, game::SpecialKnockbackPower) {
    VQZ_FIELDS(r, tornadoParticles, damageScaleOrganic, damageScaleCyber, damageScaleMutant, scaledByStat,
               knockback, maxKnockbackDistance, collisionDamage);
}
VQZ_COMPONENT(SpecialZeroGroundPound, game::SpecialKnockbackPower) {
    VQZ_FIELDS(r, groundImpactFX, damageApplied, collisionDamage);
}
// The blades and their targets are not registered: Init collects the former and each activation
// fills in the latter.
VQZ_COMPONENT(SpecialBladeStorm, game::SpecialPower) {
    VQZ_FIELDS(r, scaledByStat, damageScale, damageReductionForMultipleHits);
}

}  // namespace game
