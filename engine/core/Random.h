// The one shared, seedable random source of the game, and GUIDs.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    static void Seed(uint32_t seed);
    // lo included, hi excluded; hi <= lo gives lo.
    static int Range(int lo, int hi);
    // Both ends included.
    static float Range(float lo, float hi);
    // In [0, 1], both ends included.
    static float Value();
    // A version-4 GUID as 36 lower-case characters with hyphens, drawn from the shared source.
    static std::string NewGuid();

    // Fisher-Yates from the last index down, drawing Range(0, i + 1) for each index i.
    template <typename T>
    static void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            int j = Range(0, i + 1);
            std::swap(items[i], items[j]);
        }
    }

    static std::mt19937& Engine();
};

}  // namespace engine
