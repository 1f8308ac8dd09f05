// SpecialHack: the hack aimed at the justice engine's generator, which no attack harms: it destroys the
// generator at once (a turret takes its place), plays the next of its four conversations over the hacks of
// one level, and records in the save that the justice terminal is done.
#pragma once

#include <string>
#include <vector>

#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class SpecialHack : public SpecialPowerSelectUnit {
public:
    static constexpr float kConversationDelaySeconds = 2.0f;

    std::string convoHack1, convoHack2, convoHack3, convoHack4;

    void Init(CharacterStateControl* owner) override;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    // Exactly the generator; immunity and the power-target flag do not count.
    bool IsValidTarget(CharacterStateControl* candidate) override;
    engine::Routine PowerAction() override;

    int convoIndex() const { return nextConvo; }

private:
    std::vector<std::string> convos;
    int nextConvo = 0;
};

}  // namespace game
