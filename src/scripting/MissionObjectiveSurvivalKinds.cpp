// Survival and protection objectives: their counts, completion and texts.
#include "scripting/MissionObjectiveSurvivalKinds.h"

#include "board/PlayerTypeText.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"

namespace game {

namespace {
using engine::Localization;

// Game events move counters and flags through callbacks such as CharacterKilled and RoundComplete,
// and the completion checks compare these with the configured limits. Several checks also queue
// the objective's follow-up activities when they succeed, so asking has effects. The two companion
// objectives ask the primary through this helper, which runs the primary's own check with its
// effects, and is false without a level or a primary. Titles take a custom name first and build a
// localized text only when there is none.
bool PrimaryCompleted() {
    LevelSession* session = LevelSession::instance();
    MissionObjective* primary = session ? session->PrimaryObjective() : nullptr;
    return primary && primary->CheckIsCompleted();
}
}  // namespace

// Kind alone cannot tell one hero from another, so for Player_Char the killed character must be a
// player and its `playerType` must match too. Any other kind matches on `characterType` alone.
// Null is no friend.
bool IsProtectedFriend(const CharacterStateControl* killed, CharacterType kind, PlayerType player) {
    if (!killed) return false;
    if (kind == CharacterType::Player_Char) {
        auto* hero = dynamic_cast<const PlayerStateControl*>(killed);
        return hero && hero->playerType == player;
    }
    return killed->characterType == kind;
}

// ---------------------------------------------------------------------------------------------------
// Survive rounds.

void MissionObjectiveSurviveNTurns::RoundComplete() {
    // Skips rounds up to and including `roundAddedOn`. With the default 1, the first counted call
    // is the one where RoundCount() is 2. An objective made primary in round 3 gets 3 + 2 = 5 and
    // starts counting at 6.
    if (roundAddedOn >= RoundCount()) return;
    ++currentTurnCount;
    // Completion is tested right here at the round's end, after the increment, so the round just
    // survived is included.
    if (CheckIsCompleted()) OnCompleted();
}

// Reaching the count is not enough: at least one player must still be alive. Success queues the
// round-end activities, where the other kinds here that queue any use the turn-end ones.
bool MissionObjectiveSurviveNTurns::CheckIsCompleted() {
    if (currentTurnCount < targetTurnCount || !AnyPlayerAlive()) return false;
    RegisterRoundCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveSurviveNTurns::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Fill(Localization::Get("ObjectiveName/SurviveRounds"), "#", targetTurnCount);
}

std::string MissionObjectiveSurviveNTurns::GetUIMissionProgress() {
    // The custom status term wins even when `showStatusUpdate` is off, and it is shown without a
    // number filled in.
    if (!optionalCustomStatusKey.empty()) return Localization::Get(optionalCustomStatusKey);
    if (!showStatusUpdate) return "";
    int remaining = targetTurnCount - currentTurnCount;
    // Below 2 covers the last round and also 0 or less, so the plural text never shows a count
    // under 2. With a target of 5 and 3 rounds counted, it shows 2.
    if (remaining < 2) return Localization::Get("ObjectiveProgress/OneRoundRemains");
    return Fill(Localization::Get("ObjectiveProgress/MultipleRoundsRemain"), "#", remaining);
}

std::string MissionObjectiveSurviveNTurns::GetUIStatusUpdate() {
    if (!showStatusUpdate) return "";
    int remaining = targetTurnCount - currentTurnCount;
    if (remaining < 2) return Localization::Get("ObjectiveProgress/SurviveOneMoreRound");
    return Fill(Localization::Get("ObjectiveProgress/SurviveNumMoreRounds"), "#", remaining);
}

// ---------------------------------------------------------------------------------------------------
// Protect a friend.

void MissionObjectiveProtectForNTurns::Init() {
    MissionObjective::Init();
    // For a hero the configured `friendName` is replaced by the player's name; for other kinds the
    // configured text stays and is used in the titles.
    if (targetCharacterType == CharacterType::Player_Char)
        friendName = PlayerTypeText::GetPlayerName(playerToProtect);
}

void MissionObjectiveProtectForNTurns::CharacterKilled(CharacterStateControl* character) {
    // An undefined kind would otherwise match characters whose own type is undefined, so the death
    // is logged and not counted.
    if (targetCharacterType == CharacterType::Undefined) {
        engine::Log::Warning("MissionObjectiveProtectForNTurns - needs a characterType defined");
        return;
    }
    if (IsProtectedFriend(character, targetCharacterType, playerToProtect)) ++friendsKilled;
}

// Losses up to the allowance are accepted: with `numberAllowedToDie` 1, the first death still
// permits completion and the second rules it out. `turnCounter` skips the first round, so
// `forTurns` 3 is reached at the round end where RoundCount() is 4.
bool MissionObjectiveProtectForNTurns::CheckIsCompleted() {
    if (friendsKilled > numberAllowedToDie || turnCounter < forTurns) return false;
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveProtectForNTurns::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    std::string text = Fill(Localization::Get("ObjectiveName/ProtectFriendForMultipleTurns"), "#", forTurns);
    // The name goes in after the number, so a "#" inside a friend's name is not taken for the
    // count.
    return Fill(text, "<Friend>", friendName);
}

std::string MissionObjectiveProtectForNTurns::GetUIMissionProgress() {
    int remaining = forTurns - turnCounter;
    if (remaining < 2) return Localization::Get("ObjectiveProgress/OneTurnRemains");
    return Fill(Localization::Get("ObjectiveProgress/MultipleTurnsRemain"), "#", remaining);
}

std::string MissionObjectiveProtectForNTurns::GetUIStatusUpdate() {
    int remaining = forTurns - turnCounter;
    std::string text =
        remaining > 1
            ? Fill(Localization::Get("ObjectiveProgress/ProtectFriendForNumMoreRounds"), "#", remaining)
            : Localization::Get("ObjectiveProgress/ProtectFriendForOneMoreRound");
    return Fill(text, "<Friend>", friendName);
}

// Builds the term from `friendNameKey`, independently of `friendName`. An empty key leaves just
// the prefix as the term.
std::string MissionObjectiveProtectForNTurns::localisedFriendName() const {
    return Localization::Get("ObjectiveDataFriendName/" + friendNameKey);
}

void MissionObjectiveProtectAndKillEnemies::Init() {
    MissionObjective::Init();
    if (protectCharacterType == CharacterType::Player_Char)
        friendName = PlayerTypeText::GetPlayerName(playerToProtect);
}

void MissionObjectiveProtectAndKillEnemies::CharacterKilled(CharacterStateControl* character) {
    if (!character) return;
    // The two tests are independent: if the protected and the hunted kind are the same, one death
    // raises both counters. An undefined protected kind just switches the protection count off,
    // without a warning.
    if (protectCharacterType != CharacterType::Undefined &&
        IsProtectedFriend(character, protectCharacterType, playerToProtect))
        ++friendsKilled;
    if (character->characterType == killEnemyType) ++currentKillCount;
}

// Both conditions must hold at the same check: enough enemies killed and no more friends lost than
// allowed. Kills above the required number do no harm.
bool MissionObjectiveProtectAndKillEnemies::CheckIsCompleted() {
    if (friendsKilled > numberAllowedToDie || currentKillCount < requiredKillCount) return false;
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveProtectAndKillEnemies::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Localization::Get("ObjectiveName/ProtectTheGarden");
}

std::string MissionObjectiveProtectAndKillEnemies::localisedFriendName() const {
    return Localization::Get("ObjectiveDataFriendName/" + friendNameKey);
}

// ---------------------------------------------------------------------------------------------------
// Optional companions of the primary objective.

void MissionObjectiveCompletePrimaryAndProtect::CharacterKilled(CharacterStateControl* character) {
    if (character && character->characterType == protectType) ++numKilled;
}

// This must not be the primary objective itself, because PrimaryCompleted would then call back
// into this check without end. The loss limit is inclusive: with 2 allowed, 2 deaths pass and 3 do
// not.
bool MissionObjectiveCompletePrimaryAndProtect::CheckIsCompleted() {
    return PrimaryCompleted() && numKilled <= numAllowedToDie;
}

std::string MissionObjectiveCompletePrimaryAndProtect::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    // A kind without a name key still reads as a word of the language, never as its id.
    std::string type;
    // An explicit name key comes first, then the enum name of the kind as a key, and last the
    // general word for an ally. TryGet is used for the middle step because that key may not exist.
    if (!characterNameLocKey.empty())
        type = Localization::Get("CharacterName/" + characterNameLocKey);
    else if (!Localization::TryGet("CharacterName/" + std::string(engine::EnumName(protectType)), type))
        type = Localization::Get("Things/Ally");
    std::string text = addTheToString ? Localization::Get("ObjectiveName/ProtectTheType")
                                      : Localization::Get("ObjectiveName/ProtectType");
    return Fill(text, "<Type>", type);
}

void MissionObjectiveAllPlayersSurvive::Init() {
    MissionObjective::Init();
    // Clears the flag so that a repeated Init does not carry over an earlier death.
    anyPlayerKilled = false;
}

void MissionObjectiveAllPlayersSurvive::CharacterKilled(CharacterStateControl* character) {
    if (IsPlayer(character)) anyPlayerKilled = true;
}

// As with the other companion, making this the primary would send the check into endless
// recursion.
bool MissionObjectiveAllPlayersSurvive::CheckIsCompleted() {
    return PrimaryCompleted() && !anyPlayerKilled;
}

std::string MissionObjectiveAllPlayersSurvive::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Localization::Get("ObjectiveName/AllHeroesSurvive");
}

// ---------------------------------------------------------------------------------------------------
// Unhurt, full health, quick.

std::string MissionObjectiveNoDamage::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Localization::Get("ObjectiveName/TakeNoDamage");
}

// Health is judged at the moment of the check, so damage healed before then does not count against
// the party. Without a session the health test is skipped and the objective passes.
bool MissionObjectiveFullHealth::CheckIsCompleted() {
    LevelSession* session = Session();
    if (session && !session->PartyAtFullHealth()) return false;
    RegisterTurnCompleteLevelActivities();
    NotifyCompletedIfEnabled();
    return true;
}

std::string MissionObjectiveFullHealth::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Localization::Get("ObjectiveName/FinishWithFullHealth");
}

void MissionObjectiveTurnCountIsBelow::RoundComplete() {
    // The end of the first round changes nothing, so `hadATurnThisRound` also keeps its value
    // until a later round ends.
    if (RoundCount() < 2) return;
    hadATurnThisRound = false;
    ++currentTurnCount;
}

// With a target of 5, a count of 4 passes outright. A count of 5 passes only until some character
// begins a turn, because the fifth counted round has then just ended and the next has not been
// used. A count of 6 does not pass.
bool MissionObjectiveTurnCountIsBelow::CheckIsCompleted() {
    bool done =
        currentTurnCount < targetTurnCount || (currentTurnCount == targetTurnCount && !hadATurnThisRound);
    if (done) RegisterTurnCompleteLevelActivities();
    return done;
}

std::string MissionObjectiveTurnCountIsBelow::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return Fill(Localization::Get("ObjectiveName/CompletePrimaryInTurns"), "#", targetTurnCount);
}

std::string MissionObjectiveTurnCountIsBelow::GetUIMissionProgress() {
    int remaining = targetTurnCount - currentTurnCount;
    // Only exactly 1 takes the singular text; a remaining 0 goes into the plural one. The
    // completed text uses this same result.
    if (remaining == 1) return Localization::Get("ObjectiveProgress/OneRoundRemains");
    return Fill(Localization::Get("ObjectiveProgress/MultipleRoundsRemain"), "#", remaining);
}

// The running count and its starting round are registered here along with the settings; the other
// kinds in this file register settings only.
VQZ_COMPONENT(MissionObjectiveSurviveNTurns, game::MissionObjective) {
    VQZ_FIELDS(r, targetTurnCount, showStatusUpdate, optionalCustomStatusKey, currentTurnCount, roundAddedOn);
}
VQZ_COMPONENT(MissionObjectiveProtectForNTurns, game::MissionObjective) {
    VQZ_FIELDS(r, targetCharacterType, playerToProtect, forTurns, numberAllowedToDie, friendName,
               friendNameKey);
}
VQZ_COMPONENT(MissionObjectiveProtectAndKillEnemies, game::MissionObjective) {
    VQZ_FIELDS(r, protectCharacterType, playerToProtect, numberAllowedToDie, friendName, friendNameKey,
               killEnemyType, requiredKillCount);
}
VQZ_COMPONENT(MissionObjectiveCompletePrimaryAndProtect, game::MissionObjective) {
    VQZ_FIELDS(r, protectType, numAllowedToDie, characterNameLocKey, addTheToString);
}
VQZ_COMPONENT(MissionObjectiveAllPlayersSurvive, game::MissionObjective) {}
VQZ_COMPONENT(MissionObjectiveNoDamage, game::MissionObjective) {}
VQZ_COMPONENT(MissionObjectiveFullHealth, game::MissionObjective) {}
VQZ_COMPONENT(MissionObjectiveTurnCountIsBelow, game::MissionObjective) {
    VQZ_FIELDS(r, targetTurnCount);
}

}  // namespace game
