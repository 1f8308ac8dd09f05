// PowerHud: keeping the scene's one instance known.
#include "powers/PowerHud.h"

#include "engine/content/Reflection.h"

namespace game {

void PowerHud::OnEnable() {
    engine::SceneSingleton<PowerHud>::RegisterInstance(this);
}

void PowerHud::OnDisable() {
    engine::SceneSingleton<PowerHud>::ClearInstance(this);
}

VQZ_COMPONENT(PowerHud, engine::Component) {}

}  // namespace game
