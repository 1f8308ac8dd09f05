// LevelSession: the running level as the rules see it: who takes turns and who has died, the round, the
// scene root and the table-top mode. The level's turn loop derives from it and fills in the level's side
// of the virtual hooks, so characters, pickups, powers and activities never include the level's controllers.
// Without a level (rules tests) the hooks do nothing.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/PickupType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class CharacterStateControl;
class LevelActivity;
class LevelSpecificPowersForPlayer;

class LevelSession : public engine::Component, public engine::SceneSingleton<LevelSession> {
public:
    // Root of the level's scene objects; characters created during the level are parented under it.
    engine::Ref<engine::SceneObject> sceneRootObject;
    std::vector<engine::Ref<CharacterStateControl>> characterTurnList;
    // Every character killed in this level, in order of death; never emptied during the level.
    std::vector<engine::Ref<CharacterStateControl>> charactersKilled;
    std::vector<engine::Ref<LevelActivity>> roundCompleteActivities;
    std::vector<engine::Ref<LevelActivity>> roundCompleteActivities_neverClear;
    // Completed rounds: 0 during the first pass over the turn list.
    int roundCount = 0;

    static LevelSession* instance() { return engine::SceneSingleton<LevelSession>::instance(); }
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

    // ---- What the rules tell the level. The turn loop forwards each to the level definition. ----
    // A character has joined the turn list during its set-up.
    virtual void CharacterInstantiated(CharacterStateControl* character) {}

    // ---- What pickups, collectibles and powers hear from, tell and ask the level. The turn loop raises
    // the event and forwards the hooks to the level definition. ----
    // A character's turn begins (after the turn list has moved on to it).
    engine::Event<CharacterStateControl*> turnStartedEvents;
    // The level has ended, won or lost.
    engine::Event<> gameFinishedEvents;
    // A player character collected a pickup of this kind.
    virtual void PickedUpItem(PickupType pickupType) {}
    // Queues a conversation to play once the current turn is over; false when there is no level definition
    // to play it.
    virtual bool ShowMidTurnConversation(const std::string& conversationFile, float delay) { return false; }
    // The level's power loadout for a player character that keeps its template's statistics, or none.
    virtual LevelSpecificPowersForPlayer* GetLevelSpecificPowersForPlayer(PlayerType player) {
        return nullptr;
    }
    // The justice power the level gives every player character, empty for none.
    virtual std::string LevelJusticePowerPath() { return {}; }

private:
    bool checkedWhetherInARMode = false;
    bool cachedInARMode = false;
};

}  // namespace game
