// Dates, times and numbers as the language the player chose writes them.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace game {

class LocalFormat {
public:
    // "5 Mar 2024 14:07" in English, "05.03.2024 14:07" in German, "05/03/2024 14:07" in French.
    static std::string DateTime(const std::tm& local);
    // The wall-clock moment in local time.
    static std::string DateTime(engine::Time::WallClock moment);
    // Whole numbers with the language's group separator: "11,234", "11.234", "11 234".
    static std::string Number(long long value);
    // A decimal as short as it reads exactly to two places: "1.5", "1,5", "2".
    static std::string Decimal(double value);
    // A decimal with exactly `places` places: "1.50", "1,50".
    static std::string Fixed(double value, int places);
    // A share as a whole percentage: "25%" in English, "25 %" with a no-break space in German and French.
    static std::string Percent(long long value);
    // Reads back the English form DateTime writes ("5 Mar 2024 14:07"), as stored texts carry it.
    static std::optional<std::tm> ParseEnglishDateTime(std::string_view text);
};

}  // namespace game
