// Counted objectives: what each counts, completion and texts.
#include "scripting/MissionObjectiveCountedKinds.h"

#include <algorithm>

#include "board/PlayerTypeText.h"
#include "board/VQZColors.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "items/PickupControl.h"
#include "powers/SpecialCleansingPowers.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"
#include "powers/SpecialSelfBuffs.h"

namespace game {

namespace {
using engine::Localization;
}

// ---------------------------------------------------------------------------------------------------
// Pickups.

void MissionObjectiveCollectItems::Init() {
    // An EvilGem target is only logged as a warning. The configured kind is left as it is, so the
    // objective still runs and counts that kind.
    MissionObjective::Init();
    if (typeofItem == PickupType::EvilGem)
        engine::Log::Warning(
            "!!! MissionObjectiveCollectItems has type EVILGEM. This should not be (because of how gems work "
            "now). You should swap this objective with something else!");
}

// Counts one pickup, then tests for completion. A kind that does not count skips the tally and the
// pop-up but still reaches the test, so with numberItems 0 the first pickup of any kind completes
// the objective.
void MissionObjectiveCollectItems::PickedUpItem(PickupType pickupType) {
    // A Coin target also accepts the medium and large coins, and each adds just one whatever its
    // size: with numberItems 3, one Coin, one Coin_Med and one Coin_Large are enough. The widening
    // goes one way, so a Coin_Large target accepts Coin_Large alone.
    bool counts = pickupType == typeofItem ||
                  (typeofItem == PickupType::Coin &&
                   (pickupType == PickupType::Coin_Med || pickupType == PickupType::Coin_Large));
    if (counts) {
        ++currentCount;
        // The count must be raised before this call, because the pop-up text is worked out from
        // currentCount.
        NotifyProgress();
    }
    if (CheckIsCompleted()) OnCompleted();
}

void MissionObjectiveCollectItems::NotifyProgress() {
    // The pickup that reaches the target shows nothing here: with numberItems 5, the fifth makes
    // currentCount 5 and the test fails, which leaves that moment to OnCompleted. Objectives that
    // are not primary count silently.
    if (isPrimaryObjective && currentCount < numberItems) ShowPopUp(GetUIStatusUpdate());
}

void MissionObjectiveCollectItems::CharacterTurnBegins(CharacterStateControl* character) {
    // The hint belongs to a player's turn and to the primary objective, so enemy turns and other
    // objectives leave the pickups alone.
    if (!isPrimaryObjective || !IsPlayer(character)) return;
    // Without a pickup control the turn goes on with no hint; nothing in the count depends on it.
    if (PickupControl* pickups = PickupControl::instance())
        pickups->ShowMissionObjectiveOverPickupType(typeofItem);
}

bool MissionObjectiveCollectItems::CheckIsCompleted() {
    if (currentCount < numberItems) return false;
    // A passing check also registers the turn's level activities, so this is not a pure query.
    // Calling it merely to look at the state has that effect too, each time it passes.
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveCollectItems::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    // The name is asked for with the full target, not with what is left, because the mission name
    // stays the same while items come in.
    std::string item = PickupControl::GetPrettyNameForPickup(typeofItem, numberItems);
    // Targets of 0 and 1 share the single-item text, for which no number is filled in.
    if (numberItems < 2) return Fill(Localization::Get("ObjectiveName/CollectSingleItem"), "<Item>", item);
    return Fill(Fill(Localization::Get("ObjectiveName/CollectMultipleItems"), "#", numberItems), "<Items>",
                item);
}

std::string MissionObjectiveCollectItems::GetUIMissionProgress() {
    return Fill(Localization::Get("ObjectiveProgress/NumMoreRequired"), "#", numberItems - currentCount);
}

// Words the pop-up from what is still missing. With numberItems 5 and currentCount 3 it is the
// plural text with 2; at currentCount 4 it is the single-item text.
std::string MissionObjectiveCollectItems::GetUIStatusUpdate() {
    int remaining = numberItems - currentCount;
    if (remaining > 1)
        return Fill(Fill(Localization::Get("ObjectiveProgress/MultipleItemsRequired"), "#", remaining),
                    "<Items>", PickupControl::GetPrettyNameForPickup(typeofItem, remaining));
    if (remaining == 1)
        return Fill(Localization::Get("ObjectiveProgress/OneItemRequired"), "<Item>",
                    PickupControl::GetPrettyNameForPickup(typeofItem, 1));
    // Nothing is left to announce once the target is reached or passed, so both cases give an
    // empty text.
    return "";
}

// ---------------------------------------------------------------------------------------------------
// Tiles.

void MissionObjectiveCollectTiles::CollectedTile(CollectibleType type) {
    // The tile kind must match exactly; other kinds leave the count alone but still run the
    // completion test below.
    if (type == targetTiles) ++currentNumber;
    if (CheckIsCompleted()) OnCompleted();
}

bool MissionObjectiveCollectTiles::CheckIsCompleted() {
    if (currentNumber < targetNumber) return false;
    // The check can pass again and again once the target is met. This flag limits the pop-up to
    // the first pass, while the registration below is repeated on every pass.
    if (!shownCompleteMessage) {
        shownCompleteMessage = true;
        ShowPopUp(GetUIMissionName());
    }
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveCollectTiles::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    std::string text = Fill(Localization::Get("ObjectiveName/PickupMultipleTiles"), "#", targetNumber);
    return Fill(text, "<Type>", Collectible::GetCollectibleTypeText(targetTiles));
}

std::string MissionObjectiveCollectTiles::GetUIMissionProgress() {
    return Fill(Localization::Get("ObjectiveProgress/NumMoreRequired"), "#", targetNumber - currentNumber);
}

// ---------------------------------------------------------------------------------------------------
// One power, a number of times.

void MissionObjectivePowerUsed::Init() {
    MissionObjective::Init();
    // A fallback set before the load, so that the mission text still reads as a sentence when the
    // power has no template.
    powerName = "Power";
    auto* tpl = engine::TemplateLoader::Load<SpecialPower>(SpecialPowerControl::PowerIDToResource(powerID));
    if (tpl) {
        powerName = tpl->GetPowerName();
        engine::Log::Info("found power name: {}", powerName);
    } else {
        engine::Log::Info("couldnt load power resource for: {}", powerID);
    }
    // Looked up even for an Undefined kind; GetUIMissionName uses the result only when a kind is
    // set.
    enemyName = GetNameOfCharacter(onCharacterType, false);
}

// Handles the form without a target kind: one paid cost is one use, however many characters the
// power then hits. Like its sibling below, it only counts and leaves it to a later
// CheckIsCompleted call to notice that the target is met.
void MissionObjectivePowerUsed::SpecialPowerCostPaid(SpecialPower* power, PlayerStateControl*) {
    if (powerID.empty()) {
        engine::Log::Warning("SpecialPowerUsed mission objective has no power specified");
        return;
    }
    // This test for Undefined and the opposite one in SpecialPowerUsedOnTarget split the work
    // between the two events, so a single use is never counted by both.
    if (power && onCharacterType == CharacterType::Undefined && power->GetPowerID() == powerID) ++currentUses;
}

// Handles the form with a target kind. Each call for a matching target adds one, so a power
// reported against three characters of that kind adds 3, and one reported against another kind
// adds nothing.
void MissionObjectivePowerUsed::SpecialPowerUsedOnTarget(SpecialPower* power, CharacterStateControl* target) {
    if (powerID.empty()) {
        engine::Log::Warning("SpecialPowerUsed mission objective has no power specified");
        return;
    }
    if (power && target && onCharacterType != CharacterType::Undefined && power->GetPowerID() == powerID &&
        target->characterType == onCharacterType)
        ++currentUses;
}

bool MissionObjectivePowerUsed::CheckIsCompleted() {
    // A missing or negative target is rejected before the comparison. Without this, currentUses 0
    // would already satisfy requiredUses 0 and the mission would complete before any power was
    // used.
    if (requiredUses <= 0) {
        engine::Log::Warning(
            "Required uses for mission objective power used is 0.. That doesn't seem right?");
        return false;
    }
    if (currentUses < requiredUses) return false;
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectivePowerUsed::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    std::string text;
    // The four texts come from two choices, with or without an enemy kind and once or several
    // times. Exactly 1 takes the single form, so no number is filled into it.
    if (onCharacterType != CharacterType::Undefined) {
        text = requiredUses == 1
                   ? Localization::Get("ObjectiveName/UsePowerSingleTimeOnEnemy")
                   : Fill(Localization::Get("ObjectiveName/UsePowerMultipleTimesOnEnemy"), "#", requiredUses);
        return Fill(Fill(text, "<Power>", powerName), "<Enemy>", enemyName);
    }
    text = requiredUses == 1
               ? Localization::Get("ObjectiveName/UsePowerSingleTime")
               : Fill(Localization::Get("ObjectiveName/UsePowerMultipleTimes"), "#", requiredUses);
    return Fill(text, "<Power>", powerName);
}

std::string MissionObjectivePowerUsed::GetUIMissionProgress() {
    return Fill(Localization::Get("ObjectiveProgress/NumMoreRequired"), "#", requiredUses - currentUses);
}

// ---------------------------------------------------------------------------------------------------
// Every school.

void MissionObjectiveAllPowerColoursUsed::SpecialPowerCostPaid(SpecialPower* power, PlayerStateControl*) {
    if (!power) return;
    switch (power->GetPowerType()) {
        case SpecialType::Health:
            usedHeart = true;
            break;
        case SpecialType::Will:
            usedWill = true;
            break;
        case SpecialType::Melee:
            usedMelee = true;
            break;
        case SpecialType::Ranged:
            usedRanged = true;
            break;
        // Types outside the four schools, Justice among them, are ignored: they neither help nor
        // hurt the objective.
        default:
            break;
    }
}

bool MissionObjectiveAllPowerColoursUsed::CheckIsCompleted() {
    // All four flags are needed. Melee, Ranged and Health without Will still fails here, however
    // many powers were used.
    if (!(usedMelee && usedRanged && usedHeart && usedWill)) return false;
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveAllPowerColoursUsed::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Localization::Get("ObjectiveName/UseAllPowerColors");
}

// Wraps the name of a school in a colour tag. The space after the closing tag separates the
// entries when GetUIMissionProgress joins several of them.
std::string MissionObjectiveAllPowerColoursUsed::GetPowerString(SpecialType type) {
    VQZColors* colours = VQZColors::instance();
    // With no colour table available the name is drawn in white, so the text is still built.
    std::string hex = colours ? colours->GetSpecialColorHex(type) : "FFFFFFFF";
    return "<color=#" + hex + ">" + SpecialPower::GetPowerTypeText(type) + "</color> ";
}

std::string MissionObjectiveAllPowerColoursUsed::GetUIMissionProgress() {
    // Before the first use the joined list would be empty, so a text of its own is shown instead.
    if (!usedMelee && !usedRanged && !usedHeart && !usedWill)
        return Localization::Get("ObjectiveProgress/NoPowersUsed");
    std::string out;
    // The order is fixed here and not by use: after a Will power and then a Melee power the text
    // lists Melee first.
    if (usedMelee) out += GetPowerString(SpecialType::Melee);
    if (usedRanged) out += GetPowerString(SpecialType::Ranged);
    if (usedHeart) out += GetPowerString(SpecialType::Health);
    if (usedWill) out += GetPowerString(SpecialType::Will);
    return out;
}

// ---------------------------------------------------------------------------------------------------
// Justice powers, any power, shields.

void MissionObjectiveJusticePowersUsed::SpecialPowerUsed(SpecialPower* power, PlayerStateControl*) {
    // The flag latches, so a later power of another type cannot undo the success.
    if (power && power->GetPowerType() == SpecialType::Justice) justicePowerUsed = true;
    // Tested after every reported power, since this objective is met by a single event and is
    // announced at once.
    if (CheckIsCompleted()) OnCompleted();
}

bool MissionObjectiveJusticePowersUsed::CheckIsCompleted() {
    if (!justicePowerUsed) return false;
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveJusticePowersUsed::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Localization::Get("ObjectiveName/UseAJusticePower");
}

// Only records the use. The base class turns the flag into a failure the next time CheckIsFailed
// is asked, so no notice is sent from here.
void MissionObjectiveNoJusticePowersUsed::SpecialPowerUsed(SpecialPower* power, PlayerStateControl*) {
    if (power && power->GetPowerType() == SpecialType::Justice) justicePowerUsed = true;
}

std::string MissionObjectiveNoJusticePowersUsed::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Localization::Get("ObjectiveName/DontUseJusticePowers");
}

std::string MissionObjectiveNoPowersUsed::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Localization::Get("ObjectiveName/DontUseAnyPowers");
}

// Shields are recognised by class and not by power type or ID. A class derived from one of these
// five matches too, whereas a new shield class outside them must be added here or it will not
// break the objective. A null power matches none and gives false.
bool MissionObjectiveNoShields::IsShieldPower(const SpecialPower* power) {
    return dynamic_cast<const SpecialDodge*>(power) || dynamic_cast<const SpecialBarrier*>(power) ||
           dynamic_cast<const SpecialReflect*>(power) || dynamic_cast<const SpecialReflect2*>(power) ||
           dynamic_cast<const SpecialReflectiveBarrier*>(power);
}

void MissionObjectiveNoShields::SpecialPowerUsed(SpecialPower* power, PlayerStateControl* player) {
    // The use must come with a player; a shield power reported without one leaves the objective
    // intact.
    if (power && player && IsShieldPower(power)) shieldPowerUsed = true;
}

std::string MissionObjectiveNoShields::GetUIMissionName() {
    return Localization::Get("ObjectiveName/NoShieldsUsed");
}

// ---------------------------------------------------------------------------------------------------
// Chosen heroes.

void MissionObjectiveSpecifiedPlayersUsed::Init() {
    MissionObjective::Init();
    // CharacterTurnBegins erases heroes from this copy as it finds them. The configured list has
    // to stay whole, because the mission name is built from it.
    workingNeededPlayers = playersNeeded;
    checkedRequiredPlayers = false;
    allRequiredPlayersSelected = false;
}

// Strikes off the heroes present in the turn list. Whose turn it is does not matter, so the
// parameter goes unused and the first turn of anyone triggers the check.
void MissionObjectiveSpecifiedPlayersUsed::CharacterTurnBegins(CharacterStateControl*) {
    // Success ends the search in both modes. In once-only mode a single pass ends it as well, and
    // later arrivals cannot mend a failed check.
    if (allRequiredPlayersSelected || (checkPlayersOnceAtFirstTurn && checkedRequiredPlayers)) return;
    for (PlayerStateControl* player : TurnListPlayers()) {
        if (workingNeededPlayers.empty()) break;
        auto it = std::find(workingNeededPlayers.begin(), workingNeededPlayers.end(), player->playerType);
        // One hero strikes off one entry, so a kind listed twice needs two such heroes. In the
        // repeated mode the copy keeps shrinking between turns, and heroes seen on different turns
        // add up.
        if (it != workingNeededPlayers.end()) workingNeededPlayers.erase(it);
    }
    // An empty list of needed heroes reaches this on the first pass and counts as fulfilled.
    if (workingNeededPlayers.empty()) allRequiredPlayersSelected = true;
    // Set after the pass, whatever its result. CheckIsFailed relies on it to tell a party that
    // lacks someone from one not looked at yet.
    checkedRequiredPlayers = true;
}

std::string MissionObjectiveSpecifiedPlayersUsed::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    std::string names;
    // Exactly two heroes are joined by the localized word, any other number by commas, so three
    // read "A, B, C". No spaces are added around the localized word, so the text itself must bring
    // them.
    const std::string separator =
        playersNeeded.size() == 2 ? Localization::Get("ObjectiveName/ListAnd") : ", ";
    for (size_t i = 0; i < playersNeeded.size(); ++i) {
        if (i > 0) names += separator;
        names += PlayerTypeText::GetPlayerName(playersNeeded[i]);
    }
    // The names are appended instead of filled into a marker, so the localized part has to work as
    // the beginning of the sentence in each language.
    return Localization::Get("ObjectiveName/CompleteMissionUsing") + names;
}

// ---------------------------------------------------------------------------------------------------
// One big hit.

void MissionObjectiveDealMoreThanXDamage::MadeAttack(int damage, CharacterStateControl* victim,
                                                     engine::Component* damageSource) {
    // A hit without a known source cannot be told from an enemy's: it does not count.
    if (!damageSource || !victim) return;
    // Finds who is behind the hit. The source may be the character itself, a weapon or a
    // projectile, and the last two name their character in a field of their own.
    CharacterStateControl* sourceCharacter = dynamic_cast<CharacterStateControl*>(damageSource);
    if (auto* weapon = dynamic_cast<Weapon*>(damageSource)) sourceCharacter = weapon->characterControl.get();
    if (auto* shot = dynamic_cast<Projectile*>(damageSource)) sourceCharacter = shot->sourceCharacter.get();
    // Last resort for other sources, and for a weapon or shot whose character is gone: search the
    // source's object and its parents.
    if (!sourceCharacter)
        sourceCharacter = damageSource->gameObject()->GetComponentInParent<CharacterStateControl>();
    // Drops hits traced to someone who is not a player. A source for which no character was found
    // goes on to the tests below.
    if (sourceCharacter && !IsPlayer(sourceCharacter)) return;
    // Damage dealt to a player never counts, not even when another player dealt it.
    if (IsPlayer(victim)) return;
    // A character or object that damages itself is no feat, so a source on the victim's own object
    // is left out.
    if (damageSource->gameObject() == victim->gameObject()) return;
    // Undefined accepts a victim of any kind; otherwise the kind must match exactly.
    if (toCharacterType != CharacterType::Undefined && victim->characterType != toCharacterType) return;
    // The bound is inclusive and applies to one hit: with targetDamage 50, a hit of 50 counts and
    // one of 49 does not. Hits are not added up, so two of 30 achieve nothing.
    if (damage < targetDamage) return;
    ShowPopUp(GetUIMissionName());
    // MadeAttack only leaves this mark. The completion itself is carried out by the next
    // CheckIsCompleted call.
    isComplete = true;
}

bool MissionObjectiveDealMoreThanXDamage::CheckIsCompleted() {
    if (!isComplete) return false;
    // This registers the round's activities, where the counting objectives above register the
    // turn's.
    RegisterRoundCompleteLevelActivities();
    // OnCompleted is called from inside the check, since MadeAttack does not do it. The other
    // checks here leave that call to whoever asked.
    OnCompleted();
    return true;
}

std::string MissionObjectiveDealMoreThanXDamage::GetUIMissionName() {
    return Fill(Localization::Get("ObjectiveName/DealDamageSingleHit"), "#", targetDamage);
}

// ---------------------------------------------------------------------------------------------------
// Sniper evasions and escapes from the cold.

void MissionObjectiveCountedEvent::Count() {
    ++Current();
    if (CheckIsCompleted()) OnCompleted();
}

bool MissionObjectiveCountedEvent::CheckIsCompleted() {
    // Meeting the target is enough: with Target() 3, the third event passes. A target of 0 passes
    // before any event.
    if (Current() < Target()) return false;
    // Keeps the pop-up to the first passing check, as the check may be asked again after
    // completion.
    if (!shownCompleteMessage) {
        shownCompleteMessage = true;
        ShowPopUp(GetUIMissionName());
    }
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveCountedEvent::GetUIMissionProgress() {
    return Fill(Localization::Get("ObjectiveProgress/NumMoreRequired"), "#", Target() - Current());
}

std::string MissionObjectiveEvadeSniper::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Fill(Localization::Get("ObjectiveName/EvadeSniperTimes"), "#", targetCount);
}

std::string MissionObjectiveGotWarm::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Fill(Localization::Get("ObjectiveName/AvoidColdTimes"), "#", targetWarmCount);
}

// Each registration names the direct base declared in the header, followed by the fields exposed
// under their C++ names. Renaming such a field therefore changes its name in the data as well.
VQZ_COMPONENT(MissionObjectiveCollectItems, game::MissionObjective) {
    VQZ_FIELDS(r, numberItems, typeofItem, currentCount);
}
VQZ_COMPONENT(MissionObjectiveCollectTiles, game::MissionObjective) {
    VQZ_FIELDS(r, targetTiles, targetNumber, currentNumber);
}
// The two display names are not listed: Init works them out again from powerID and
// onCharacterType.
VQZ_COMPONENT(MissionObjectivePowerUsed, game::MissionObjective) {
    VQZ_FIELDS(r, powerID, requiredUses, onCharacterType, currentUses);
}
VQZ_COMPONENT(MissionObjectiveAllPowerColoursUsed, game::MissionObjective) {}
VQZ_COMPONENT(MissionObjectiveJusticePowersUsed, game::MissionObjective) {}
VQZ_COMPONENT(MissionObjectiveForbiddenUse, game::MissionObjective) {}
VQZ_COMPONENT(MissionObjectiveNoJusticePowersUsed, game::MissionObjectiveForbiddenUse) {}
VQZ_COMPONENT(MissionObjectiveNoPowersUsed, game::MissionObjectiveForbiddenUse) {}
VQZ_COMPONENT(MissionObjectiveNoShields, game::MissionObjectiveForbiddenUse) {}
// The working copy and the two result flags are left out, as Init sets all three from
// playersNeeded.
VQZ_COMPONENT(MissionObjectiveSpecifiedPlayersUsed, game::MissionObjective) {
    VQZ_FIELDS(r, playersNeeded, checkPlayersOnceAtFirstTurn);
}
VQZ_COMPONENT(MissionObjectiveDealMoreThanXDamage, game::MissionObjective) {
    VQZ_FIELDS(r, targetDamage, toCharacterType);
}
// The shared base lists no fields of its own. The targets live in the derived classes, each under
// its own name.
VQZ_COMPONENT(MissionObjectiveCountedEvent, game::MissionObjective) {}
VQZ_COMPONENT(MissionObjectiveEvadeSniper, game::MissionObjectiveCountedEvent) {
    VQZ_FIELDS(r, targetCount);
}
VQZ_COMPONENT(MissionObjectiveGotWarm, game::MissionObjectiveCountedEvent) {
    VQZ_FIELDS(r, targetWarmCount);
}

}  // namespace game
