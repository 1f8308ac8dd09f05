// MissionObjectiveKillEnemies: defeat a number of enemies, of one kind or of any.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "scripting/MissionObjective.h"

namespace game {

class MissionObjectiveKillEnemies : public MissionObjective {
public:
    int targetKillCount = 0;
    CharacterType requiredEnemyType = CharacterType::Undefined;  // Undefined: any enemy
    bool targetIsOneNamedEnemy = false;
    int currentKillCount = 0;
    std::string characterTargetNameKey;
    std::vector<CharacterType> undefinedEnemyTypeIsOneOfThese;

    bool CheckIsCompleted() override;
    void CharacterKilled(CharacterStateControl* character) override;
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    std::string GetUIStatusUpdate() override;
    std::string GetTargetName(bool plural) const;

    // The shared target name: "CharacterName/" + key (+ "Plural"), else the kind's display name.
    static std::string TargetName(const std::string& key, CharacterType type, bool plural);
    // Kill rule K: Player_Char never counts; with Undefined the listed kinds are ignored; then the kind,
    // any gobbler for Gobbler, or any enemy logic for Undefined. None when the kill is ignored outright.
    static std::optional<bool> CountsByKind(const CharacterStateControl* character, CharacterType required,
                                            std::initializer_list<CharacterType> ignoredWhenUndefined);
};

}  // namespace game
