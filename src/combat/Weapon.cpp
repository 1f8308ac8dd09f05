// Weapon: set-up on its owner, the gem sockets and their folds, loading from a saved record, and the strike.
#include "combat/Weapon.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "combat/Projectile.h"
#include "combat/WeaponRender.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "items/CraftedGem.h"
#include "save/WeaponInfo.h"

namespace game {

// Equips a character with a weapon, answers questions about its gems and delivers its blows. The
// gem queries go through a fresh list of non-owning pointers that leaves out empty sockets, so a
// changed socket counts from the next query on. Hit points are the exception: Init hands them to
// the owner once, so gems have to be loaded before it runs. A strike waits in ApplyWeaponDamage,
// then StrikeTarget starts the target's ReceiveDamage with this weapon as source, from which
// GetReceivedDamageAdjustment can find the attacker.
std::vector<CraftedGem*> Weapon::SocketedGems() const {
    std::vector<CraftedGem*> gems;
    for (const auto& gem : craftedItems)
        if (gem) gems.push_back(gem.get());
    return gems;
}

// The sockets are sized and the visual is made even without an owner; the rest needs one. A second
// call would pass the hit point bonus to the owner again.
void Weapon::Init(CharacterStateControl* owner) {
    characterControl = owner;
    InitGemSlots();
    // Finds a visual already placed under the weapon, inactive ones included. It stays in use when
    // weaponRenderResource is empty, since CreateRenderObject then returns at once.
    if (!weaponRender) weaponRender = GetComponentInChildren<WeaponRender>(true);
    CreateRenderObject();
    if (!owner) return;
    if (auto* player = dynamic_cast<PlayerStateControl*>(owner)) {
        SelectionControl* selection = player->selectionControlRef ? player->selectionControlRef.get()
                                                                  : player->GetComponent<SelectionControl>();
        if (selection) selection->SelectionUpdatedEvent.Add(this, &Weapon::PlayerPathUpdated);
    }
    int bonus = GetHitPointBonus();
    if (bonus != 0) owner->ModifyHealthBonus(bonus);
    owner->UpdateCharacterAttackScore();
}

void Weapon::CreateRenderObject() {
    if (weaponRenderResource.empty()) return;
    // An attachment point that is already set takes precedence over the one on the character's
    // model.
    if (!weaponAttachment && characterControl && characterControl->characterModelRef)
        weaponAttachment = characterControl->characterModelRef->WeaponAttachmentPoint();
    if (!weaponAttachment) {
        engine::Log::Warning(
            "Attempting to create weapon render without viable attachment point on character for: {}",
            gameObject()->name);
        return;
    }
    engine::SceneObject* tpl = engine::TemplateLoader::Load(weaponRenderResource);
    if (!tpl) {
        engine::Log::Warning("{}: weapon visual {} is missing; the weapon has no visual", gameObject()->name,
                             weaponRenderResource);
        return;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    weaponRender = made->GetComponent<WeaponRender>();
    if (!weaponRender) {
        engine::Log::Warning("{}: {} has no WeaponRender", gameObject()->name, weaponRenderResource);
        // Without a WeaponRender nothing would refer to the new object, so it is removed instead
        // of being left in the scene.
        engine::Destroy(made);
        return;
    }
    weaponRender->Init(this);
    ResetWeaponRenderPosition();
}

// Does nothing until both the visual and the attachment point exist. SetupCustomAttachmentPoint
// may therefore come before the visual is made, and CreateRenderObject then uses the point it
// stored.
void Weapon::ResetWeaponRenderPosition() {
    if (!weaponRender || !weaponAttachment) return;
    engine::Transform& t = weaponRender->transform();
    t.SetParent(weaponAttachment.get(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(engine::Quat{});
    t.SetLocalScale({1, 1, 1});
}

void Weapon::SetupCustomAttachmentPoint(engine::SceneObject* attachment) {
    weaponAttachment = attachment;
    ResetWeaponRenderPosition();
}

void Weapon::CharacterTurnBegins() {
    for (CraftedGem* gem : SocketedGems()) {
        if (!gem->providesExtraActionPoint || gem->hasBeenEvaluated) continue;
        // Marks the gem as used, so it gives its point on one turn only; two fresh gems give two
        // points on the same turn. The same mark makes GetRevivalGem pass the gem over.
        gem->hasBeenEvaluated = true;
        if (gem->singleUseOnly) gem->shouldDestroy = true;
        if (characterControl) characterControl->GiveBonusActionPoint();
    }
}

void Weapon::PowerDisplayOn() {
    if (powerDisplayOn) return;
    if (weaponRender) weaponRender->SetPowerDisplay(true);
    powerDisplayOn = true;
}

void Weapon::PowerDisplayOff() {
    if (!powerDisplayOn) return;
    if (weaponRender) weaponRender->SetPowerDisplay(false);
    powerDisplayOn = false;
}

// The base ignores the damage and the prefix; the blow itself comes from ApplyWeaponDamage.
void Weapon::CharacterAttackInit(CharacterStateControl* targetCharacter, int, const std::string&) {
    if (!weaponRender) return;
    weaponRender->gameObject()->SetActive(true);
    weaponRender->WeaponActivate(targetCharacter);
}

// The target is held as a Ref and the prefix by value because both must last through the delay. If
// the target is gone by then, StrikeTarget gets null and does nothing.
engine::Routine Weapon::ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter, int damage,
                                          std::string damageUIPrefix) {
    co_await engine::WaitSeconds{weaponImpactDelay};
    StrikeTarget(targetCharacter.get(), damage, std::move(damageUIPrefix), {});
}

engine::Vec3 Weapon::WielderPosition() const {
    if (characterControl && characterControl->characterModelRef)
        return characterControl->characterModelRef->transform().position();
    return transform().position();
}

void Weapon::StrikeTarget(CharacterStateControl* targetCharacter, int damage, std::string damageUIPrefix,
                          std::vector<PersistentEffectSetupData> extraEffects) {
    if (!targetCharacter) return;
    DamageOptions blow;
    blow.uiPrefex = std::move(damageUIPrefix);
    blow.useArmour = true;
    blow.optionalEffects = std::move(extraEffects);
    // The damage runs as a routine of this weapon, so the call returns without waiting for it to
    // finish.
    StartRoutine(targetCharacter->ReceiveDamage(this, WielderPosition(), damage, std::move(blow)),
                 "ReceiveDamage");
}

std::string Weapon::GetWeaponDescription() {
    return engine::Localization::Get(weaponDescription);
}
std::string Weapon::GetLocalizedName() const {
    // A weapon without a name of its own (an enemy's) reads as a weapon, never by its template's id.
    std::string name;
    if (!weaponLocalizedNameKey.empty() && engine::Localization::TryGet(weaponLocalizedNameKey, name))
        return name;
    return engine::Localization::Get("Things/Weapon");
}

// ---------------------------------------------------------------------------------------------------
// Gem folds.

int Weapon::GetWeaponAttackStrength() const {
    // The plain sum of base and gem bonuses; maxDamage is not applied here.
    int strength = baseAttackStength;
    for (CraftedGem* gem : SocketedGems()) strength += gem->baseDamageBonus;
    return strength;
}

float Weapon::GetWeaponCriticalChance() const {
    float chance = 0.0f;
    for (CraftedGem* gem : SocketedGems()) chance += gem->criticalChanceBonus;
    // Gems can add up to more than certainty: 0.6 and 0.7 make 1.3, which is returned as 1.
    return std::clamp(chance, 0.0f, 1.0f);
}

int Weapon::GetHitPointBonus() const {
    int bonus = 0;
    for (CraftedGem* gem : SocketedGems()) bonus += gem->bonusHitPoints;
    return bonus;
}

float Weapon::GetLeechBonus(float damageDealt) const {
    float leech = 0.0f;
    for (CraftedGem* gem : SocketedGems()) leech += gem->GetLeechBonus(damageDealt);
    // Rounded down once, after summing: two gems giving 0.6 each make 1.2 and so 1, where rounding
    // each gem first would give 0.
    return std::floor(leech);
}

// Does not look at hasBeenEvaluated, so a gem that has already given its point still counts here.
bool Weapon::ProvidesExtraActionPoint() const {
    for (CraftedGem* gem : SocketedGems()) {
        if (!gem->providesExtraActionPoint) continue;
        engine::Log::Warning(">>>> bonus action point from a gem <<<<");
        return true;
    }
    return false;
}

bool Weapon::HasSingleUseGem() const {
    for (CraftedGem* gem : SocketedGems())
        if (gem->singleUseOnly) return true;
    return false;
}

// Returns the first usable gem in socket order and leaves it unmarked, so repeated calls give the
// same gem until its flags change.
CraftedGem* Weapon::GetRevivalGem() const {
    for (CraftedGem* gem : SocketedGems())
        if (gem->providesRessurection && !gem->shouldDestroy && !gem->hasBeenEvaluated) return gem;
    return nullptr;
}

void Weapon::GetResistEffectBonus(PersistentEffectType effect, bool& immune, float& resistanceBonus) const {
    immune = false;
    resistanceBonus = 0.0f;
    for (CraftedGem* gem : SocketedGems()) {
        // Fresh locals for each gem keep one gem's answer from overwriting what earlier gems
        // added. The bonus is summed even when a gem grants immunity.
        bool gemImmune = false;
        float gemBonus = 0.0f;
        gem->GetResistEffectBonus(effect, gemImmune, gemBonus);
        immune = immune || gemImmune;
        resistanceBonus += gemBonus;
    }
}

int Weapon::GetReceivedDamageAdjustment(engine::Component* damageSource, int damage) const {
    CharacterStateControl* attacker = nullptr;
    if (auto* sourceWeapon = dynamic_cast<Weapon*>(damageSource))
        attacker = sourceWeapon->characterControl.get();
    else if (auto* projectile = dynamic_cast<Projectile*>(damageSource))
        attacker = projectile->sourceCharacter.get();
    // A null source, or one that is neither a weapon nor a projectile, ends up here without an
    // attacker and changes nothing.
    if (!attacker) return 0;
    // The sum is a fraction of the damage, limited to -1 to 0.5, and the result is rounded down.
    // For a hit of 10, a sum of -0.25 gives -2.5 and so -3, while a sum of 0.8 is cut to 0.5 and
    // adds 5.
    float sum = 0.0f;
    for (CraftedGem* gem : SocketedGems()) sum += gem->GetDamageAdjustment(attacker->characterRace);
    // Guards may take a hit down to nothing, never past it: below -1 the hit would heal.
    return static_cast<int>(std::floor(std::clamp(sum, -1.0f, 0.5f) * static_cast<float>(damage)));
}

// Rolls first and applies afterwards, so an effect that several gems inflict is added once, with
// the longest duration: 2 and 3 turns give one entry of 3.
void Weapon::AddWeaponStatusEffects(CharacterStateControl* targetCharacter) {
    if (!targetCharacter) return;
    std::vector<CraftedGem*> gems = SocketedGems();
    std::map<PersistentEffectType, int> recorded;  // effect to the longest duration of the gems that hit
    for (PersistentEffectType type : engine::EnumValues<PersistentEffectType>()) {
        if (type == PersistentEffectType::Poison && targetCharacter->characterRace == CharacterRace::OUTSIDER)
            continue;
        for (CraftedGem* gem : gems) {
            float probability = 0.0f;
            int duration = 0;
            bool has = gem->GetStatusEffect(type, probability, duration);
            // Drawn even when the gem has no entry for this type. A chance of 0.3 hits on a draw
            // of 0.2 or exactly 0.3 and misses on 0.5.
            float draw = engine::Random::Value();
            // A gem without an entry (or with no chance) never inflicts, even on a draw of exactly 0.
            if (!has || probability <= 0.0f || probability < draw) continue;
            auto it = recorded.find(type);
            if (it == recorded.end())
                recorded[type] = duration;
            else
                it->second = std::max(it->second, duration);
        }
    }
    PersistentStateControl* holder = targetCharacter->persistentStateControl.get();
    if (!holder) return;
    for (const auto& [type, duration] : recorded) {
        if (type == PersistentEffectType::Undefined) continue;
        // A duration of 0 or less goes to the overload that takes no duration.
        if (duration > 0)
            holder->AddEffectToCharacter(type, duration, true);
        else
            holder->AddEffectToCharacter(type, true);
    }
}

// Surplus sockets are cut from the end along with their entries, and missing ones are added as
// empty entries. A negative slot count is treated as 0.
void Weapon::InitGemSlots() {
    int slots = std::max(0, numItemSlots);
    if (static_cast<int>(craftedItems.size()) > slots) craftedItems.resize(slots);
    while (static_cast<int>(craftedItems.size()) < slots) craftedItems.emplace_back();
}

// ---------------------------------------------------------------------------------------------------
// Loading from the saved record.

void Weapon::LoadFromWeaponInfo(const WeaponInfo* info) {
    // Checked before the sockets are cleared, so a missing record leaves the present gems in
    // place.
    if (!info) {
        engine::Log::Warning("Tried to init a weapon with no info passed through.");
        return;
    }
    weaponName = info->weaponName;
    craftedItems.clear();
    for (const std::string& id : info->itemIDs) {
        // The limit counts gems actually loaded, so an id that is skipped or fails to load uses up
        // no socket. Sockets left over are filled with empty entries by InitGemSlots in Init.
        if (id.empty() || static_cast<int>(craftedItems.size()) >= numItemSlots) continue;
        // Ids come from the save: only plain template names are looked up.
        if (!engine::IsPlainName(id)) continue;
        engine::SceneObject* tpl = engine::TemplateLoader::Load(CraftedGem::GetPathFromID(id));
        if (!tpl) continue;
        engine::SceneObject* made = engine::Instantiate(tpl, gameObject());
        if (!made) continue;
        // The instance was created under the weapon's own object, so one without a CraftedGem is
        // destroyed rather than left hanging there.
        if (auto* gem = made->GetComponent<CraftedGem>())
            craftedItems.emplace_back(gem);
        else
            engine::Destroy(made);
    }
}

// The owner and the power display flag are not listed: Init sets the first, and PowerDisplayOn and
// PowerDisplayOff keep the second.
VQZ_COMPONENT(Weapon, engine::Component) {
    VQZ_FIELDS(r, weaponName, isSellable, weaponLocalizedNameKey, weaponSprite, weaponRenderResource, cost,
               maxDamage, animatorAttackStateName, weaponImpactDelay, weaponClass, numDefensiveGemSlots,
               numOffensiveGemSlots, numItemSlots, craftedItems, weaponDescription, weaponRange, weaponRender,
               baseAttackStength, requiredStatType, requiredStatValue, weaponAttachment);
}

}  // namespace game
