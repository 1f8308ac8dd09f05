// Enum member lists declared with VQZ_ENUM: values after explicit numbers, names, parsing.
#include "engine/content/Enum.h"

#include <gtest/gtest.h>

namespace {

// Declares an enum that mixes implicit, explicit, negative and hexadecimal values, then checks
// that each member converts between value, number and name, and that unknown input is told apart
// from members.
VQZ_ENUM(Shade, Pale, Mid = 5, Deep, Minus = -2, Hex = 0x10, After)

TEST(Enum, MembersCountOnFromExplicitValues) {
    struct Case {
        Shade value;
        int number;
        const char* name;
    } cases[] = {{Shade::Pale, 0, "Pale"},    {Shade::Mid, 5, "Mid"},  {Shade::Deep, 6, "Deep"},
                 {Shade::Minus, -2, "Minus"}, {Shade::Hex, 16, "Hex"}, {Shade::After, 17, "After"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.value), c.number);
        EXPECT_EQ(engine::EnumName(c.value), c.name);
        EXPECT_EQ(engine::EnumParse<Shade>(c.name), c.value);
        EXPECT_TRUE(engine::EnumIsDefined<Shade>(c.number));
    }
    EXPECT_EQ(engine::EnumValues<Shade>().size(), 6u);
}

TEST(Enum, UnknownNamesAndNumbers) {
    // No member has the value 3, so the name falls back to the number as text.
    EXPECT_EQ(engine::EnumName(static_cast<Shade>(3)), "3");
    EXPECT_FALSE(engine::EnumIsDefined<Shade>(3));
    EXPECT_EQ(engine::EnumParse<Shade>("deep"), std::nullopt);
    // The second argument makes the match ignore letter case; a mere prefix such as "Dee" still
    // matches nothing.
    EXPECT_EQ(engine::EnumParse<Shade>("deep", true), Shade::Deep);
    EXPECT_EQ(engine::EnumParse<Shade>(""), std::nullopt);
    EXPECT_EQ(engine::EnumParse<Shade>("Dee"), std::nullopt);
}

}  // namespace
