// The store behind the stored-settings facade.
#include "engine/storage/StoredSettings.h"

namespace engine {
namespace {

// The static lives inside the function, so it is ready even for a caller that runs during static
// initialization.
std::unique_ptr<SettingsStore>& Current() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore& StoredSettings::Store() {
    auto& store = Current();
    if (!store) store = std::make_unique<SettingsStore>();
    return *store;
}

void StoredSettings::SetStore(std::unique_ptr<SettingsStore> store) {
    // The previous store is destroyed here, ending references got from Store().
    Current() = std::move(store);
}

}  // namespace engine
