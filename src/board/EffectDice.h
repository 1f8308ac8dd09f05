// EffectDice: the random draws of presentation effects (pauses, throws, start phases), kept apart from the
// game's shared source so that showing an effect never changes a fight's rolls.
#pragma once

#include <cstdint>
#include <random>

namespace game {

class EffectDice {
public:
    explicit EffectDice(std::uint32_t seed) : engine(seed) {}
    // Uniform in [lo, hi]; lo when the range is empty.
    float Range(float lo, float hi) {
        return hi <= lo ? lo : std::uniform_real_distribution<float>(lo, hi)(engine);
    }

    // Uniform integer in [lo, hi); lo when the range is empty.
    int RangeInt(int lo, int hi) {
        return hi <= lo + 1 ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(engine);
    }

private:
    std::mt19937 engine;
};

}  // namespace game
