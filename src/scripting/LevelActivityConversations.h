// The conversation activities: a story conversation when an event first happens (a hero hurt, the exit
// open, a kill by a hero, a raging mutant, a pickup, a hero killed, an enemy kind on the board, a round, a
// kind killed, a forced mutation, a curse), each played once and waited for; LevelActivityConversation
// plays whenever it is run.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/PickupType.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

// Declares the activities that tie a story conversation to a game event. Most override
// CheckMidLevelActivation to say when they are due, from polled state or from a flag set by an
// event handler, and StartActivity to play the conversation. Their flags persist between checks:
// one kind records that the event happened, the other that the activity has been used up. A new
// activity needs the second kind, or its check would stay true after the conversation.
class Pickup;

// Keeps the base check, which answers false, and has no run-once flag, so each direct start plays
// it again.
class LevelActivityConversation : public LevelActivity {
public:
    std::string conversationFile;
    float delay = 0.0f;
    bool dontDeactivateBackground = false;
    // Playlist clip to switch to before the conversation; when empty, the current one goes on.
    std::string music;

    engine::Routine StartActivity() override;
};

class LevelActivityConversationOnDamage : public LevelActivity {
public:
    // Health a hero must be missing from the current maximum, added up over any number of hits.
    int minimumDamage = 1;
    bool hasBeenRun = false;
    std::string conversationFile;
    float delay = 0.0f;
    bool dontDeactivateBackground = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivityConversationOnExitUnlock : public LevelActivity {
public:
    std::string conversationFile;
    float delay = 0.0f;
    bool wasActivated = false;

    // Clearing the flag lets the conversation play again after the activity is initialised anew.
    void Init() override { wasActivated = false; }
    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivityConversationOnKilledByPlayer : public LevelActivity {
public:
    std::vector<PlayerType> playerTypes;
    std::string conversationFile;
    float delay = 0.0f;
    bool dontDeactivateBackground = false;
    bool wasActivated = false;
    // Set by a fitting kill and not cleared afterwards; wasActivated is what ends the due state.
    bool shouldActivate = false;

    void PlayerKilledCharacter(PlayerStateControl* killer, CharacterStateControl* victim) override;
    bool CheckMidLevelActivation() override { return shouldActivate && !wasActivated; }
    engine::Routine StartActivity() override;
};

class LevelActivityConversationOnMutantRage : public LevelActivity {
public:
    bool hasBeenRun = false;
    std::string conversationFile;
    float delay = 0.0f;
    bool dontDeactivateBackground = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivityConversationOnPickupCollected : public LevelActivity {
public:
    PickupType pickupType = PickupType::Random;
    bool mustBePickedUpByPlayer = false;
    std::string conversation;
    float preDelay = 0.0f;
    // Seconds waited after the conversation; not applied when conversation is empty.
    float postDelay = 1.5f;
    bool shouldActivate = false;
    bool didActivate = false;

    void Init() override;
    void OnDestroy() override;
    bool CheckMidLevelActivation() override { return shouldActivate && !didActivate; }
    engine::Routine StartActivity() override;

private:
    void PickedUp(CharacterStateControl* collector, Pickup* pickup);
    // True while PickedUp is attached to the PickupControl; it prevents a second Add and tells
    // OnDestroy whether there is anything to remove.
    bool subscribed = false;
};

class LevelActivityConversationOnPlayerKilled : public LevelActivity {
public:
    PlayerType playerKilled = PlayerType::Undefined;
    std::string conversation;
    float preDelay = 1.0f;
    float postDelay = 1.0f;
    // Remembers the death from the event until the next check, which may come later.
    bool rightPlayerHasBeenKilled = false;
    bool hasBeenRun = false;

    void CharacterKilled(CharacterStateControl* character) override;
    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivityConversationOnSpawn : public LevelActivity {
public:
    CharacterType characterType = CharacterType::Undefined;
    bool hasBeenRun = false;
    std::string conversationFile;
    float delay = 0.0f;
    bool dontDeactivateBackground = false;
    bool countSpawns = false;
    // Number of different characters, used only with countSpawns; 1 or less is met by the first
    // one seen.
    int numberThatNeedToSpawnBeforeActivate = 1;
    // Kept between checks so that a character who stays on the board is not counted again.
    std::vector<engine::Ref<CharacterStateControl>> countedCharacters;

    void Init() override { countedCharacters.clear(); }
    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

// The round test and the run-once flag come from the base; this type adds only what is played.
class LevelActivityConversationOnTurn : public LevelActivityOnTurn {
public:
    std::string conversation;
    float preDelay = 0.0f;

    engine::Routine StartActivity() override;
};

class LevelActivityConversationOnTypeKilled : public LevelActivity {
public:
    CharacterType characterType = CharacterType::Undefined;
    std::string conversationFile;
    float delay = 0.0f;
    bool dontDeactivateBackground = false;
    bool wasActivated = false;
    // Read only when doCountKillsBeforeActivate is true.
    int killCountRequired = 0;
    bool doCountKillsBeforeActivate = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

// Started only by the mutating boss, before its forced mutation.
class LevelActivityForcedMutation : public LevelActivity {
public:
    std::string convo;
    bool alreadyDone = false;

    engine::Routine StartActivity() override;
};

// Works in three steps: EffectAdded notes the cursed hero, the check reports it, and StartActivity
// picks that hero's conversation.
class LevelActivityLethalInjection : public LevelActivity {
public:
    std::string convoRose, convoWolf, convoDoc, convoSeven;
    bool alreadyDone = false;
    bool shouldActivate = false;
    // Stays Undefined until a hero is cursed, and Undefined selects no conversation.
    PlayerType player = PlayerType::Undefined;

    void EffectAdded(CharacterStateControl* target, PersistentEffectType effectType) override;
    bool CheckMidLevelActivation() override { return shouldActivate && !alreadyDone; }
    engine::Routine StartActivity() override;
};

}  // namespace game
