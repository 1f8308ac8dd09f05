// ReflectEffect: the reflective barrier's texts; its visuals and count-down are the shield's.
#include "combat/ReflectEffect.h"

#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

std::string ReflectEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/ReflectDamage");
}

std::string ReflectEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/Reflected");
}

}  // namespace game

using game::ReflectEffect;

VQZ_COMPONENT(ReflectEffect, game::ShieldEffect) {}
