// LevelActivity: the base routines.
#include "scripting/LevelActivity.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

engine::Routine LevelActivity::StartActivity() {
    co_return;
}

engine::Routine LevelActivity::CharacterTurnBeginsRoutine(CharacterStateControl*) {
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(LevelActivity, engine::Component) {
    VQZ_FIELDS(r, yieldToActivity);
}

}  // namespace game
