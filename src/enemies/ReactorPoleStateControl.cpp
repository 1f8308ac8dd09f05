// ReactorPoleStateControl: the pole's floor of 1 and its regeneration.
#include "enemies/ReactorPoleStateControl.h"

#include <algorithm>

#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"

namespace game {

void ReactorPoleStateControl::SetHealth(int newValue) {
    DestructibleBarrierStateControl::SetHealth(std::max(1, newValue));
}

ReactorPoleView* ReactorPoleStateControl::reactorPole() const {
    return dynamic_cast<ReactorPoleView*>(characterModelRef.get());
}

engine::Routine ReactorPoleStateControl::EvaluateTurnPhaseCoroutine() {
    currTurnPhase = TurnPhase::EvaluateTurn;
    state = State::EvaluateTurn;
    if (currHealth < maxHealth) {
        ModifyHealth(kRegenPerTurn, true);
        ShowHealthUIInfo(kRegenPerTurn, "");
    }
    turnEnded = true;
    co_return;
}

VQZ_COMPONENT(ReactorPoleStateControl, game::DestructibleBarrierStateControl) {}

}  // namespace game
