// The base of the window tests that run the game's own scenes: the game's content and English texts, a
// fresh save in the test's folder that is forgotten at the end, and frames run until a condition holds.
#pragma once

#include <functional>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"
#include "window/WindowTest.h"

namespace testing_support {

class GameTextsWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        if (!engine::Localization::HasTerm("Start/Title/Begin"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::Localization::SetLanguage("English");
        UseFreshSave(temp.path());
    }
    void TearDown() override {
        ForgetSave();
        WindowTest::TearDown();
    }

    // Runs frames until `done` holds, at most `maxFrames`; whether it held.
    static bool RunUntil(engine::World& world, const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world.Run(1);
        }
        return done();
    }

    TempFolder temp;
};

}  // namespace testing_support
