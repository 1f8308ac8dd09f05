// Dates and numbers in each language's own form, and the stored English date read back.
#include "board/LocalFormat.h"

#include <gtest/gtest.h>

#include "engine/loc/Localization.h"

using game::LocalFormat;

namespace {

// Checks how LocalFormat writes dates and numbers in English, German and French, and how it reads
// back a date stored in English form. The language is a global setting of engine::Localization
// that the formatting calls follow, so a test sets it first and the fixture returns it to English
// afterwards.
class LocalFormatTest : public ::testing::Test {
protected:
    // gtest runs TearDown even after a failed ASSERT, so German or French cannot leak into the
    // next test.
    void TearDown() override { engine::Localization::SetLanguage("English"); }
};

TEST_F(LocalFormatTest, EachLanguageWritesDatesAndNumbersItsOwnWay) {
    std::tm march{};
    // std::tm counts years from 1900 and months from 0, so 124 and 2 stand for March 2024.
    march.tm_year = 2024 - 1900;
    march.tm_mon = 2;
    march.tm_mday = 5;
    march.tm_hour = 14;
    march.tm_min = 7;
    struct Case {
        const char* language;
        const char* date;
        const char* number;
        const char* negative;
        const char* decimal;
        const char* percent;
        const char* fixed;
    } cases[] = {
        {"English", "5 Mar 2024 14:07", "11,234", "-1,234,567", "1.5", "25%", "1.50"},
        {"German", "05.03.2024 14:07", "11.234", "-1.234.567", "1,5", "25\u00A0%", "1,50"},
        {"French", "05/03/2024 14:07", "11\u00A0234", "-1\u00A0234\u00A0567", "1,5", "25\u00A0%", "1,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        engine::Localization::SetLanguage(c.language);
        EXPECT_EQ(LocalFormat::DateTime(march), c.date);
        EXPECT_EQ(LocalFormat::Number(11234), c.number);
        EXPECT_EQ(LocalFormat::Number(-1234567), c.negative);
        EXPECT_EQ(LocalFormat::Number(999), "999");
        EXPECT_EQ(LocalFormat::Decimal(1.5), c.decimal);
        // Decimal drops a fraction of zero, while Fixed keeps the digits asked for, as in 1.50.
        EXPECT_EQ(LocalFormat::Decimal(2.0), "2");
        EXPECT_EQ(LocalFormat::Percent(25), c.percent);
        EXPECT_EQ(LocalFormat::Fixed(1.5, 2), c.fixed);
    }
}

TEST_F(LocalFormatTest, TheStoredEnglishDateReadsBackAndAnythingElseIsRefused) {
    const std::optional<std::tm> read = LocalFormat::ParseEnglishDateTime("2 Nov 2025 09:05");
    // This must be an ASSERT, since reading an empty optional below would be undefined.
    ASSERT_TRUE(read);
    engine::Localization::SetLanguage("German");
    EXPECT_EQ(LocalFormat::DateTime(*read), "02.11.2025 09:05");
    // German is still set here. The texts fail in turn for being empty, lacking a time, an unknown
    // month, a day past any month's end, trailing text and a different layout.
    for (const char* refused : {"", "2 Nov 2025", "2 Foo 2025 09:05", "32 Nov 2025 09:05",
                                "2 Nov 2025 09:05 PM", "2025/11/02 09:05:00.000"})
        EXPECT_FALSE(LocalFormat::ParseEnglishDateTime(refused)) << refused;
}

}  // namespace
