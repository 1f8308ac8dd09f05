// LevelActivityMidLevelConversation: waits its delay, then hands the file to the conversation player.
#include "scripting/LevelActivityMidLevelConversation.h"

#include <memory>

#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"

namespace game {

engine::Routine LevelActivityMidLevelConversation::StartActivity() {
    played = true;
    engine::Log::Info("Mid-level conversation: {}", conversationFile);
    LevelSession* session = LevelSession::instance();
    auto finished = std::make_shared<bool>(false);
    if (!session || !session->PlayConversation(conversationFile, delay, [finished] { *finished = true; })) {
        engine::Log::Warning("Mid-level conversation: no conversation player for {}", conversationFile);
        co_return;
    }
    // The turn waits for the conversation, which ends by itself or by the player's skip.
    engine::WaitUntil over{[finished] { return *finished; }};
    co_await over;
}

VQZ_COMPONENT(LevelActivityMidLevelConversation, game::LevelActivity) {
    VQZ_FIELDS(r, conversationFile, midLevel, delay);
}

}  // namespace game
