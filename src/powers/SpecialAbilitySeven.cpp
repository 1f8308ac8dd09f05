// SpecialAbilitySeven: the drain's chance, beam and health.
#include "powers/SpecialAbilitySeven.h"

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loc/Localization.h"

namespace game {

// Turns part of the projectile hits into healing for the shooter. The hit hook drops barriers and
// level 0, rolls the chance and starts a routine, which plays the beam and then adds the health,
// shows the number and raises the banner.
void SpecialAbilitySeven::CharacterInflictedDamage(CharacterStateControl* target, int damageAmount) {
    static constexpr float kChance[] = {0.1f, 0.2f, 0.3f};
    if (!target || dynamic_cast<DestructibleBarrierStateControl*>(target)) return;
    if (powerLevel <= 0) return;
    if (engine::Random::Value() > ByLevel(kChance)) return;
    StartRoutine(ShowSpecialFX(target, damageAmount), "ShowSpecialFX");
}

engine::Routine SpecialAbilitySeven::ShowSpecialFX(engine::Ref<CharacterStateControl> target,
                                                   int damageAmount) {
    // References, not raw pointers, because the routine outlives the call that started it; seven
    // is tested again after the beam.
    engine::Ref<CharacterStateControl> seven = characterStateControl;
    engine::Ref<CharacterView> model(seven ? seven->characterModelRef.get() : nullptr);
    if (!model || !model->HasLeechFX()) {
        engine::Log::Warning("This script expects the characterStateController reference to be Seven!");
        co_return;
    }
    engine::Ref<CharacterView> from(target ? target->characterModelRef.get() : nullptr);
    co_await model->ShowLeechFX(from.get(), kLeechSeconds);
    if (!seven) co_return;
    // The amount is the one reported at the hit, before damage was applied, so it can exceed the
    // health the target really lost.
    seven->ModifyHealth(damageAmount, true);
    seven->ShowHealthUIInfo(damageAmount, "");
    seven->ShowBanner(engine::Localization::Get("Combat/VitalityDrain"));
}

VQZ_COMPONENT(SpecialAbilitySeven, game::SpecialAbility) {}

}  // namespace game
