// Tests of the JSON and BSON helpers: member order, strict typed reads, BSON element types, bad input.
#include "engine/content/JsonHelpers.h"

#include "engine/content/Reflection.h"  // the helpers work on the engine's Json type
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Checks the way from text or BSON bytes to Json values and back, and typed reads of single
// members into C++ variables. Bad input gives an empty result or false together with a log message
// that starts with the caller's context string, so those tests hold a LogCapture around the call.
// A small walker over raw BSON looks at the element types that a round trip alone would not show.
// The enum here is a target for reading a number as an enum value.
enum class Colour { Red = 1, Blue = 5 };

TEST(JsonHelpers, ParseAndDumpKeepMemberOrder) {
    std::optional<Json> value =
        JsonHelpers::Parse(R"({"zeta": 1, "alpha": {"b": 2, "a": 3}, "mid": [true, null]})", "order.json");
    ASSERT_TRUE(value);
    EXPECT_EQ(JsonHelpers::Dump(*value, true), R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[true,null]})");
    (*value)["new"] = "last";
    // A new member goes after the parsed ones. With sorted keys "zeta" would come last instead.
    EXPECT_TRUE(JsonHelpers::Dump(*value, true).ends_with(R"(,"mid":[true,null],"new":"last"})"));
    EXPECT_EQ(JsonHelpers::Dump(JsonHelpers::Value{{"a", 1}}), "{\n  \"a\": 1\n}");
}

TEST(JsonHelpers, ParseErrorsAreLoggedWithContext) {
    const std::string deep(JsonHelpers::maxDepth + 1, '[');
    for (const std::string& text : {std::string("{\"a\": }"), std::string(""), std::string("[1, 2"),
                                    std::string("{} trailing"), deep}) {
        SCOPED_TRACE(text.substr(0, 20));
        // A fresh capture for each text, so the count shows exactly one message per failure.
        LogCapture capture;
        EXPECT_EQ(JsonHelpers::Parse(text, "Levels/Broken.json"), std::nullopt);
        ASSERT_EQ(capture.Messages().size(), 1u);
        EXPECT_TRUE(capture.Messages()[0].text.starts_with("Levels/Broken.json: parse error"))
            << capture.Messages()[0].text;
    }
    // Exactly maxDepth nested arrays still parse, so the limit itself is allowed and only one
    // level more is refused.
    EXPECT_TRUE(JsonHelpers::Parse(
        std::string(JsonHelpers::maxDepth, '[') + std::string(JsonHelpers::maxDepth, ']'), "deep"));
}

TEST(JsonHelpers, TypedReadsReportMismatchesAndKeepTheDefault) {
    auto obj = *JsonHelpers::Parse(
        R"({"hp": 12, "name": "Rose", "speed": 1.5, "alive": true, "big": 3000000000, "neg": -1, "colour": 5})",
        "Rose.json");
    int hp = 0;
    std::string name;
    float speed = 0;
    bool alive = false;
    std::int64_t big = 0;
    Colour colour = Colour::Red;
    EXPECT_TRUE(JsonHelpers::Read(obj, "hp", hp, "Rose.json") && hp == 12);
    EXPECT_TRUE(JsonHelpers::Read(obj, "name", name, "Rose.json") && name == "Rose");
    EXPECT_TRUE(JsonHelpers::Read(obj, "speed", speed, "Rose.json") && speed == 1.5f);
    EXPECT_TRUE(JsonHelpers::Read(obj, "hp", speed, "Rose.json") &&
                speed == 12.0f);  // integers read as floats
    EXPECT_TRUE(JsonHelpers::Read(obj, "alive", alive, "Rose.json") && alive);
    // 3000000000 is above the int limit of 2147483647 but fits in 64 bits; the same member is
    // refused below when read into an int.
    EXPECT_TRUE(JsonHelpers::Read(obj, "big", big, "Rose.json") && big == 3000000000);
    EXPECT_TRUE(JsonHelpers::Read(obj, "colour", colour, "Rose.json") && colour == Colour::Blue);

    struct Case {
        const char* key;
        const char* message;
    };
    const Case mismatches[] = {
        {"name", "Rose.json: 'name' has type string, expected integer"},
        {"speed", "Rose.json: 'speed' has type float, expected integer"},
        {"alive", "Rose.json: 'alive' has type boolean, expected integer"},
        {"big", "Rose.json: 'big' value 3000000000 is out of range for int"},
    };
    for (const auto& c : mismatches) {
        SCOPED_TRACE(c.key);
        LogCapture capture;
        // Set to a value that none of the members has, to show that a failed read leaves the
        // target untouched.
        int value = 42;
        EXPECT_FALSE(JsonHelpers::Read(obj, c.key, value, "Rose.json"));
        EXPECT_EQ(value, 42);
        EXPECT_TRUE(capture.Contains(c.message)) << capture.Messages().at(0).text;
    }
    LogCapture capture;
    // Reading -1 into an unsigned target has to fail, not wrap around to 4294967295.
    std::uint32_t count = 7;
    EXPECT_FALSE(JsonHelpers::Read(obj, "neg", count, "Rose.json"));
    EXPECT_FALSE(JsonHelpers::Read(obj, "hp", name, "Rose.json"));
    EXPECT_TRUE(capture.Contains("Rose.json: 'hp' has type integer, expected string"));
    EXPECT_FALSE(JsonHelpers::Read(JsonHelpers::Value::array(), "hp", hp, "list.json"));
    EXPECT_TRUE(capture.Contains("list.json: cannot read 'hp' from array, expected object"));
    // Drops the messages of the reads above, so that the absent member can be shown to log
    // nothing.
    capture.Clear();
    EXPECT_FALSE(JsonHelpers::Read(obj, "absent", hp, "Rose.json"));  // optional fields are quiet
    EXPECT_TRUE(capture.Messages().empty());
    EXPECT_EQ(count, 7u);
    EXPECT_EQ(hp, 12);
}

// Walks the top-level elements of a BSON document: (type byte, name) in order.
std::vector<std::pair<int, std::string>> TopLevelElements(const std::vector<std::uint8_t>& bson) {
    std::vector<std::pair<int, std::string>> elements;
    // Skips the document's own four-byte length. Each element is then a type byte, a
    // nul-terminated name and a value, and a zero type byte ends the document.
    std::size_t at = 4;
    while (at < bson.size() && bson[at] != 0) {
        int type = bson[at++];
        std::string name;
        while (bson[at] != 0) name += static_cast<char>(bson[at++]);
        ++at;
        elements.emplace_back(type, name);
        // Steps over the value by its type: four bytes for a 32-bit integer, eight for a 64-bit
        // one or a double. A string has a four-byte length that counts its nul, so "Wolf" takes 4
        // + 5 = 9 bytes. Only the two low length bytes are used, which is enough below 65536.
        if (type == 0x10)
            at += 4;
        else if (type == 0x12 || type == 0x01)
            at += 8;
        else if (type == 0x02)
            at += 4 + (bson[at] | bson[at + 1] << 8);
        else
            break;  // the tests only look at scalars ahead of other elements
    }
    return elements;
}

TEST(JsonHelpers, BsonRoundTripStoresSmallIntsAsInt32) {
    // -2147483648 is the lowest value that fits in 32 bits and 5000000000 needs 64, so the choice
    // of width is tested at its edge.
    JsonHelpers::Value value = {{"small", 7},
                                {"negative", -2147483648LL},
                                {"large", 5000000000LL},
                                {"unsigned", 12u},
                                {"ratio", 0.25},
                                {"name", "Wolf"},
                                {"nested", {{"list", {1, "two", false, nullptr}}}}};
    auto bson = JsonHelpers::ToBson(value);
    ASSERT_FALSE(bson.empty());
    auto elements = TopLevelElements(bson);
    ASSERT_GE(elements.size(), 6u);
    EXPECT_EQ(elements[0], (std::pair<int, std::string>{0x10, "small"}));
    EXPECT_EQ(elements[1], (std::pair<int, std::string>{0x10, "negative"}));
    EXPECT_EQ(elements[2], (std::pair<int, std::string>{0x12, "large"}));
    EXPECT_EQ(elements[3], (std::pair<int, std::string>{0x10, "unsigned"}));
    EXPECT_EQ(elements[4].first, 0x01);

    auto back = JsonHelpers::FromBson(bson, "save");
    ASSERT_TRUE(back);
    // Compared as text, which covers member order and values but not whether a number is held as
    // signed or unsigned.
    EXPECT_EQ(JsonHelpers::Dump(*back, true), JsonHelpers::Dump(value, true));
}

TEST(JsonHelpers, MalformedBsonGivesNothingAndALog) {
    auto good = JsonHelpers::ToBson({{"a", 1}, {"b", "text"}});
    // Cuts off the end of the last string and the document's closing zero.
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 3);
    std::vector<std::uint8_t> badLength = good;
    // The document is 24 bytes long; this makes its length field claim 255.
    badLength[0] = 0xff;
    std::vector<std::uint8_t> badType = good;
    // Byte 4 is the type of the first element, right after the length, and 0x7e is no BSON type.
    badType[4] = 0x7e;
    std::vector<std::uint8_t> deep = {5, 0, 0, 0};  // documents nested deeper than allowed
    // Each round opens an embedded document named "a" and writes its length field, one round more
    // than maxDepth.
    for (int i = 0; i <= JsonHelpers::maxDepth; ++i) deep.insert(deep.end(), {0x03, 'a', 0, 5, 0, 0, 0});
    // The outer length is known only once the nesting is built. Two bytes are filled in, low byte
    // first, so this holds for sizes below 65536.
    deep[0] = static_cast<std::uint8_t>(deep.size());
    deep[1] = static_cast<std::uint8_t>(deep.size() >> 8);
    std::vector<std::uint8_t> empty;
    for (const auto* bytes : {&truncated, &badLength, &badType, &deep, &empty}) {
        LogCapture capture;
        EXPECT_EQ(JsonHelpers::FromBson(*bytes, "cloud/slot1.bson"), std::nullopt);
        ASSERT_EQ(capture.Messages().size(), 1u);
        EXPECT_TRUE(capture.Messages()[0].text.starts_with("cloud/slot1.bson: parse error"))
            << capture.Messages()[0].text;
    }
}

TEST(JsonHelpers, ValuesBsonCannotHoldGiveNoBytes) {
    LogCapture capture;
    EXPECT_TRUE(JsonHelpers::ToBson(JsonHelpers::Value::array({1, 2})).empty());
    // The length of 7 keeps the nul inside the key, where a plain literal would end at "nul". BSON
    // names end at the first nul, so such a key cannot be stored.
    EXPECT_TRUE(JsonHelpers::ToBson({{std::string("nul\0key", 7), 1}}).empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
