// TriggerNoAttack: placement on the tile's locator and the timed hide.
#include "board/triggers/TriggerNoAttack.h"

#include "board/FieldElement.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

// Moves the marker to the tile's locator, or to the tile itself when it has none, runs the
// standard activation and deactivates after timeActivated seconds; a null tile changes nothing.
void TriggerNoAttack::Activate(FieldElement* tile) {
    if (!tile) return;
    engine::Transform* locator = tile->GetLocator();
    transform().SetPosition(locator ? locator->position() : tile->transform().position());
    TriggerStandard::Activate();
    // The hide starts after the base activation, whose StopAllRoutines would cancel it.
    if (gameObject()->activeInHierarchy()) StartRoutine(HideLater(timeActivated));
}

engine::Routine TriggerNoAttack::HideLater(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Deactivate();
}

VQZ_COMPONENT(TriggerNoAttack, game::TriggerStandard) {
    VQZ_FIELDS(r, timeActivated);
}

}  // namespace game
