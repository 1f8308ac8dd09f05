// The language's own forms of dates and numbers.
#include "board/LocalFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/loc/Localization.h"

namespace game {

namespace {

enum class Form { English, German, French };

// Reads the language on each call, so a change shows in the next text formatted. Languages other
// than German and French get the English form.
Form CurrentForm() {
    const std::string& language = engine::Localization::CurrentLanguage();
    if (language == "German") return Form::German;
    if (language == "French") return Form::French;
    return Form::English;
}

constexpr std::array<const char*, 12> kEnglishMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string LocalFormat::DateTime(const std::tm& local) {
    // std::tm counts months from 0 and years from 1900, hence the two offsets.
    const int day = local.tm_mday, month = local.tm_mon + 1, year = local.tm_year + 1900;
    switch (CurrentForm()) {
        case Form::German:
            return fmt::format("{:02}.{:02}.{:04} {:02}:{:02}", day, month, year, local.tm_hour,
                               local.tm_min);
        case Form::French:
            return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", day, month, year, local.tm_hour,
                               local.tm_min);
        case Form::English:
            break;
    }
    // A month outside 0 to 11 prints as "?" instead of reading past the table.
    const char* name =
        local.tm_mon >= 0 && local.tm_mon < 12 ? kEnglishMonths[static_cast<size_t>(local.tm_mon)] : "?";
    return fmt::format("{} {} {:04} {:02}:{:02}", day, name, year, local.tm_hour, local.tm_min);
}

std::string LocalFormat::DateTime(engine::Time::WallClock moment) {
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(moment));
    std::tm local{};
    // localtime_r fills the caller's own struct, not a buffer shared between calls.
    localtime_r(&t, &local);
    return DateTime(local);
}

std::string LocalFormat::Number(long long value) {
    const char* separator = ",";
    if (CurrentForm() == Form::German) separator = ".";
    // French groups with a no-break space, so that a number never breaks across lines.
    if (CurrentForm() == Form::French) separator = "\u00A0";
    // Negating the smallest long long would overflow, so the magnitude is formed in unsigned
    // arithmetic.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: in 11234 that is
        // before the third digit, giving "11,234". The test on i keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// Rounds to two places, then strips zeros and a bare point: 1.50 becomes "1.5" and 2.00 becomes
// "2". The point stops the stripping, so 100.00 keeps its whole zeros.
std::string LocalFormat::Decimal(double value) {
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A small negative such as -0.001 rounds to "-0.00" and is stripped to "-0", so the sign is
    // dropped here.
    if (text == "-0") text = "0";
    // The comma goes in last, since the stripping above looks for a point.
    if (CurrentForm() != Form::English)
        if (auto dot = text.find('.'); dot != std::string::npos) text[dot] = ',';
    return text;
}

std::string LocalFormat::Fixed(double value, int places) {
    // A negative number of places counts as zero.
    std::string text = fmt::format("{:.{}f}", value, std::max(places, 0));
    if (CurrentForm() != Form::English)
        if (auto dot = text.find('.'); dot != std::string::npos) text[dot] = ',';
    return text;
}

// The value is already in percent, so 25 means 25%, and its digits are not grouped.
std::string LocalFormat::Percent(long long value) {
    return CurrentForm() == Form::English ? std::to_string(value) + "%" : std::to_string(value) + "\u00A0%";
}

std::optional<std::tm> LocalFormat::ParseEnglishDateTime(std::string_view text) {
    int day = 0, year = 0, hour = 0, minute = 0;
    char month[4] = {};
    const std::string copy(text);
    int read = 0;
    // %n records how far the scan got, so text after the minutes is refused. %3s leaves room for
    // the terminator in month.
    if (std::sscanf(copy.c_str(), "%d %3s %d %d:%d%n", &day, month, &year, &hour, &minute, &read) != 5 ||
        read != static_cast<int>(copy.size()))
        return std::nullopt;
    std::tm tm{};
    // The month is held from 1 to 12 for now, so that 0 can mean no name matched; the match is
    // case-sensitive. It goes back to counting from 0 once the checks pass.
    for (int m = 0; m < 12; ++m)
        if (std::string_view(month) == kEnglishMonths[static_cast<size_t>(m)]) tm.tm_mon = m + 1;
    if (tm.tm_mon == 0 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    tm.tm_mon -= 1;
    tm.tm_mday = day;
    tm.tm_year = year - 1900;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return tm;
}

}  // namespace game
