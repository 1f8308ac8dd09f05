// The platform questions and switches, and the screenshot's name and pacing.
#include "scene/effects/PlatformSwitches.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Antialiasing.h"
#include "engine/render/ImageEffect.h"
#include "save/SaveControl.h"
#include "scene/effects/ScreenshotHelper.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Runs components under simulated platform flags and checks what they leave enabled, then covers
// the screenshot helper. The flag overrides take the platform first and the rendering path second,
// and must be in place before an object is activated, because the components decide at that
// moment. For that reason the objects are built inactive and examined right after SetActive(true),
// without a step.
class PlatformSwitchesTest : public testing_support::WorldFixture {};

TEST_F(PlatformSwitchesTest, DesktopIsNeitherAMobilePlatformNorMobileRendering) {
    EXPECT_FALSE(PlatformUtility::isMobilePlatform());
    EXPECT_FALSE(PlatformUtility::isMobileRender());
    // Both answers were false on the plain desktop; from here to the end of the scope the override
    // makes them true.
    engine::PlatformFlagsOverride phone(true, true);
    EXPECT_TRUE(PlatformUtility::isMobilePlatform());
    EXPECT_TRUE(PlatformUtility::isMobileRender());
}

TEST_F(PlatformSwitchesTest, DisablePerPlatformRemovesItsObjectOnTheNamedPlatformOnly) {
    // An object goes when the named platform matches the running one. With mobile true, Mobile
    // removes it and Desktop keeps it; with mobile false it is the other way round.
    struct Case {
        bool mobile;
        PlatformUtility::Platform platform;
        bool kept;
    } cases[] = {{true, PlatformUtility::Platform::Mobile, false},
                 {true, PlatformUtility::Platform::Desktop, true},
                 {false, PlatformUtility::Platform::Desktop, false},
                 {false, PlatformUtility::Platform::Mobile, true}};
    for (const Case& c : cases) {
        engine::PlatformFlagsOverride flags(c.mobile, c.mobile);
        engine::SceneObject* o = engine::SceneObject::Create("Switched");
        o->SetActive(false);
        o->AddComponent<DisablePerPlatform>()->disableForPlatform = c.platform;
        o->SetActive(true);
        EXPECT_EQ(o->activeSelf(), c.kept) << c.mobile << " " << static_cast<int>(c.platform);
    }
}

TEST_F(PlatformSwitchesTest, TheCamerasAntialiasingFollowsTheStoredSettingAndTheMobilePathDropsOtherEffects) {
    using Setting = SaveControl::AntialiasingSetting;
    // Fast selects Supersample and Good selects EdgeSearch, while None switches the anti-aliasing
    // off. The last two rows differ in the platform: mobile rendering on a desktop keeps the
    // anti-aliasing, on a mobile platform it goes too.
    struct Case {
        bool mobileRender, mobilePlatform;
        Setting setting;
        bool antialiasing;
        engine::AntialiasingMode mode;
        bool otherEffect;
    } cases[] = {
        {false, false, Setting::None, false, engine::AntialiasingMode::EdgeSearch, true},
        {false, false, Setting::Fast, true, engine::AntialiasingMode::Supersample, true},
        {false, false, Setting::Good, true, engine::AntialiasingMode::EdgeSearch, true},
        // The cheaper path switches every effect off; a desktop running it keeps its anti-aliasing as set.
        {true, false, Setting::Fast, true, engine::AntialiasingMode::Supersample, false},
        {true, true, Setting::Good, false, engine::AntialiasingMode::EdgeSearch, false},
    };
    for (const Case& c : cases) {
        engine::PlatformFlagsOverride flags(c.mobilePlatform, c.mobileRender);
        // The setting is stored before the camera is activated, since the camera's components read
        // it then.
        SaveControl::SetAntialiasingSetting(c.setting, false);
        engine::SceneObject* camera = engine::SceneObject::Create("Camera");
        camera->SetActive(false);
        auto* antialiasing = camera->AddComponent<engine::Antialiasing>();
        // Placed on a child, so the switch has to reach effects below the camera as well as on it.
        auto* other = engine::SceneObject::Create("Child", camera)->AddComponent<engine::ImageEffect>();
        camera->AddComponent<DisableImageEffects>();
        camera->SetActive(true);
        const std::string what = std::to_string(c.mobileRender) + std::to_string(c.mobilePlatform) + " " +
                                 std::to_string(static_cast<int>(c.setting));
        EXPECT_EQ(antialiasing->enabled(), c.antialiasing) << what;
        // The mode counts only while the effect is on; in the rows with it off, the table's mode
        // is just a filler.
        if (c.antialiasing) EXPECT_EQ(antialiasing->mode, c.mode) << what;
        EXPECT_EQ(other->enabled(), c.otherEffect) << what;
    }
}

TEST_F(PlatformSwitchesTest, TheSingletonChangesNoCameraUnlessAMobileOverrideAsksForIt) {
    PlatformUtilitySingleton* single = PlatformUtilitySingleton::instance();
    ASSERT_TRUE(single);
    EXPECT_EQ(single->gameObject()->name, "PlatformUtilitySingleton");
    EXPECT_EQ(single->camerasChecked(), 0);
    EXPECT_FALSE(PlatformUtilitySingleton::m_DebugARMode);
}

// Uses no fixture because the name is computed from the given time alone.
TEST(ScreenshotHelperName, CarriesNoLeadingZeros) {
    std::tm local{};
    // tm counts years from 1900 and months from zero, so month 2 appears as 3 in the name.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 2;
    local.tm_hour = 9;
    local.tm_min = 5;
    local.tm_sec = 3;
    // A negative value lets mktime work out daylight saving, so the hour comes back as 9 in any
    // time zone.
    local.tm_isdst = -1;
    const auto when =
        std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(450);
    // The last number is tenths of a second: 450 milliseconds give 4.
    EXPECT_EQ(ScreenshotHelper::FileNameFor(when), "/SavedScreen_2026-3-2-9-5-3-4.png");
}

TEST_F(PlatformSwitchesTest, ASecondRequestWithinTheMinimumTimeIsRefused) {
    auto* helper = engine::SceneObject::Create("Camera")->AddComponent<ScreenshotHelper>();
    int done = 0;
    EXPECT_TRUE(helper->TakeScreenshot([&] { ++done; }));
    Step(13);  // about 0.2 s
    // A refused request never runs its callback, so done stays at 1.
    EXPECT_FALSE(helper->TakeScreenshot([&] { ++done; }));
    EXPECT_EQ(done, 1) << "the first shot was taken at the end of its frame";
    EXPECT_EQ(helper->lastShot().filename().string().rfind("SavedScreen_", 0), 0u);
    Step(10);
    // 23 steps after the first shot, about 0.36 seconds, the next is accepted. The refusal ten
    // steps earlier did not restart the wait, and an empty callback is allowed.
    EXPECT_TRUE(helper->TakeScreenshot(nullptr));
}

}  // namespace
