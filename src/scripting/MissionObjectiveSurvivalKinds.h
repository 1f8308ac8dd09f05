// Survival and protection objectives: hold out a number of rounds, keep a friend alive (alone or while
// defeating enemies), keep a kind or the whole party alive, take no damage, finish at full health, finish
// within a number of rounds.
#pragma once

#include <string>

#include "scripting/MissionObjective.h"

namespace game {

class MissionObjectiveSurviveNTurns : public MissionObjective {
public:
    int targetTurnCount = 0;
    bool showStatusUpdate = true;
    std::string optionalCustomStatusKey;  // a full term name
    int currentTurnCount = 0;
    // Rounds count only once the round counter exceeds this.
    int roundAddedOn = 1;

    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    std::string GetUIStatusUpdate() override;
    void RoundComplete() override;
    void AddedAsNewPrimary() override { roundAddedOn = RoundCount() + 2; }
};

// A friend: a player of the given type when the kind is Player_Char, else any character of the kind.
bool IsProtectedFriend(const CharacterStateControl* killed, CharacterType kind, PlayerType player);

class MissionObjectiveProtectForNTurns : public MissionObjective {
public:
    CharacterType targetCharacterType = CharacterType::Undefined;
    PlayerType playerToProtect = PlayerType::Undefined;
    int forTurns = 0;
    int numberAllowedToDie = 0;
    std::string friendName = "the medical supplies";
    std::string friendNameKey;
    int turnCounter = 0;
    int friendsKilled = 0;

    void Init() override;
    bool CheckIsCompleted() override;
    bool CheckIsFailed() override { return friendsKilled > numberAllowedToDie; }
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    std::string GetUIStatusUpdate() override;
    void CharacterKilled(CharacterStateControl* character) override;
    void RoundComplete() override {
        if (RoundCount() > 1) ++turnCounter;
    }
    std::string localisedFriendName() const;
};

class MissionObjectiveProtectAndKillEnemies : public MissionObjective {
public:
    CharacterType protectCharacterType = CharacterType::Undefined;
    PlayerType playerToProtect = PlayerType::Undefined;
    int numberAllowedToDie = 0;
    std::string friendName = "the medical supplies";
    std::string friendNameKey;
    CharacterType killEnemyType = CharacterType::Undefined;
    int requiredKillCount = 0;
    int friendsKilled = 0;
    int currentKillCount = 0;

    void Init() override;
    bool CheckIsCompleted() override;
    bool CheckIsFailed() override { return friendsKilled > numberAllowedToDie; }
    std::string GetUIMissionName() override;
    void CharacterKilled(CharacterStateControl* character) override;
    std::string localisedFriendName() const;
};

// Optional only: the primary objective done and few enough of a kind lost.
class MissionObjectiveCompletePrimaryAndProtect : public MissionObjective {
public:
    CharacterType protectType = CharacterType::Undefined;
    int numAllowedToDie = 0;
    std::string characterNameLocKey;
    bool addTheToString = false;
    int numKilled = 0;

    bool CheckIsCompleted() override;
    bool CheckIsFailed() override { return numKilled > numAllowedToDie; }
    std::string GetUIMissionName() override;
    void CharacterKilled(CharacterStateControl* character) override;
};

// Optional only: the primary objective done and no hero lost.
class MissionObjectiveAllPlayersSurvive : public MissionObjective {
public:
    bool anyPlayerKilled = false;

    void Init() override;
    bool CheckIsCompleted() override;
    bool CheckIsFailed() override { return anyPlayerKilled; }
    std::string GetUIMissionName() override;
    void CharacterKilled(CharacterStateControl* character) override;
};

class MissionObjectiveNoDamage : public MissionObjective {
public:
    bool wasDamaged = false;

    bool CheckIsCompleted() override { return !wasDamaged; }
    bool CheckIsFailed() override { return wasDamaged; }
    std::string GetUIMissionName() override;
    std::string GetUITextComplete() override { return pendingString(); }
    void CharacterDamaged(CharacterStateControl* character) override {
        if (IsPlayer(character)) wasDamaged = true;
    }
};

class MissionObjectiveFullHealth : public MissionObjective {
public:
    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    std::string GetUITextComplete() override { return pendingString(); }
    std::string GetUITextFailed() override { return pendingString(); }
};

class MissionObjectiveTurnCountIsBelow : public MissionObjective {
public:
    int targetTurnCount = 0;
    int currentTurnCount = 0;
    bool hadATurnThisRound = false;

    bool CheckIsCompleted() override;
    bool CheckIsFailed() override { return currentTurnCount >= targetTurnCount; }
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    std::string GetUITextComplete() override { return GetUIMissionProgress(); }
    void RoundComplete() override;
    void CharacterTurnBegins(CharacterStateControl*) override { hadATurnThisRound = true; }
};

}  // namespace game
