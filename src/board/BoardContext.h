// BoardContext: the plain facts of the running level that the level hands down to the board and the rules
// when it sets itself up, so that neither has to ask the level's controllers. The board holds it; without
// a board (or before the level's set-up) every fact has its default.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class TriggerPool;

struct BoardContext {
    // Root of the level's scene objects; its scale is the board's (a table-top board is scaled down).
    engine::Ref<engine::SceneObject> sceneRoot;
    // The level's pool of arrival effects shown where an enemy walks onto the board; none by default.
    engine::Ref<TriggerPool> enemySpawnedFXPool;
    // No attack turns critical in this level (a scripted or tutorial fight).
    bool neverAllowCritical = false;
    // An overkill may blow organic characters apart too; without a level only machines and outsiders do.
    bool explosiveDeathsForOrganics = false;
    // The party stands on the board from the start instead of arriving on its first turn.
    bool prespawnPlayerCharacters = false;
    // The heroes' idle fidget is the sick one even when no poison ails them.
    bool alwaysShowSickFidget = false;

    // ---- The tiles, the collectibles, the pickups and the tutorial. ----
    // The level is played in easy difficulty (the save's choice when the level began).
    bool easyMode = false;
    // The level fills its collectible grid itself; the collectible spawner never refills it.
    bool manualSpawnCollectibleGrid = false;
    // How many allocated justice coins the level may give out; none without a level.
    int justiceCoinAllocation = 0;
    // The tutorial the level runs, empty for none.
    std::string tutorialName;
    // The level forbids live help whatever the save says.
    bool neverAllowLiveHelp = false;
    // The level's key in the save (its shard bucket is stored under it); empty without a level.
    std::string levelNameKey;

    // The running board's context, or the defaults when there is no board.
    static const BoardContext& Current();
};

}  // namespace game
