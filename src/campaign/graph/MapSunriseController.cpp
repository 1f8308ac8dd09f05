// MapSunriseController: plays the saved time-of-day animation.
#include "campaign/graph/MapSunriseController.h"

#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "save/SaveControl.h"

namespace game {

// Reads an animation name from the save under saveKey and plays it on sunriseAnimator; with no
// save or an empty value it logs that and leaves the animator as it is.
void MapSunriseController::Go() {
    engine::Log::Info("sunrise - go!");
    SaveControl* save = SaveControl::instance();
    const std::string value = save ? save->GetString(saveKey) : std::string();
    if (value.empty()) {
        engine::Log::Info("found no value for current sunrise anim.");
        return;
    }
    // An unset animator ends the call quietly, with no log line.
    if (engine::Animator* animator = sunriseAnimator.get()) {
        engine::Log::Info("sunrise playing anim: {}", value);
        animator->Play(value);
    }
}

VQZ_COMPONENT(MapSunriseController, engine::Component) {
    VQZ_FIELDS(r, saveKey, sunriseAnimator);
}

}  // namespace game
