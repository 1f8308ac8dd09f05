// LevelActivityJusticeTerminalAttacked: who struck the generator, and the one conversation a turn.
#include "scripting/LevelActivityJusticeTerminalAttacked.h"

#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "engine/content/Reflection.h"

namespace game {

void LevelActivityJusticeTerminalAttacked::JusticEngineGeneratorAttacked(engine::Component* attackedBy) {
    auto* weapon = dynamic_cast<Weapon*>(attackedBy);
    auto* player = weapon ? dynamic_cast<PlayerStateControl*>(weapon->characterControl.get()) : nullptr;
    if (!player) return;
    if (player->playerType == PlayerType::Rose && !roseConvoPlayed) doActivateRose = true;
    if (player->playerType == PlayerType::Prime && !primeConvoPlayed) doActivatePrime = true;
}

engine::Routine LevelActivityJusticeTerminalAttacked::StartActivity() {
    std::string conversation;
    if (doActivateRose) {
        roseConvoPlayed = true;
        conversation = conversationFileRose;
    } else if (doActivatePrime) {
        primeConvoPlayed = true;
        conversation = conversationFilePrime;
    }
    // A request of Prime's that came in the same turn as Rose's waits for his next blow.
    doActivateRose = false;
    doActivatePrime = false;
    if (!conversation.empty()) co_await PlayConversationAndWait(conversation, 0.0f);
}

VQZ_COMPONENT(LevelActivityJusticeTerminalAttacked, game::LevelActivity) {
    VQZ_FIELDS(r, conversationFileRose, conversationFilePrime);
}

}  // namespace game
