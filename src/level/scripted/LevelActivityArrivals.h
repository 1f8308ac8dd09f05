// Bringing heroes into a running level: a fixed set beamed onto a tagged place in a given round, single
// heroes beamed in from a given round on, and the ship's exit opened for a short window.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Reflection.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class ExitPoint;
class FieldElement;

// Places an arriving hero on the tile: set up there, marked pre-spawned so its first turn completes the
// arrival, shown, and beamed down.
engine::Routine PlaceArrivingPlayer(engine::Ref<PlayerStateControl> player, engine::Ref<FieldElement> tile);

class LevelActivitySpawnNewPlayers : public LevelActivityOnTurn {
public:
    static constexpr float kArrivalSeconds = 0.7f;

    std::vector<PlayerType> playersToSpawn;
    std::string preSpawnConversation;
    std::string postSpawnConversation;
    std::string spawnAtTag;
    std::vector<engine::Ref<PlayerStateControl>> playersSpawned;
    bool hasInit = false;

    void Update() override;
    engine::Routine StartActivity() override;
    // A free tile with the tag, else (when the tag exists but every such tile is taken) a random collectible
    // tile without pickups; none when no tile carries the tag.
    FieldElement* FindArrivalTile() const;
};

class LevelActivityTeleportPlayersAtRound : public LevelActivity {
public:
    struct TeleportPlayers {
        int roundNumber = 0;
        PlayerType playerType = PlayerType::Undefined;
        std::string spawnConvo;
        bool wasSpawned = false;
    };
    std::vector<TeleportPlayers> teleportPlayers;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivityShipTeleport : public LevelActivity {
public:
    std::vector<std::string> activateConvos;
    int currentRound = 0;
    bool exitUnlocked = false;
    engine::Ref<ExitPoint> exitPoint;

    void Init() override;
    bool CheckMidLevelActivation() override;
    void CharacterExited(CharacterStateControl* character) override;
    engine::Routine StartActivity() override;

private:
    void LockAgain();
};

}  // namespace game

VQZ_STRUCT(game::LevelActivityTeleportPlayersAtRound::TeleportPlayers, roundNumber, playerType, spawnConvo,
           wasSpawned)
