// The other kill objectives: within rounds, of listed kinds, either of two kinds, many in one turn or one
// round, many with one power of a school, every wave, and the blank over-rounds kind.
#pragma once

#include <string>
#include <vector>

#include "board/SpecialType.h"
#include "engine/core/Routine.h"
#include "scripting/MissionObjective.h"

namespace game {

// Declares kill objectives that share one pattern: the game reports deaths, power use and the ends
// of turns and rounds through overrides, each class updates its own counters or flags, and
// CheckIsCompleted answers from them or from the session. The classes that override
// CharacterKilled call OnCompleted themselves, while the power and wave kinds just answer when
// asked. They differ in how time affects progress: the timed kind can run out of rounds and fail,
// whereas the one-turn and one-round kinds clear their count and try again, keeping a separate
// flag once they have succeeded.
class MissionObjectiveKillEnemiesTimed : public MissionObjective {
public:
    int targetKillCount = 0;
    CharacterType requiredEnemyType = CharacterType::Undefined;
    int turnLimit = 0;
    // Rounds used up so far. It stops rising once the target is reached in time, and the objective
    // fails when it equals turnLimit.
    int turnCount = 0;
    int currentKillCount = 0;
    std::string characterTargetNameKey;
    bool adjustedTurnLimit = false;

    bool CheckIsCompleted() override;
    bool CheckIsFailed() override;
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    std::string GetUIStatusUpdate() override;
    void CharacterKilled(CharacterStateControl* character) override;
    void RoundComplete() override;
    std::string GetTargetName(bool plural) const;
    // On Easy the limit grows by two rounds, once.
    void AdjustTurnLimitIfNeeded();
    void NotifyProgress();

private:
    // True when enough kills were made with rounds to spare; settles the Easy limit first but
    // notifies nobody.
    bool Reached();
    std::string RoundsText();
};

class MissionObjectiveKillEnemiesType : public MissionObjective {
public:
    int targetKillCount = 0;
    // A death matching an entry counts; an empty list means that no kill does.
    std::vector<CharacterType> requiredEnemyTypes;
    int currentKillCount = 0;

    bool CheckIsCompleted() override;
    std::string GetUIMissionProgress() override;
    std::string GetUIStatusUpdate() override;
    void CharacterKilled(CharacterStateControl* character) override;
};

class MissionObjectiveKillEnemiesOr : public MissionObjective {
public:
    // A kill of any one entry completes the objective; the generated title needs exactly two.
    std::vector<CharacterType> targetEnemyTypes;
    bool killedTarget = false;

    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    void CharacterKilled(CharacterStateControl* character) override;
    static std::string GetTargetName(const std::string& key, bool plural);
};

// Defeat a number within one player turn.
class MissionObjectiveKillMultipleEnemies : public MissionObjective {
public:
    int targetKillCount = 0;
    CharacterType requiredEnemyType = CharacterType::Undefined;
    int currentKillCount = 0;
    // Kept apart from the count because TurnComplete sets that back to 0; the success must outlast
    // the turn.
    bool isComplete = false;
    std::string characterTargetNameKey;
    bool shownCompleteMessage = false;

    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override { return pendingString(); }
    void CharacterKilled(CharacterStateControl* character) override;
    // Kills do not carry over: with a target of 3, two in this turn and one in the next leave the
    // count at 1.
    void TurnComplete() override { currentKillCount = 0; }
    std::string GetTargetName(bool plural) const;
};

// Defeat a number within one round, whoever acts.
class MissionObjectiveKillMultipleEnemiesRound : public MissionObjective {
public:
    int targetKillCount = 0;
    CharacterType requiredEnemyType = CharacterType::Undefined;
    int currentKillCount = 0;
    bool isComplete = false;
    std::string characterTargetNameKey;
    bool shownCompleteMessage = false;

    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override { return pendingString(); }
    void CharacterKilled(CharacterStateControl* character) override;
    // Cleared at the round's end rather than the turn's, so kills by different characters in one
    // round add up.
    void RoundComplete() override { currentKillCount = 0; }
    std::string GetTargetName(bool plural) const;
};

// Judges a power by the drop in living enemies while it runs, not by the deaths reported through
// CharacterKilled.
class MissionObjectiveKillWithPowerClass : public MissionObjective {
public:
    SpecialType powerType = SpecialType::Melee;
    int targetNumberOfKills = 0;
    bool success = false;

    bool CheckIsCompleted() override { return success; }
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override { return pendingString(); }
    void SpecialPowerUsed(SpecialPower* power, PlayerStateControl* playerWhoUsedPower) override;
    // Takes a Ref rather than a plain pointer because it waits across frames and must notice if
    // the player goes away.
    engine::Routine TestForEnemiesKilled(engine::Ref<PlayerStateControl> player);
    static int CountEnemies(PlayerStateControl* player);
};

// Keeps no count: the session's wave state is asked on each check, and Init logs an error if there
// is none.
class MissionObjectiveKillAllWaves : public MissionObjective {
public:
    void Init() override;
    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
    std::string GetUIStatusUpdate() override { return GetUIMissionName(); }
};

// Never completes by itself.
class MissionObjectiveKillEnemiesOverRounds : public MissionObjective {};

}  // namespace game
