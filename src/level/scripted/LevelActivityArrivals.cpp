// Arrivals: where each hero lands, the beam, the framing conversations and the ship's exit window.
#include "level/scripted/LevelActivityArrivals.h"

#include <algorithm>

#include "board/EnvironmentEffects.h"
#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

// Both hero activities below hand a hero to this routine, which sets it up on the tile first, then
// shows its model, and waits for the end of the frame before the caller goes on. An empty player
// or tile ends it with nothing changed. Without an environment or a beam effect the hero still
// lands, just without the beam.
engine::Routine PlaceArrivingPlayer(engine::Ref<PlayerStateControl> player, engine::Ref<FieldElement> tile) {
    if (!player || !tile) co_return;
    player->Init(tile.get());
    player->preSpawned = true;
    if (CharacterView* view = player->characterModelRef.get()) view->gameObject()->SetActive(true);
    if (EnvironmentEffects* env = EnvironmentEffects::instance())
        if (TriggerStandard* beam = env->GetBeamDownFX()) {
            // The tile's terrain locator gives the beam its position when there is one, otherwise
            // the tile's own transform does. The one beam object is moved for each arrival, so it
            // has to be positioned before it is activated.
            engine::SceneObject* locator = tile->terrainLocator.get();
            beam->transform().SetPosition(locator ? locator->transform().position()
                                                  : tile->transform().position());
            beam->Activate();
        }
    co_await engine::EndOfFrame{};
}

// ---- A set of heroes at a tagged place ----

void LevelActivitySpawnNewPlayers::Update() {
    if (hasInit) return;
    // Set ahead of the loop, so later updates return at once and the heroes are not instantiated
    // twice. A type for which no hero could be made is left out of playersSpawned.
    hasInit = true;
    LevelSession* session = LevelSession::instance();
    for (PlayerType type : playersToSpawn) {
        PlayerStateControl* made = session ? session->InstantiatePlayer(type) : nullptr;
        if (made) playersSpawned.emplace_back(made);
    }
}

// StartActivity asks again for each hero, after the one before has been placed, so every answer
// takes the earlier arrivals into account. With two free tagged tiles and three heroes, the first
// two get the tagged tiles and the third gets the fallback tile.
FieldElement* LevelActivitySpawnNewPlayers::FindArrivalTile() const {
    GameField* board = GameField::instance();
    if (!board) return nullptr;
    // Taken: someone stands there, or a character of the turn list has it as its tile (an arrival placed
    // this frame has no body on the tile yet).
    const std::string tag = spawnAtTag;
    LevelSession* session = LevelSession::instance();
    auto taken = [session](FieldElement* t) {
        if (t->GetCharacterStateControl()) return true;
        if (!session) return false;
        // A character that has left the board may still refer to its last tile, so it does not
        // count as holding it.
        return std::any_of(
            session->characterTurnList.begin(), session->characterTurnList.end(),
            [t](const auto& c) { return c && !c->HasLeftBoard() && c->characterFieldElement.get() == t; });
    };
    FieldElement* free = board->FindFieldElement(
        [&tag, &taken](FieldElement* t) {
            return std::find(t->tags.begin(), t->tags.end(), tag) != t->tags.end() && !taken(t);
        },
        false);
    if (free) return free;
    // The same tag is looked up again without regard to who stands there. A hit means the tag
    // exists but its tiles are all taken, which allows the fallback; a miss means the level has no
    // such tag, which is an error.
    if (board->FindFieldElementWithTag(spawnAtTag, false)) {
        engine::Log::Info("looking for an empty field element nearby to a tagged fe");
        return board->FindFieldElementForPickup();
    }
    engine::Log::Error("!!! no fieldelement found with tag: {}", spawnAtTag);
    return nullptr;
}

engine::Routine LevelActivitySpawnNewPlayers::StartActivity() {
    if (!preSpawnConversation.empty()) {
        co_await PlayConversationAndWait(preSpawnConversation, 0.0f);
        co_await engine::WaitSeconds{1.5f};
    }
    // The loop suspends between heroes, so it walks a copy: a change to playersSpawned during a
    // wait cannot invalidate the iteration. The references can still become empty, hence the test
    // on each one.
    std::vector<engine::Ref<PlayerStateControl>> arrivals = playersSpawned;
    for (const auto& player : arrivals) {
        if (!player) continue;
        if (FieldElement* tile = FindArrivalTile()) {
            player->gameObject()->SetActive(true);
            co_await PlaceArrivingPlayer(player, tile);
        } else {
            engine::Log::Warning(
                "LevelActivitySpawnNewPlayers -- couldn't find a place to spawn a new player.");
        }
        // The pause follows a failed placement too, so the rhythm stays the same: three heroes
        // take at least 3 x 0.7 = 2.1 seconds.
        co_await engine::WaitSeconds{kArrivalSeconds};
    }
    if (!postSpawnConversation.empty()) {
        co_await engine::WaitSeconds{1.5f};
        co_await PlayConversationAndWait(postSpawnConversation, 0.0f);
    }
}

// ---- Single heroes from a round on ----

bool LevelActivityTeleportPlayersAtRound::CheckMidLevelActivation() {
    const int round = RoundCount();
    // This asks for the exact round and ignores wasSpawned, while StartActivity takes each
    // unspawned entry whose round has been reached. An entry for round 3 that found no tile then
    // is picked up in round 5 if another entry starts the activity there.
    for (const auto& entry : teleportPlayers)
        if (entry.roundNumber == round) return true;
    return false;
}

engine::Routine LevelActivityTeleportPlayersAtRound::StartActivity() {
    // Entries are reached by index each time, since a reference held across the waits would dangle
    // if the vector were reallocated.
    for (size_t i = 0; i < teleportPlayers.size(); ++i) {
        if (teleportPlayers[i].wasSpawned || RoundCount() < teleportPlayers[i].roundNumber) continue;
        GameField* board = GameField::instance();
        FieldElement* tile = board ? board->FindFieldElementForPlayer() : nullptr;
        // Without a tile the entry stays unspawned, so a later run can try it again.
        if (!tile) continue;
        // Marked before the first wait, so a second run that starts while this one is suspended
        // skips the entry.
        teleportPlayers[i].wasSpawned = true;
        LevelSession* session = LevelSession::instance();
        PlayerStateControl* made =
            session ? session->InstantiatePlayer(teleportPlayers[i].playerType) : nullptr;
        if (made) co_await PlaceArrivingPlayer(made, tile);
        TriggerStandard* custom = session ? session->LevelRenderCustomTrigger() : nullptr;
        if (custom) custom->Activate();
        co_await engine::WaitSeconds{1.0f};
        // The session is fetched anew because it may have been replaced or removed during the
        // second of waiting.
        if (session = LevelSession::instance(); session)
            if (TriggerStandard* again = session->LevelRenderCustomTrigger()) again->Deactivate();
        co_await PlayConversationAndWait(teleportPlayers[i].spawnConvo, 0.0f);
    }
}

// ---- The ship's exit ----

void LevelActivityShipTeleport::Init() {
    if (GameField* board = GameField::instance()) exitPoint = board->GetFirstExitInLevel();
}

// Does nothing until StartActivity has opened the exit once. Both hooks below call it, so
// whichever comes first after the opening closes the window.
void LevelActivityShipTeleport::LockAgain() {
    if (exitUnlocked && exitPoint) exitPoint->Lock();
}

bool LevelActivityShipTeleport::CheckMidLevelActivation() {
    // The check is used for its side effect: it closes the exit and then answers false, so it does
    // not ask for a start itself.
    LockAgain();
    return false;
}

void LevelActivityShipTeleport::CharacterExited(CharacterStateControl*) {
    LockAgain();
}

engine::Routine LevelActivityShipTeleport::StartActivity() {
    if (exitPoint) exitPoint->Unlock("");
    exitUnlocked = true;
    // currentRound counts runs of this activity, not rounds of the level. With two conversations,
    // runs one and two play entries 0 and 1, and a third run still unlocks the exit but plays
    // nothing.
    if (currentRound < static_cast<int>(activateConvos.size()))
        co_await PlayConversationAndWait(activateConvos[currentRound], 0.0f);
    ++currentRound;
}

VQZ_COMPONENT(LevelActivitySpawnNewPlayers, game::LevelActivityOnTurn) {
    VQZ_FIELDS(r, playersToSpawn, preSpawnConversation, postSpawnConversation, spawnAtTag, hasInit);
}
VQZ_COMPONENT(LevelActivityTeleportPlayersAtRound, game::LevelActivity) {
    VQZ_FIELDS(r, teleportPlayers);
}
VQZ_COMPONENT(LevelActivityShipTeleport, game::LevelActivity) {
    // exitPoint is not listed here; Init takes it from the board.
    VQZ_FIELDS(r, activateConvos, currentRound, exitUnlocked);
}

}  // namespace game
