// Every screen the tour opens, in a real window under a private Xvfb, at the screen sizes and in the
// languages the game is played in: no text or button lies on another, no text leaves the screen, no label's
// text is cut or runs out of its box, and no text is shrunk below a readable size. The rectangles come from
// the layout (the glyphs as laid out), not from pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/MediaSystems.h"
#include "support/ScreenTour.h"
#include "window/GameTextsWindowTest.h"

using testing_support::LayoutFaults;
using testing_support::ScreenTour;
using testing_support::TourOptions;
using testing_support::TourScreen;

namespace {

struct Setting {
    const char* language;
    int width, height;
};

class ScreenLayoutWindowTest : public testing_support::GameTextsWindowTest,
                               public ::testing::WithParamInterface<Setting> {
protected:
    void TearDown() override {
        engine::Localization::SetLanguage("English");
        GameTextsWindowTest::TearDown();
    }
};

TEST_P(ScreenLayoutWindowTest, NoTextOrButtonLiesOnAnotherOrIsCutOrLeavesTheScreen) {
    const Setting setting = GetParam();
    // Long frames: the screens' animations settle in fewer drawn frames, and the layout is the same.
    engine::SdlBackendOptions window;
    window.width = setting.width;
    window.height = setting.height;
    window.fixedFrameSeconds = 1.0 / 16;
    window.audio = false;
    std::string why;
    auto backend = engine::SdlBackend::Create(window, &why);
    ASSERT_TRUE(backend) << why;
    engine::World world(std::move(backend));
    engine::EnsureMediaSystems(world);
    TourOptions options;
    options.language = setting.language;
    options.width = setting.width;
    options.height = setting.height;
    int screens = 0;
    ScreenTour::Run(world, options, [&](const TourScreen& screen) {
        ++screens;
        for (const std::string& fault : LayoutFaults(screen)) ADD_FAILURE() << screen.name << ": " << fault;
    });
    EXPECT_GT(screens, 30) << "the tour saw too few screens to say anything";
}

INSTANTIATE_TEST_SUITE_P(Settings, ScreenLayoutWindowTest,
                         ::testing::Values(Setting{"en", 1280, 720}, Setting{"en", 1920, 1080},
                                           Setting{"en", 1024, 768}, Setting{"de", 1280, 720},
                                           Setting{"fr", 1280, 720}),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                             return std::string(info.param.language) + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
