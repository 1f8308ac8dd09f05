// The shared start and end of the tests that save.
#include "support/FreshSave.h"

#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"

namespace testing_support {

void UseFreshSave(const std::filesystem::path& appData) {
    engine::Files::SetAppDataFolder(appData);
    engine::StoredSettings::SetStore(nullptr);
    game::ZQPlayerPrefs::Unload();
    game::SaveControl::SelectedPlayerProfile.clear();
}

void ForgetSave() {
    game::ZQPlayerPrefs::Unload();
    engine::StoredSettings::SetStore(nullptr);
    engine::Files::SetAppDataFolder({});
}

}  // namespace testing_support
