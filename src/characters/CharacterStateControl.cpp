// CharacterStateControl: set-up on the board, health, attack score, avatar and weapon, display texts.
#include "characters/CharacterStateControl.h"
#include "items/PickupAutoCollect.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/HealthText.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"
#include "powers/SpecialAbility.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"
#include "save/SaveControl.h"

namespace game {

namespace {
constexpr const char* kCharacterVisionTemplate = "Prefabs/Characters/CharacterVision";

}  // namespace

std::string CharacterStateControl::LogName() const {
    // Usable in log lines even when the component has no scene object; the name is then "?".
    return gameObject() ? gameObject()->name : "?";
}

// Brings the character to its starting state on a tile. The order counts: health first, then the
// session, the components, the avatar, the tile, the vision and finally the weapon, with later
// steps using what earlier ones made.
void CharacterStateControl::Init(FieldElement* spawnFieldElement) {
    ResetModStats();
    maxHealthBonus = 0;
    maxHealthIncrementBonus = 0;
    if (maxHealth <= 0) {
        // Every later health share divides by the maximum; a broken template must not make it zero.
        engine::Log::Error("{}: maxHealth is {} in the character's template; using 1", LogName(), maxHealth);
        maxHealth = 1;
    }
    // Both bonuses were cleared above, so the character starts at exactly its plain maximum,
    // whatever currHealth held before.
    currHealth = maxHealth;

    // Only player characters get a new scalar here. It is damageScalarIfEasy on the easy
    // difficulty and 1 otherwise, including when there is no save.
    if (dynamic_cast<PlayerStateControl*>(this)) {
        SaveControl* save = SaveControl::instance();
        bool easy = save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
        damageDifficultyScalar = easy ? damageScalarIfEasy : 1.0f;
    }

    // The session hears of the character before its vision and weapon are initialised, and before
    // the avatar exists unless it was preloaded. Code reached from these calls should not rely on
    // them yet.
    if (LevelSession* session = LevelSession::instance()) {
        session->AddCharacterToTurnList(this);
        session->CharacterInstantiated(this);
    }

    // The harvester is optional and simply skipped when absent, unlike the persistent state below,
    // which is added when the template lacks it so that the Init call always has an object.
    pickupAutoCollect = GetComponent<PickupAutoCollect>();
    if (PickupAutoCollect* harvester = pickupAutoCollect.get()) harvester->Init(this);
    persistentStateControl = GetComponent<PersistentStateControl>();
    if (!persistentStateControl) {
        engine::Log::Error("{}: the character's template has no PersistentStateControl; adding an empty one",
                           LogName());
        persistentStateControl = gameObject()->AddComponent<PersistentStateControl>();
    }
    persistentStateControl->Init(this);

    // A preloaded avatar is kept. Calling CreateCharacter again would destroy it and build
    // another.
    if (!didPreloadCharacterModel) CreateCharacter();

    characterFieldElement = spawnFieldElement;
    if (spawnFieldElement) {
        // Clears the tile for the newcomer. Collectibles go through their control, other objects
        // are destroyed outright, and the character's own avatar is spared in case it already
        // stands there.
        if (FieldElementObject* standing = spawnFieldElement->GetObject()) {
            if (auto* collectible = dynamic_cast<Collectible*>(standing)) {
                if (CollectibleControl* cc = CollectibleControl::instance())
                    cc->DespawnCollectible(collectible);
            } else if (standing != characterModelRef.get()) {
                engine::Destroy(standing->gameObject());
            }
        }
        // The placement runs as a routine on the tile, so it is started only while the tile is
        // active in the scene.
        if (characterModelRef && spawnFieldElement->gameObject()->activeInHierarchy()) {
            spawnFieldElement->StartRoutine(spawnFieldElement->PlaceObject(
                engine::Ref<FieldElementObject>(characterModelRef.get()), true, false));
        }
    }

    // Three sources are tried in order: the vision already assigned, one among the children, and,
    // if createCharacterVisionIfNull allows it, a new copy of the shared template.
    if (!characterVision) characterVision = GetComponentInChildren<CharacterVision>(true);
    if (!characterVision && createCharacterVisionIfNull) {
        if (engine::SceneObject* tpl = engine::TemplateLoader::Load(kCharacterVisionTemplate)) {
            engine::SceneObject* made = engine::Instantiate(tpl);
            // The scale is read before the object gets its parent and written back afterwards, so
            // the display keeps the local scale it was made with.
            engine::Vec3 scale = made->transform().localScale();
            made->transform().SetParent(gameObject(), false);
            made->transform().SetLocalScale(scale);
            made->name = "CharacterVision" + engine::WithoutCloneSuffix(gameObject()->name);
            characterVision = made->GetComponent<CharacterVision>();
        } else {
            engine::Log::Warning("{}: couldn't load {}; the character has no range display", LogName(),
                                 kCharacterVisionTemplate);
        }
    }
    // Comes before CreateWeapon, which calls ResetViewDistance on the vision and so needs it tied
    // to this character.
    if (characterVision) characterVision->InitForCharacter(this);

    CreateWeapon();
    SetAttackScore(CalculateCurrentAttackStrength());
    takeTurnStarted = false;
    takeTurnFinished = false;

    if (characterModelRef) {
        // A pre-spawned avatar is set up to be seen at once. Any other leaves Init switched off,
        // and nothing further down turns it on.
        if (preSpawned) {
            characterModelRef->SetupPreSpawn();
        } else {
            characterModelRef->gameObject()->SetActive(false);
        }
    }
    currTurnPhase = TurnPhase::WaitingForTurn;
    state = State::WaitingForTurn;
}

bool CharacterStateControl::IsAGobbler() const {
    // The variants are listed by hand, so a new gobbler type counts as one only after it is added
    // here.
    switch (characterType) {
        case CharacterType::Gobbler:
        case CharacterType::GobblerTutorial:
        case CharacterType::Gobbler_RangedOnly:
        case CharacterType::Gobbler_MeleeOnly:
        case CharacterType::Gobbler_Toxic:
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Health.

float CharacterStateControl::currHealthNormalized() const {
    // The share is taken of the current maximum, and a maximum of 0 or less gives 0 instead of a
    // division by zero.
    int maximum = currMaxHealth();
    return maximum > 0 ? static_cast<float>(currHealth) / static_cast<float>(maximum) : 0.0f;
}

void CharacterStateControl::SetHealth(int newValue) {
    // Stores the value without any clamping; the callers keep it in range. Changes should pass
    // through here, since writing currHealth directly would leave the listeners with the old
    // value.
    currHealth = newValue;
    // The avatar's health bar follows through this event.
    healthChangedEvents.Invoke(this);
}

void CharacterStateControl::ModifyHealth(int amount, bool displayDamageFX) {
    // Damage uses up the overcharged part of the maximum first. With maxHealth 10, an increment of
    // 4 and health 14, a hit of 3 leaves 11 of 11; a hit of 6 brings the increment to 0 and health
    // to 8 of 10.
    if (amount < 0 && maxHealthIncrementBonus > 0) {
        maxHealthIncrementBonus = std::clamp(amount + maxHealthIncrementBonus, 0, maxHealthIncrementBonus);
    }
    // The upper limit uses the increment as just reduced, so healing cannot refill overcharge that
    // damage has removed.
    SetHealth(std::clamp(currHealth + amount, 0, maxHealth + maxHealthBonus + maxHealthIncrementBonus));
    if (displayDamageFX && characterModelRef) characterModelRef->CheckDamageFX();
}

void CharacterStateControl::ModifyHealthBonus(int modBonusAmount) {
    // A rise lifts the maximum and the health together. A cut passes 0 on, and the clamp in
    // ModifyHealth then trims the health to the new limit: 15 of 10 + 5 with a change of -5
    // becomes 10, while a health of 7 stays 7.
    maxHealthBonus += modBonusAmount;
    ModifyHealth(modBonusAmount > 0 ? modBonusAmount : 0, true);
}

void CharacterStateControl::ModifyHealthOverCharge(int amount) {
    // Losses take the normal path, where the increment shrinks along with the health.
    if (amount < 0) {
        ModifyHealth(amount, true);
        return;
    }
    int newHealth = currHealth + amount;
    int normalMaximum = maxHealth + maxHealthBonus;
    // Healing past the normal maximum is not cut off but recorded as an increment. Health 8 of 10
    // with 5 added becomes 13 with an increment of 3. Adding 2 more gives 15 and replaces the
    // increment with 5. It is stored before SetHealth, so listeners find both values in step.
    if (newHealth > normalMaximum) maxHealthIncrementBonus = newHealth - normalMaximum;
    SetHealth(newHealth);
}

std::string CharacterStateControl::HealthUIInfoText(int amount, const std::string& uiPrefex) const {
    if (disableUIInfoMessages) return "";
    // An amount of 0 is shown as a miss, not as a number.
    if (amount == 0) return uiPrefex + " " + engine::Localization::Get("UI/Missed");
    std::string body = HealthText::Of(amount);
    return uiPrefex.empty() ? body : uiPrefex + " " + body;
}

void CharacterStateControl::ShowHealthUIInfo(int amount, const std::string& uiPrefex) {
    if (disableUIInfoMessages || !characterModelRef) return;
    // The second argument tells the avatar whether the character has no health left, so the health
    // change has to be applied before this call for the flag to be right.
    characterModelRef->DisplayUIInfo(HealthUIInfoText(amount, uiPrefex), currHealth <= 0);
}

void CharacterStateControl::ShowBanner(const std::string& text, bool smallSize) {
    bannerEvents.Invoke(this, text, smallSize);
}

// ---------------------------------------------------------------------------------------------------
// Attack score.

void CharacterStateControl::SetAttackScore(int value) {
    m_attackScore = value;
    // The new score is stored before the event goes out, so a listener reading it gets the current
    // value.
    if (!attackScoreChanged.Empty()) attackScoreChanged.Invoke();
}

void CharacterStateControl::ModifyAttackScore(int amount, bool respectWeaponMaxDamage) {
    SetAttackScore(m_attackScore + amount);
    // The cap applies only with a weapon and only on request. From 8 with 5 added and a maxDamage
    // of 10, the score is set to 13 and then to 10, and listeners are told both times.
    if (respectWeaponMaxDamage && weapon && m_attackScore > weapon->maxDamage)
        SetAttackScore(weapon->maxDamage);
}

void CharacterStateControl::UpdateCharacterAttackScore() {
    SetAttackScore(CalculateCurrentAttackStrength());
}

// ---------------------------------------------------------------------------------------------------
// Display texts.

std::string CharacterStateControl::characterNameForDisplay() const {
    std::string text;
    // An empty translation is treated like a missing one, so the player sees the bare key and
    // never a blank name.
    if (!engine::Localization::TryGet("CharacterName/" + characterNameKey, text) || text.empty()) {
        engine::Log::Error("{}: Missing CharacterName/{} localised text key!! Using key string from prefab.",
                           LogName(), characterNameKey);
        return characterNameKey;
    }
    return text;
}

std::string CharacterStateControl::characterPluralNameForDisplay() const {
    std::string text;
    // The plural has its own term and is not built from the translated singular; only the fallback
    // adds an "s" to the key.
    if (!engine::Localization::TryGet("CharacterName/" + characterNameKey + "Plural", text) || text.empty()) {
        engine::Log::Error(
            "Missing CharacterName/{}Plural localised text key!! Using key string from prefab with 's' added "
            "on end.",
            characterNameKey);
        return characterNameKey + "s";
    }
    return text;
}

std::string CharacterStateControl::characterRaceForDisplay() const {
    // Stays null for a race that has no case below, which is how the check after the switch
    // notices a newly added value.
    const char* term = nullptr;
    switch (characterRace) {
        case CharacterRace::ORGANIC:
            term = "CharacterRace/Human";
            break;
        case CharacterRace::CYBER:
            term = "CharacterRace/Robot";
            break;
        case CharacterRace::OUTSIDER:
            term = "CharacterRace/Mutant";
            break;
        case CharacterRace::OBSTACLE:
            term = "CharacterRace/Obstacle";
            break;
    }
    if (!term) {
        engine::Log::Error("Couldn't find key for character race, new type defined?");
        return "";
    }
    std::string text;
    // Unlike the names, a race without a translation gives an empty string, not its key.
    if (!engine::Localization::TryGet(term, text)) {
        engine::Log::Error("No localisation key defined for character race: {}", term);
        return "";
    }
    return text;
}

std::string CharacterStateControl::characterProTip() const {
    // Characters without a tip key return early, so no lookup is made for the bare "EnemyTip/"
    // prefix.
    if (characterProTipKey.empty()) return "";
    std::string term = "EnemyTip/" + characterProTipKey;
    return engine::Localization::Get(term);
}

// ---------------------------------------------------------------------------------------------------
// Avatar, weapon, tile.

void CharacterStateControl::CreateCharacter() {
    // The old avatar goes first, so repeated calls never leave two. If a later step fails, the
    // character is left with none.
    DestroyCharacter();
    // A directly assigned template takes precedence; the path is loaded only when there is none.
    const engine::SceneObject* tpl = characterModelResource.get();
    if (!tpl && !characterModelResourcePath.empty())
        tpl = engine::TemplateLoader::Load(characterModelResourcePath);
    if (!tpl) {
        engine::Log::Warning(
            "{}: no avatar template (characterModelResourcePath '{}'); the character has no avatar",
            LogName(), characterModelResourcePath);
        return;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    if (!made) return;
    characterModelRef = made->GetComponent<CharacterView>();
    if (!characterModelRef) {
        engine::Log::Error("{}: the avatar template {} has no Character component", LogName(), tpl->name);
        // The new object is of no use without its view component and is destroyed here, because
        // nothing else holds a reference to it.
        engine::Destroy(made);
        return;
    }
    characterModelRef->Init(this);
}

void CharacterStateControl::PreloadCharacterModel() {
    engine::Log::Info("Preloading character for {}", LogName());
    CreateCharacter();
    // Makes Init skip its own CreateCharacter, so this has to be called before Init to save any
    // work there.
    didPreloadCharacterModel = true;
}

void CharacterStateControl::DestroyCharacter() {
    if (!characterModelRef) {
        characterModelRef.Reset();
        return;
    }
    // The avatar cleans up while it still exists; its object is destroyed next, and the reference
    // is emptied last so that later checks see no avatar.
    characterModelRef->CleanUpPreDestruction();
    engine::Destroy(characterModelRef->gameObject());
    characterModelRef.Reset();
}

void CharacterStateControl::SetWeapon(Weapon* newWeapon) {
    // Only stores the pointer. Init on the weapon and the reset of the view distance happen in
    // CreateWeapon.
    weapon = newWeapon;
}

void CharacterStateControl::CreateWeapon() {
    // A weapon assigned earlier is kept, and the children are searched only when there is none. A
    // character may stay unarmed, in which case nothing more is done.
    if (!weapon) weapon = GetComponentInChildren<Weapon>(true);
    if (!weapon) return;
    weapon->Init(this);
    if (characterVision) characterVision->ResetViewDistance();
}

void CharacterStateControl::SetCharacterFieldElement(FieldElement* fieldElement) {
    characterFieldElement = fieldElement;
    // Only an active range display is moved along with the character; an inactive one is left
    // where it is.
    if (characterVision && characterVision->isActive()) characterVision->RecentreOnCharacter();
}

std::vector<engine::Ref<SpecialPower>>& CharacterStateControl::specialPowers() {
    // The control's list takes precedence. Without a control the character uses slots of its own,
    // sized on first use so that indexing by slot works. The reference is to live storage, so
    // changes made through it stay.
    if (specialPowerControl) return specialPowerControl->specialPowers;
    if (ownPowerSlots.empty()) ownPowerSlots.resize(SpecialPowerControl::kSlotCount);
    return ownPowerSlots;
}

std::vector<engine::Ref<SpecialPower>> CharacterStateControl::ActiveSpecialPowers() {
    std::vector<engine::Ref<SpecialPower>> active;
    // Empty slots and inactive powers are dropped, so a position in the result is not a slot
    // number.
    for (const auto& power : specialPowers())
        if (power && power->IsActive()) active.push_back(power);
    return active;
}

int CharacterStateControl::autoPickupTilesRequired() {
    if (pickupAutoCollectLevels.empty()) return 0;
    // The level is limited to the entries present and to index 3 at most. With three entries, last
    // is 2, so a harvestorLevel of 5 is written back as 2 and the third entry is returned.
    int last = std::min<int>(3, static_cast<int>(pickupAutoCollectLevels.size()) - 1);
    harvestorLevel = std::clamp(harvestorLevel, 0, last);
    return pickupAutoCollectLevels[harvestorLevel];
}

// ---------------------------------------------------------------------------------------------------
// Actions and power display.

void CharacterStateControl::GiveBonusActionPoint() {
    // A character with 4 actions can still gain a fifth; at 5 the call changes neither counter.
    if (numActionsAllowedPerTurn > 4) return;
    ++numActionsAllowedPerTurn;
    ++numActionsRemainThisTurn;
}

void CharacterStateControl::RemoveBonusActionPoint() {
    --numActionsAllowedPerTurn;
    --numActionsRemainThisTurn;
}

void CharacterStateControl::EvaluatePowerDisplay() {
    bool show = false;
    for (const auto& power : specialPowers())
        if (power && power->ShouldShowPowerDisplay()) show = true;
    if (show) {
        PowerDisplayOn();
    } else {
        PowerDisplayOff();
    }
}

void CharacterStateControl::PowerDisplayOn() {
    // The flag makes repeated calls harmless, so EvaluatePowerDisplay can run often while the
    // weapon is told only about real changes.
    if (powerDisplayOn) return;
    if (weapon) weapon->PowerDisplayOn();
    powerDisplayOn = true;
}

void CharacterStateControl::PowerDisplayOff() {
    if (!powerDisplayOn) return;
    if (weapon) weapon->PowerDisplayOff();
    powerDisplayOn = false;
}

VQZ_COMPONENT(CharacterStateControl, engine::Component) {
    // The two health bonuses are not listed, since Init clears them on every set-up. currHealth is
    // listed, yet Init replaces it with maxHealth.
    VQZ_FIELDS(r, characterType, characterRace, immuneToJusticePowers, immuneToPowers, immuneToSuddenDeath,
               immuneToMindControl, characterNameKey, didPreloadCharacterModel, characterProTipKey,
               characterModelResourcePath, characterModelResource, turnPortrait, uiPortrait,
               disableUIInfoMessages, preSpawned, deathDialoguePaths, canDoCriticalHit, neverSpawnsPickups,
               weapon, specialPowerControl, pickupAutoCollectLevels, harvestorLevel, baseSTR, baseAGL,
               baseVIT, baseWILL, currHealth, maxHealth, regenLevel, strengthBoostLevel);
    VQZ_FIELDS(r, agilityBoostLevel, vitalityBoostLevel, willBoostLevel, strengthAffinityLevel,
               agilityAffinityLevel, vitalityAffinityLevel, willAffinityLevel, hpBoostLevel, overchargeLevel,
               meleeTileAffinity, rangedTileAffinity, heartTileAffinity, willTileAffinity, powerMasteryLevel,
               swiftJusticeLevel, specialAbilityLevel, specialAbility, zerididResistanceLevel,
               zerididDamageLevels, bonusHealthPerTile, useOverCharge, numActionsAllowedPerTurn,
               excludeFromTurnList, persistentAttackStrength, createCharacterVisionIfNull, characterVision,
               addDistanceTravelledToAttackDamage, canBeLevitated);
}

}  // namespace game
