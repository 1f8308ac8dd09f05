// PowerCoreStateControl: the shield that holds until the core is exposed.
#include "enemies/PowerCoreStateControl.h"

#include "engine/content/Reflection.h"

namespace game {

engine::Routine PowerCoreStateControl::ReceiveDamage(engine::Component* damageSource,
                                                     engine::Vec3 positionOfEnemy, int damage,
                                                     DamageOptions options) {
    if (!hostile) co_return;
    co_await DestructibleBarrierStateControl::ReceiveDamage(damageSource, positionOfEnemy, damage,
                                                            std::move(options));
}

VQZ_COMPONENT(PowerCoreStateControl, game::DestructibleBarrierStateControl) {}

}  // namespace game
