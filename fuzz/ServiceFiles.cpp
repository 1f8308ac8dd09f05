// Fuzz target for the files of the local game and cloud services: the first byte picks the file (account,
// achievements, a snapshot's description, the cloud key/value store), the rest is its content; any content
// reads as something or as missing, never a crash.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/services/DesktopCloudKeyValueStore.h"
#include "engine/services/DesktopGameService.h"
#include "engine/services/ServiceDispatcher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    if (size == 0) return 0;
    static engine::World world;
    const auto folder = fuzz_support::PrivateFolder() / "cloud";
    std::filesystem::remove_all(folder);
    std::string_view file = fuzz_support::Text(data + 1, size - 1);
    engine::DesktopGameService service(folder);
    switch (data[0] % 4) {
        case 0:
            fuzz_support::WriteFile(folder / "account.json", file);
            service.LastSignedInAccount();
            break;
        case 1:
            fuzz_support::WriteFile(folder / "achievements.json", file);
            service.UnlockedAchievements();
            service.AchievementSteps("fuzz");
            service.IncrementAchievement("fuzz", 1);
            break;
        case 2:
            fuzz_support::WriteFile(folder / "account.json", R"({"id": "local-player"})");
            fuzz_support::WriteFile(folder / "snapshots" / "slot.json", file);
            fuzz_support::WriteFile(folder / "snapshots" / "slot.cover", std::string(12, '\x7f'));
            service.ListSnapshots(
                [](bool, const engine::ServiceError&, std::vector<engine::SnapshotMetadata>) {});
            service.OpenSnapshot("slot", false, engine::ConflictResolution{},
                                 [](const engine::SnapshotOpenResult&) {});
            break;
        default: {
            fuzz_support::WriteFile(folder / "keyvalue.json", file);
            engine::DesktopCloudKeyValueStore store(folder / "keyvalue.json");
            store.Synchronize();
            store.GetString("fuzz");
            store.SetString("fuzz", "value");
            store.Synchronize();
            break;
        }
    }
    engine::ServiceDispatcher::Clear();
    return 0;
}
