// Fuzz target for the save export string import: any text is accepted or refused without a crash; a refused
// one changes nothing, in memory or in the save file and its backup on disk; an accepted one exports and
// imports again to the same save.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include <unistd.h>

#include "FuzzSupport.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"

namespace {

const std::filesystem::path& Folder() {
    static const fuzz_support::OwnedFolder folder("vqz-fuzz-export-");
    return folder.path;
}

std::optional<engine::Files::Bytes> OnDisk(const char* name) {
    return engine::Files::ReadBytes(Folder() / name);
}

game::SaveControl& Save() {
    static game::SaveControl* save = [] {
        engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {});
        engine::Files::SetAppDataFolder(Folder());
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        // Never destroyed: at exit the statics of the background writer may already be gone, and a world's
        // end flushes the store through them.
        static engine::World* world = new engine::World();
        (void)world;
        return game::SaveControl::instance();
    }();
    return *save;
}

bool SameSave(const game::SaveControl& a, const game::OrderedDictionary<std::string>& s,
              const game::OrderedDictionary<int>& i, const game::OrderedDictionary<bool>& b) {
    return a.stringValues == s && a.intValues == i && a.boolValues == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::SaveControl& save = Save();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto strings = save.stringValues;
    auto ints = save.intValues;
    auto bools = save.boolValues;
    std::string storedStrings = game::ZQPlayerPrefs::GetString(game::SaveControl::masterStringKey(), "");
    game::ZQPlayerPrefs::WaitForWrites();
    auto file = OnDisk("VQZSave");
    auto backup = OnDisk("VQZSave.bak");

    game::SaveControl::Clock header{}, imported{};
    bool headerOk = game::SaveControl::GetSaveControlStringHeader(text, header);
    if (!SameSave(save, strings, ints, bools)) std::abort();
    bool importOk = save.ImportSaveControlString(text, imported);
    if (importOk && !headerOk) std::abort();
    if (!importOk) {
        if (!SameSave(save, strings, ints, bools)) std::abort();
        if (game::ZQPlayerPrefs::GetString(game::SaveControl::masterStringKey(), "") != storedStrings)
            std::abort();
        game::ZQPlayerPrefs::WaitForWrites();
        if (OnDisk("VQZSave") != file || OnDisk("VQZSave.bak") != backup) std::abort();
        return 0;
    }
    // The imported texts now are the stored ones: an export of them must import to the same dictionaries.
    strings = save.stringValues;
    ints = save.intValues;
    bools = save.boolValues;
    game::SaveControl::Clock stamp{};
    std::string exported = save.GenerateSaveControlString(stamp);
    if (!save.ImportSaveControlString(exported, imported) || !SameSave(save, strings, ints, bools))
        std::abort();
    return 0;
}
