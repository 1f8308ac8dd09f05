// Exit and movement objectives: who has left, when the exits open, and the texts.
#include "scripting/MissionObjectiveExitKinds.h"

#include <algorithm>

#include "board/ExitPoint.h"
#include "board/GameField.h"
#include "board/PlayerTypeText.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "items/PickupControl.h"

namespace game {

namespace {
using engine::Localization;

// Turns the raw turn list into references that the objective can keep between events.
std::vector<engine::Ref<PlayerStateControl>> Refs(const std::vector<PlayerStateControl*>& players) {
    return {players.begin(), players.end()};
}

// Compares by identity and not by hero kind. A template so that any list whose entries offer get()
// can be searched.
template <typename List>
bool Holds(const List& list, const PlayerStateControl* player) {
    return std::any_of(list.begin(), list.end(), [player](const auto& p) { return p.get() == player; });
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Get to the exit.

void MissionObjectiveGetToExit::Init() {
    MissionObjective::Init();
    // The party is captured here, while the turn list still holds everyone. AllPlayersExited later
    // judges this list and not the turn list of that moment.
    allPlayers = Refs(TurnListPlayers());
    exitedPlayers.clear();
}

// Takes the party afresh when the objective becomes primary. Unlike Init it keeps exitedPlayers,
// so heroes who have already left still count as out.
void MissionObjectiveGetToExit::AddedAsNewPrimary() {
    allPlayers = Refs(TurnListPlayers());
}

void MissionObjectiveGetToExit::PlayerExited(CharacterStateControl* character) {
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    // Anyone who is not a player is dropped by the cast, and a second report for the same hero is
    // ignored, so each appears once.
    if (player && !Holds(exitedPlayers, player)) exitedPlayers.emplace_back(player);
}

void MissionObjectiveGetToExit::CharacterKilled(CharacterStateControl* character) {
    // Recorded in every mode, but CheckIsCompleted only looks at it when playerKilledMeansFailure
    // is set.
    if (IsPlayer(character)) hasPlayerBeenKilled = true;
}

void MissionObjectiveGetToExit::CharacterRevived(CharacterStateControl* character) {
    // A revived player lifts the block again, so the objective can still be completed afterwards.
    if (IsPlayer(character)) hasPlayerBeenKilled = false;
}

// Counts survived rounds and opens the exits when enough have passed. The value -1 means there is
// no waiting time, so nothing is counted.
void MissionObjectiveGetToExit::RoundComplete() {
    // Rounds are counted from RoundCount() 2 on. With surviveForTurns 3 and calls at round counts
    // 1, 2, 3 and 4, turnCounter goes 0, 1, 2, 3 and the exits open on the last.
    if (surviveForTurns == -1 || RoundCount() < 2) return;
    ++turnCounter;
    // The flag makes the unlocking happen once, although turnCounter keeps rising in later rounds.
    if (turnCounter >= surviveForTurns && !exitsUnlocked) {
        exitsUnlocked = true;
        UnlockExitPoints();
    }
}

// True when no captured hero is still missing. An empty list would also give true, which is why
// CheckIsCompleted fills it first.
bool MissionObjectiveGetToExit::AllPlayersExited() const {
    for (const auto& player : allPlayers) {
        // A reference whose hero no longer exists is skipped; it could never be found among the
        // exited.
        if (!player) continue;
        // Where a death is not a failure, the fallen need not leave. With three heroes, one at 0
        // health and two out, the party counts as escaped.
        if (!playerKilledMeansFailure && player->currHealth <= 0) continue;
        if (!Holds(exitedPlayers, player.get())) return false;
    }
    return true;
}

bool MissionObjectiveGetToExit::CheckIsCompleted() {
    // Catches the case where the turn list was still empty when the party was captured.
    if (allPlayers.empty()) allPlayers = Refs(TurnListPlayers());
    if (playerKilledMeansFailure && hasPlayerBeenKilled) return false;
    // This compares the session's round number, not turnCounter. With surviveForTurns 3 the check
    // cannot pass while RoundCount() is 1 or 2, even with everyone out.
    if (surviveForTurns > 0 && RoundCount() < surviveForTurns) return false;
    if (!AllPlayersExited()) return false;
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveGetToExit::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    if (surviveForTurns == -1) return Localization::Get("ObjectiveName/Escape");
    if (surviveForTurns == 1) return Localization::Get("ObjectiveName/EscapeAfter1Round");
    return Fill(Localization::Get("ObjectiveName/EscapeAfterMultipleRounds"), "#", surviveForTurns);
}

std::string MissionObjectiveGetToExit::GetUIMissionProgress() {
    // While the exits are shut the text counts down: with surviveForTurns 3 and turnCounter 1 it
    // shows 2, and one round later the text for a single round.
    if (!exitsUnlocked && surviveForTurns != -1) {
        int remaining = surviveForTurns - turnCounter;
        if (remaining == 1) return Localization::Get("ObjectiveProgress/ExitUnlocksInOneRound");
        if (remaining == 0) return Localization::Get("ObjectiveProgress/ExitUnlocked");
        return Fill(Localization::Get("ObjectiveProgress/ExitUnlocksInSomeRounds"), "#", remaining);
    }
    return Localization::Get("ObjectiveProgress/GetToTheExit");
}

// ---------------------------------------------------------------------------------------------------
// Escape with items.

void MissionObjectiveGetToExitWithItem::PickedUpItem(PickupType pickupType) {
    // Only the exact kind counts here. Nothing is widened, so a target of Coin does not take in
    // the larger coins.
    if (pickupType != typeofItem) return;
    ++numberItemsPickedUp;
    // Opens the exits once, on the pickup that reaches the number. With numberItemsRequired 2 that
    // is the second; further items still raise the count but unlock nothing.
    if (!exitsUnlocked && numberItemsPickedUp >= numberItemsRequired) {
        exitsUnlocked = true;
        UnlockExitPoints();
    }
    // Has to follow the unlocking step, so that the pickup which opens the exits shows no message
    // about missing items.
    if (isPrimaryObjective && !exitsUnlocked) ShowPopUp(GetUIStatusUpdate());
}

void MissionObjectiveGetToExitWithItem::CharacterKilled(CharacterStateControl* character) {
    if (IsPlayer(character)) hasPlayerBeenKilled = true;
}

bool MissionObjectiveGetToExitWithItem::CheckIsCompleted() {
    // Both conditions come before the party check: enough items are needed even if everyone has
    // managed to leave.
    if (hasPlayerBeenKilled || numberItemsPickedUp < numberItemsRequired) return false;
    // Reads each hero's present state from the turn list, where MissionObjectiveGetToExit keeps
    // its own record of who went out. One hero in any other state is enough to refuse.
    for (PlayerStateControl* player : TurnListPlayers())
        if (player->state != CharacterStateControl::State::Exited) return false;
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveGetToExitWithItem::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    std::string item = PickupControl::GetPrettyNameForPickup(typeofItem, numberItemsRequired);
    if (numberItemsRequired < 2)
        return Fill(Localization::Get("ObjectiveName/CollectSingleItemToEscape"), "<Item>", item);
    std::string text =
        Fill(Localization::Get("ObjectiveName/CollectMultipleItemsToEscape"), "#", numberItemsRequired);
    return Fill(text, "<Items>", item);
}

std::string MissionObjectiveGetToExitWithItem::GetUIMissionProgress() {
    // Once the exits are open the remaining number no longer matters, and the text turns to the
    // next task.
    if (exitsUnlocked) return Localization::Get("ObjectiveProgress/GetToTheExit");
    return Fill(Localization::Get("ObjectiveProgress/NumMoreRequired"), "#",
                numberItemsRequired - numberItemsPickedUp);
}

std::string MissionObjectiveGetToExitWithItem::GetUIStatusUpdate() {
    if (exitsUnlocked) return Localization::Get("ObjectiveProgress/GetToTheExit");
    int remaining = numberItemsRequired - numberItemsPickedUp;
    if (remaining > 1)
        return Fill(Fill(Localization::Get("ObjectiveProgress/MultipleItemsRequired"), "#", remaining),
                    "<Items>", PickupControl::GetPrettyNameForPickup(typeofItem, remaining));
    if (remaining == 1)
        return Fill(Localization::Get("ObjectiveProgress/OneItemRequired"), "<Item>",
                    PickupControl::GetPrettyNameForPickup(typeofItem, 1));
    return "";
}

// ---------------------------------------------------------------------------------------------------
// Named heroes out in time.

bool MisionObjectiveGetNamedPlayersToExitTimed::CheckIsCompleted() {
    // Here anyLeft means that a named hero is still in the turn list, in whatever state. Starting
    // allExited at true lets a single hero who is not out overturn it.
    bool anyLeft = false, allExited = true;
    for (PlayerStateControl* player : TurnListPlayers()) {
        // Heroes who are not named are passed over, so they may stay behind without delaying
        // completion.
        if (std::find(playersToEscape.begin(), playersToEscape.end(), player->playerType) ==
            playersToEscape.end())
            continue;
        anyLeft = true;
        if (player->state != CharacterStateControl::State::Exited) allExited = false;
    }
    // The two modes ask different questions. With countKOAsExit, all named heroes must be gone
    // from the turn list, for whatever reason. Without it, those still listed must be in the
    // Exited state, and one who is no longer listed does not hold things up.
    bool done = countKOAsExit ? !anyLeft : allExited;
    if (done) RegisterTurnCompleteLevelActivities();
    return done;
}

std::string MisionObjectiveGetNamedPlayersToExitTimed::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return "";
}

std::string MisionObjectiveGetNamedPlayersToExitTimed::GetUIMissionProgress() {
    if (playersToEscape.size() == 2) {
        std::string text = Fill(Localization::Get("ObjectiveProgress/GetTwoPlayersToExit"), "<Player1>",
                                PlayerTypeText::GetPlayerName(playersToEscape[0]));
        return Fill(text, "<Player2>", PlayerTypeText::GetPlayerName(playersToEscape[1]));
    }
    if (playersToEscape.size() == 1)
        return Fill(Localization::Get("ObjectiveProgress/GetOnePlayerToExit"), "<Player>",
                    PlayerTypeText::GetPlayerName(playersToEscape[0]));
    return "PLACEHOLDER, unhandled UIMissionProgress string";
}

// ---------------------------------------------------------------------------------------------------
// One hero per opening.

void MissionObjectiveEscapeSequence::Init() {
    MissionObjective::Init();
    LevelSession* session = Session();
    // Without a session the exit and both counters keep their earlier values.
    if (!session) return;
    GameField* board = GameField::instance();
    // Only the first exit of the level is used. Without a board it is null, which the later steps
    // test before locking or unlocking.
    exit = board ? board->GetFirstExitInLevel() : nullptr;
    numPlayersInLevel = session->PartyMaxSize();
    numPlayersExited = 0;
}

// Sets the exit anew for the round. With exitsOpenOnRounds 3 and 6 it is unlocked when
// RoundCount() is 3 or 6 and locked at every other value.
void MissionObjectiveEscapeSequence::RoundComplete() {
    exitsUnlocked = false;
    for (int round : exitsOpenOnRounds) {
        if (round != RoundCount()) continue;
        exitsUnlocked = true;
        if (exit) exit->Unlock("");
    }
    // Locks an opening that nobody used, so a missed one does not stay available in the next
    // round.
    if (!exitsUnlocked && exit) exit->Lock();
}

void MissionObjectiveEscapeSequence::PlayerExited(CharacterStateControl*) {
    // The exit shuts behind the first hero to leave, so one opening lets out one hero and the next
    // must wait for another listed round.
    exitsUnlocked = false;
    if (exit) exit->Lock();
    ++numPlayersExited;
}

// Fails as soon as too few openings remain for the heroes still inside, without waiting for the
// last round. Completion is asked first, so a finished sequence is never reported as failed.
bool MissionObjectiveEscapeSequence::CheckIsFailed() {
    if (CheckIsCompleted()) return false;
    int round = RoundCount();
    // Everything from the first round not yet past counts as an opening, so the list must be in
    // rising order. The current round is included, even if its opening has just been used.
    auto first = std::find_if(exitsOpenOnRounds.begin(), exitsOpenOnRounds.end(),
                              [round](int r) { return r >= round; });
    int openingsLeft = static_cast<int>(exitsOpenOnRounds.end() - first);
    // With rounds 3, 6 and 9, three heroes and one out, two openings are needed. In round 5 two
    // are left and play goes on; in round 7 only one is left and the objective fails.
    return openingsLeft < numPlayersInLevel - numPlayersExited;
}

// ---------------------------------------------------------------------------------------------------
// One long move.

bool MissionObjectiveMakeLongMove::CheckIsCompleted() {
    if (!isComplete) return false;
    // Registers the round's activities, unlike the exit objectives above, which register the
    // turn's. It happens on every passing check, as isComplete is not cleared here.
    RegisterRoundCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveMakeLongMove::GetUIMissionName() {
    return Fill(Localization::Get("ObjectiveName/MoveLongPath"), "#", moveLength);
}

// turnCounter is exposed beside the settings, while the lists of heroes are not; Init rebuilds the
// party list and empties the list of those who left.
VQZ_COMPONENT(MissionObjectiveGetToExit, game::MissionObjective) {
    VQZ_FIELDS(r, surviveForTurns, playerKilledMeansFailure, turnCounter);
}
VQZ_COMPONENT(MissionObjectiveGetToExitWithItem, game::MissionObjective) {
    VQZ_FIELDS(r, numberItemsRequired, typeofItem, numberItemsPickedUp);
}
VQZ_COMPONENT(MisionObjectiveGetNamedPlayersToExitTimed, game::MissionObjective) {
    VQZ_FIELDS(r, playersToEscape, turnLimit, countKOAsExit);
}
// Only the rounds are listed. The exit and the two counters are worked out by Init from the level
// and the session.
VQZ_COMPONENT(MissionObjectiveEscapeSequence, game::MissionObjective) {
    VQZ_FIELDS(r, exitsOpenOnRounds);
}
VQZ_COMPONENT(MissionObjectiveMakeLongMove, game::MissionObjective) {
    VQZ_FIELDS(r, moveLength);
}

}  // namespace game
