// TriggerNoAttack: tells the player a character cannot attack: shown on a tile, then hidden again.
#pragma once

#include "board/triggers/TriggerStandard.h"

namespace game {

class FieldElement;

class TriggerNoAttack : public TriggerStandard {
public:
    using TriggerStandard::Activate;
    float timeActivated = 0.0f;  // game seconds before it hides again

    void Activate(FieldElement* tile);

private:
    engine::Routine HideLater(float seconds);
};

}  // namespace game
