// Comparing values by their bits, for setters that do nothing when handed what they hold: a float written
// with the same bits (a NaN included) changes nothing, while +0 and -0 count as different.
#pragma once

#include <cstring>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T>
bool SameBits(const T& a, const T& b) {
    if constexpr (std::is_trivially_copyable_v<T>)
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    else
        return a == b;
}

// Writes `value` into `field` unless it holds those bits already; true when it wrote.
template <typename T, typename V>
bool AssignIfChanged(T& field, V&& value) {
    if (SameBits<T>(field, value)) return false;
    field = std::forward<V>(value);
    return true;
}

}  // namespace engine
