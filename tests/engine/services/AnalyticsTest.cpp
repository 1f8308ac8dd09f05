// Tests of the analytics sinks: recorded events keep their values in order; the file sink writes JSON lines.
#include "engine/services/Analytics.h"

#include "../storage/TempAppDataFolder.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/services/FileAnalyticsSink.h"
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

// These tests send events through the static Analytics functions and check where they land.
// Analytics has one sink for the whole process, so the fixture calls SetSink(nullptr) before and
// after each test to stop a sink leaking into the next. After that reset Recording() gives an
// in-memory recording to inspect, while with the file sink set it gives null and the events are
// read back from disk.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::SetSink(nullptr); }
    void TearDown() override { Analytics::SetSink(nullptr); }
};

TEST_F(AnalyticsTest, HeadlessRecordsEventsWithValuesInOrder) {
    ASSERT_NE(Analytics::Recording(), nullptr);
    Analytics::Send("missionStart", {{"level", "L01"}, {"Rose", "1"}, {"Wolf", "0"}});
    Analytics::Send("gemCrafted", {{"gemType", "RedGem"}});
    Analytics::Send("missionStart", {{"level", "L02"}});

    const auto& recording = *Analytics::Recording();
    ASSERT_EQ(recording.Events().size(), 3u);
    EXPECT_EQ(recording.Events()[0].values,
              (AnalyticsValues{{"level", "L01"}, {"Rose", "1"}, {"Wolf", "0"}}));
    EXPECT_EQ(recording.Count("missionStart"), 2);
    ASSERT_NE(recording.Find("missionStart"), nullptr);
    EXPECT_EQ(recording.Find("missionStart")->Value("level"), "L02");  // the latest
    EXPECT_EQ(recording.Find("gemCrafted")->Value("absent"), "");
    EXPECT_EQ(recording.Find("android_review"), nullptr);
    // The reference above names the same recording, so it sees the clear too.
    Analytics::Recording()->Clear();
    EXPECT_TRUE(recording.Events().empty());
}

TEST_F(AnalyticsTest, FileSinkAppendsOneJsonLinePerEvent) {
    test::TempAppDataFolder folder;
    Analytics::SetSink(std::make_unique<FileAnalyticsSink>());
    EXPECT_EQ(Analytics::Recording(), nullptr);
    // The newline must be written escaped, since a raw one would split this event over two lines
    // and break the line-by-line parse below. "b" is sent before "a" to show that keys are not
    // sorted.
    Analytics::Send("mapLocInfo", {{"loc", "The \"Old\" Mill\n"}, {"b", "2"}, {"a", "1"}});
    Analytics::Send("android_review", {{"rated", "true"}, {"version", "1.0"}});

    auto text = Files::ReadText("analytics.log");
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::vector<JsonHelpers::Value> events;
    for (std::string line; std::getline(lines, line);) {
        auto event = JsonHelpers::Parse(line, "analytics.log");
        ASSERT_TRUE(event);
        events.push_back(*event);
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "mapLocInfo");
    // Compared as text because the order of the keys shows only there.
    EXPECT_EQ(JsonHelpers::Dump(events[0]["values"], true),
              R"({"loc":"The \"Old\" Mill\n","b":"2","a":"1"})");
    EXPECT_EQ(events[1]["values"]["rated"], "true");
    EXPECT_TRUE(events[1]["time"].is_string());
}

}  // namespace
}  // namespace engine
