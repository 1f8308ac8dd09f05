// JSON and BSON helpers over the engine's `Json` (nlohmann::ordered_json); problems are logged, not thrown.
// throwing.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class JsonHelpers {
public:
    using Value = nlohmann::ordered_json;

    // Deeper documents are refused: printing, converting and freeing them recurse.
    static constexpr int maxDepth = 256;

    // nullopt on malformed text, logged as "<context>: parse error ...".
    static std::optional<Value> Parse(std::string_view text, std::string_view context);

    // Reads obj[key] into `out` when it holds the right type. A missing key leaves `out` and returns false
    // quietly; a value of the wrong type or range leaves `out`, logs context and key, and returns false.
    // T: bool, int, std::int64_t, std::uint32_t, float, double, std::string, Value, or an enum (read as its
    // number).
    template <typename T>
    static bool Read(const Value& obj, std::string_view key, T& out, std::string_view context) {
        const Value* value = Find(obj, key, context);
        if (value == nullptr) return false;
        if constexpr (std::is_enum_v<T>) {
            std::int64_t number = 0;
            if (!Convert(*value, number, key, context)) return false;
            out = static_cast<T>(number);
            return true;
        } else {
            T converted{};
            if (!Convert(*value, converted, key, context)) return false;
            out = std::move(converted);
            return true;
        }
    }

    // Keeps member order; invalid UTF-8 in strings is replaced rather than thrown about.
    static std::string Dump(const Value& value, bool compact = false);

    // Integers that fit 32 bits become int32 elements, larger ones int64. Only objects can be BSON
    // documents: anything else (or a key with a NUL) logs an error and gives no bytes.
    static std::vector<std::uint8_t> ToBson(const Value& value);
    static std::optional<Value> FromBson(std::span<const std::uint8_t> bytes, std::string_view context);

    // Name of a value's type for messages ("integer", "string", ...).
    static const char* TypeName(const Value& value);

private:
    static const Value* Find(const Value& obj, std::string_view key, std::string_view context);
    static bool Convert(const Value& value, bool& out, std::string_view key, std::string_view context);
    static bool Convert(const Value& value, int& out, std::string_view key, std::string_view context);
    static bool Convert(const Value& value, std::int64_t& out, std::string_view key,
                        std::string_view context);
    static bool Convert(const Value& value, std::uint32_t& out, std::string_view key,
                        std::string_view context);
    static bool Convert(const Value& value, float& out, std::string_view key, std::string_view context);
    static bool Convert(const Value& value, double& out, std::string_view key, std::string_view context);
    static bool Convert(const Value& value, std::string& out, std::string_view key, std::string_view context);
    static bool Convert(const Value& value, Value& out, std::string_view key, std::string_view context);
};

}  // namespace engine
