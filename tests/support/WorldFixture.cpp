// The headless world fixture.
#include "support/WorldFixture.h"

#include <atomic>
#include <chrono>
#include <unistd.h>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Random.h"
#include "engine/services/CloudKeyValueStore.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/ExpansionData.h"
#include "engine/services/GameService.h"
#include "engine/services/NativeAlerts.h"
#include "engine/services/StoreLinks.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"

namespace testing_support {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    folder = std::filesystem::temp_directory_path() /
             ("vqz-test-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void WorldFixture::SetUp() {
    temp = std::make_unique<TempFolder>();
    engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    engine::Random::Seed(1234);
    // Tests never touch the player's own saves and settings.
    engine::Files::SetAppDataFolder(temp->path());
    engine::StoredSettings::SetStore(nullptr);
    worldPtr = std::make_unique<engine::World>();
}

void WorldFixture::TearDown() {
    worldPtr.reset();
    // The platform services live for the process, as they do for a player's whole session; a test's sign-in
    // or cloud folder must not reach the next test run in the same process.
    engine::GameService::Install(nullptr);
    engine::CloudKeyValueStore::Install(nullptr);
    engine::DeviceInfo::Install(nullptr);
    engine::NativeAlerts::Install(nullptr);
    engine::StoreLinks::Install(nullptr);
    engine::ExpansionData::Install(nullptr);
    engine::StoredSettings::SetStore(nullptr);
    engine::Files::SetAppDataFolder({});
    temp.reset();
}

void WorldFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) worldPtr->Step();
}

bool WorldFixture::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        worldPtr->Step();
    }
    return pred();
}

}  // namespace testing_support
