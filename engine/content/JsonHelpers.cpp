// Parsing through a depth-limited SAX builder, strict typed reads, and BSON conversion without exceptions.
#include "engine/content/JsonHelpers.h"

#include "engine/core/Log.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Value = JsonHelpers::Value;

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest reads well after a context.
std::string_view WithoutExceptionId(std::string_view what) {
    // The result is a view into the text passed in, so callers copy or print it while the
    // exception still lives. A bracketed text without a closing "] " comes back whole.
    if (!what.empty() && what.front() == '[') {
        if (auto end = what.find("] "); end != std::string_view::npos) return what.substr(end + 2);
    }
    return what;
}

// Builds the DOM like nlohmann's own parser, but stops at maxDepth and keeps the error instead of throwing.
class Builder : public nlohmann::json_sax<Value> {
public:
    // The DOM parser fills the caller's value in place, so that value must outlive this object.
    // The false turns off its own throwing on parse errors.
    explicit Builder(Value& result) : dom(result, false) {}

    bool null() override { return dom.null(); }
    bool boolean(bool value) override { return dom.boolean(value); }
    bool number_integer(number_integer_t value) override { return dom.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return dom.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        return dom.number_float(value, text);
    }
    bool string(string_t& value) override { return dom.string(value); }
    bool binary(binary_t& value) override { return dom.binary(value); }
    // Enter runs first, so a container that is too deep never reaches the DOM parser; returning
    // false from any of these callbacks stops the parse.
    bool start_object(std::size_t elements) override { return Enter() && dom.start_object(elements); }
    bool key(string_t& value) override { return dom.key(value); }
    bool end_object() override {
        // Undoes the Enter of the matching start, so depth counts open containers and not all
        // those met: [[], []] reaches 2, not 3.
        --depth;
        return dom.end_object();
    }
    bool start_array(std::size_t elements) override { return Enter() && dom.start_array(elements); }
    bool end_array() override {
        --depth;
        return dom.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        error = WithoutExceptionId(ex.what());
        return false;
    }

    // Still empty if the parse failed without a message; ParseWith then logs a plain "parse
    // error".
    std::string error;

private:
    // Counts the container being opened: the 256th nested one passes, the 257th fails. The message
    // is set here because a callback that returns false does not lead to parse_error.
    bool Enter() {
        if (++depth <= JsonHelpers::maxDepth) return true;
        error = fmt::format("parse error: nested deeper than {} levels", JsonHelpers::maxDepth);
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Value> dom;
    int depth = 0;
};

// Shared by text and BSON. The tree grows in `result` through the builder's reference and is
// handed out only on success, so a half-built one is dropped.
template <typename Input>
std::optional<Value> ParseWith(Input&& input, nlohmann::json::input_format_t format,
                               std::string_view context) {
    Value result;
    Builder builder(result);
    bool ok = false;
    try {
        // The last argument asks for strict parsing: anything left after the document, as in "{}
        // 1", is an error.
        ok = Value::sax_parse(std::forward<Input>(input), &builder, format, true);
    } catch (const std::exception& ex) {
        // The SAX path reports through parse_error; this only guards against the unexpected (allocation).
        builder.error = WithoutExceptionId(ex.what());
    }
    if (ok) return result;
    Log::Error("{}: {}", context, builder.error.empty() ? std::string("parse error") : builder.error);
    return std::nullopt;
}

// Returns false in every case, so that a Convert can log and fail in one return statement.
bool Mismatch(const Value& value, std::string_view key, std::string_view context, std::string_view expected) {
    Log::Error("{}: '{}' has type {}, expected {}", context, key, JsonHelpers::TypeName(value), expected);
    return false;
}

bool OutOfRange(const Value& value, std::string_view key, std::string_view context, std::string_view target) {
    // The compact form keeps the message on one line.
    Log::Error("{}: '{}' value {} is out of range for {}", context, key, JsonHelpers::Dump(value, true),
               target);
    return false;
}

// Checks the range before narrowing and writes `out` only on success. The parser stores
// non-negative integers as unsigned and negative ones as signed, but a value set from code can be
// signed and positive, so the second branch checks both ends.
template <typename Int>
bool ConvertInteger(const Value& value, Int& out, std::string_view key, std::string_view context,
                    std::string_view target) {
    // This test must come first: is_number_integer is also true for unsigned values, and reading
    // 2^63 or more as int64 would turn it negative.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            return OutOfRange(value, key, context, target);
        out = static_cast<Int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        // The upper bound is compared as unsigned, and only for positive numbers, since the cast
        // would make a negative one huge. For uint32, -5 is below the lowest value 0 and is
        // refused; for int it passes both tests.
        if (number < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
            (number > 0 && static_cast<std::uint64_t>(number) > std::numeric_limits<Int>::max()))
            return OutOfRange(value, key, context, target);
        out = static_cast<Int>(number);
        return true;
    }
    return Mismatch(value, key, context, "integer");
}

}  // namespace

std::optional<Value> JsonHelpers::Parse(std::string_view text, std::string_view context) {
    return ParseWith(text, nlohmann::json::input_format_t::json, context);
}

std::optional<Value> JsonHelpers::FromBson(std::span<const std::uint8_t> bytes, std::string_view context) {
    // nlohmann does not check the declared size, which is the cheapest sign of a garbled file.
    if (bytes.size() >= 4) {
        // BSON opens with its total size as a little-endian 32-bit number that counts these four
        // bytes too: 16, 1, 0, 0 means 16 + 256 = 272. The cast keeps the top byte from being
        // shifted into the sign bit of an int. Shorter input skips this check and is left to the
        // parser to refuse.
        std::uint32_t declared =
            bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
        if (declared != bytes.size()) {
            Log::Error("{}: parse error: the document declares {} bytes but has {}", context, declared,
                       bytes.size());
            return std::nullopt;
        }
    }
    return ParseWith(bytes, nlohmann::json::input_format_t::bson, context);
}

std::vector<std::uint8_t> JsonHelpers::ToBson(const Value& value) {
    try {
        // An empty result can only mean failure, as even an empty object takes five bytes.
        return Value::to_bson(value);
    } catch (const std::exception& ex) {
        Log::Error("JsonHelpers: cannot write BSON: {}", WithoutExceptionId(ex.what()));
        return {};
    }
}

std::string JsonHelpers::Dump(const Value& value, bool compact) {
    // An indent of -1 prints on one line, 2 spreads the value over several. The false leaves
    // non-ASCII characters as they are instead of escaping them.
    return value.dump(compact ? -1 : 2, ' ', false, Value::error_handler_t::replace);
}

const char* JsonHelpers::TypeName(const Value& value) {
    // There is no default label, so a compiler that warns about unhandled enum values points here
    // when a kind is added.
    switch (value.type()) {
        case Value::value_t::null:
            return "null";
        case Value::value_t::boolean:
            return "boolean";
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
            return "integer";
        case Value::value_t::number_float:
            return "float";
        case Value::value_t::string:
            return "string";
        case Value::value_t::array:
            return "array";
        case Value::value_t::object:
            return "object";
        case Value::value_t::binary:
            return "binary";
        case Value::value_t::discarded:
            return "discarded";
    }
    return "?";
}

// Null covers two cases: a value that is no object, which is logged, and a missing key, which is
// not. The pointer leads into `obj`, so it holds only while `obj` is left unchanged.
const Value* JsonHelpers::Find(const Value& obj, std::string_view key, std::string_view context) {
    if (!obj.is_object()) {
        Log::Error("{}: cannot read '{}' from {}, expected object", context, key, TypeName(obj));
        return nullptr;
    }
    auto it = obj.find(std::string(key));
    return it == obj.end() ? nullptr : &*it;
}

bool JsonHelpers::Convert(const Value& value, bool& out, std::string_view key, std::string_view context) {
    // Stricter than FieldCodec<bool>: 0 and 1 are refused here.
    if (!value.is_boolean()) return Mismatch(value, key, context, "boolean");
    out = value.get<bool>();
    return true;
}

bool JsonHelpers::Convert(const Value& value, int& out, std::string_view key, std::string_view context) {
    return ConvertInteger(value, out, key, context, "int");
}

bool JsonHelpers::Convert(const Value& value, std::int64_t& out, std::string_view key,
                          std::string_view context) {
    return ConvertInteger(value, out, key, context, "int64");
}

bool JsonHelpers::Convert(const Value& value, std::uint32_t& out, std::string_view key,
                          std::string_view context) {
    return ConvertInteger(value, out, key, context, "uint32");
}

bool JsonHelpers::Convert(const Value& value, double& out, std::string_view key, std::string_view context) {
    // Integers pass too, so 3 reads as 3.0.
    if (!value.is_number()) return Mismatch(value, key, context, "number");
    out = value.get<double>();
    return true;
}

bool JsonHelpers::Convert(const Value& value, float& out, std::string_view key, std::string_view context) {
    double number = 0;
    if (!Convert(value, number, key, context)) return false;
    // A finite double such as 1e39 has no float counterpart and converting it is undefined
    // behaviour, so it is refused before the cast. Infinities and NaN do exist as floats and pass.
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max())
        return OutOfRange(value, key, context, "float");
    out = static_cast<float>(number);
    return true;
}

bool JsonHelpers::Convert(const Value& value, std::string& out, std::string_view key,
                          std::string_view context) {
    if (!value.is_string()) return Mismatch(value, key, context, "string");
    out = value.get<std::string>();
    return true;
}

// Copies whatever is there, null included, and cannot mismatch, so Read into a Value fails only
// when the key is missing or `obj` is no object.
bool JsonHelpers::Convert(const Value& value, Value& out, std::string_view, std::string_view) {
    out = value;
    return true;
}

}  // namespace engine
