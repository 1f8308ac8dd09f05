// Every animation state machine under data/Animations reads without an error: a transition that names no
// state of its layer leaves its state playing for ever, and the game only says so in its log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "support/ReadFile.h"

namespace {

TEST(AnimationControllersContent, EveryStateMachineReadsWithoutAnError) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(VQZ_SOURCE_DATA_DIR) / "Animations";
    int read = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string source = fs::relative(entry.path(), VQZ_SOURCE_DATA_DIR).string();
        engine::LogCapture log;
        auto controller = engine::AnimatorController::Parse(vqz_test::ReadFile(entry.path()), source);
        EXPECT_TRUE(controller) << source;
        for (const auto& m : log.Messages())
            EXPECT_LT(m.level, engine::LogLevel::Warning) << source << ": " << m.text;
        ++read;
    }
    EXPECT_GT(read, 0) << "no state machine under " << folder;
}

}  // namespace
