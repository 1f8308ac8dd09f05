// PersistentStateControl: the slots, putting effects on the character, resistance and immunities, and what
// the present effects allow.
#include "characters/PersistentStateControl.h"

#include <algorithm>

#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/Weapon.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

namespace {
using EType = PersistentEffectType;

// These types skip the resistance roll entirely: RollForResistEffect returns true for them before
// it draws a random number, so no resistance, weapon bonus or temporary immunity can stop them.
bool AlwaysLands(EType type) {
    switch (type) {
        case EType::Strengthened:
        case EType::Focus:
        case EType::Regen:
        case EType::AutoCrit:
        case EType::Invulnerable:
        case EType::Reflect:
        case EType::Gobbled_Justice:
        case EType::Gobbled_Gem:
        case EType::ZerididPoison:
            return true;
        default:
            return false;
    }
}

// The range 0 to 23 is the same one Init walks to build the slots, so a new enumerator beyond 23
// needs both places changed, or it is refused as unknown and gets no slot.
bool IsKnownType(EType type) {
    int v = static_cast<int>(type);
    return v >= 0 && v <= 23 && type != EType::Undefined;
}
}  // namespace

// Forgets all slots and immunities, then gives each value from 0 to 23 an empty slot. Because the
// loop counts upwards, persistentEffectTypes ends in ascending order, and GetEffectsAsList relies
// on that for its own order.
void PersistentStateControl::Init(CharacterStateControl* owner) {
    characterStateControl = owner;
    temporaryImmunity.clear();
    persistentEffectTypes.clear();
    persistentEffects.clear();
    for (int v = 0; v <= 23; ++v) {
        auto type = static_cast<EType>(v);
        persistentEffectTypes.push_back(type);
        persistentEffects[type] = nullptr;
    }
}

// Null means either that the slot is empty or that there is no such slot, as before Init or for a
// value outside the range.
PersistentTargetedEffect* PersistentStateControl::GetEffect(EType type) const {
    auto it = persistentEffects.find(type);
    return it == persistentEffects.end() ? nullptr : it->second.get();
}

// Compares the effect's own effectType, while GetEffect goes by the slot's key. The two agree as
// long as each template carries the type it is loaded for.
bool PersistentStateControl::HasEffect(EType type) const {
    for (const auto& [slot, effect] : persistentEffects)
        if (effect && effect->effectType == type) return true;
    return false;
}

int PersistentStateControl::PersistentEffectCount() const {
    int n = 0;
    for (const auto& [slot, effect] : persistentEffects)
        if (effect) ++n;
    return n;
}

// Returns a separate list of pointers, so a caller looping over it is not walking the map itself
// while slots are emptied. Empty slots are left out, and before Init the list is empty.
std::vector<PersistentTargetedEffect*> PersistentStateControl::GetEffectsAsList() const {
    std::vector<PersistentTargetedEffect*> out;
    for (EType type : persistentEffectTypes)
        if (PersistentTargetedEffect* e = GetEffect(type)) out.push_back(e);
    return out;
}

// Chooses which owner bonus ApplyResistBonus adds. No type is in both this group and the mind
// group, and a type in neither, such as Bleed, gets no owner bonus.
bool PersistentStateControl::isPhysicalEffect(EType type) {
    return type == EType::Stun || type == EType::Blind || type == EType::Weaken ||
           type == EType::Action_Drained;
}

bool PersistentStateControl::isMindEffect(EType type) {
    return type == EType::Sleep || type == EType::Terror || type == EType::Cursed || type == EType::Shaken;
}

// Decides which effects Invulnerable and Reflect keep out. The test uses the numeric values 0 to
// 11, so reordering the enumeration changes what a shield stops.
bool PersistentStateControl::isNegativeEffect(EType type) {
    int v = static_cast<int>(type);
    return (v >= 0 && v <= 11) || type == EType::Explode || type == EType::Action_Drained;
}

// ---------------------------------------------------------------------------------------------------
// Adding.

bool PersistentStateControl::AddEffectToCharacter(EType type, bool showUIStatus) {
    // The 0 is ignored here because useCustomDuration is false; the effect's defaultDuration
    // applies. A call with just a type and a number also lands in this overload, with the number
    // converted to showUIStatus.
    return TryAddEffectToCharacter(type, showUIStatus, false, 0, nullptr);
}

bool PersistentStateControl::AddEffectToCharacter(EType type, int customDuration, bool showUIStatus) {
    // A custom duration is passed on as given, so even 0 replaces the default instead of meaning
    // "use the default".
    return TryAddEffectToCharacter(type, showUIStatus, true, customDuration, nullptr);
}

bool PersistentStateControl::AddEffectToCharacter(EType type, int customDuration,
                                                  std::shared_ptr<PersistentTargetedEffectData> customDataObj,
                                                  bool showUIStatus) {
    return TryAddEffectToCharacter(type, showUIStatus, true, customDuration, std::move(customDataObj));
}

// The shared path behind all AddEffectToCharacter overloads. It swaps the type if needed, checks
// shield and resistance, then either refreshes the effect already in the slot or instantiates its
// template. False means nothing was put on the character or changed in its slots.
bool PersistentStateControl::TryAddEffectToCharacter(
    EType type, bool showUIStatus, bool useCustomDuration, int customDurationValue,
    std::shared_ptr<PersistentTargetedEffectData> customDataObject) {
    CharacterStateControl* owner = characterStateControl.get();
    if (!owner || !owner->IsAlive()) return false;
    // The map is empty only until Init has run, since Init always creates the slots, so this
    // cannot wipe effects that are already present.
    if (persistentEffects.empty()) Init(owner);

    // The swap has to come before the shield test and the roll. Regen is in AlwaysLands, so from
    // here on poison resistance plays no part, while the caller's duration and data carry over to
    // the Regen effect.
    if (type == EType::Poison && owner->characterRace == CharacterRace::OUTSIDER) type = EType::Regen;

    bool shielded = isNegativeEffect(type) && (HasEffect(EType::Invulnerable) || HasEffect(EType::Reflect));
    bool immune = false;
    bool lands = RollForResistEffect(type, immune);  // drawn even under a shield: one draw per request
    if (shielded || !lands) {
        // An unknown type has no template to take a text from.
        if (showUIStatus && !owner->disableUIInfoMessages && IsKnownType(type))
            ShowOverOwner(EffectResistFeedbackString(type, immune));
        return false;
    }

    // A type occupies one slot, so a second application refreshes the present effect instead of
    // stacking another. Its AddedToCharacter routine is not started again.
    if (PersistentTargetedEffect* present = GetEffect(type)) {
        present->SetDuration(useCustomDuration ? customDurationValue : present->defaultDuration);
        // Replaces the earlier data even when the caller supplied none; in that case the effect is
        // left with a null customDataObject.
        present->customDataObject = std::move(customDataObject);
        // A repeated application is always announced, even over a character that hides its info texts.
        if (showUIStatus && owner->IsAlive()) ShowOverOwner(present->GetEffectAddedUIInfo());
    } else {
        std::string path = EffectResource(type);
        engine::SceneObject* tpl = path.empty() ? nullptr : engine::TemplateLoader::Load(path);
        auto* tplEffect = tpl ? tpl->GetComponent<PersistentTargetedEffect>() : nullptr;
        // Checked before anything is instantiated, so a missing template leaves the slot empty and
        // the session is not told of an effect.
        if (!tplEffect) {
            engine::Log::Error("{}: no status effect template at '{}'; the effect is not applied",
                               owner->gameObject()->name, path);
            return false;
        }
        engine::SceneObject* made = engine::Instantiate(tpl);
        auto* effect = made->GetComponent<PersistentTargetedEffect>();
        // An effect sits on the copy because the template was just found to carry one, so there is
        // no second null check.
        effect->SetDuration(useCustomDuration ? customDurationValue : effect->defaultDuration);
        effect->customDataObject = std::move(customDataObject);
        // The scale is read before the object is parented to the owner and written back
        // afterwards, so the effect keeps its template's local scale whatever the reparenting does
        // to it.
        engine::Vec3 scale = made->transform().localScale();
        made->transform().SetParent(owner->gameObject(), false);
        made->transform().SetLocalScale(scale);
        // The slot is filled before AddedToCharacter starts, so code run by that routine can
        // already find the effect through GetEffect.
        persistentEffects[type] = effect;
        if (showUIStatus && owner->IsAlive() && !owner->disableUIInfoMessages)
            ShowOverOwner(effect->GetEffectAddedUIInfo());
        StartRoutine(effect->AddedToCharacter(owner), "AddedToCharacter");
    }

    // Reached for new and refreshed effects alike. The type reported is the one applied, so an
    // outsider's poison is reported as Regen.
    if (LevelSession* session = LevelSession::instance()) session->EffectAdded(owner, type);
    return true;
}

// Types without a figure of their own, such as Action_Drained, start from 0, and only the bonuses
// in ApplyResistBonus can raise that.
float PersistentStateControl::BaseResistance(EType type) const {
    switch (type) {
        case EType::Stun:
            return stunnedResistance;
        case EType::Sleep:
            return sleepResistance;
        case EType::Terror:
            return terrorResistance;
        case EType::Blind:
            return blindResitance;
        case EType::Bleed:
            return bleedResistance;
        case EType::Poison:
            return poisonResistance;
        case EType::Fire:
            return fireResistance;
        case EType::Cursed:
            return cursedResistance;
        case EType::Virus:
            return virusResistance;
        case EType::TimeBomb:
            return timeBombResistance;
        case EType::Weaken:
            return weakenResistance;
        case EType::Shaken:
            return shakenResistance;
        case EType::Explode:
            return explodeResistance;
        default:
            return 0.0f;
    }
}

// The return value alone decides whether the effect lands. TryAddEffectToCharacter uses immune
// just to choose between the immune text and the resist text.
bool PersistentStateControl::RollForResistEffect(EType type, bool& immune) {
    immune = false;
    if (AlwaysLands(type)) return true;
    if (!IsKnownType(type)) {
        engine::Log::Warning("Unhandled persistent effect in RollForResist!");
        return false;
    }
    // This flag is a full block, settled before the draw, so a character with immuneActionDrain
    // uses up no random number here.
    if (type == EType::Action_Drained && immuneActionDrain) {
        immune = true;
        return false;
    }
    // With a base resistance of 0.25 and a bonus of 0.5 the chance is 0.75: a draw of 0.8 lands
    // and a draw of 0.6 is resisted.
    float chance = ApplyResistBonus(type, BaseResistance(type));
    // The exact comparison works because ApplyResistBonus clamps: any total of 1 or more comes
    // back as precisely 1.0f.
    immune = chance == 1.0f;
    if (type == EType::Virus && characterStateControl &&
        characterStateControl->characterRace != CharacterRace::CYBER)
        immune = true;
    // Drawn before the temporary immunity is looked up, so holding an immunity does not shift the
    // sequence of random numbers. A draw equal to the chance counts as resisted.
    float draw = engine::Random::Value();
    return draw > chance && !HasTemporaryImmunity(type);
}

// Adds up base, owner bonus and weapon part, then limits the total to 0 through 1. Without an
// owner only the base figure counts.
float PersistentStateControl::ApplyResistBonus(EType type, float baseResistance) const {
    CharacterStateControl* owner = characterStateControl.get();
    float bonus = 0.0f;
    if (owner && isPhysicalEffect(type)) bonus = owner->GetCharacterPhyFXResistanceBonus();
    if (owner && isMindEffect(type)) bonus += owner->GetCharacterMindFXResistanceBonus();
    float weaponPart = 0.0f;
    if (owner && owner->weapon) {
        bool weaponImmune = false;
        float weaponBonus = 0.0f;
        owner->weapon->GetResistEffectBonus(type, weaponImmune, weaponBonus);
        // Weapon immunity counts as a full 1.0 in the sum. With a base of 0.2 and an owner bonus
        // of 0.15 the total is 1.35, clamped to 1.
        weaponPart = weaponImmune ? 1.0f : weaponBonus;
    }
    return std::clamp(bonus + baseResistance + weaponPart, 0.0f, 1.0f);
}

// The mere presence of an entry counts, not its rounds; CharacterTurnEnd is what takes used-up
// entries out.
bool PersistentStateControl::HasTemporaryImmunity(EType type) const {
    return std::any_of(temporaryImmunity.begin(), temporaryImmunity.end(),
                       [type](const TemporaryImmunity& t) { return t.type == type; });
}

// The table is written out because file names do not always follow the enumerators: Fire uses
// BurnEffect and Gobbled_Justice uses GobbledJusticeCoinEffect. Stun, for example, gives
// "Prefabs/Effects/StunEffect".
std::string PersistentStateControl::EffectResource(EType type) {
    const char* name = nullptr;
    switch (type) {
        case EType::Stun:
            name = "StunEffect";
            break;
        case EType::Sleep:
            name = "SleepEffect";
            break;
        case EType::Terror:
            name = "TerrorEffect";
            break;
        case EType::Blind:
            name = "BlindEffect";
            break;
        case EType::Bleed:
            name = "BleedEffect";
            break;
        case EType::Poison:
            name = "PoisonEffect";
            break;
        case EType::Fire:
            name = "BurnEffect";
            break;
        case EType::Cursed:
            name = "CursedEffect";
            break;
        case EType::Virus:
            name = "VirusEffect";
            break;
        case EType::TimeBomb:
            name = "TimeBombEffect";
            break;
        case EType::Weaken:
            name = "WeakenedEffect";
            break;
        case EType::Shaken:
            name = "ShakenEffect";
            break;
        case EType::Strengthened:
            name = "StrengthenEffect";
            break;
        case EType::Focus:
            name = "FocusEffect";
            break;
        case EType::Explode:
            name = "ExplodeEffect";
            break;
        case EType::Regen:
            name = "RegenEffect";
            break;
        case EType::AutoCrit:
            name = "AutoCritEffect";
            break;
        case EType::Invulnerable:
            name = "InvulnerableEffect";
            break;
        case EType::Reflect:
            name = "ReflectEffect";
            break;
        case EType::Gobbled_Justice:
            name = "GobbledJusticeCoinEffect";
            break;
        case EType::Gobbled_Gem:
            name = "GobbledGemEffect";
            break;
        case EType::Action_Drained:
            name = "ActionDrainedEffect";
            break;
        case EType::ZerididPoison:
            name = "ZerididPoisonEffect";
            break;
        default:
            break;
    }
    if (!name) {
        engine::Log::Error(
            "Unhandled PersistentEffectType when retrieving effect resource in persistent state control!");
        return "";
    }
    return std::string(kEffectFolder) + name;
}

// Reads the text from the template itself, since a refused effect has no instance on the character
// to ask.
std::string PersistentStateControl::EffectResistFeedbackString(EType type, bool immune) {
    std::string path = EffectResource(type);
    engine::SceneObject* tpl = path.empty() ? nullptr : engine::TemplateLoader::Load(path);
    auto* effect = tpl ? tpl->GetComponent<PersistentTargetedEffect>() : nullptr;
    if (!effect) {
        engine::Log::Warning("No status effect template at '{}' for its resist text", path);
        return "";
    }
    return immune ? effect->GetImmuneString() : effect->GetResistString();
}

void PersistentStateControl::ShowOverOwner(const std::string& text) const {
    CharacterStateControl* owner = characterStateControl.get();
    // Having no text, owner or model is not an error; the message is silently dropped.
    if (text.empty() || !owner || !owner->characterModelRef) return;
    owner->characterModelRef->DisplayUIInfo(text, false);
}

// ---------------------------------------------------------------------------------------------------
// Durations and immunities.

void PersistentStateControl::ReplaceEffectDuration(EType type, int newDuration) {
    if (PersistentTargetedEffect* e = GetEffect(type)) e->ReplaceDuration(newDuration);
}

// Counts from the effect's present GetMinDuration: with 2 left and an extension of 3,
// ReplaceDuration gets 5. Nothing happens when the character lacks the effect.
void PersistentStateControl::ExtendEffectDuration(EType type, int durationExtend) {
    if (PersistentTargetedEffect* e = GetEffect(type))
        e->ReplaceDuration(e->GetMinDuration() + durationExtend);
}

// Keeps one entry per type, and the longer time wins instead of the two adding up: with 3 rounds
// held, adding 2 leaves 3 and adding 5 makes it 5.
void PersistentStateControl::AddTemporaryImmunity(EType type, int rounds) {
    for (TemporaryImmunity& t : temporaryImmunity) {
        if (t.type != type) continue;
        t.rounds = std::max(t.rounds, rounds);
        return;
    }
    temporaryImmunity.emplace_back(type, rounds);
}

void PersistentStateControl::CharacterTurnEnd() {
    // Walks backwards so that erasing an entry moves only those already handled. The cast to int
    // lets an empty list start at -1 and skip the loop.
    for (int i = static_cast<int>(temporaryImmunity.size()) - 1; i >= 0; --i) {
        // An immunity given for 2 rounds drops to 1 at the first turn end and is erased at the
        // second, so it never stays in the list with 0 rounds after a turn end.
        if (temporaryImmunity[i].rounds > 1)
            --temporaryImmunity[i].rounds;
        else
            temporaryImmunity.erase(temporaryImmunity.begin() + i);
    }
}

// A minimum duration of -1 marks the open-ended kind. A Reflect effect with a counted duration is
// left in place.
void PersistentStateControl::CheckReflectionEffectsForExpired() {
    if (PersistentTargetedEffect* e = GetEffect(EType::Reflect); e && e->GetMinDuration() == -1)
        RemoveEffect(EType::Reflect);
}

void PersistentStateControl::CheckInvulnerableEffectsForExpired() {
    if (PersistentTargetedEffect* e = GetEffect(EType::Invulnerable); e && e->GetMinDuration() == -1)
        RemoveEffect(EType::Invulnerable);
}

// Tests the same two effects that make TryAddEffectToCharacter turn negative effects away.
bool PersistentStateControl::HasReflectOrShield() const {
    return HasEffect(EType::Reflect) || HasEffect(EType::Invulnerable);
}

// ---------------------------------------------------------------------------------------------------
// What the effects allow.

bool PersistentStateControl::AnyLiveEffect(bool PersistentTargetedEffect::*flag) const {
    for (PersistentTargetedEffect* e : GetEffectsAsList())
        if (e->*flag) return true;
    return false;
}

bool PersistentStateControl::CanMove() const {
    return !AnyLiveEffect(&PersistentTargetedEffect::blocksMovement);
}
bool PersistentStateControl::CanAttack() const {
    return !AnyLiveEffect(&PersistentTargetedEffect::blocksAttacking);
}
bool PersistentStateControl::CanUsePower() const {
    return !AnyLiveEffect(&PersistentTargetedEffect::blocksPowers);
}
bool PersistentStateControl::CanCollectTiles() const {
    return !AnyLiveEffect(&PersistentTargetedEffect::blocksCollectingTiles);
}
bool PersistentStateControl::GiveAutoCrit() const {
    return AnyLiveEffect(&PersistentTargetedEffect::givesAutoCriticalHit);
}

// Chances add up from 0, unlike the damage modifiers below, which multiply.
float PersistentStateControl::GetExtraCriticalChance() const {
    float sum = 0.0f;
    for (PersistentTargetedEffect* e : GetEffectsAsList()) sum += e->GetExtraCriticalChance();
    return sum;
}

float PersistentStateControl::GetAttackDamageModifier() const {
    float product = 1.0f;
    for (PersistentTargetedEffect* e : GetEffectsAsList()) product *= e->AttackDamageModifier();
    return product;
}

// The character argument is ignored; each effect is given this component's own owner. Whatever the
// caller had in attackAddition is overwritten with 0 first, and the same variable is then handed
// to the effects in type order.
void PersistentStateControl::TargetAttackStrengthAdjustments(CharacterStateControl*,
                                                             float& attackAddition) const {
    attackAddition = 0.0f;
    for (PersistentTargetedEffect* e : GetEffectsAsList())
        e->TargetAttackStrengthAdjustments(characterStateControl.get(), attackAddition);
}

// Registers just the resistance figures and the action drain flag. Slots, immunities and the owner
// are run-time state, set up by Init and changed by the methods above.
VQZ_COMPONENT(PersistentStateControl, engine::Component) {
    VQZ_FIELDS(r, stunnedResistance, sleepResistance, terrorResistance, blindResitance, bleedResistance,
               poisonResistance, fireResistance, cursedResistance, virusResistance, timeBombResistance,
               weakenResistance, shakenResistance, explodeResistance, immuneActionDrain);
}

}  // namespace game
