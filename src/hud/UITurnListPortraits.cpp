// UITurnListPortraits: rebuilding the portraits from the turn list.
#include "hud/UITurnListPortraits.h"

#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"

namespace game {

void UITurnListPortraits::InitializeAndSync() {
    ++syncs;
    order.clear();
    LevelSession* loop = LevelSession::instance();
    if (!loop) return;
    for (const auto& character : loop->characterTurnList)
        if (character && !character->excludeFromTurnList) order.push_back(character);
}

VQZ_COMPONENT(UITurnListPortraits, engine::Component) {}

}  // namespace game
