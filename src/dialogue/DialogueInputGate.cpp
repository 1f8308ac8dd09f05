// Tells the menu input managers whether a conversation is playing, so that they pass on only its continue
// and skip buttons meanwhile.
#include "dialogue/DialogueController2.h"
#include "ui/input/InputSession.h"

namespace game {
namespace {

bool ConversationPlaying() {
    DialogueController2* dialogue = DialogueController2::instance();
    return dialogue && dialogue->dialoguePlaying;
}

[[maybe_unused]] const bool conversationQueryInstalled =
    (InputSession::InstallConversationQuery(&ConversationPlaying), true);

}  // namespace
}  // namespace game
