// InvulnerableEffect: a shield that cancels all damage to its carrier (the damage routine asks for it). An
// endless one is used up by the first hit.
#pragma once

#include "combat/ShieldEffect.h"

namespace game {

class InvulnerableEffect : public ShieldEffect {
public:
    static constexpr float kBeginSeconds = 0.5f;

    std::string GetEffectName() override;
    std::string GetEffectText() override;

protected:
    float BeginSeconds() const override { return kBeginSeconds; }
    // The smaller bot wears a smaller shield.
    void FitToCarrier(CharacterStateControl* character) override;
};

}  // namespace game
