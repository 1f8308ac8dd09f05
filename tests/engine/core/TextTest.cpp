// Tests for the shared text helpers.
#include <gtest/gtest.h>

#include "engine/core/Text.h"

using engine::TrimWhitespace;
using engine::WithoutCloneSuffix;

TEST(Text, TrimTakesEveryKindOfWhitespaceFromBothEndsOnly) {
    struct Case {
        // The inputs cover an empty string and one of whitespace alone, which must both give an
        // empty result, and a space between words, which must stay.
        std::string_view in, out;
    } cases[] = {
        {"", ""}, {" \t\r\n\f\v", ""}, {"  Rose ", "Rose"}, {"\tTwo words\n", "Two words"}, {"a", "a"}};
    for (const auto& c : cases) EXPECT_EQ(TrimWhitespace(c.in), c.out) << "'" << c.in << "'";
}

TEST(Text, EveryCloneSuffixIsTakenOut) {
    EXPECT_EQ(WithoutCloneSuffix("Sword(Clone)"), "Sword");
    EXPECT_EQ(WithoutCloneSuffix("Sword(Clone)(Clone)"), "Sword");
    EXPECT_EQ(WithoutCloneSuffix("Sword"), "Sword");
    EXPECT_EQ(WithoutCloneSuffix("(Clone)"), "");
}

TEST(Text, ReplaceAllFillsEachPlaceholderOnceAndLeavesTheInsertedTextAlone) {
    struct Case {
        // Replacing "#" with "##" shows that the search must resume after the inserted text, or it
        // would keep finding new matches. An empty search string must change nothing.
        std::string_view in, what, with, out;
    } cases[] = {{"Deals # each round", "#", "7", "Deals 7 each round"},
                 {"# and #", "#", "##", "## and ##"},
                 {"none", "#", "3", "none"},
                 {"", "#", "3", ""},
                 {"keeps #", "", "3", "keeps #"}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::ReplaceAll(std::string(c.in), c.what, c.with), c.out) << "'" << c.in << "'";
}

TEST(Text, UpperLatinCapitalisesGermanAndFrenchLettersAndKeepsTheRest) {
    // In UTF-8 these small letters differ from their capitals by 0x20 in the second byte: A9
    // becomes 89, B4 becomes 94.
    EXPECT_EQ(engine::ToUpperLatin("le d\xc3\xa9p\xc3\xb4t"), "LE D\xc3\x89P\xc3\x94T");
    // The literal is split because a hex escape takes in every hex digit after it, so the "e"
    // would join \x9f.
    EXPECT_EQ(engine::ToUpperLatin("gr\xc3\xbc\xc3\x9f"
                                   "e 3\xc3\xb7"),
              "GR\xc3\x9c\xc3\x9f"
              "E 3\xc3\xb7")
        << "sharp s and the division sign stay";
    EXPECT_EQ(engine::ToUpperLatin("\xc3"), "\xc3") << "a cut-off sequence is kept";
}
