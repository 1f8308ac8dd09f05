// MissionObjectiveKillEnemies: which kills count, completion and the texts.
#include "scripting/MissionObjectiveKillEnemies.h"

#include <algorithm>

#include "characters/EnemyStateControl.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

// Counts kills towards a target number, decides when the objective is met and words its texts. A
// death comes in through CharacterKilled, which lets CountsByKind sort it into ignored, not
// matching or matching, raises currentKillCount if it counts and then asks CheckIsCompleted. The
// texts are built from that count and targetKillCount, with the enemy's name from TargetName,
// which falls back to the kind's display name when the key is empty or its term is missing or
// blank. The two static helpers hold no state, and other kill objectives use them too.
std::string MissionObjectiveKillEnemies::TargetName(const std::string& key, CharacterType type, bool plural) {
    if (!key.empty()) {
        std::string name;
        if (engine::Localization::TryGet("CharacterName/" + key + (plural ? "Plural" : ""), name) &&
            !name.empty())
            return name;
    }
    return GetNameOfCharacter(type, plural);
}

std::optional<bool> MissionObjectiveKillEnemies::CountsByKind(
    const CharacterStateControl* character, CharacterType required,
    std::initializer_list<CharacterType> ignoredWhenUndefined) {
    // Callers treat the two negative answers differently: nullopt makes them drop the kill at
    // once, while false means the kind does not match but the caller may still count it for
    // another reason.
    if (!character || character->characterType == CharacterType::Player_Char) return std::nullopt;
    CharacterType type = character->characterType;
    bool any = required == CharacterType::Undefined;
    if (any && std::find(ignoredWhenUndefined.begin(), ignoredWhenUndefined.end(), type) !=
                   ignoredWhenUndefined.end())
        return std::nullopt;
    return type == required || (required == CharacterType::Gobbler && character->IsAGobbler()) ||
           (any && dynamic_cast<const EnemyStateControl*>(character) != nullptr);
}

void MissionObjectiveKillEnemies::CharacterKilled(CharacterStateControl* character) {
    auto byKind = CountsByKind(character, requiredEnemyType,
                               {CharacterType::Barrier, CharacterType::ZerididBox,
                                CharacterType::Barrel_Explode, CharacterType::JusticeCrate});
    // An ignored kind leaves here, before the extra list is looked at, so adding Barrier to that
    // list changes nothing.
    if (!byKind) return;
    const auto& extra = undefinedEnemyTypeIsOneOfThese;
    // Three ways to count: the kind rule, a listed extra kind while no kind is required, or being
    // a life support, which counts whatever kind is required.
    bool counts = *byKind ||
                  (requiredEnemyType == CharacterType::Undefined && !extra.empty() &&
                   std::find(extra.begin(), extra.end(), character->characterType) != extra.end()) ||
                  dynamic_cast<DestructibleLifeSupportControl*>(character) != nullptr;
    if (counts) {
        ++currentKillCount;
        if (isPrimaryObjective) ShowPopUp(GetUIStatusUpdate());
    }
    if (CheckIsCompleted()) OnCompleted();
}

// More than a query: each true answer also notifies and registers the turn-end activities again. A
// target of 0 is met at the first check.
bool MissionObjectiveKillEnemies::CheckIsCompleted() {
    if (currentKillCount < targetKillCount) return false;
    NotifyCompletedIfEnabled();
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveKillEnemies::GetTargetName(bool plural) const {
    return TargetName(characterTargetNameKey, requiredEnemyType, plural);
}

std::string MissionObjectiveKillEnemies::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    if (targetIsOneNamedEnemy)
        return Fill(engine::Localization::Get("ObjectiveProgress/DefeatEnemy"), "<Enemy>",
                    GetTargetName(false));
    if (targetKillCount == 1)
        return Fill(engine::Localization::Get("ObjectiveName/DefeatSingleEnemy"), "<Enemy>",
                    GetTargetName(false));
    std::string text =
        Fill(engine::Localization::Get("ObjectiveName/DefeatMultipleEnemies"), "#", targetKillCount);
    // The name goes in after the number, so a # inside a localized name is left alone.
    return Fill(text, "<Enemies>", GetTargetName(true));
}

std::string MissionObjectiveKillEnemies::GetUIMissionProgress() {
    int remaining = targetKillCount - currentKillCount;
    // With 4 of 5 defeated, one remains and the singular term is used; 0 remaining takes the
    // plural one.
    if (remaining == 1) return engine::Localization::Get("ObjectiveProgress/OneTargetRemaining");
    return Fill(engine::Localization::Get("ObjectiveProgress/NumTargetsRemaining"), "#", remaining);
}

std::string MissionObjectiveKillEnemies::GetUIStatusUpdate() {
    // The form of the name follows the target, not the count: at 1 of 3 defeated it is still
    // plural.
    std::string name = GetTargetName(targetKillCount != 1);
    if (targetKillCount == 1) {
        std::string term;
        if (currentKillCount == 1)
            term = targetIsOneNamedEnemy ? engine::Localization::Get("ObjectiveProgress/DefeatedEnemy")
                                         : engine::Localization::Get("ObjectiveProgress/DefeatedOneEnemy");
        else
            term = targetIsOneNamedEnemy ? engine::Localization::Get("ObjectiveProgress/DefeatEnemy")
                                         : engine::Localization::Get("ObjectiveProgress/DefeatOneEnemy");
        return Fill(term, "<Enemy>", name);
    }
    std::string text = engine::Localization::Get("ObjectiveProgress/DefeatedNumOfNumEnemies");
    text = Fill(text, "#1", currentKillCount);
    text = Fill(text, "#2", targetKillCount);
    return Fill(text, "<Enemies>", name);
}

VQZ_COMPONENT(MissionObjectiveKillEnemies, game::MissionObjective) {
    VQZ_FIELDS(r, targetKillCount, requiredEnemyType, targetIsOneNamedEnemy, currentKillCount,
               characterTargetNameKey, undefinedEnemyTypeIsOneOfThese);
}

}  // namespace game
