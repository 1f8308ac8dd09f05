// Tests of the command line: each value is checked before the game starts and a refusal names what was given.
#include "app/AppOptions.h"
#include "engine/content/SourceDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using vqz::ParseCommandLine;

namespace {

// One command line that has to be refused, with the option and value as the message must quote
// them.
struct Refused {
    std::vector<std::string> args;
    std::string named;  // the refusal names what was given
};

}  // namespace

TEST(AppOptions, RefusedValuesNameWhatWasGiven) {
    // The values fail in different ways: 12abc starts as a number but does not end as one, 0 and
    // -3 are not positive, and 99999999999 does not fit in 32 bits.
    const Refused cases[] = {
        {{"--save-dir", ""}, "--save-dir ''"},
        {{"--frames", "0"}, "--frames '0'"},
        {{"--frames", "-3"}, "--frames '-3'"},
        {{"--frames", "12abc"}, "--frames '12abc'"},
        {{"--data", "/no/such/folder/vqz"}, "--data '/no/such/folder/vqz'"},
        {{"--resolution", "12x99999999999"}, "--resolution '12x99999999999'"},
        {{"--seed", "-1"}, "--seed '-1'"},
        {{"--scene", ""}, "--scene ''"},
    };
    for (const Refused& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        // Stops the test if the line was accepted, since the next check reads the optional.
        ASSERT_TRUE(parsed.exitCode.has_value()) << c.named;
        // Any code but 0 will do, as 0 is what --help ends with.
        EXPECT_NE(*parsed.exitCode, 0) << c.named;
        EXPECT_NE(parsed.message.find(c.named), std::string::npos) << parsed.message;
    }
}

TEST(AppOptions, TheSaveFolderIsMadeAbsoluteAndGoodValuesAreTaken) {
    auto parsed = ParseCommandLine({"--save-dir", "rel/dir", "--frames", "3", "--seed", "7", "--resolution",
                                    "800x600", "--headless", "--data", VQZ_SOURCE_DATA_DIR});
    ASSERT_FALSE(parsed.exitCode.has_value()) << parsed.message;
    const vqz::AppOptions& o = parsed.options;
    EXPECT_EQ(o.saveDir, std::filesystem::current_path() / "rel" / "dir");
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.data.is_absolute());

    // With no arguments nothing is refused, and frames stays unset rather than 0, so a caller can
    // tell that it was not given.
    auto none = ParseCommandLine({});
    ASSERT_FALSE(none.exitCode.has_value());
    EXPECT_FALSE(none.options.frames.has_value());
    EXPECT_TRUE(none.options.saveDir.empty());
    // Compares the optional itself: an unset exit code is not equal to 0, so --help has to set
    // one.
    EXPECT_EQ(ParseCommandLine({"--help"}).exitCode, 0);
}

TEST(AppOptions, TheConfirmedWindowOpensUnlessTheCommandLineSaysOtherwise) {
    const vqz::StartWindow confirmed{1600, 900, true};
    // The options override the confirmed window field by field: --resolution 800x600 keeps its
    // fullscreen, and --windowed keeps its 1600 by 900. Without a confirmed window the base is
    // 1280 by 720, windowed.
    struct Case {
        std::vector<std::string> args;
        bool haveConfirmed;
        vqz::StartWindow expected;
    } cases[] = {
        {{}, false, {1280, 720, false}},
        {{}, true, {1600, 900, true}},
        {{"--resolution", "800x600"}, true, {800, 600, true}},
        {{"--windowed"}, true, {1600, 900, false}},
        {{"--fullscreen", "--windowed"}, true, {1600, 900, false}},
        {{"--fullscreen"}, false, {1280, 720, true}},
    };
    for (const Case& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        ASSERT_FALSE(parsed.exitCode.has_value()) << parsed.message;
        const vqz::StartWindow w =
            vqz::ChooseStartWindow(parsed.options, c.haveConfirmed ? std::optional(confirmed) : std::nullopt);
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(w.width, c.expected.width);
        EXPECT_EQ(w.height, c.expected.height);
        EXPECT_EQ(w.fullscreen, c.expected.fullscreen);
    }
}

TEST(AppOptions, StandardErrorCarriesWarningsUnlessTheLogLevelSettingSaysOtherwise) {
    using engine::LogLevel;
    // An unknown word such as loud gives the same level as no setting, so a typing error does not
    // silence warnings.
    const std::pair<const char*, LogLevel> cases[] = {
        {nullptr, LogLevel::Warning}, {"", LogLevel::Warning},    {"warning", LogLevel::Warning},
        {"info", LogLevel::Info},     {"error", LogLevel::Error}, {"loud", LogLevel::Warning}};
    // A null setting cannot be streamed as text, so it is printed as (none).
    for (const auto& [setting, level] : cases)
        EXPECT_EQ(vqz::PrintLevelFromSetting(setting), level) << (setting ? setting : "(none)");
}
