// Dates as the save stores them: local time in the fixed pattern "yyyy/MM/dd HH:mm:ss.fff".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace game {

// Separators are always '/' and ':' so a text written on one device reads the same on any other; older
// texts that carry a locale's own separators still read, as long as their fields come in the same order.
class SaveDate {
public:
    using Clock = engine::Time::WallClock;

    static std::string Format(Clock time);
    // The exact pattern first, then the same fields with any separators; none when neither fits.
    static std::optional<Clock> Parse(std::string_view text);
    static std::optional<Clock> ParseExact(std::string_view text);
    static std::optional<Clock> ParseLenient(std::string_view text);
    // Whole minutes from `from` to `to`, cut towards zero.
    static long long MinutesBetween(Clock from, Clock to);
};

}  // namespace game
