// ReflectEffect: a reflective barrier; shots are turned back at the shooter, other damage is cancelled and a
// melee attacker takes its own blow (the damage routine asks for it). An endless one is used up by the first
// hit.
#pragma once

#include "combat/ShieldEffect.h"

namespace game {

class ReflectEffect : public ShieldEffect {
public:
    static constexpr float kBeginSeconds = 0.25f;

    std::string GetEffectName() override;
    std::string GetEffectText() override;

protected:
    float BeginSeconds() const override { return kBeginSeconds; }
};

}  // namespace game
