// LevelActivity: the base routines, the shared conversation step and the once-per-level round check.
#include "scripting/LevelActivity.h"

#include <memory>

#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"

namespace game {

// Supplies the defaults an activity falls back on and the helpers that scripted steps share. The
// session helpers look the level up on each call and treat a missing one as no player, no
// conversation or round 0.
engine::Routine LevelActivity::StartActivity() {
    co_return;
}

engine::Routine LevelActivity::CharacterTurnBeginsRoutine(CharacterStateControl*) {
    co_await engine::NextFrame{};
}

engine::Routine LevelActivity::PlayConversationAndWait(std::string conversation, float delay) {
    LevelSession* session = LevelSession::instance();
    // The flag is shared with the callback, which can therefore still write it if this routine is
    // destroyed before the conversation ends.
    auto finished = std::make_shared<bool>(false);
    if (!session || !session->PlayConversation(conversation, delay, [finished] { *finished = true; }))
        co_return;
    engine::WaitUntil over{[finished] { return *finished; }};
    co_await over;
}

bool LevelActivity::HasConversationPlayer() {
    LevelSession* session = LevelSession::instance();
    return session && session->HasConversationPlayer();
}

int LevelActivity::RoundCount() {
    LevelSession* session = LevelSession::instance();
    return session ? session->roundCount : 0;
}

bool LevelActivityOnTurn::CheckMidLevelActivation() {
    // The round must match exactly: with activateOnTurn at 3, a check made at a count of 4 is no
    // longer due.
    if (hasBeenRun || activateOnTurn != RoundCount()) return false;
    hasBeenRun = true;
    return true;
}

VQZ_COMPONENT(LevelActivity, engine::Component) {
    VQZ_FIELDS(r, yieldToActivity);
}

VQZ_COMPONENT(LevelActivityOnTurn, game::LevelActivity) {
    VQZ_FIELDS(r, activateOnTurn, hasBeenRun);
}

}  // namespace game
