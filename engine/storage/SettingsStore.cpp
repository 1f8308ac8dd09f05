// Loading, validating and saving the settings file.
#include "engine/storage/SettingsStore.h"

#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"

#include <limits>

namespace engine {

SettingsStore::SettingsStore(std::filesystem::path file) : file(std::move(file)) {}

void SettingsStore::EnsureLoaded() {
    if (!loaded) Reload();
}

void SettingsStore::Reload() {
    loaded = true;
    values = nlohmann::ordered_json::object();
    unreadable = nlohmann::ordered_json::object();
    fileDamaged = false;
    std::string context = file.string();
    nlohmann::ordered_json parsed;
    auto accept = [&](const Files::Bytes& bytes) {
        auto json = JsonHelpers::Parse(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), context);
        if (!json || !json->is_object()) return false;
        parsed = std::move(*json);
        return true;
    };
    bool damaged = false;
    auto read = Files::ReadWithBackup(file, accept, &damaged);
    if (damaged) {
        // Keep the damaged bytes aside, as the desktop store does: the next save replaces the file.
        fileDamaged = true;
        if (auto path = Files::Resolve(file)) {
            std::filesystem::path broken = *path;
            broken += ".broken";
            if (auto bytes = Files::ReadBytes(*path); bytes && Files::WriteAtomic(broken, *bytes))
                Log::Error("StoredSettings: '{}' cannot be read; its bytes are kept as '{}'", context,
                           broken.string());
        }
    }
    // A damaged file without a usable backup leaves the defaults; Files has said so.
    if (!read) return;
    for (auto& [key, value] : parsed.items()) {
        bool isInt =
            (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
             value.get<std::int64_t>() <= std::numeric_limits<int>::max()) ||
            (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<int>::max());
        if (isInt || value.is_number_float() || value.is_string()) {
            values[key] = std::move(value);
        } else {
            Log::Warning("StoredSettings: ignoring '{}' in '{}': {} is not an int, float or string", key,
                         context, JsonHelpers::Dump(value, true));
            Log::Info("StoredSettings: '{}' stays in '{}' as it is", key, context);
            unreadable[key] = std::move(value);
        }
    }
}

void SettingsStore::SetInt(std::string_view key, int value) {
    EnsureLoaded();
    values[std::string(key)] = value;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
    EnsureLoaded();
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    return it->get<int>();
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    EnsureLoaded();
    values[std::string(key)] = static_cast<double>(value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    EnsureLoaded();
    auto it = values.find(std::string(key));
    // An integer written by hand in the file reads as a float too.
    if (it == values.end() || !it->is_number()) return defaultValue;
    return it->get<float>();
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    EnsureLoaded();
    values[std::string(key)] = std::string(value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    EnsureLoaded();
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

bool SettingsStore::HasKey(std::string_view key) {
    EnsureLoaded();
    return values.contains(std::string(key));
}

void SettingsStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    values.erase(std::string(key));
    unreadable.erase(std::string(key));
}

void SettingsStore::DeleteAll() {
    loaded = true;
    values = nlohmann::ordered_json::object();
    unreadable = nlohmann::ordered_json::object();
}

nlohmann::ordered_json SettingsStore::FileContent() const {
    nlohmann::ordered_json content = values;
    for (const auto& [key, value] : unreadable.items())
        if (!content.contains(key)) content[key] = value;
    return content;
}

bool SettingsStore::Save() {
    EnsureLoaded();
    bool ok = Files::WriteAtomic(file, JsonHelpers::Dump(FileContent()), {.keepBackup = !fileDamaged});
    if (ok) fileDamaged = false;
    return ok;
}

void SettingsStore::SaveInBackground() {
    EnsureLoaded();
    auto path = Files::Resolve(file);
    if (!path) return;
    BackgroundWriter::Submit(*path,
                             [content = FileContent()] {
                                 std::string text = JsonHelpers::Dump(content);
                                 return Files::Bytes(text.begin(), text.end());
                             },
                             {.keepBackup = !fileDamaged});
    fileDamaged = false;
}

}  // namespace engine
