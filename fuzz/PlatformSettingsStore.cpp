// Fuzz target for the phone and tablet store ("settings.json"): the input up to its first NUL is the file,
// the rest (when there is a NUL) its backup. Any content gives settings or a logged refusal; every getter
// answers, and a save writes a file that reads back to the same values.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FuzzSupport.h"
#include "engine/content/JsonHelpers.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    static const std::filesystem::path folder = [] {
        auto f = fuzz_support::MemoryFolder() / "appdata";
        engine::Files::SetAppDataFolder(f);
        return f;
    }();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    std::string_view input = fuzz_support::Text(data, size);
    const size_t nul = input.find('\0');
    fuzz_support::WriteFile(folder / "settings.json", input.substr(0, nul));
    if (nul != std::string_view::npos)
        fuzz_support::WriteFile(folder / "settings.json.bak", input.substr(nul + 1));

    engine::SettingsStore store;
    auto parsed = engine::JsonHelpers::Parse(input.substr(0, nul), "fuzz");
    std::vector<std::string> keys = {"MUSIC_ENABLED", "AUDIO_VOLUME", "MasterString"};
    if (parsed && parsed->is_object())
        for (const auto& [key, value] : parsed->items()) keys.push_back(key);
    for (const std::string& key : keys) {
        store.GetInt(key, 7);
        store.GetFloat(key, 0.5f);
        store.GetString(key, "x");
        store.HasKey(key);
    }
    store.SetInt("written", 3);
    if (!store.Save()) return 0;
    engine::SettingsStore again;
    if (again.GetInt("written", 0) != 3) std::abort();
    for (const std::string& key : keys)
        if (again.GetString(key, "x") != store.GetString(key, "x")) std::abort();
    return 0;
}
