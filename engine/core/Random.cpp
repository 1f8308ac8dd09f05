// The shared random source.
#include "engine/core/Random.h"

#include <fmt/format.h>

namespace engine {
namespace {
// The fixed seed makes every run draw the same sequence until Seed is called; all draws advance
// this one state, so an added draw shifts the later ones.
std::mt19937 engine{12345u};
}

std::mt19937& Random::Engine() { return engine; }

void Random::Seed(uint32_t seed) { engine.seed(seed); }

int Random::Range(int lo, int hi) {
    // An empty range returns before drawing, so it leaves the sequence where it was.
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int64_t> dist(lo, static_cast<int64_t>(hi) - 1);
    return static_cast<int>(dist(engine));
}

float Random::Value() {
    // 2^24 + 1 equally likely steps so both 0 and 1 can be drawn exactly.
    constexpr uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<uint32_t> dist(0, kSteps);
    // A float holds every integer up to 2^24 exactly, so no step is rounded.
    return static_cast<float>(dist(engine)) / static_cast<float>(kSteps);
}

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

std::string Random::NewGuid() {
    std::uniform_int_distribution<uint32_t> dist(0, 0xFFFFFFFFu);
    uint32_t a = dist(engine), b = dist(engine), c = dist(engine), d = dist(engine);
    // Clears bits 12 to 15, the third group's first digit: 0x1234ABCD becomes 0x12344BCD, printed
    // 1234-4bcd.
    b = (b & 0xFFFF0FFFu) | 0x00004000u;  // version 4
    c = (c & 0x3FFFFFFFu) | 0x80000000u;  // variant 1
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xFFFF, c >> 16, c & 0xFFFF, d);
}

}  // namespace engine
