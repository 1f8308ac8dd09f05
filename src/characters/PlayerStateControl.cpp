// PlayerStateControl: set-up from the save or the template, and the snapshot for the save.
#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/DestructibleBeaterStateControl.h"
#include "enemies/PowerCoreStateControl.h"
#include "enemies/TrainControlsStateControl.h"

#include "board/BoardContext.h"
#include "characters/CharacterVision.h"
#include "characters/EnemyStateControl.h"
#include "combat/Weapon.h"
#include "combat/WeaponRender.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "powers/SpecialAbility.h"
#include "powers/SpecialPowerControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "save/WeaponInfo.h"

namespace game {

namespace {
// Turns the name of a live weapon object back into a template name. The clone suffix goes first
// and the trim follows, so whitespace left in front of the suffix goes too. EquipWeaponByName can
// then append the result to kWeaponFolder.
std::string CleanWeaponName(std::string name) {
    return std::string(engine::TrimWhitespace(engine::WithoutCloneSuffix(std::move(name))));
}
}  // namespace

// Slots 0 to 3 are the melee, ranged, heart and will powers. Any other number, such as 4 or -1,
// gives the justice power instead of failing. The result refers to a member, so it must not
// outlive this player.
const std::string& PlayerStateControl::DefaultPower(int slot) const {
    switch (slot) {
        case 0:
            return defaultPower0;
        case 1:
            return defaultPower1;
        case 2:
            return defaultPower2;
        case 3:
            return defaultPower3;
        default:
            return defaultPowerJustice;
    }
}

// Order matters here: default statistics are put in the save before it is read, powers are created
// before the statistics are applied, and the powers and the ability are initialised after them,
// when the levels are final.
void PlayerStateControl::Init(FieldElement* spawnFieldElement) {
    SaveControl* save = SaveControl::instance();
    if (!usePrefabStatsOnly && save) save->SetupDefaultCharacterStatsIfNecessary();
    SetupSelection();
    preSpawned = BoardContext::Current().prespawnPlayerCharacters;

    CharacterStateControl::Init(spawnFieldElement);

    if (!specialPowerControl) specialPowerControl = GetComponentInChildren<SpecialPowerControl>(true);
    if (specialPowerControl) specialPowerControl->InstantiatePowers(this);

    bool easy = save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
    // Three outcomes: a stored record replaces the template's statistics; a template-only
    // character on Easy gets bonuses; anything else, such as a missing record or no save at all,
    // keeps the template's values unchanged.
    if (!usePrefabStatsOnly && save && save->GetBool(CharacterKeys::HasStatsKey(playerType))) {
        if (auto info = CharacterKeys::LoadPlayerStats(*save, playerType)) {
            // Full health is asked for, so the stored current health is ignored at set-up: a
            // record with 45 of 120 starts at 120.
            ApplyStats(*info, true);
            ResetModStats();
        }
    } else if (usePrefabStatsOnly && easy) {
        // The flat bonus comes first, then one more per health perk, so hpBoostLevel 2 adds the
        // perk bonus twice. Servitor and Prime gain a further 30.
        maxHealth += CharacterInfo::easyMaxHealthBonus;
        maxHealth += hpBoostLevel * CharacterInfo::HPGainedPerPerkEasyBonus;
        if (playerType == PlayerType::Servitor || playerType == PlayerType::Prime)
            maxHealth += kEasyGuestHealthBonus;
        // Without this the character would start below its raised maximum, short by the bonuses
        // just added.
        currHealth = maxHealth;
    }

    if (characterVision) characterVision->ResetViewDistance();
    if (specialPowerControl) specialPowerControl->Init(this);
    // The template's ability; a character that keeps its template's statistics has it at the template's
    // level, one from the save has it at the stored level (ApplyStats).
    if (!specialAbility) specialAbility = GetComponent<SpecialAbility>();
    // ApplyStats initialises the ability only if the reference was already set by then; this call
    // also covers a component found just now and characters that never went through ApplyStats.
    if (specialAbility) specialAbility->Init(this, specialAbilityLevel);
    // Comes last because statistics, weapon and ability level are all settled by this point.
    UpdateCharacterAttackScore();
}

// The counterpart of GetCharacterInfo: a perk or statistic added to one must be added to the
// other, or it is lost between saving and loading.
void PlayerStateControl::ApplyStats(const CharacterInfo& info, bool fullHealth) {
    maxHealth = info.maxHealth;
    // With fullHealth false the stored current health is taken as it stands, without clamping it
    // to the maximum.
    currHealth = fullHealth ? info.maxHealth : info.currentHealth;
    baseSTR = info.str;
    baseAGL = info.agi;
    baseVIT = info.vit;
    baseWILL = info.wil;
    regenLevel = info.regenLevel;
    powerMasteryLevel = info.powerMasteryLevel;
    swiftJusticeLevel = info.swiftJusticeLevel;
    zerididResistanceLevel = info.zerididResistanceLevel;
    harvestorLevel = info.harverstorLevel;
    overchargeLevel = info.overchargeLevel;
    meleeTileAffinity = info.meleeTileAffinity;
    rangedTileAffinity = info.rangedTileAffinity;
    heartTileAffinity = info.heartTileAffinity;
    willTileAffinity = info.willTileAffinity;
    strengthBoostLevel = info.strengthBoostLevel;
    agilityBoostLevel = info.agilityBoostLevel;
    vitalityBoostLevel = info.vitalityBoostLevel;
    willBoostLevel = info.willBoostLevel;
    strengthAffinityLevel = info.strengthAffinityLevel;
    agilityAffinityLevel = info.agilityAffinityLevel;
    vitalityAffinityLevel = info.vitalityAffinityLevel;
    willAffinityLevel = info.willAffinityLevel;
    hpBoostLevel = info.hpBoostLevel;
    specialAbilityLevel = info.specialAbilityLevel;
    if (specialAbility) specialAbility->Init(this, specialAbilityLevel);

    // The weapon name has three meanings. A real name replaces the current weapon, "NONE" removes
    // it and leaves the character unarmed, and an empty name keeps the template's weapon unless
    // debugUsePrefabWeaponIfNoneSpecified is off.
    if (!info.weaponName.empty()) {
        if (weapon) {
            // The render half has a game object of its own, so it is cleaned up and destroyed
            // separately, while the weapon that refers to it is still there.
            if (weapon->weaponRender) {
                weapon->weaponRender->CleanupPreDestruction();
                engine::Destroy(weapon->weaponRender->gameObject());
            }
            engine::Destroy(weapon->gameObject());
            // Dropping the reference now means that a failed load in EquipWeaponByName leaves the
            // character with no weapon, not with a destroyed one.
            weapon.Reset();
        }
        if (info.weaponName != "NONE") EquipWeaponByName(info.weaponName);
    } else if (!debugUsePrefabWeaponIfNoneSpecified && weapon) {
        engine::Destroy(weapon->gameObject());
        weapon.Reset();
    }
}

void PlayerStateControl::EquipWeaponByName(const std::string& weaponName) {
    std::string path = kWeaponFolder + weaponName;
    engine::SceneObject* tpl = engine::TemplateLoader::Load(path);
    Weapon* tplWeapon = tpl ? tpl->GetComponent<Weapon>() : nullptr;
    // Covers both a template that did not load and one without a Weapon component. Nothing has
    // been instantiated yet, so returning needs no clean-up.
    if (!tplWeapon) {
        engine::Log::Error("{}: weapon template {} is missing or has no Weapon; the character stays unarmed",
                           LogName(), path);
        return;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    // The local scale is read before parenting and written back after it, so the weapon keeps its
    // template's local scale whatever SetParent does to it.
    engine::Vec3 scale = made->transform().localScale();
    made->transform().SetParent(gameObject(), false);
    made->transform().SetLocalScale(scale);
    Weapon* newWeapon = made->GetComponent<Weapon>();
    if (SaveControl* save = SaveControl::instance()) {
        auto stored = CharacterKeys::GetWeaponInfoFor(*save, playerType, weaponName);
        // A weapon without a stored record passes null. The pointer refers to a local optional, so
        // it is valid only during this call. Without a save the call is skipped and the weapon
        // keeps its template values.
        newWeapon->LoadFromWeaponInfo(stored ? &*stored : nullptr);
    }
    // The stored values are loaded first, then the weapon becomes the character's own, and its
    // Init runs last, when both are in place.
    SetWeapon(newWeapon);
    newWeapon->Init(this);
}

// The result is filled on every call here, although the optional return type makes callers such as
// SavePlayerStats test it. Base statistics are stored, and current health is saved as it is at
// this moment.
std::optional<CharacterInfo> PlayerStateControl::GetCharacterInfo() {
    CharacterInfo info;
    info.playerType = playerType;
    info.currentHealth = currHealth;
    info.maxHealth = maxHealth;
    info.str = baseSTR;
    info.agi = baseAGL;
    info.vit = baseVIT;
    info.wil = baseWILL;
    info.baseMaxHealth = BaseMaxHealth;
    info.strengthBoostLevel = strengthBoostLevel;
    info.agilityBoostLevel = agilityBoostLevel;
    info.vitalityBoostLevel = vitalityBoostLevel;
    info.willBoostLevel = willBoostLevel;
    info.strengthAffinityLevel = strengthAffinityLevel;
    info.agilityAffinityLevel = agilityAffinityLevel;
    info.vitalityAffinityLevel = vitalityAffinityLevel;
    info.willAffinityLevel = willAffinityLevel;
    info.hpBoostLevel = hpBoostLevel;
    info.overchargeLevel = overchargeLevel;
    info.meleeTileAffinity = meleeTileAffinity;
    info.rangedTileAffinity = rangedTileAffinity;
    info.heartTileAffinity = heartTileAffinity;
    info.willTileAffinity = willTileAffinity;
    info.regenLevel = regenLevel;
    info.powerMasteryLevel = powerMasteryLevel;
    info.swiftJusticeLevel = swiftJusticeLevel;
    info.zerididResistanceLevel = zerididResistanceLevel;
    info.harverstorLevel = harvestorLevel;
    info.specialAbilityLevel = specialAbilityLevel;
    // An unarmed character leaves the name empty, which ApplyStats treats differently from "NONE".
    if (weapon) info.weaponName = CleanWeaponName(weapon->gameObject()->name);
    return info;
}

// Hostility follows from the class of the other character. The core and the train controls answer
// for themselves and return before the general test, so a "no" from them stands even if they would
// match a class below. Another player matches none of these tests and is no foe.
bool PlayerStateControl::IsHostile(CharacterStateControl* other) {
    // Every breakable board object counts as a foe; the pot plant is scenery.
    if (!other) return false;
    // The shielded reactor core is no foe until it is exposed.
    // Asked per figure per frame (who a figure looks at): the engine's cast remembers each class's answer.
    if (auto* core = engine::ComponentCast<PowerCoreStateControl>(other)) return core->IsHostile(this);
    // The train controls are no foe until the script makes them vulnerable.
    if (auto* controls = engine::ComponentCast<TrainControlsStateControl>(other)) return controls->GetVulnerable();
    return engine::ComponentCast<EnemyStateControl>(other) != nullptr ||
           engine::ComponentCast<DestructibleBarrierStateControl>(other) != nullptr ||
           engine::ComponentCast<DestructibleBeaterStateControl>(other) != nullptr;
}

// Lists the template settings known to reflection. Turn state such as currInputState and
// hasMadeActionThisTurn is left out, as are the event members.
VQZ_COMPONENT(PlayerStateControl, game::CharacterStateControl) {
    VQZ_FIELDS(r, playerType, playerClassName, usePrefabStatsOnly, BaseMaxHealth, defaultPower0,
               defaultPower1, defaultPower2, defaultPower3, defaultPowerJustice,
               debugUsePrefabWeaponIfNoneSpecified, debugForceUseExistingWeapon, hasPowerSwapToken);
}

}  // namespace game
