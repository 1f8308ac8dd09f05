// PowerHud: keeping the scene's one instance known, and the slot machine's stand-in without a HUD.
#include "powers/PowerHud.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

// Makes this component the one instance() returns; an override that skips it leaves powers without
// a HUD.
void PowerHud::OnEnable() {
    engine::SceneSingleton<PowerHud>::RegisterInstance(this);
}

void PowerHud::OnDisable() {
    engine::SceneSingleton<PowerHud>::ClearInstance(this);
}

engine::Routine PowerHud::SpinSlotMachine(engine::Ref<CharacterStateControl> shooter,
                                          engine::Ref<CharacterStateControl> victim,
                                          slot_wheel_detail::PowerContext,
                                          std::shared_ptr<SlotMachineSpin> result) {
    // The result is reset first, so nothing from an earlier spin remains; without a shooter it
    // keeps its defaults.
    if (result) {
        *result = SlotMachineSpin{};
        if (shooter) result->totalAttackDamage = shooter->CalculateFinalAttackValue(victim.get());
    }
    co_return;
}

VQZ_COMPONENT(PowerHud, engine::Component) {}

}  // namespace game
