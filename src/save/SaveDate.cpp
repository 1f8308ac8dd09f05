// Save date texts: formatting and the two-step parse.
#include "save/SaveDate.h"

#include <chrono>
#include <ctime>
#include <vector>

#include <fmt/format.h>

namespace game {

namespace {

// Converts between clock times and local date texts. Parse tries ParseExact and then ParseLenient;
// both collect numbers with Digits into this struct and pass it to FromLocalFields, the one place
// where ranges are checked and local time becomes a clock time. Format goes the other way. The
// text names no time zone, so the same text read in another zone means another instant.
struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

std::optional<SaveDate::Clock> FromLocalFields(const Fields& f) {
    using namespace std::chrono;
    year_month_day date{year{f.year}, month{static_cast<unsigned>(f.month)},
                        day{static_cast<unsigned>(f.day)}};
    // The calendar check has to come before mktime, which would quietly turn 2023/02/29 into 1
    // March instead of refusing it.
    if (f.year < 1 || f.year > 9999 || !date.ok()) return std::nullopt;
    // For the same reason hour 24 or second 60 is refused here; mktime would carry it into the
    // next unit.
    if (f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59 ||
        f.millisecond < 0 || f.millisecond > 999)
        return std::nullopt;
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    // A negative value asks mktime to find out whether summer time applies on that date; 0 would
    // put summer dates an hour off in zones that use it.
    tm.tm_isdst = -1;
    std::time_t seconds = std::mktime(&tm);
    // -1 is both the error result of mktime and the real time one second before the epoch. That
    // second falls in 1969 or 1970 depending on the zone, so those years are let through.
    if (seconds == static_cast<std::time_t>(-1) && !(f.year == 1969 || f.year == 1970)) return std::nullopt;
    return time_point_cast<SaveDate::Clock::duration>(system_clock::from_time_t(seconds) +
                                                      milliseconds(f.millisecond));
}

// Needs exactly count digits and leaves out untouched on failure. Callers ask for at most four,
// which keeps the sum far inside an int.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace

std::string SaveDate::Format(Clock time) {
    using namespace std::chrono;
    // Rounding down keeps the milliseconds between 0 and 999 before 1970 too: -0.25 s becomes
    // second -1 with 750 ms left over.
    auto seconds = floor<std::chrono::seconds>(time);
    int millisecond = static_cast<int>(duration_cast<milliseconds>(time - seconds).count());
    std::time_t t = system_clock::to_time_t(time_point_cast<system_clock::duration>(seconds));
    std::tm tm{};
    localtime_r(&t, &tm);
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}.{:03}", tm.tm_year + 1900, tm.tm_mon + 1,
                       tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millisecond);
}

std::optional<SaveDate::Clock> SaveDate::Parse(std::string_view text) {
    if (auto exact = ParseExact(text)) return exact;
    return ParseLenient(text);
}

std::optional<SaveDate::Clock> SaveDate::ParseExact(std::string_view text) {
    // yyyy/MM/dd HH:mm:ss.fff
    if (text.size() != 23) return std::nullopt;
    // The length test above makes every one of these positions valid, so the loop can index
    // without further checks.
    static constexpr std::pair<std::size_t, char> separators[] = {{4, '/'},  {7, '/'},  {10, ' '},
                                                                  {13, ':'}, {16, ':'}, {19, '.'}};
    for (auto [at, c] : separators)
        if (text[at] != c) return std::nullopt;
    Fields f;
    if (!Digits(text, 0, 4, f.year) || !Digits(text, 5, 2, f.month) || !Digits(text, 8, 2, f.day) ||
        !Digits(text, 11, 2, f.hour) || !Digits(text, 14, 2, f.minute) || !Digits(text, 17, 2, f.second) ||
        !Digits(text, 20, 3, f.millisecond))
        return std::nullopt;
    return FromLocalFields(f);
}

// For example, "2024-3-5 7.08" splits into 2024, 3, 5, 7 and 08 and reads as 07:08 on 5 March,
// with second and millisecond left at 0.
std::optional<SaveDate::Clock> SaveDate::ParseLenient(std::string_view text) {
    // Year, month, day, hour, minute and optional second and fraction, each separated by one or more
    // non-digit characters (a locale's date and time separators, white space).
    std::vector<std::string_view> groups;
    std::size_t i = 0;
    // Collecting stops at eight groups, one more than is allowed, which is enough to tell that a
    // text has too many.
    while (i < text.size() && groups.size() < 8) {
        while (i < text.size() && (text[i] < '0' || text[i] > '9')) {
            // Letters are never separators: "3 May" or "PM" are forms this parser does not guess at.
            char c = text[i];
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return std::nullopt;
            ++i;
        }
        std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i > start) groups.push_back(text.substr(start, i - start));
    }
    if (i < text.size() || groups.size() < 5 || groups.size() > 7) return std::nullopt;
    // A four-digit first group is required, so texts that begin with the day or month are refused
    // rather than read in the wrong order.
    if (groups[0].size() != 4) return std::nullopt;
    auto number = [](std::string_view g, std::size_t maxDigits, int& out) {
        if (g.empty() || g.size() > maxDigits) return false;
        return Digits(g, 0, g.size(), out);
    };
    Fields f;
    if (!number(groups[0], 4, f.year) || !number(groups[1], 2, f.month) || !number(groups[2], 2, f.day) ||
        !number(groups[3], 2, f.hour) || !number(groups[4], 2, f.minute))
        return std::nullopt;
    if (groups.size() > 5 && !number(groups[5], 2, f.second)) return std::nullopt;
    if (groups.size() > 6) {
        // A fraction of a second: only its first three digits count.
        std::string_view fraction = groups[6].substr(0, 3);
        int value = 0;
        if (!Digits(fraction, 0, fraction.size(), value)) return std::nullopt;
        // Missing places are filled with zeros: "5" becomes 500 and "05" becomes 50, while
        // "1234567" was already cut to 123.
        for (std::size_t n = fraction.size(); n < 3; ++n) value *= 10;
        f.millisecond = value;
    }
    return FromLocalFields(f);
}

// The result is negative when the second time is the earlier one: 119 seconds give 1, and -119
// seconds give -1.
long long SaveDate::MinutesBetween(Clock from, Clock to) {
    return std::chrono::duration_cast<std::chrono::minutes>(to - from).count();
}

}  // namespace game
