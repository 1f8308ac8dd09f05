// The conversation activities: when each is due, and its conversation.
#include "scripting/LevelActivityConversations.h"

#include <algorithm>

#include "board/ExitPoint.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyZombieSlicerStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "items/Pickup.h"
#include "items/PickupControl.h"
#include "scripting/StoryBlocks.h"

namespace game {

namespace {

// Decides when the story conversations are due and plays them. A check either polls the board, the
// turn list or the kill list, or reads a flag that an event handler set earlier; StartActivity
// then waits on the shared conversation step. The run-once flag may be set by the check, by the
// routine or by both. Where only the routine sets it, the check keeps answering true until the
// routine starts.
constexpr const char* kNoConversationFile = "Conversation Level Activity does not have a conversation file.";

using story::TurnList;

bool IsPlayer(const CharacterStateControl* c) {
    return dynamic_cast<const PlayerStateControl*>(c) != nullptr;
}

}  // namespace

engine::Routine LevelActivityConversation::StartActivity() {
    // Comes before the music step, so a level without a conversation player keeps its current
    // track too.
    if (!HasConversationPlayer()) co_return;
    // The scene's own track changes only when another one plays.
    if (!music.empty() && engine::Audio::currentPlaylistClip() != music)
        engine::Audio::TriggerPlaylistClip(music);
    if (conversationFile.empty()) {
        engine::Log::Warning(kNoConversationFile);
        co_return;
    }
    co_await PlayConversationAndWait(conversationFile, delay);
}

bool LevelActivityConversationOnDamage::CheckMidLevelActivation() {
    if (hasBeenRun) return false;
    for (const auto& c : TurnList()) {
        // Measures missing health, not the size of one hit: with a maximum of 10 and minimumDamage
        // 2, it is due at 8 or less. Damage healed before the next check goes unnoticed.
        if (c && IsPlayer(c.get()) && c->currHealth <= c->currMaxHealth() - minimumDamage) {
            hasBeenRun = true;
            return true;
        }
    }
    return false;
}

engine::Routine LevelActivityConversationOnDamage::StartActivity() {
    // Also covers a direct start, after which the check must not report the activity due again.
    hasBeenRun = true;
    co_await PlayConversationAndWait(conversationFile, delay);
}

bool LevelActivityConversationOnExitUnlock::CheckMidLevelActivation() {
    if (wasActivated) return false;
    GameField* board = GameField::instance();
    ExitPoint* exit = board ? board->GetFirstExitInLevel() : nullptr;
    // A missing board or exit counts as not yet due, and wasActivated stays false so that the next
    // check tries again.
    if (!exit || exit->IsLocked()) return false;
    wasActivated = true;
    return true;
}

engine::Routine LevelActivityConversationOnExitUnlock::StartActivity() {
    if (conversationFile.empty()) {
        engine::Log::Warning(kNoConversationFile);
        co_return;
    }
    co_await PlayConversationAndWait(conversationFile, delay);
}

void LevelActivityConversationOnKilledByPlayer::PlayerKilledCharacter(PlayerStateControl* killer,
                                                                      CharacterStateControl*) {
    if (!killer || wasActivated) return;
    // An empty playerTypes matches no killer, so the activity then never becomes due.
    if (std::find(playerTypes.begin(), playerTypes.end(), killer->playerType) != playerTypes.end())
        shouldActivate = true;
}

engine::Routine LevelActivityConversationOnKilledByPlayer::StartActivity() {
    // The check only reads the flags, so this assignment is what stops it from being due a second
    // time.
    wasActivated = true;
    co_await PlayConversationAndWait(conversationFile, delay);
}

bool LevelActivityConversationOnMutantRage::CheckMidLevelActivation() {
    if (hasBeenRun) return false;
    for (const auto& c : TurnList()) {
        if (!c || c->characterType != CharacterType::ZombieSlicer) continue;
        auto* slicer = dynamic_cast<EnemyZombieSlicerStateControl*>(c.get());
        // Looks at the state at the moment of the check; a slicer that was ACTIVE only between two
        // checks is not seen.
        if (slicer && slicer->slicerState == SlicerState::ACTIVE) {
            hasBeenRun = true;
            return true;
        }
    }
    return false;
}

engine::Routine LevelActivityConversationOnMutantRage::StartActivity() {
    hasBeenRun = true;
    co_await PlayConversationAndWait(conversationFile, delay);
}

void LevelActivityConversationOnPickupCollected::Init() {
    shouldActivate = false;
    // A repeated Init forgets a pickup noted earlier but must not add the handler twice. If there
    // is no PickupControl yet, subscribed stays false and a later Init can still attach.
    if (subscribed) return;
    if (PickupControl* pickups = PickupControl::instance()) {
        pickups->pickupEvents.Add(this, &LevelActivityConversationOnPickupCollected::PickedUp);
        subscribed = true;
    }
}

void LevelActivityConversationOnPickupCollected::OnDestroy() {
    if (!subscribed) return;
    // The control is looked up again because it may already be gone at teardown. Remove takes the
    // same object and handler pair that Add was given.
    if (PickupControl* pickups = PickupControl::instance())
        pickups->pickupEvents.Remove(this, &LevelActivityConversationOnPickupCollected::PickedUp);
    subscribed = false;
}

void LevelActivityConversationOnPickupCollected::PickedUp(CharacterStateControl* collector, Pickup* pickup) {
    if (!pickup || pickup->pickupType != pickupType) return;
    // A null collector counts as no player, since the cast inside IsPlayer yields null for it.
    if (mustBePickedUpByPlayer && !IsPlayer(collector)) return;
    shouldActivate = true;
}

engine::Routine LevelActivityConversationOnPickupCollected::StartActivity() {
    didActivate = true;
    co_await engine::WaitSeconds{preDelay};
    // The pre-delay has been spent by now even without a conversation; only the talk and the
    // post-delay are skipped.
    if (conversation.empty()) co_return;
    co_await PlayConversationAndWait(conversation, 0.0f);
    co_await engine::WaitSeconds{postDelay};
}

void LevelActivityConversationOnPlayerKilled::CharacterKilled(CharacterStateControl* character) {
    // The cast gives null for an enemy or a null character, so only heroes reach the comparison.
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    if (player && player->playerType == playerKilled) rightPlayerHasBeenKilled = true;
}

bool LevelActivityConversationOnPlayerKilled::CheckMidLevelActivation() {
    if (hasBeenRun || !rightPlayerHasBeenKilled) return false;
    hasBeenRun = true;
    return true;
}

engine::Routine LevelActivityConversationOnPlayerKilled::StartActivity() {
    hasBeenRun = true;
    co_await engine::WaitSeconds{preDelay};
    // Both delays apply even if no conversation can be played, because this step then simply
    // returns.
    co_await PlayConversationAndWait(conversation, 0.0f);
    co_await engine::WaitSeconds{postDelay};
}

bool LevelActivityConversationOnSpawn::CheckMidLevelActivation() {
    if (hasBeenRun) return false;
    for (const auto& c : TurnList()) {
        if (!c || !c->isSpawned || c->characterType != characterType) continue;
        if (!countSpawns) {
            hasBeenRun = true;
            return true;
        }
        // Successive checks see the same characters again, so each is counted once by identity.
        // With 3 required, two seen at one check and a new one at a later check make 3, even if
        // the first two have left the turn list by then.
        bool known = std::any_of(countedCharacters.begin(), countedCharacters.end(),
                                 [&c](const auto& k) { return k.get() == c.get(); });
        if (!known) countedCharacters.emplace_back(c.get());
        if (static_cast<int>(countedCharacters.size()) >= numberThatNeedToSpawnBeforeActivate) {
            countedCharacters.clear();
            hasBeenRun = true;
            return true;
        }
    }
    return false;
}

engine::Routine LevelActivityConversationOnSpawn::StartActivity() {
    hasBeenRun = true;
    co_await PlayConversationAndWait(conversationFile, delay);
}

// Sets no flag of its own: the check inherited from LevelActivityOnTurn has already marked the
// activity as run.
engine::Routine LevelActivityConversationOnTurn::StartActivity() {
    co_await engine::WaitSeconds{preDelay};
    if (conversation.empty()) co_return;
    co_await PlayConversationAndWait(conversation, 0.0f);
    co_await engine::WaitSeconds{1.5f};
}

bool LevelActivityConversationOnTypeKilled::CheckMidLevelActivation() {
    if (wasActivated) return false;
    LevelSession* session = LevelSession::instance();
    if (!session) return false;
    // The whole kill list is recounted at each check, so kills made before the first check are
    // included and no counter has to be kept.
    int killed = 0;
    for (const auto& c : session->charactersKilled)
        if (c && c->characterType == characterType) ++killed;
    // With counting on and killCountRequired at 3, two kills are not enough and three are; a
    // requirement of 0 is met with no kills at all. With counting off, one kill suffices whatever
    // the requirement says.
    return doCountKillsBeforeActivate ? killed >= killCountRequired : killed >= 1;
}

engine::Routine LevelActivityConversationOnTypeKilled::StartActivity() {
    wasActivated = true;
    co_await PlayConversationAndWait(conversationFile, delay);
}

engine::Routine LevelActivityForcedMutation::StartActivity() {
    alreadyDone = true;
    if (convo.empty()) co_return;
    co_await PlayConversationAndWait(convo, 0.1f);
}

void LevelActivityLethalInjection::EffectAdded(CharacterStateControl* target,
                                               PersistentEffectType effectType) {
    auto* hero = dynamic_cast<PlayerStateControl*>(target);
    // Until the activity has run, a later cursed hero replaces the earlier one, so the
    // conversation follows the latest; after that, curses are ignored.
    if (!hero || effectType != PersistentEffectType::Cursed || alreadyDone) return;
    shouldActivate = true;
    player = hero->playerType;
}

engine::Routine LevelActivityLethalInjection::StartActivity() {
    alreadyDone = true;
    shouldActivate = false;
    const std::string* chosen = player == PlayerType::Rose    ? &convoRose
                                : player == PlayerType::Wolf  ? &convoWolf
                                : player == PlayerType::Doc   ? &convoDoc
                                : player == PlayerType::Seven ? &convoSeven
                                                              : nullptr;
    // A hero type outside the four leaves chosen null and is treated like an empty name: the
    // routine gives up one frame and ends, with alreadyDone still set.
    if (!chosen || chosen->empty()) {
        co_await engine::NextFrame{};
        co_return;
    }
    co_await PlayConversationAndWait(*chosen, 0.1f);
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(LevelActivityConversation, game::LevelActivity) {
    VQZ_FIELDS(r, conversationFile, delay, dontDeactivateBackground, music);
}
VQZ_COMPONENT(LevelActivityConversationOnDamage, game::LevelActivity) {
    VQZ_FIELDS(r, minimumDamage, hasBeenRun, conversationFile, delay, dontDeactivateBackground);
}
VQZ_COMPONENT(LevelActivityConversationOnExitUnlock, game::LevelActivity) {
    VQZ_FIELDS(r, conversationFile, delay);
}
VQZ_COMPONENT(LevelActivityConversationOnKilledByPlayer, game::LevelActivity) {
    VQZ_FIELDS(r, playerTypes, conversationFile, delay, dontDeactivateBackground);
}
VQZ_COMPONENT(LevelActivityConversationOnMutantRage, game::LevelActivity) {
    VQZ_FIELDS(r, conversationFile, delay, dontDeactivateBackground);
}
// Only the settings are registered; shouldActivate, didActivate and subscribed are working state.
VQZ_COMPONENT(LevelActivityConversationOnPickupCollected, game::LevelActivity) {
    VQZ_FIELDS(r, pickupType, mustBePickedUpByPlayer, conversation, preDelay, postDelay);
}
VQZ_COMPONENT(LevelActivityConversationOnPlayerKilled, game::LevelActivity) {
    VQZ_FIELDS(r, playerKilled, conversation, preDelay, postDelay);
}
VQZ_COMPONENT(LevelActivityConversationOnSpawn, game::LevelActivity) {
    VQZ_FIELDS(r, characterType, conversationFile, delay, dontDeactivateBackground, countSpawns,
               numberThatNeedToSpawnBeforeActivate);
}
// The round settings are registered by LevelActivityOnTurn, the base named here.
VQZ_COMPONENT(LevelActivityConversationOnTurn, game::LevelActivityOnTurn) {
    VQZ_FIELDS(r, conversation, preDelay);
}
VQZ_COMPONENT(LevelActivityConversationOnTypeKilled, game::LevelActivity) {
    VQZ_FIELDS(r, characterType, conversationFile, delay, dontDeactivateBackground, killCountRequired,
               doCountKillsBeforeActivate);
}
VQZ_COMPONENT(LevelActivityForcedMutation, game::LevelActivity) {
    VQZ_FIELDS(r, convo);
}
// The hero and the two flags are left out, as EffectAdded and StartActivity fill them during play.
VQZ_COMPONENT(LevelActivityLethalInjection, game::LevelActivity) {
    VQZ_FIELDS(r, convoRose, convoWolf, convoDoc, convoSeven);
}

}  // namespace game
