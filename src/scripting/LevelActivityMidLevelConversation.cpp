// LevelActivityMidLevelConversation: waits its delay, then hands the file to the conversation player.
#include "scripting/LevelActivityMidLevelConversation.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"

namespace game {

engine::Routine LevelActivityMidLevelConversation::StartActivity() {
    played = true;
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    // The comic conversation player takes the file from here once it exists in the scene.
    engine::Log::Info("Mid-level conversation: {}", conversationFile);
}

VQZ_COMPONENT(LevelActivityMidLevelConversation, game::LevelActivity) {
    VQZ_FIELDS(r, conversationFile, midLevel, delay);
}

}  // namespace game
