// Packing and reading of the save dictionaries.
#include "save/SavePacking.h"

#include <algorithm>

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace game {

namespace {

// Turns ordered dictionaries into one flat text and back. PackWith and ReadWith hold the format,
// while the public overloads supply only how a single value is written or read. Strings are
// escaped on the way out; integers and booleans print neither separator and go in as they are, and
// unescaping leaves them unchanged on the way back. Keys are written untouched, so they must
// already be free of '!' and '~'. For example, a=1 and b=2 pack to "a!1~b!2~".
template <typename V, typename Format>
std::string PackWith(const OrderedDictionary<V>& values, Format format) {
    std::string out;
    std::size_t estimate = 0;
    for (const auto& [key, value] : values) estimate += key.size() + 8;
    out.reserve(estimate);
    for (const auto& [key, value] : values) {
        out += key;
        out += SavePacking::elementSplitChar;
        format(out, value);
        out += SavePacking::listSplitChar;
    }
    return out;
}

// Writes out only on success, so the caller's value survives a failed parse. The end check makes
// "12x" fail instead of giving 12, and a number too large for T fails through the error code.
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    text = engine::TrimWhitespace(text);
    // from_chars accepts a '-' but no '+', so the plus sign is dropped by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// Walks the entries of a packed text; `convert(text, value)` returns false when the value is unusable.
template <typename V, typename Convert>
int ReadWith(std::string_view packed, OrderedDictionary<V>& out, std::string_view context, Convert convert,
             std::vector<std::string>* rejected) {
    int malformed = 0;
    std::string firstBad;
    auto reject = [&](std::string_view piece) {
        // The log gets only the first bad piece, cut to 60 characters; rejected gets each piece
        // whole.
        if (malformed++ == 0) firstBad = std::string(piece.substr(0, 60));
        if (rejected) rejected->emplace_back(piece);
    };
    // One entry per separator at most: room for them all up front, so a large save is not moved and
    // rehashed again and again as it is read.
    out.reserve(
        out.size() +
        static_cast<std::size_t>(std::count(packed.begin(), packed.end(), SavePacking::listSplitChar)) + 1);
    std::size_t start = 0;
    // With "a!1~" the first pass finds the end at 3 and sets start to 4, the size, where the empty
    // piece is skipped; start then becomes 5 and the loop ends. Text after the last '~' is still
    // read as an entry.
    while (start <= packed.size()) {
        std::size_t end = packed.find(SavePacking::listSplitChar, start);
        if (end == std::string_view::npos) end = packed.size();
        std::string_view piece = packed.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        // The first '!' ends the key, as keys hold none: "k!a!!b" splits into k and "a!!b", which
        // unescapes to "a!b".
        std::size_t split = piece.find(SavePacking::elementSplitChar);
        if (split == std::string_view::npos) {
            if (!out.Contains(piece)) reject(piece);
            continue;
        }
        std::string_view key = piece.substr(0, split);
        V value{};
        // Set runs only after a successful conversion, so a bad later entry leaves an earlier
        // value of the same key in place.
        if (!convert(SavePacking::UnescapeValue(piece.substr(split + 1)), value)) {
            reject(piece);
            continue;
        }
        out.Set(key, std::move(value));
    }
    if (malformed > 0)
        engine::Log::Warning("Save: skipped {} malformed entr{} of {} (first: '{}')", malformed,
                             malformed == 1 ? "y" : "ies", context, firstBad);
    return malformed;
}

}  // namespace

std::string SavePacking::Pack(const OrderedDictionary<std::string>& values) {
    return PackWith(values, [](std::string& out, const std::string& v) { AppendEscapedValue(out, v); });
}

std::string SavePacking::Pack(const OrderedDictionary<int>& values) {
    return PackWith(values, [](std::string& out, int v) {
        // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room
        // here.
        char buffer[16];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
        out.append(buffer, end);
    });
}

std::string SavePacking::Pack(const OrderedDictionary<bool>& values) {
    return PackWith(values, [](std::string& out, bool v) { out += v ? '1' : '0'; });
}

int SavePacking::Read(std::string_view packed, OrderedDictionary<std::string>& out, std::string_view context,
                      std::vector<std::string>* rejected) {
    return ReadWith(
        packed, out, context,
        [](std::string text, std::string& value) {
            value = std::move(text);
            return true;
        },
        rejected);
}

int SavePacking::Read(std::string_view packed, OrderedDictionary<int>& out, std::string_view context,
                      std::vector<std::string>* rejected) {
    return ReadWith(
        packed, out, context, [](const std::string& text, int& value) { return ParseInt(text, value); },
        rejected);
}

int SavePacking::Read(std::string_view packed, OrderedDictionary<bool>& out, std::string_view context,
                      std::vector<std::string>* rejected) {
    // Anything but "1" is false, never an error.
    return ReadWith(
        packed, out, context,
        [](const std::string& text, bool& value) {
            value = text == "1";
            return true;
        },
        rejected);
}

std::string SavePacking::CleanKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key)
        if (c != elementSplitChar && c != listSplitChar) out += c;
    return out;
}

void SavePacking::AppendEscapedValue(std::string& out, std::string_view value) {
    // Most values hold neither character: they are copied in runs, not byte by byte.
    std::size_t start = 0;
    // start marks the first byte not yet copied. For "ab~c" the loop copies "ab", adds "!-" and
    // moves start to 3; the append after the loop adds "c".
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c != elementSplitChar && c != listSplitChar) continue;
        out.append(value.data() + start, i - start);
        out += c == elementSplitChar ? "!!" : "!-";
        start = i + 1;
    }
    out.append(value.data() + start, value.size() - start);
}

// Works in one pass and takes both characters of an escape together, so "!!-" gives "!-" and not
// '~'.
std::string SavePacking::UnescapeValue(std::string_view stored) {
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        char c = stored[i];
        if (c != elementSplitChar) {
            out += c;
            continue;
        }
        // A '!' at the very end sees a zero character here and ends the value, as any unknown pair
        // does: "12!x" gives "12".
        char next = i + 1 < stored.size() ? stored[i + 1] : '\0';
        if (next == elementSplitChar) {
            out += elementSplitChar;
        } else if (next == '-') {
            out += listSplitChar;
        } else {
            break;
        }
        ++i;
    }
    return out;
}

bool SavePacking::ParseInt(std::string_view text, int& out) {
    return ParseWhole(text, out);
}

bool SavePacking::ParseInt64(std::string_view text, std::int64_t& out) {
    return ParseWhole(text, out);
}

}  // namespace game
