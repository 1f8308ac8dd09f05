// Packing of the save dictionaries into the "key!value~" texts kept in stored settings, and reading them
// back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "save/OrderedDictionary.h"

namespace game {

// Entry format: key, '!', value, '~'. Keys never hold '!' or '~' (the setters strip them). Inside a value
// '!' is written "!!" and '~' "!-", so values without those characters are stored byte for byte; any other
// '!' in a value ends it, which is how texts written before the escape were always read.
class SavePacking {
public:
    static constexpr char listSplitChar = '~';
    static constexpr char elementSplitChar = '!';

    static std::string Pack(const OrderedDictionary<std::string>& values);
    static std::string Pack(const OrderedDictionary<int>& values);
    static std::string Pack(const OrderedDictionary<bool>& values);

    // Each reader fills `out` with what it can read and returns the number of malformed entries it skipped
    // (logged once with `context`); `rejected`, when given, receives each skipped entry as it was written.
    // A repeated key takes the later value and keeps its first position; a repeated key without '!' is
    // ignored.
    static int Read(std::string_view packed, OrderedDictionary<std::string>& out, std::string_view context,
                    std::vector<std::string>* rejected = nullptr);
    static int Read(std::string_view packed, OrderedDictionary<int>& out, std::string_view context,
                    std::vector<std::string>* rejected = nullptr);
    static int Read(std::string_view packed, OrderedDictionary<bool>& out, std::string_view context,
                    std::vector<std::string>* rejected = nullptr);

    // The key as the setters store it: '!' and '~' removed.
    static std::string CleanKey(std::string_view key);
    static void AppendEscapedValue(std::string& out, std::string_view value);
    static std::string UnescapeValue(std::string_view stored);
    // A whole decimal 32-bit or 64-bit integer (optional sign, surrounding white space allowed).
    static bool ParseInt(std::string_view text, int& out);
    static bool ParseInt64(std::string_view text, std::int64_t& out);
};

}  // namespace game
