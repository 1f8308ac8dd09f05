// LevelControl: game events fanned out to the population strategy, objectives and activities, the turn
// start, queued conversations and the activity lists of mission start and end.
#include <memory>

#include "characters/CharacterStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "items/PickupCoin.h"
#include "items/PickupControl.h"
#include "level/LevelControl.h"
#include "level/ManageEnemies.h"
#include "save/SaveControl.h"
#include "scripting/LevelActivity.h"
#include "scripting/LevelActivityMidLevelConversation.h"
#include "scripting/MissionObjective.h"

namespace game {

namespace {

// Snapshot of the live entries: a receiver may change the lists while it is told.
std::vector<LevelActivity*> Live(const LevelControl::ActivityList& list) {
    // Null entries are dropped and the list's order is kept. The result holds plain pointers and
    // owns nothing, so use it for the loop at hand and don't store it.
    std::vector<LevelActivity*> out;
    for (const auto& a : list)
        if (a) out.push_back(a.get());
    return out;
}

}  // namespace

// Objectives hear of the death before any activity does. Each list is copied only when its own
// loop starts, so an activity that an objective appends to midLevelActivities is still told of
// this death, while one appended during the midLevelActivities loop is not.
void LevelControl::CharacterKilled(CharacterStateControl* character) {
    for (MissionObjective* o : LiveObjectives()) o->CharacterKilled(character);
    for (LevelActivity* a : Live(midLevelActivities)) a->CharacterKilled(character);
    for (LevelActivity* a : Live(newRoundLevelActivities_neverCleared)) a->CharacterKilled(character);
    // Tested after the other loops, so a conversation queued by a receiver during this same call
    // also gets the event.
    if (midTurnConversations)
        for (LevelActivity* a : Live(*midTurnConversations)) a->CharacterKilled(character);
}

void LevelControl::CharacterRevived(CharacterStateControl* character) {
    for (MissionObjective* o : LiveObjectives()) o->CharacterRevived(character);
}

void LevelControl::PlayerExited(CharacterStateControl* character) {
    for (MissionObjective* o : LiveObjectives()) o->PlayerExited(character);
}

void LevelControl::PlayerKilledCharacter(PlayerStateControl* player, CharacterStateControl* victim) {
    for (LevelActivity* a : Live(midLevelActivities)) a->PlayerKilledCharacter(player, victim);
}

void LevelControl::CharacterDamaged(CharacterStateControl* character, engine::Component* damageSource) {
    // The population strategy comes first and gets no damage source. The justice strategies just
    // set a flag here, which their next PopulateEnemies reads, so damage spawns nothing by itself.
    if (levelControlManageEnemies) levelControlManageEnemies->CharacterDamaged(character);
    for (MissionObjective* o : LiveObjectives()) o->CharacterDamaged(character);
    for (LevelActivity* a : Live(midLevelActivities)) a->CharacterDamaged(character, damageSource);
}

void LevelControl::CharacterInstantiated(CharacterStateControl* character) {
    for (LevelActivity* a : Live(midLevelActivities)) a->CharacterInstantiated(character);
    for (LevelActivity* a : Live(newRoundLevelActivities_neverCleared)) a->CharacterInstantiated(character);
}

void LevelControl::EffectAdded(CharacterStateControl* target, PersistentEffectType effectType) {
    for (LevelActivity* a : Live(midLevelActivities)) a->EffectAdded(target, effectType);
}

void LevelControl::PickedUpItem(PickupType pickupType) {
    // Objectives are told before the coins are added: one that reads coinsPickedUpThisLevel in its
    // handler sees the total without this pickup.
    for (MissionObjective* o : LiveObjectives()) o->PickedUpItem(pickupType);
    CountCoins(pickupType);
}

void LevelControl::CountCoins(PickupType pickupType) {
    switch (pickupType) {
        case PickupType::Coin:
            coinsPickedUpThisLevel += PickupCoin::coinValueSmall;
            break;
        case PickupType::Coin_Med:
            coinsPickedUpThisLevel += PickupCoin::coinValueMed;
            break;
        case PickupType::Coin_Large:
            coinsPickedUpThisLevel += PickupCoin::coinValueLarge;
            break;
        // Pickups other than the three coin sizes leave the total unchanged.
        default:
            break;
    }
}

void LevelControl::CollectedTile(CollectibleType collectibleType) {
    for (MissionObjective* o : LiveObjectives()) o->CollectedTile(collectibleType);
}

void LevelControl::SpecialPowerUsed(SpecialPower* power, PlayerStateControl* player) {
    for (MissionObjective* o : LiveObjectives()) o->SpecialPowerUsed(power, player);
}

void LevelControl::SpecialPowerCostPaid(SpecialPower* power, PlayerStateControl* player) {
    for (MissionObjective* o : LiveObjectives()) o->SpecialPowerCostPaid(power, player);
}

void LevelControl::SpecialPowerUsedOnTarget(SpecialPower* power, CharacterStateControl* target) {
    for (MissionObjective* o : LiveObjectives()) o->SpecialPowerUsedOnTarget(power, target);
}

void LevelControl::AvoidedCold(PlayerStateControl* player) {
    for (MissionObjective* o : LiveObjectives()) o->GotWarm(player);
}

void LevelControl::EvadedSniper(PlayerStateControl* player) {
    for (MissionObjective* o : LiveObjectives()) o->SniperEvaded(player);
}

void LevelControl::GemPickedUp(const GemInfo& gem) {
    // Recorded before the early return, so the gem counts for the level even with no save control
    // or when the conversation has already been shown.
    gemsPickedUpThisLevel.push_back(gem);
    SaveControl* save = SaveControl::instance();
    if (!save || save->HasDoneGemsPickupConvo()) return;
    // The flag is set before the final Save so that it is written with it; without that the
    // conversation could come again after a reload.
    save->SetHasDoneGemsPickupConvo(true);
    ShowMidTurnConversation(kFirstGemConversation, 1.0f);
    save->Save();
}

// The reference is taken by value because the routine outlives the call: its frame must hold its
// own copy while it is suspended.
engine::Routine LevelControl::CharacterTurnBegins(engine::Ref<CharacterStateControl> character) {
    // Both lists are copied into one, since either may change while an activity is being awaited,
    // and that would invalidate iterators into the member lists.
    std::vector<engine::Ref<LevelActivity>> activities = midLevelActivities;
    activities.insert(activities.end(), newRoundLevelActivities_neverCleared.begin(),
                      newRoundLevelActivities_neverCleared.end());
    for (const auto& activity : activities) {
        // Tested when the entry's turn comes, not when the list is copied, because earlier
        // activities may have run for some time in between.
        if (!activity) continue;
        // One activity at a time: the next starts when this one has finished, mid-level activities
        // before those of the new-round list.
        co_await activity->CharacterTurnBeginsRoutine(character.get());
    }
}

// ---------------------------------------------------------------------------------------------------
// Conversations.

static LevelActivityMidLevelConversation* MakeConversation(engine::SceneObject* parent, const char* name,
                                                           const std::string& conversationFile, float delay) {
    // The conversation is a component on a new child object of the level. It does nothing for the
    // level until the caller puts it in one of the activity lists.
    engine::SceneObject* holder = engine::SceneObject::Create(name, parent);
    auto* conversation = holder->AddComponent<LevelActivityMidLevelConversation>();
    conversation->conversationFile = conversationFile;
    conversation->yieldToActivity = true;
    conversation->midLevel = true;
    conversation->delay = delay;
    return conversation;
}

void LevelControl::ShowMidTurnConversation(const std::string& conversationFile, float delay) {
    auto* conversation = MakeConversation(gameObject(), "MidTurnConversation", conversationFile, delay);
    // The guard matters: a bare emplace on a filled optional would discard the conversations
    // already queued.
    if (!midTurnConversations) midTurnConversations.emplace();
    midTurnConversations->emplace_back(conversation);
}

void LevelControl::ShowEndTurnConversation(const std::string& conversationFile) {
    auto* conversation = MakeConversation(gameObject(), "MidLevelConversation", conversationFile, 0.0f);
    // Being an ordinary entry of midLevelActivities, the conversation also receives the events
    // sent to that list and takes part in CharacterTurnBegins.
    midLevelActivities.emplace_back(conversation);
}

// ---------------------------------------------------------------------------------------------------
// Activity lists.

engine::Routine LevelControl::RunActivities(ActivityList activities) {
    for (const auto& activity : activities) {
        if (!activity) continue;
        // Read before the start, so that nothing the activity does once running can change the
        // choice.
        bool yield = activity->yieldToActivity;
        engine::RoutineHandle handle = StartRoutine(activity->StartActivity());
        if (yield && handle.Valid()) co_await handle;
    }
}

// Not a coroutine itself: it copies the list at the call, so later changes to preLevelActivities
// don't affect the routine returned. The three methods below work the same way on their own lists.
engine::Routine LevelControl::ActivateAndWaitForPreMissionActivities() {
    return RunActivities(preLevelActivities);
}

engine::Routine LevelControl::ActivateAndWaitForPostMissionActivities() {
    return RunActivities(postLevelActivities);
}

engine::Routine LevelControl::ActivateAndWaitForPostMissionFailActivities() {
    return RunActivities(postLevelFailActivities);
}

engine::Routine LevelControl::ActivateAndWaitForPreVictoryActivities() {
    return RunActivities(preVictoryLevelActivities);
}

}  // namespace game
