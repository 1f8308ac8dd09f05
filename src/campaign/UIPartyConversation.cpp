// Registration of the party chat.
#include "campaign/UIPartyConversation.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(UIPartyConversation, engine::Component) {}

}  // namespace game
