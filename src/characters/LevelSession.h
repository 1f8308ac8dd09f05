// LevelSession: the running level as the rules see it: who takes turns and who has died, the round, the
// scene root and the table-top mode. The level's turn loop derives from it and fills in the level's side
// of the virtual hooks, so characters, pickups, powers and activities never include the level's controllers.
// Without a level (rules tests) the hooks do nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/PersistentEffectType.h"
#include "board/PickupType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "save/GemInfo.h"

namespace game {

class CharacterStateControl;
class EnemyStateControl;
class LevelActivity;
class LevelSpecificPowersForPlayer;
class MissionObjective;
class PlayerStateControl;
class SpecialPower;
class TriggerStandard;

class LevelSession : public engine::Component, public engine::SceneSingleton<LevelSession> {
public:
    using CharacterEvent = engine::Event<CharacterStateControl*>;
    // One overwatch reaction: a routine run against the character that moved.
    using OverwatchAction = std::function<engine::Routine(CharacterStateControl* movingCharacter)>;

    // Root of the level's scene objects; characters created during the level are parented under it.
    engine::Ref<engine::SceneObject> sceneRootObject;
    std::vector<engine::Ref<CharacterStateControl>> characterTurnList;
    // Every character killed in this level, in order of death; never emptied during the level.
    std::vector<engine::Ref<CharacterStateControl>> charactersKilled;
    std::vector<engine::Ref<LevelActivity>> roundCompleteActivities;
    std::vector<engine::Ref<LevelActivity>> roundCompleteActivities_neverClear;
    // Completed rounds: 0 during the first pass over the turn list.
    int roundCount = 0;
    // Raised by the turn loop when a character's turn starts and once it has ended.
    CharacterEvent turnStartedEvents;
    CharacterEvent turnCompletedEvents;
    // Raised by the turn loop once a killed character has left the turn list.
    CharacterEvent characterKilledEvents;
    // Raised by the level's controller when the level has ended, won or lost.
    engine::Event<> gameFinishedEvents;

    static LevelSession* instance() { return engine::SceneSingleton<LevelSession>::instance(); }
    // Derived controllers that override these hooks call the base versions so the instance stays known.
    void OnEnable() override;
    void OnDisable() override;

    // The plain append of the level's set-up (no character is current yet).
    virtual void AddCharacterToTurnList(CharacterStateControl* character);
    virtual void RegisterRoundCompleteActivity(LevelActivity* activity);
    virtual void RegisterRoundCompleteActivity_NeverClear(LevelActivity* activity);
    // The turn-end queue and the queue run at the acting player's next evaluate step; without a turn loop
    // nothing is queued.
    virtual void RegisterTurnCompleteActivity(LevelActivity* activity) {}
    virtual void RegisterPlayerActionEndActivity(LevelActivity* activity) {}
    // The character whose turn it is, if any.
    virtual CharacterStateControl* CurrentTurnCharacter() const { return nullptr; }
    // True when the active scene is the table-top level scene; computed once, then cached.
    virtual bool inARMode();

    bool TurnListHoldsPlayer() const;
    // The living characters of the turn list, in order, that the given one regards as hostile (never itself),
    // and with `includeAllDestructibles` every destructible object whatever its state.
    std::vector<CharacterStateControl*> GetActiveHostileCharacters(
        CharacterStateControl* hostileToThisCharacter, bool includeAllDestructibles) const;
    bool KilledListHoldsPlayer() const;

    // ---- What the rules tell the level. The turn loop forwards each to the level definition. ----
    // A character has joined the turn list during its set-up.
    virtual void CharacterInstantiated(CharacterStateControl* character) {}
    virtual void CharacterDamaged(CharacterStateControl* character, engine::Component* damageSource) {}
    // A hit on a character other than a player, with the damage it carries before any protection.
    virtual void MadeAttack(int damage, CharacterStateControl* victim, engine::Component* damageSource) {}
    // A player has set off on a path of that many steps.
    virtual void MadeMove(int steps) {}
    virtual void PlayerKilledCharacter(PlayerStateControl* player, CharacterStateControl* victim) {}
    virtual void EffectAdded(CharacterStateControl* target, PersistentEffectType effectType) {}
    virtual void CollectedTile(CollectibleType collectibleType) {}
    virtual void SpecialPowerUsed(SpecialPower* power, PlayerStateControl* player) {}
    // A player paid a power's cost; a power aimed at one character has been aimed at this one.
    virtual void SpecialPowerCostPaid(SpecialPower* power, PlayerStateControl* player) {}
    virtual void SpecialPowerUsedOnTarget(SpecialPower* power, CharacterStateControl* target) {}
    // Queues a conversation to play once the current turn is over; false when there is no level definition
    // to play it.
    virtual bool ShowMidTurnConversation(const std::string& conversationFile, float delay) { return false; }
    // Plays a conversation now (after `delay` game seconds) and calls `onEnd` once it is over; false when
    // the level has no conversation player (then `onEnd` is never called).
    virtual bool PlayConversation(const std::string& conversationFile, float delay,
                                  std::function<void()> onEnd) {
        return false;
    }
    virtual bool HasConversationPlayer() const { return false; }
    // A conversation starts: the enemy turn's fast-forward goes back to normal speed.
    virtual void ResetEnemyTurnSpeedUp() {}
    // The table-top demonstration level shows no conversations.
    virtual bool InARDemoLevel() const { return false; }
    // The character has died: it leaves the turn list, and the level definition hears of it when told to.
    virtual void CharacterKilled(CharacterStateControl* character, bool informLevelControl) {}
    virtual void CharacterExited(CharacterStateControl* character) {}

    // ---- What the rules ask the level. Routines are awaited by the turn; without a level they finish at
    // once. ----
    // The level's part of a character's turn start.
    virtual engine::Routine CharacterTurnBegins(engine::Ref<CharacterStateControl> character) { return {}; }
    // The conversations queued for the middle of the player's turn, then the activities queued for the end
    // of a player's action; each finishes when they are done.
    virtual engine::Routine MidTurnConversations() { return {}; }
    virtual engine::Routine EndPlayerActionActivities() { return {}; }
    // The level is won or lost: no character acts any more.
    virtual bool LevelCompletedOrFailed() { return false; }
    // The reactions of everyone else to the character's move, in turn-list order.
    virtual std::vector<OverwatchAction> CheckOverWatchActions(CharacterStateControl* targetCharacter) const {
        return {};
    }
    // Where a character leaving by an exit runs to: the level's nearest run-to point, if it has any.
    virtual std::optional<engine::Vec3> NearestExitRunToPoint(engine::Vec3 referencePoint) const {
        return std::nullopt;
    }
    // Whether a long walk may still earn a justice tile (a story level may keep them for later).
    virtual bool MaySpawnJusticeTiles() const { return true; }

    // ---- What pickups and powers tell and ask the level. The turn loop forwards each to the level
    // definition. ----
    // A player character collected a pickup of this kind.
    virtual void PickedUpItem(PickupType pickupType) {}
    // A player character collected a gem: it joins the level's haul.
    virtual void GemPickedUp(const GemInfo& gem) {}
    // The level's power loadout for a player character that keeps its template's statistics, or none.
    virtual LevelSpecificPowersForPlayer* GetLevelSpecificPowersForPlayer(PlayerType player) {
        return nullptr;
    }
    // A fresh player character of the type under the level's scene root, not yet set up on a tile; none
    // without a level or a template.
    virtual PlayerStateControl* InstantiatePlayer(PlayerType playerType) { return nullptr; }
    // The justice power the level gives every player character, empty for none.
    virtual std::string LevelJusticePowerPath() { return {}; }

    // ---- What objectives and level activities ask of the level (LevelControl through the turn loop) ----
    virtual MissionObjective* PrimaryObjective() const { return nullptr; }
    virtual void SwapPrimaryObjective(MissionObjective* newPrimary) {}
    virtual void StopAllEnemiesSpawning() {}
    // A short objective message at the bottom of the screen.
    virtual void ShowObjectivePopUp(const std::string& text) {}
    // The new-primary banner; false when the level has none. Active while it opens or shows.
    virtual bool OpenNewPrimaryBanner(const std::string& title) { return false; }
    virtual bool NewPrimaryBannerActive() const { return false; }
    // A player escaped the cold; the objectives hear of it.
    virtual void AvoidedCold(PlayerStateControl* player) {}
    // The template path of an enemy kind, empty when the game has none.
    virtual std::string EnemyResourceString(CharacterType type) const { return {}; }
    // A fresh enemy of the kind under the level's scene root, not yet set up on a tile; none without a level
    // or a template (logged).
    virtual EnemyStateControl* InstantiateEnemy(CharacterType type) { return nullptr; }
    // The level definition's mid-level activities, in order; none without a level.
    virtual std::vector<LevelActivity*> MidLevelActivities() const { return {}; }
    virtual int PartyMaxSize() const { return 0; }
    // Every hero of the party at full health in its stored record (true without a level).
    virtual bool PartyAtFullHealth() const { return true; }
    // Whether every enemy wave has come and gone; none when the level has no wave manager.
    virtual std::optional<bool> EnemyWavesComplete() const { return std::nullopt; }
    // The level render's scripted effect (the toxic cloud), if it has one.
    virtual TriggerStandard* LevelRenderCustomTrigger() const { return nullptr; }

private:
    bool checkedWhetherInARMode = false;
    bool cachedInARMode = false;
};

}  // namespace game
