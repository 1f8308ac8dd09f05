// The story steps, each over the level session so that bosses, objectives and level scripts can share them.
#include "scripting/StoryBlocks.h"

#include "board/ExitPoint.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "enemies/BossPattern.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "board/triggers/TriggerStandard.h"
#include "scripting/LevelActivity.h"
#include "scripting/LevelActivitySwitches.h"
#include "scripting/MissionObjective.h"

namespace game::story {

namespace {
// Small steps that story scripts chain, most of them looking up the current level session when
// they run and doing nothing without one. Routines have to be awaited for their waits to take
// effect, while the plain functions act at once. What the session does not offer goes through this
// registered StoryLevel, which is only borrowed: nothing here deletes it, so whoever registers it
// must replace or clear it before it is destroyed.
StoryLevel* storyLevel = nullptr;
}  // namespace

void SetStoryLevel(StoryLevel* level) {
    storyLevel = level;
}

// Without a session the registered pointer is withheld, so steps running after a level has ended
// do not reach it.
StoryLevel* CurrentStoryLevel() {
    return LevelSession::instance() ? storyLevel : nullptr;
}

// Returns the session's own list, not a copy, so it can change or vanish with the level; don't
// keep the reference across a wait. The static empty list gives callers something valid to loop
// over without a session.
const std::vector<engine::Ref<CharacterStateControl>>& TurnList() {
    static const std::vector<engine::Ref<CharacterStateControl>> none;
    LevelSession* session = LevelSession::instance();
    return session ? session->characterTurnList : none;
}

const std::vector<engine::Ref<CharacterStateControl>>& KilledList() {
    static const std::vector<engine::Ref<CharacterStateControl>> none;
    LevelSession* session = LevelSession::instance();
    return session ? session->charactersKilled : none;
}

bool EveryoneOnTheBoard() {
    // Null entries are passed over and do not hold up the answer.
    for (const auto& c : TurnList())
        if (c && !c->isSpawned) return false;
    return true;
}

// The text is taken by value because a coroutine can outlive the string its caller passed.
engine::Routine ConversationStep(std::string conversation) {
    co_await LevelActivity::PlayConversationAndWait(std::move(conversation), 0.0f);
}

// Shares the count of the kill-remaining switch, so both agree on which enemies are left.
int EnemyCount() {
    return LevelActivitySwitchObjectiveKillRemaining::CountEnemiesLeft();
}

void ObjectiveSwap(MissionObjective* objective) {
    if (LevelSession* session = LevelSession::instance(); session && objective)
        session->SwapPrimaryObjective(objective);
}

bool Banner(MissionObjective* objective) {
    LevelSession* session = LevelSession::instance();
    return session && objective && session->OpenNewPrimaryBanner(objective->GetUIMissionName());
}

engine::Routine BannerWait() {
    // The session is fetched again each frame because the level may end during the wait, which
    // then ends too. The banner is tested before the first wait, so no frame is lost when none is
    // showing.
    while (LevelSession* session = LevelSession::instance()) {
        if (!session->NewPrimaryBannerActive()) break;
        co_await engine::NextFrame{};
    }
}

// The swap comes first, so the objective is already primary when its title appears. The result of
// Banner is not needed: if none opened, the wait finds nothing active and passes.
engine::Routine NewPrimaryStep(engine::Ref<MissionObjective> objective) {
    if (!objective) co_return;
    ObjectiveSwap(objective.get());
    Banner(objective.get());
    co_await BannerWait();
}

void StopAllEnemiesSpawning() {
    if (LevelSession* session = LevelSession::instance()) session->StopAllEnemiesSpawning();
}

void StopEnemySpawning(CharacterType type) {
    if (StoryLevel* level = CurrentStoryLevel()) level->StopEnemySpawning(type);
}

void StopAllWaveSpawning() {
    if (StoryLevel* level = CurrentStoryLevel()) level->StopAllWaveSpawning();
}

void ExitLock() {
    // Exits that are already locked are skipped, so Lock runs only on a real change.
    for (ExitPoint* exit : engine::World::Current().FindObjectsOfType<ExitPoint>())
        if (!exit->locked) exit->Lock();
}

void ExitUnlock() {
    const std::string message = engine::Localization::Get("ObjectiveProgress/GetToTheExit");
    for (ExitPoint* exit : engine::World::Current().FindObjectsOfType<ExitPoint>())
        if (exit->locked) exit->Unlock(message);
}

void SceneTrigger() {
    LevelSession* session = LevelSession::instance();
    if (TriggerStandard* trigger = session ? session->LevelRenderCustomTrigger() : nullptr) trigger->Activate();
}

void SceneTriggerOff() {
    LevelSession* session = LevelSession::instance();
    if (TriggerStandard* trigger = session ? session->LevelRenderCustomTrigger() : nullptr) trigger->Deactivate();
}

engine::Routine BossDespawn(engine::Ref<EnemyStateControl> boss, std::string activity) {
    // A null boss also yields null from the cast, so a missing boss and one that cannot leave
    // share the warning and the early return.
    auto* leaving = dynamic_cast<DespawningBoss*>(boss.get());
    if (!leaving) {
        engine::Log::Warning("{}: {} is no boss that leaves the board; its departure is skipped", activity,
                             boss ? boss->gameObject()->name : std::string("none"));
        co_return;
    }
    co_await leaving->Despawn();
}

// The pauses run even when a conversation is empty or the boss cannot leave, so this takes at
// least 1 + 0.5 + 0.25 = 1.75 s.
engine::Routine BossExitTalk(engine::Ref<EnemyStateControl> boss, std::string before, std::string after,
                             std::string activity) {
    co_await engine::WaitSeconds{1.0f};
    if (!before.empty()) co_await ConversationStep(before);
    co_await engine::WaitSeconds{0.5f};
    co_await BossDespawn(boss, std::move(activity));
    co_await engine::WaitSeconds{0.25f};
    if (!after.empty()) co_await ConversationStep(after);
}

void BeamOut(CharacterStateControl* character) {
    if (character) character->ExitLevelBeamOut();
}

EnemyStateControl* EnemySpawn(CharacterType type, const std::string& tag) {
    LevelSession* session = LevelSession::instance();
    GameField* board = GameField::instance();
    if (!session || !board) return nullptr;
    // The tile is sought before the enemy is made, so a full board does not leave an enemy without
    // a place.
    FieldElement* tile = board->FindFieldElementForEnemy(type, tag);
    if (!tile) return nullptr;
    EnemyStateControl* enemy = session->InstantiateEnemy(type);
    if (enemy) enemy->Init(tile);
    return enemy;
}

}  // namespace game::story
