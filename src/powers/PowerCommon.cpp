/*
 * Small stateless helpers that powers call for texts, effects, tile selection and the turn list,
 * each coping with a missing effect, player or level.
 */
#include "powers/PowerCommon.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"

namespace game {

std::string PowerTerm(const char* name) {
    return engine::Localization::Get(name);
}

// The move comes first so that the effect starts at its new place.
void FireEffectAt(TriggerStandard* fx, engine::Vec3 position) {
    if (!fx) return;
    fx->transform().SetPosition(position);
    fx->Activate();
}

SelectionControl* SelectionOf(CharacterStateControl* owner) {
    auto* player = dynamic_cast<PlayerStateControl*>(owner);
    return player ? player->selectionControlRef.get() : nullptr;
}

// Returns a copy, so a caller can loop while the session's list changes.
std::vector<engine::Ref<CharacterStateControl>> TurnListRefs() {
    LevelSession* session = LevelSession::instance();
    return session ? session->characterTurnList : std::vector<engine::Ref<CharacterStateControl>>{};
}

}  // namespace game
