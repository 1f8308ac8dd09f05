// TipsController: the damage tallies and the choice of the level-failed tip.
#include "characters/TipsController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/loc/Localization.h"
#include "save/SaveControl.h"

namespace game {

namespace {

// Linear search that returns the first match, or null when the key is absent. The pointer leads
// into the vector itself, so callers can change the value in place, but it dangles once the vector
// grows or is cleared.
template <typename Key, typename Value>
Value* Find(std::vector<std::pair<Key, Value>>& entries, Key key) {
    for (auto& [k, v] : entries)
        if (k == key) return &v;
    return nullptr;
}

template <typename Key, typename Value>
const Value* Find(const std::vector<std::pair<Key, Value>>& entries, Key key) {
    for (const auto& [k, v] : entries)
        if (k == key) return &v;
    return nullptr;
}

// Keeps each key unique by overwriting the value of a known key and appending an unknown one. An
// overwritten entry keeps its place in the vector.
template <typename Key, typename Value>
void Put(std::vector<std::pair<Key, Value>>& entries, Key key, Value value) {
    if (Value* existing = Find(entries, key)) {
        *existing = std::move(value);
    } else {
        entries.emplace_back(key, std::move(value));
    }
}

// The first entry with the strictly greatest positive total: ties go to the kind recorded first.
template <typename Key>
Key MostDamage(const std::vector<std::pair<Key, int>>& totals, Key none, int& damage) {
    Key best = none;
    // Starting at 0 with a strict comparison leaves zero and negative totals out, so an empty list
    // returns none with damage 0. Totals of 10, 25 and 25 return the second key: 25 beats 10, and
    // the later 25 does not beat 25.
    damage = 0;
    for (const auto& [key, total] : totals) {
        if (total > damage) {
            best = key;
            damage = total;
        }
    }
    return best;
}

std::string Translated(const std::string& term) {
    return term.empty() ? std::string{} : engine::Localization::Get(term);
}

// Draws one term at random and translates only that one. The drawn index is used without a check,
// so this relies on Range leaving out its upper bound: three terms need 0, 1 or 2. An empty list
// returns before the draw, since there is no valid index.
std::string OneOf(const std::vector<std::string>& terms) {
    if (terms.empty()) return {};
    return Translated(terms[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(terms.size())))]);
}

}  // namespace

void TipsController::Awake() {
    RegisterInstance(this);
    levelFailedReason = LevelFailReason::UNDEFINED;
    BuildLookups();
}

// Rebuilds the four lookups from the configured lists. Clearing first drops keys that are no
// longer configured. A later change to a list has no effect until this runs again, and the damage
// tallies are left alone.
void TipsController::BuildLookups() {
    characterTipsDict.clear();
    raceTipsDict.clear();
    objectiveTipsDict.clear();
    effectTipsDict.clear();
    for (const CharacterTip& tip : characterTips) Put(characterTipsDict, tip.characterType, tip.tipKey);
    for (const RaceTip& tip : raceTips) Put(raceTipsDict, tip.race, tip.tipKey);
    for (const ObjectiveTip& tip : objectiveTips) Put(objectiveTipsDict, tip.objectiveType, tip.tipKeys);
    for (const EffectTip& tip : effectTips) Put(effectTipsDict, tip.effect, tip.tipKey);
    lookupsBuilt = true;
}

void TipsController::CharacterDamagedPlayer(CharacterType enemy, CharacterRace race, int damage) {
    // A collector's hit adds 100 whatever damage was passed in, so with the default
    // damageThreshold of 15 a single hit is enough to qualify its tip.
    const int counted = enemy == CharacterType::JackalCollector ? kCollectorHitWeight : damage;
    if (int* total = Find(enemyDamage, enemy)) {
        *total += counted;
    } else {
        enemyDamage.emplace_back(enemy, counted);
    }
    // Written with every hit, so each enemy in the tally also has a race here. If one type reports
    // different races, the last one counts.
    Put(races, enemy, race);
}

void TipsController::EffectDamagedPlayer(PersistentEffectType effect, int damage) {
    if (int* total = Find(effectTotals, effect)) {
        *total += damage;
    } else {
        effectTotals.emplace_back(effect, damage);
    }
}

// An unknown id is ignored, and if several tips share an id only the first is switched on. Nothing
// in this class switches a tip off again, so repeated calls change nothing.
void TipsController::TriggerBespokeTip(const std::string& id) {
    auto it =
        std::find_if(bespokeTips.begin(), bespokeTips.end(), [&](const BespokeTip& t) { return t.id == id; });
    if (it != bespokeTips.end()) it->Trigger();
}

// Basic tips are used until the talent terminal is unlocked, and also when there is no SaveControl
// to ask.
bool TipsController::ShouldUseBasicTips() const {
    SaveControl* save = SaveControl::instance();
    return !(save && save->GetTalentTerminalUnlocked());
}

std::string TipsController::GetBasicTip() const {
    return OneOf(basicTips);
}

std::vector<std::string> TipsController::GetTriggeredBespokeTips() const {
    std::vector<std::string> out;
    // Each triggered tip gives one of its keys at random, so a tip with many keys weighs no more
    // than a tip with one. The text can still be blank here; GenerateLevelFailedTip drops blanks.
    for (const BespokeTip& tip : bespokeTips)
        if (tip.isTriggered && !tip.tipKeys.empty()) out.push_back(OneOf(tip.tipKeys));
    return out;
}

std::string TipsController::GetTipForObjectiveFailed(MissionObjectiveType type) const {
    const std::vector<std::string>* terms = Find(objectiveTipsDict, type);
    return terms ? OneOf(*terms) : std::string{};
}

// Returns Undefined and sets damage to 0 when no enemy has a positive total. The threshold is not
// applied here but by the caller.
CharacterType TipsController::GetEnemyDealtMostDamage(int& damage) const {
    return MostDamage(enemyDamage, CharacterType::Undefined, damage);
}

PersistentEffectType TipsController::GetEffectDealtMostDamage(int& damage) const {
    return MostDamage(effectTotals, PersistentEffectType::Undefined, damage);
}

std::string TipsController::GetTipForEnemy(CharacterType type) const {
    const std::string* term = Find(characterTipsDict, type);
    return term ? Translated(*term) : std::string{};
}

std::string TipsController::GetTipforRace(CharacterRace race) const {
    const std::string* term = Find(raceTipsDict, race);
    return term ? Translated(*term) : std::string{};
}

std::string TipsController::GetTipForEffect(PersistentEffectType effect) const {
    const std::string* term = Find(effectTipsDict, effect);
    return term ? Translated(*term) : std::string{};
}

// Gathers the translated tips that apply and draws one, each candidate having the same chance. It
// leaves tallies and triggers as they are, so a second call can return another tip from the same
// state.
std::string TipsController::GenerateLevelFailedTip() {
    if (!tipsEnabled) return {};
    // Covers a call that comes before Awake has built the lookups; without it the enemy, race,
    // objective and effect searches would find nothing.
    if (!lookupsBuilt) BuildLookups();
    std::vector<std::string> candidates;
    // Drops blank text, so a kind without a configured tip or translation cannot win the draw and
    // return an empty hint.
    auto add = [&](std::string text) {
        if (!text.empty()) candidates.push_back(std::move(text));
    };
    // An empty basic list adds no blank candidate: it would hide the panel although other tips apply.
    if (ShouldUseBasicTips()) add(GetBasicTip());
    for (std::string& tip : GetTriggeredBespokeTips()) add(std::move(tip));
    add(GetTipForObjectiveFailed(levelObjectiveType));

    int enemyTotal = 0;
    const CharacterType enemy = GetEnemyDealtMostDamage(enemyTotal);
    // The threshold is inclusive: with the default of 15, a total of 14 adds nothing and 15 does.
    // The top enemy can add two candidates, one for its type and one for its race.
    if (enemy != CharacterType::Undefined && enemyTotal >= damageThreshold) {
        add(GetTipForEnemy(enemy));
        if (const CharacterRace* race = Find(races, enemy)) add(GetTipforRace(*race));
    }
    int effectTotal = 0;
    const PersistentEffectType effect = GetEffectDealtMostDamage(effectTotal);
    if (effect != PersistentEffectType::Undefined && effectTotal >= damageThreshold)
        add(GetTipForEffect(effect));

    if (candidates.empty()) return {};
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// The tallies, the lookups and levelObjectiveType are not listed: they are filled while the game
// runs.
VQZ_COMPONENT(TipsController, engine::Component) {
    VQZ_FIELDS(r, tipsEnabled, levelFailedReason, damageThreshold, characterTips, raceTips, objectiveTips,
               effectTips, basicTips, bespokeTips);
}

}  // namespace game
