// UITransitionGameBeginsTokens: showing the start card and calling back when it is done.
#include "hud/UITransitionGameBeginsTokens.h"

#include "engine/content/Reflection.h"

namespace game {

void UITransitionGameBeginsTokens::Activate(Callback callback) {
    StopAllRoutines();
    activated = true;
    StartRoutine(ShowThenComplete(std::move(callback)), "ShowThenComplete");
}

engine::Routine UITransitionGameBeginsTokens::ShowThenComplete(Callback callback) {
    co_await engine::WaitSeconds{displaySeconds};
    activated = false;
    if (callback) callback();
}

VQZ_COMPONENT(UITransitionGameBeginsTokens, engine::Component) {
    VQZ_FIELDS(r, displaySeconds);
}

}  // namespace game
