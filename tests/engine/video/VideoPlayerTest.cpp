// The video player's stand-in: manifest lookup, prepared and finished events, skipping and looping.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Plays movies through a VideoPlayer on a stepped world and records each event it raises as a text
// mark with its frame number. SetUp subscribes to the events before a test calls Play, so no mark
// can be missed. The tests then step frames and compare the marks with the player's own state. The
// step counts rest on 64 frames to the second, so an 8 second movie takes 512 steps.
class VideoPlayerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        player = SceneObject::Create("Movie")->AddComponent<VideoPlayer>();
        player->prepareCompleted.Add([this](VideoPlayer*) { marks.push_back("prepared@" + Frame()); });
        player->started.Add([this](VideoPlayer*) { marks.push_back("started@" + Frame()); });
        player->loopPointReached.Add([this](VideoPlayer*) { marks.push_back("finished@" + Frame()); });
        // Carries no frame number, so the error test can compare against one fixed string for each
        // name.
        player->errorReceived.Add([this](VideoPlayer*, const std::string&) { marks.push_back("error"); });
    }
    std::string Frame() { return std::to_string(world().frameCount); }
    VideoPlayer* player = nullptr;
    std::vector<std::string> marks;
};

TEST_F(VideoPlayerTest, PlaysTheTitleCardForTheMovieDuration) {
    player->SetURL("StreamingAssets/Movies/Prologue.mp4");
    EXPECT_EQ(player->movie, "Prologue");
    player->Play();
    // Play only requests the movie; preparing and starting both happen in the next frame, which is
    // why the two marks below share frame 1.
    EXPECT_FALSE(player->isPlaying());
    Step();
    EXPECT_EQ(marks, (std::vector<std::string>{"prepared@1", "started@1"}));
    ASSERT_TRUE(player->manifest());
    EXPECT_EQ(player->manifest()->title, "Prologue");
    EXPECT_DOUBLE_EQ(player->length(), 8.0);
    EXPECT_EQ(VideoPlayer::FullScreenPlaying(), player);
    // The movie starts in frame 1, so 511 more steps reach frame 512 with the movie still running.
    // The step after that is frame 513, which is 1 + 8 * 64, and ends it.
    Step(8 * 64 - 1);
    EXPECT_TRUE(player->isPlaying());
    Step();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(marks.back(), "finished@" + std::to_string(1 + 8 * 64));
    EXPECT_EQ(VideoPlayer::FullScreenPlaying(), nullptr);
}

TEST_F(VideoPlayerTest, MoviesRunInRealTimeAndCanBeSkipped) {
    player->movie = "Prologue";
    player->Play();
    Step();
    world().timeScale = 0;  // a paused game does not hold a movie
    // 64 steps are one second of real time, which the player must count although the scaled time
    // stands still.
    Step(64);
    EXPECT_NEAR(player->time(), 1.0, 1e-9);
    player->Skip();
    EXPECT_EQ(marks.back(), "finished@" + Frame());
    EXPECT_FALSE(player->isPlaying());
    player->Skip();  // a second skip changes nothing
    // No frame passes between the two skips, so a second finished event would add an identical
    // mark and the count would be 2.
    EXPECT_EQ(std::count(marks.begin(), marks.end(), marks.back()), 1);
}

TEST_F(VideoPlayerTest, LoopingMoviesReportEachPass) {
    player->movie = "Prologue";
    player->isLooping = true;
    player->Play();
    // One step to start, 16 * 64 = 1024 steps for two passes of 8 seconds, and one to spare. That
    // is enough for two finished marks and far too short for a third.
    Step(1 + 16 * 64 + 1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                            [](const std::string& m) { return m.rfind("finished", 0) == 0; }),
              2);
}

TEST_F(VideoPlayerTest, UnknownOrUnsafeNamesReportAnError) {
    LogCapture log;
    for (const char* name : {"NoSuchMovie", "../Scenes/Boot", ""}) {
        marks.clear();
        player->movie = name;
        player->Play();
        Step();
        // Comparing the whole list also proves that no prepared or started mark came along with
        // the error.
        EXPECT_EQ(marks, std::vector<std::string>{"error"}) << name;
        EXPECT_FALSE(player->isPlaying());
    }
    // The capture spans the loop, so this is one logged error for each of the three names.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

}  // namespace
