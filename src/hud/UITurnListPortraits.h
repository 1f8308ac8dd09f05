// UITurnListPortraits: the HUD's row of turn-order portraits, rebuilt from the turn list.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterStateControl;

class UITurnListPortraits : public engine::Component {
public:
    // Takes the order of the level's turn list, leaving out characters excluded from it.
    void InitializeAndSync();

    const std::vector<engine::Ref<CharacterStateControl>>& portraits() const { return order; }
    int syncCount() const { return syncs; }

private:
    std::vector<engine::Ref<CharacterStateControl>> order;
    int syncs = 0;
};

}  // namespace game
