// Fixture for the save tests: a headless world whose app data folder, stored settings and clock are the
// test's.
#pragma once

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/core/PlatformFlags.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/FreshSave.h"
#include "support/WorldFixture.h"

namespace save_test {

// A local time as the wall clock reports it.
inline engine::Time::WallClock LocalTime(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return std::chrono::time_point_cast<engine::Time::WallClock::duration>(
        std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::milliseconds(ms));
}

class SaveFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        testing_support::UseFreshSave(saveFolder());
        now = LocalTime(2024, 3, 5, 14, 7, 9, 120);
        engine::Time::SetWallClock([this] { return now; });
    }

    void TearDown() override {
        worldPtr.reset();
        game::ZQPlayerPrefs::Unload();
        engine::StoredSettings::SetStore(nullptr);
        engine::Time::SetWallClock(nullptr);
        WorldFixture::TearDown();
        engine::Files::SetAppDataFolder({});
    }

    // A new run: a fresh world, and every store read again from disk.
    void Restart() {
        worldPtr.reset();
        game::ZQPlayerPrefs::Unload();
        engine::StoredSettings::SetStore(nullptr);
        worldPtr = std::make_unique<engine::World>();
    }

    game::SaveControl& save() { return *game::SaveControl::instance(); }

    engine::Time::WallClock now;
};

// The same tests on both platform paths.
class SaveOnBothPlatforms : public SaveFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        platform = std::make_unique<engine::PlatformFlagsOverride>(GetParam(), GetParam());
    }
    void TearDown() override {
        SaveFixture::TearDown();
        platform.reset();
    }
    std::unique_ptr<engine::PlatformFlagsOverride> platform;
};

inline std::string PlatformName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Mobile" : "Desktop";
}

}  // namespace save_test
