// The free-fall level's story: each of four arrivals (the party's Seven, Kurtz, Six and a hostile Seven) is
// handled once, one per turn end; Seven's is a short run to the edge and back that takes his worm hole away
// for the level. The closing cinematic sends Seven off and lets the exposed core explode.
#pragma once

#include <string>

#include "engine/content/Enum.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class WayPointPath;

namespace free_fall_detail {
VQZ_ENUM(ActivateState, SevenSpawn = 0, KurtzSpawn = 1, SixSpawn = 2, SevenHostileSpawn = 3)
}

class LevelActivityFreeFall : public LevelActivity {
public:
    using ActivateState = free_fall_detail::ActivateState;

    int setKurtzHealth = 30;
    int setSixHealth = 40;
    int setSevenHostileHealth = 50;
    std::string sevenSpawnConvoID = "4.24.A";
    std::string sevenSpawnAfterLooksAtEdge = "4.24.B";
    std::string kurtzSpawnsID = "4.24.C";
    std::string sixSpawnsID = "4.24.D";
    std::string hostileSevenSpawnsID = "4.24.E";
    // Seven's first death conversation for this level.
    std::string sevenDeathDialogue = "Comic/Ch1/4.24.F";
    engine::Ref<WayPointPath> navigateToEdge;
    engine::Ref<WayPointPath> navigateBackToStart;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
    engine::Routine HandleSevenSpawn();
    engine::Routine HandleKurtzSpawn();
    engine::Routine HandleSixSpawn();
    engine::Routine HandleHostileSevenSpawn();

    ActivateState activateState = ActivateState::SevenSpawn;
    bool sevenSpawnHandled = false, kurtzSpawnHandled = false, sixSpawnHandled = false,
         sevenHostileSpawnHandled = false;
};

class LevelActivityFreeFallComplete : public LevelActivity {
public:
    engine::Ref<WayPointPath> sevenRunPath;
    std::string sevenVictoryDialogueID;

    engine::Routine StartActivity() override;
};

}  // namespace game
