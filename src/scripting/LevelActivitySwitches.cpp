// Objective switches: the swap, its conversation and its banner.
#include "scripting/LevelActivitySwitches.h"

#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "scripting/MissionObjectiveKillEnemies.h"

namespace game {

engine::Routine ShowNewPrimaryBannerAndWait(std::string title) {
    LevelSession* session = LevelSession::instance();
    // When the session opens no banner there is nothing to wait for, and the caller carries on at
    // once.
    if (!session || !session->OpenNewPrimaryBanner(title)) co_return;
    // The session is looked up again each frame, so if it goes away while the banner is up the
    // wait simply ends.
    while (LevelSession* s = LevelSession::instance()) {
        if (!s->NewPrimaryBannerActive()) break;
        co_await engine::NextFrame{};
    }
}

engine::Routine LevelActivitySwitchPrimary::StartActivity() {
    if (!conversationFile.empty()) {
        if (HasConversationPlayer()) {
            co_await engine::WaitSeconds{0.25f};
            co_await PlayConversationAndWait(conversationFile, 0.0f);
        }
        // This pause applies whenever a file is named, even if no conversation player exists;
        // without a file there is no delay at all.
        co_await engine::WaitSeconds{0.5f};
    }
    // With no objective set, the activity is just its conversation.
    if (!newPrimaryObjective) co_return;
    co_await ShowNewPrimaryBannerAndWait(newPrimaryObjective->GetUIMissionName());
    // The old primary objective stays in force until the banner has closed.
    if (!newPrimaryObjective) co_return;
    if (LevelSession* session = LevelSession::instance())
        session->SwapPrimaryObjective(newPrimaryObjective.get());
}

int LevelActivitySwitchObjectiveKillRemaining::CountEnemiesLeft() {
    LevelSession* session = LevelSession::instance();
    int count = 0;
    if (session)
        for (const auto& c : session->characterTurnList)
            if (dynamic_cast<EnemyStateControl*>(c.get())) ++count;
    return count;
}

engine::Routine LevelActivitySwitchObjectiveKillRemaining::StartActivity() {
    int left = CountEnemiesLeft();
    // With no enemies left the current primary stays and spawning is not stopped.
    if (left == 0 || !newPrimaryObjective) co_return;
    if (!optionalDialogue.empty()) co_await PlayConversationAndWait(optionalDialogue, 0.0f);
    LevelSession* session = LevelSession::instance();
    // Both are checked again because the dialogue may have taken many frames.
    if (!newPrimaryObjective || !session) co_return;
    // The target goes in before the swap, so the objective already holds its count when the
    // session takes it over: four enemies left means four kills.
    newPrimaryObjective->targetKillCount = left;
    session->SwapPrimaryObjective(newPrimaryObjective.get());
    // Ends the supply of new enemies, so the level comes down to those counted.
    session->StopAllEnemiesSpawning();
    // Here the swap comes before the banner, the reverse of LevelActivitySwitchPrimary, so the new
    // objective is already in force while its title is shown.
    co_await ShowNewPrimaryBannerAndWait(newPrimaryObjective->GetUIMissionName());
}

VQZ_COMPONENT(LevelActivitySwitchPrimary, game::LevelActivity) {
    VQZ_FIELDS(r, newPrimaryObjective, conversationFile);
}
VQZ_COMPONENT(LevelActivitySwitchObjectiveKillRemaining, game::LevelActivity) {
    VQZ_FIELDS(r, newPrimaryObjective, optionalDialogue);
}

}  // namespace game
