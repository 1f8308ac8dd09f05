// TurnLoop: the part of the level's turn loop that the level definition and the characters call: the turn
// list, the killed list, the round-complete activity queues and the scene root. The turn-loop controller
// derives from it and completes the list handling (insertion after the current character, HUD updates).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class CharacterStateControl;
class LevelActivity;
class LevelControl;
class PlayerStateControl;

class TurnLoop : public engine::Component, public engine::SceneSingleton<TurnLoop> {
public:
    // Root of the level's scene objects; characters created during the level are parented under it.
    engine::Ref<engine::SceneObject> sceneRootObject;
    // The level definition being played.
    engine::Ref<LevelControl> currLevelControl;
    std::vector<engine::Ref<CharacterStateControl>> characterTurnList;
    // Every character killed in this level, in order of death; never emptied during the level.
    std::vector<engine::Ref<CharacterStateControl>> charactersKilled;
    std::vector<engine::Ref<LevelActivity>> roundCompleteActivities;
    std::vector<engine::Ref<LevelActivity>> roundCompleteActivities_neverClear;
    // Completed rounds: 0 during the first pass over the turn list.
    int roundCount = 0;

    // Derived controllers that override these hooks call the base versions so the instance stays known.
    void OnEnable() override;
    void OnDisable() override;

    // The plain append of the level's set-up (no character is current yet).
    virtual void AddCharacterToTurnList(CharacterStateControl* character);
    virtual void RegisterRoundCompleteActivity(LevelActivity* activity);
    virtual void RegisterRoundCompleteActivity_NeverClear(LevelActivity* activity);
    // True when the active scene is the table-top level scene; computed once, then cached.
    virtual bool inARMode();

    bool TurnListHoldsPlayer() const;
    bool KilledListHoldsPlayer() const;

private:
    bool checkedWhetherInARMode = false;
    bool cachedInARMode = false;
};

}  // namespace game
