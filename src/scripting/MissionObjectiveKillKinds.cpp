// The other kill objectives: counting, completion and texts.
#include "scripting/MissionObjectiveKillKinds.h"

#include <algorithm>

#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialPower.h"
#include "save/SaveControl.h"
#include "scripting/MissionObjectiveKillEnemies.h"

namespace game {

namespace {
using engine::Localization;

// The "defeat in one turn / one round" titles: the single or the multiple term.
std::string InOneTitle(const char* singleTerm, const char* multipleTerm, int target, const std::string& key,
                       CharacterType type) {
    // A target of exactly 1 takes the single term and name; other numbers, 0 included, take the
    // multiple one.
    if (target == 1)
        return engine::ReplaceAll(Localization::Get(singleTerm), "<Enemy>",
                                  MissionObjectiveKillEnemies::TargetName(key, type, false));
    // The number is filled in before the name, so a # within a localized name stays as it is.
    std::string text = engine::ReplaceAll(Localization::Get(multipleTerm), "#", std::to_string(target));
    return engine::ReplaceAll(text, "<Enemies>", MissionObjectiveKillEnemies::TargetName(key, type, true));
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Within rounds.

void MissionObjectiveKillEnemiesTimed::AdjustTurnLimitIfNeeded() {
    if (adjustedTurnLimit) return;
    // Set before the save is read, so the first call settles the limit for good: if there is no
    // SaveControl or another difficulty at that moment, later calls add nothing. The public
    // methods that work with turnLimit come through here first, so it does not matter which one
    // the game calls first. A limit of 3 becomes 5 on Easy and stays 5.
    adjustedTurnLimit = true;
    SaveControl* save = SaveControl::instance();
    if (save && save->GetDifficulty() == SaveControl::Difficulty::Easy) {
        turnLimit += 2;
        engine::Log::Info("EASY MODE: Adding 2 extra rounds to MissionObjectiveKillEnemiesTimed objective.");
    }
}

// The bare test behind CheckIsCompleted: it may settle the limit but notifies and registers
// nothing, so RoundComplete can ask it too. Both halves must hold; 5 of 5 kills with turnCount 3
// and a limit of 3 is not reached.
bool MissionObjectiveKillEnemiesTimed::Reached() {
    AdjustTurnLimitIfNeeded();
    return currentKillCount >= targetKillCount && turnCount < turnLimit;
}

bool MissionObjectiveKillEnemiesTimed::CheckIsCompleted() {
    if (!Reached()) return false;
    // These two calls run on each true answer, so code that just wants to know the state should
    // ask Reached instead.
    RegisterTurnCompleteLevelActivities();
    NotifyCompletedIfEnabled();
    return true;
}

bool MissionObjectiveKillEnemiesTimed::CheckIsFailed() {
    AdjustTurnLimitIfNeeded();
    // Equality already fails: a limit of 3 lasts while turnCount is 0, 1 or 2. A limit of 0 fails
    // at the first check, unless Easy has raised it to 2.
    return turnCount >= turnLimit;
}

void MissionObjectiveKillEnemiesTimed::CharacterKilled(CharacterStateControl* character) {
    auto counts = MissionObjectiveKillEnemies::CountsByKind(
        character, requiredEnemyType,
        {CharacterType::Barrier, CharacterType::ZerididBox, CharacterType::JusticeCrate});
    if (!counts) return;
    // A kill that does not match leaves the count alone but still goes on to the check and the
    // progress popup, whereas an ignored one has already returned without either.
    if (*counts) ++currentKillCount;
    if (CheckIsCompleted())
        OnCompleted();
    else
        NotifyProgress();
}

void MissionObjectiveKillEnemiesTimed::NotifyProgress() {
    if (isPrimaryObjective) ShowPopUp(GetUIStatusUpdate());
}

void MissionObjectiveKillEnemiesTimed::RoundComplete() {
    // Two guards. A round that completes while RoundCount() is 1 or less costs nothing. Once the
    // target is reached in time the clock stops: with a limit of 3 and the last kill at turnCount
    // 2, the count stays at 2 and CheckIsFailed keeps answering false. Without the second guard a
    // met objective would run out of rounds later.
    if (RoundCount() > 1 && !Reached()) ++turnCount;
}

std::string MissionObjectiveKillEnemiesTimed::GetTargetName(bool plural) const {
    return MissionObjectiveKillEnemies::TargetName(characterTargetNameKey, requiredEnemyType, plural);
}

std::string MissionObjectiveKillEnemiesTimed::RoundsText() {
    // Takes turnLimit as it stands, so callers must have run AdjustTurnLimitIfNeeded first. With a
    // limit of 3 and turnCount 2, one round is left and the singular term is used.
    int left = turnLimit - turnCount;
    if (left == 1) return Localization::Get("ObjectiveProgress/OneRoundRemains");
    return Fill(Localization::Get("ObjectiveProgress/MultipleRoundsRemain"), "#", left);
}

std::string MissionObjectiveKillEnemiesTimed::GetUIMissionName() {
    // Must come before the wording is chosen: a limit of 1 becomes 3 on Easy and then needs the
    // terms for several rounds.
    AdjustTurnLimitIfNeeded();
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    bool single = targetKillCount == 1;
    std::string text;
    // The one-round term for several enemies takes the kill count as a plain #, while the terms
    // for several rounds number their slots, #1 for the kills and #2 for the rounds.
    if (turnLimit == 1) {
        text = single ? Fill(Localization::Get("ObjectiveName/DefeatSingleEnemyWithin1Round"), "<Enemy>",
                             GetTargetName(false))
                      : Fill(Fill(Localization::Get("ObjectiveName/DefeatMultipleEnemiesWithin1Round"), "#",
                                  targetKillCount),
                             "<Enemies>", GetTargetName(true));
    } else {
        text = single ? Fill(Localization::Get("ObjectiveName/DefeatSingleEnemyWithinRounds"), "<Enemy>",
                             GetTargetName(false))
                      : Fill(Localization::Get("ObjectiveName/DefeatMultipleEnemiesWithinRounds"),
                             "<Enemies>", GetTargetName(true));
        // For 4 enemies within 3 rounds, #1 becomes 4 here and #2 becomes 3 in the last step.
        text = Fill(text, "#1", targetKillCount);
    }
    return Fill(text, "#2", turnLimit);
}

std::string MissionObjectiveKillEnemiesTimed::GetUIMissionProgress() {
    AdjustTurnLimitIfNeeded();
    // A tally is of use only with two or more targets; for a single target the rounds left say it
    // all.
    if (targetKillCount >= 2)
        return Fill(Localization::Get("ObjectiveProgress/NumDefeated"), "#", currentKillCount) + ", " +
               RoundsText();
    return RoundsText();
}

std::string MissionObjectiveKillEnemiesTimed::GetUIStatusUpdate() {
    AdjustTurnLimitIfNeeded();
    std::string text;
    // Within a larger target the wording follows the kills so far: at 1 of 4 both term and name
    // are singular, at 0 or 2 both are plural. A single target gets the plain call to defeat it.
    if (targetKillCount > 1)
        text =
            currentKillCount == 1
                ? Fill(Localization::Get("ObjectiveProgress/DefeatedOneEnemy"), "<Enemy>",
                       GetTargetName(false))
                : Fill(Fill(Localization::Get("ObjectiveProgress/DefeatedNumEnemies"), "#", currentKillCount),
                       "<Enemies>", GetTargetName(true));
    else
        text = Fill(Localization::Get("ObjectiveProgress/DefeatEnemy"), "<Enemy>", GetTargetName(false));
    return text + ", " + RoundsText();
}

// ---------------------------------------------------------------------------------------------------
// Listed kinds.

void MissionObjectiveKillEnemiesType::CharacterKilled(CharacterStateControl* character) {
    if (!character || character->characterType == CharacterType::Player_Char) return;
    for (CharacterType type : requiredEnemyTypes) {
        // Each entry of the list is compared with the dead character's kind, and the loop goes on
        // after a match, so a kind listed twice adds two for one kill.
        if (type != character->characterType) continue;
        ++currentKillCount;
        // Shown before the completion check, so the last kill still displays its full tally, such
        // as 3 of 3.
        if (isPrimaryObjective) ShowPopUp(GetUIStatusUpdate());
    }
    if (CheckIsCompleted()) OnCompleted();
}

bool MissionObjectiveKillEnemiesType::CheckIsCompleted() {
    // The count may pass the target and the answer stays true, with the notice and the
    // registration repeated on each call.
    if (currentKillCount < targetKillCount) return false;
    NotifyCompletedIfEnabled();
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveKillEnemiesType::GetUIMissionProgress() {
    int remaining = targetKillCount - currentKillCount;
    if (remaining == 1) return Localization::Get("ObjectiveProgress/OneTargetRemaining");
    return Fill(Localization::Get("ObjectiveProgress/NumTargetsRemaining"), "#", remaining);
}

std::string MissionObjectiveKillEnemiesType::GetUIStatusUpdate() {
    std::string text =
        Fill(Localization::Get("ObjectiveProgress/DefeatedNumOfNumEnemies"), "#1", currentKillCount);
    text = Fill(text, "#2", targetKillCount);
    // The list can hold several kinds, so the text uses a general word for enemies rather than one
    // kind's name.
    return Fill(text, "<Enemies>", Localization::Get("Things/Enemies"));
}

// ---------------------------------------------------------------------------------------------------
// Either of two kinds.

void MissionObjectiveKillEnemiesOr::CharacterKilled(CharacterStateControl* character) {
    if (!character) return;
    // One death of a listed kind is enough, and no number is kept. Other deaths leave without a
    // completion check.
    if (std::find(targetEnemyTypes.begin(), targetEnemyTypes.end(), character->characterType) ==
        targetEnemyTypes.end())
        return;
    killedTarget = true;
    if (CheckIsCompleted()) OnCompleted();
}

bool MissionObjectiveKillEnemiesOr::CheckIsCompleted() {
    // Nothing in this class clears killedTarget, so once met the objective stays met.
    if (!killedTarget) return false;
    RegisterTurnCompleteLevelActivities();
    NotifyCompletedIfEnabled();
    return true;
}

std::string MissionObjectiveKillEnemiesOr::GetTargetName(const std::string& key, bool plural) {
    // Looks the term up directly, without the fallback to a display name that
    // MissionObjectiveKillEnemies::TargetName has.
    return Localization::Get("CharacterName/" + key + (plural ? "Plural" : ""));
}

std::string MissionObjectiveKillEnemiesOr::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    // Kills are matched against a list of any length, but the title has just two slots, # and $.
    // This test also protects the indexing of entries 0 and 1 below; other lengths log a warning
    // and use the base class's name.
    if (targetEnemyTypes.size() != 2) {
        engine::Log::Warning("Unhandled enemy count in MissionObjectiveKillEnemiesOr");
        return MissionObjective::GetUIMissionName();
    }
    // The enum value's own name serves as the localization key, so renaming a CharacterType value
    // changes which term is looked up.
    std::string text = Fill(Localization::Get("ObjectiveName/DefeatEnemyOr"), "#",
                            GetTargetName(std::string(engine::EnumName(targetEnemyTypes[0])), false));
    return Fill(text, "$", GetTargetName(std::string(engine::EnumName(targetEnemyTypes[1])), false));
}

// ---------------------------------------------------------------------------------------------------
// Many in one turn, many in one round.

void MissionObjectiveKillMultipleEnemies::CharacterKilled(CharacterStateControl* character) {
    LevelSession* session = Session();
    // A kill counts only while a player character holds the turn; one made during another
    // character's turn, or without a session, is dropped before the kind is examined.
    if (!session || !IsPlayer(session->CurrentTurnCharacter())) return;
    auto counts =
        MissionObjectiveKillEnemies::CountsByKind(character, requiredEnemyType, {CharacterType::Barrier});
    if (!counts) return;
    // The count rises only for a matching kill, because && stops at a false left side. With a
    // target of 3 the third kill in a turn sets isComplete; a fourth makes the count 4 and leaves
    // the flag set.
    if (*counts && ++currentKillCount == targetKillCount) isComplete = true;
    if (CheckIsCompleted()) OnCompleted();
}

bool MissionObjectiveKillMultipleEnemies::CheckIsCompleted() {
    if (!isComplete) return false;
    // This method can be asked many times after success, so the flag limits the popup to the first
    // time. The registration below is not guarded and runs on each true answer.
    if (!shownCompleteMessage) {
        shownCompleteMessage = true;
        ShowPopUp(GetUIMissionName());
    }
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveKillMultipleEnemies::GetTargetName(bool plural) const {
    return MissionObjectiveKillEnemies::TargetName(characterTargetNameKey, requiredEnemyType, plural);
}

std::string MissionObjectiveKillMultipleEnemies::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return InOneTitle("ObjectiveName/DefeatSingleEnemyIn1Turn", "ObjectiveName/DefeatMultipleEnemiesIn1Turn",
                      targetKillCount, characterTargetNameKey, requiredEnemyType);
}

void MissionObjectiveKillMultipleEnemiesRound::CharacterKilled(CharacterStateControl* character) {
    auto counts =
        MissionObjectiveKillEnemies::CountsByKind(character, requiredEnemyType, {CharacterType::Barrier});
    if (!counts) return;
    // A life support need not have enemy logic behind it, in which case CountsByKind answers false
    // for it. It is therefore let in by its type, but only while no kind is required.
    bool lifeSupport = requiredEnemyType == CharacterType::Undefined &&
                       character->characterType == CharacterType::DestructibleLifeSupport;
    // The brackets matter: either reason must hold before the count is raised. The comparison is
    // at least, so a target of 0 is met by the first kill that counts.
    if ((*counts || lifeSupport) && ++currentKillCount >= targetKillCount) isComplete = true;
    if (CheckIsCompleted()) OnCompleted();
}

bool MissionObjectiveKillMultipleEnemiesRound::CheckIsCompleted() {
    if (!isComplete) return false;
    // The title is shown once, at the first true answer, however often completion is asked for
    // afterwards.
    if (!shownCompleteMessage) {
        shownCompleteMessage = true;
        ShowPopUp(GetUIMissionName());
    }
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveKillMultipleEnemiesRound::GetTargetName(bool plural) const {
    return MissionObjectiveKillEnemies::TargetName(characterTargetNameKey, requiredEnemyType, plural);
}

std::string MissionObjectiveKillMultipleEnemiesRound::GetUIMissionName() {
    return InOneTitle("ObjectiveName/DefeatSingleEnemyIn1Round",
                      "ObjectiveName/DefeatMultipleEnemiesIn1Round", targetKillCount, characterTargetNameKey,
                      requiredEnemyType);
}

// ---------------------------------------------------------------------------------------------------
// One power of a school.

void MissionObjectiveKillWithPowerClass::SpecialPowerUsed(SpecialPower* power, PlayerStateControl* player) {
    // Powers of another type are passed over, as are calls without a power or a player.
    if (!power || !player || power->GetPowerType() != powerType) return;
    if (!gameObject()->activeInHierarchy()) return;
    // The power may still be playing out at this point, so the result is judged by a routine that
    // waits for it. Two powers used in succession each get a routine with its own starting count.
    StartRoutine(TestForEnemiesKilled(engine::Ref<PlayerStateControl>(player)), "TestForEnemiesKilled");
}

engine::Routine MissionObjectiveKillWithPowerClass::TestForEnemiesKilled(
    engine::Ref<PlayerStateControl> player) {
    // Taken at the routine's start, so the routine has to begin before the power has defeated
    // anyone; earlier losses would be missing from the difference.
    int before = CountEnemies(player.get());
    while (player && player->activateRequestedSpecialPower) co_await engine::NextFrame{};
    // The wait spans frames and the player may be gone by its end. CountEnemies gives 0 for no
    // player, which would make all the enemies counted before look defeated.
    if (!player) co_return;
    // Compares living enemies before and after: 5 before and 3 after gives 2, enough for a target
    // of 2. Here success is only set, and CheckIsCompleted reports it when next asked.
    if (before - CountEnemies(player.get()) >= targetNumberOfKills) success = true;
}

int MissionObjectiveKillWithPowerClass::CountEnemies(PlayerStateControl* player) {
    LevelSession* session = Session();
    if (!session || !player) return 0;
    int count = 0;
    // Counts living characters hostile to this player. Obstacles are left out, so breaking one
    // with the power does not pass for a kill.
    for (const auto& c : session->characterTurnList)
        if (c && c->characterRace != CharacterRace::OBSTACLE && player->IsHostile(c.get()) && c->IsAlive())
            ++count;
    return count;
}

std::string MissionObjectiveKillWithPowerClass::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    std::string text =
        targetNumberOfKills == 1
            ? Localization::Get("ObjectiveName/DefeatSingleEnemyWithPowerType")
            : Fill(Localization::Get("ObjectiveName/DefeatMultipleEnemiesWithPowerType"), "#", targetNumberOfKills);
    return Fill(text, "<PowerType>", SpecialPower::GetPowerTypeText(powerType));
}

// ---------------------------------------------------------------------------------------------------
// Every wave.

void MissionObjectiveKillAllWaves::Init() {
    MissionObjective::Init();
    LevelSession* session = Session();
    // Tests whether the optional holds an answer, not what the answer is: a level with waves still
    // to come gives false inside the optional and passes, while one without wave control gives
    // nullopt and is logged.
    if (!session || !session->EnemyWavesComplete())
        engine::Log::Error("This Objective expects a LevelControlManageEnemiesWaves component!");
}

bool MissionObjectiveKillAllWaves::CheckIsCompleted() {
    LevelSession* session = Session();
    std::optional<bool> complete = session ? session->EnemyWavesComplete() : std::nullopt;
    // With no session or no wave control there is no answer, and that counts as not complete, so
    // such a level cannot be won through this objective.
    return complete.value_or(false);
}

std::string MissionObjectiveKillAllWaves::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Localization::Get("ObjectiveName/DefeatAllEnemies");
}

// The running turnCount and currentKillCount are listed along with the set-up values.
VQZ_COMPONENT(MissionObjectiveKillEnemiesTimed, game::MissionObjective) {
    VQZ_FIELDS(r, targetKillCount, requiredEnemyType, turnLimit, turnCount, currentKillCount,
               characterTargetNameKey);
}
VQZ_COMPONENT(MissionObjectiveKillEnemiesType, game::MissionObjective) {
    VQZ_FIELDS(r, targetKillCount, requiredEnemyTypes, currentKillCount);
}
VQZ_COMPONENT(MissionObjectiveKillEnemiesOr, game::MissionObjective) {
    VQZ_FIELDS(r, targetEnemyTypes);
}
VQZ_COMPONENT(MissionObjectiveKillMultipleEnemies, game::MissionObjective) {
    // Lists set-up values only; the kills of the current turn and the two flags are left out.
    VQZ_FIELDS(r, targetKillCount, requiredEnemyType, characterTargetNameKey);
}
VQZ_COMPONENT(MissionObjectiveKillMultipleEnemiesRound, game::MissionObjective) {
    VQZ_FIELDS(r, targetKillCount, requiredEnemyType, characterTargetNameKey);
}
VQZ_COMPONENT(MissionObjectiveKillWithPowerClass, game::MissionObjective) {
    VQZ_FIELDS(r, powerType, targetNumberOfKills);
}
// Has no fields of its own, since its progress is read from the session each time.
VQZ_COMPONENT(MissionObjectiveKillAllWaves, game::MissionObjective) {}
VQZ_COMPONENT(MissionObjectiveKillEnemiesOverRounds, game::MissionObjective) {}

}  // namespace game
