// The world map's party chat; here the conversation partners, whose names and numbers the save stores.
#pragma once

#include "engine/core/Component.h"
#include "save/ConversationCharacterType.h"

namespace game {

class UIPartyConversation : public engine::Component {
public:
    using ConversationCharacterType = game::ConversationCharacterType;
};

}  // namespace game
