// The party chat: registration, and adding a conversation to a partner's queue.
#include "campaign/UIPartyConversation.h"

#include <algorithm>
#include <string>

#include "engine/content/Reflection.h"
#include "save/SaveControl.h"

namespace game {

void UIPartyConversation::AddConversation(ConversationCharacterType character,
                                          std::string_view dialogueFileName, bool persistent) {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    if (persistent) save->SetConversationPersistent(dialogueFileName);
    SaveControl::ConversationQueues queues = save->GetMapConversations();
    std::vector<std::string>& queue = queues[character];
    if (std::find(queue.begin(), queue.end(), dialogueFileName) == queue.end())
        queue.emplace_back(dialogueFileName);
    save->SetConversationCharacterKnown(character, true);
    save->SaveMapConversations(queues);
    save->Save();
    save->SetShowNewConvoIconInMapMenu(true);
    std::vector<ConversationCharacterType> fresh = save->GetNewConversationData();
    if (std::find(fresh.begin(), fresh.end(), character) == fresh.end()) {
        fresh.push_back(character);
        save->SaveHasNewConversationData(fresh);
    }
}

VQZ_COMPONENT(UIPartyConversation, engine::Component) {}

}  // namespace game
