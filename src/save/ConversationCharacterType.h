// ConversationCharacterType: the partners of the world map's party chat, whose names and numbers the save
// stores.
#pragma once

#include "engine/content/Enum.h"

namespace game {

// Names key the saved conversation queues and "<name>_known" flags; numbers fill the new-conversation list.
VQZ_ENUM(ConversationCharacterType, Null = 0, Rose = 1, Wolf = 2, Seven = 3, Doc = 4, Xenia = 5, Dorudo = 6,
         Zero = 7, Servitor = 8, Govenor = 9, Malady = 10, NewsReader = 11, Kurtz = 12, Kansa = 13, Six = 14,
         Mutants = 15, Jackal = 16, Ghost = 17, Prime = 18, ElderReinhart = 19)

}  // namespace game
