// The beam brings characters on and off the board: the party beams in aboard the ship around two
// conversations, the party runs to four marked places and beams out to the ship, and after Kurtz's death
// elevated enemies teleport onto free tiles, with a conversation once they all stand on the board.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "scripting/LevelActivity.h"

namespace game {

class ManageEnemies;
class TriggerPool;

class LevelActivityTeleportArriveShip : public LevelActivity {
public:
    std::string preTeleportConvo;
    std::string postTeleportConvo;

    engine::Routine StartActivity() override;
};

class LevelActivityTeleportToSpaceShip : public LevelActivity {
public:
    engine::Ref<engine::SceneObject> position0, position1, position2, position3;

    engine::Routine StartActivity() override;
    // The position of the target farthest from the player (the earliest among equals), taken off the list.
    static engine::Vec3 GetFurthestPositionFromTransformsAndRemove(
        std::vector<engine::Ref<engine::SceneObject>>& runpositions, engine::Vec3 playerPosition);

    bool despawnComplete = false;
    int numPlayersFinishedRun = 0;
};

namespace spawn_subject_five_detail {
VQZ_ENUM(State, WaitForKurtzDeath = 0, WaitForSixSpawn = 1, Complete = 2)
}

class LevelActivitySpawnSubjectFive : public LevelActivity {
public:
    using State = spawn_subject_five_detail::State;
    static constexpr float kArrivalSeconds = 0.75f;

    std::string spawnDialogue;
    std::string hasSpawnedDialogue;
    engine::Ref<ManageEnemies> enemyManager;
    int numFreaksToSpawn = 2;
    engine::Ref<TriggerPool> spawnFXPool;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;

    State activityState = State::WaitForKurtzDeath;
};

}  // namespace game
