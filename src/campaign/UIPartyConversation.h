// The world map's party chat; here the conversation partners, whose names and numbers the save stores, and
// the queueing of conversations that map activities add when they complete.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "save/ConversationCharacterType.h"

namespace game {

class UIPartyConversation : public engine::Component {
public:
    using ConversationCharacterType = game::ConversationCharacterType;

    // Queues a conversation with a partner and marks the partner new. The screen reloads its queues from the
    // save whenever it opens, so this works through the save alone and needs no screen in the scene.
    static void AddConversation(ConversationCharacterType character, std::string_view dialogueFileName,
                                bool persistent);
};

}  // namespace game
