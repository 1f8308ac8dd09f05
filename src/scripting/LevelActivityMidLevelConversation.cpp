// LevelActivityMidLevelConversation: waits its delay, then plays the file and waits for its end.
#include "scripting/LevelActivityMidLevelConversation.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"

namespace game {

engine::Routine LevelActivityMidLevelConversation::StartActivity() {
    // Cleared even without a conversation player: a queued conversation is offered once, not every turn.
    midLevel = false;
    played = true;
    if (!HasConversationPlayer()) {
        engine::Log::Warning("Mid-level conversation: no conversation player for {}", conversationFile);
        co_return;
    }
    engine::Log::Info("Mid-level conversation: {}", conversationFile);
    co_await PlayConversationAndWait(conversationFile, delay);
}

VQZ_COMPONENT(LevelActivityMidLevelConversation, game::LevelActivity) {
    VQZ_FIELDS(r, conversationFile, delay, dontDeactivateBackground, midLevel);
}

}  // namespace game
