// The base of the window tests that play Level0 through the X pointer: the pointer on the private screen,
// the game's texts and a fresh save; a click at a screen point; the level started from the map until Rose
// waits for input.
#pragma once

#include <memory>

#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/XPointer.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "level/MasterControl.h"
#include "support/FreshSave.h"
#include "support/PlayerWaits.h"
#include "support/WorldFixture.h"
#include "window/WindowTest.h"
#include "window/XServer.h"

namespace testing_support {

class LevelZeroPointerWindowTest : public WindowTest {
protected:
    // The private X screen's size, so window and screen coincide.
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        pointer = std::make_unique<XPointer>(XServer::Get().display);
        if (!pointer->ok()) GTEST_SKIP() << pointer->reason << ". This window test is SKIPPED, not passed.";
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        if (!engine::Localization::HasTerm("UI/EndTurn"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::Localization::SetLanguage("English");
        UseFreshSave(temp.path());
    }
    void TearDown() override {
        ForgetSave();
        WindowTest::TearDown();
    }

    // A press and release of the X pointer's button at a screen point (ours count rows from the bottom).
    void ClickAt(engine::World& world, engine::Vec2 at) {
        pointer->MoveTo(int(at.x), kHeight - 1 - int(at.y));
        world.Run(3);
        pointer->Press(true);
        world.Run(3);
        pointer->Press(false);
        world.Run(4);
    }

    // From the map through the intro into Level0 until Rose waits for input (Wolf's turns are ended).
    static bool RoseWaits() { return RoseWaiting() != nullptr; }
    bool PlayUntilRoseWaits(engine::World& world) {
        if (!world.LoadScene("Map")) return false;
        BootIntroDriver intro([&] { world.Run(1); });
        EXPECT_TRUE(intro.ClickThrough()) << "the intro never offered its message box";
        for (int frame = 0; frame < 64 * 30 && !RoseWaits(); ++frame) world.Run(1);
        return RoseWaits();
    }

    TempFolder temp;
    std::unique_ptr<XPointer> pointer;
};

}  // namespace testing_support
