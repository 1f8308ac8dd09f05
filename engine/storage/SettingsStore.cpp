// Loading, validating and saving the settings file.
#include "engine/storage/SettingsStore.h"

#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A text counts only if all of it is one finite number: "1.5" gives 1.5, while "1.5x", " 1.5" and
// "inf" give nullopt.
std::optional<float> AsFloat(const nlohmann::ordered_json& value) {
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        double number = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (!text.empty() && ec == std::errc() && end == text.data() + text.size() && std::isfinite(number))
            return static_cast<float>(number);
    }
    return std::nullopt;
}

bool IsInt(const nlohmann::ordered_json& value) {
    return (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<std::int64_t>() <= std::numeric_limits<int>::max()) ||
           (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<int>::max());
}

}  // namespace

// Nothing is read yet; the first access loads the file through EnsureLoaded.
SettingsStore::SettingsStore(std::filesystem::path file) : file(std::move(file)) {}

void SettingsStore::EnsureLoaded() {
    if (!loaded) Reload();
}

// Saves a copy of bytes that a later write would destroy. A failure sets keepAsideFailed, and
// PrepareWrite then refuses each write until the next Reload clears the flag.
bool SettingsStore::KeepAside(std::span<const std::uint8_t> bytes, std::string_view suffix) {
    if (Files::KeepAside(file, bytes, suffix)) return true;
    // Writing now would destroy the only copy of those bytes: the store holds its changes in memory.
    keepAsideFailed = true;
    Log::Error("StoredSettings: '{}' is not written in this session, so that its bytes stay as they are",
               file.string());
    return false;
}

void SettingsStore::Reload() {
    // Set before anything can fail, so a missing or refused file is not read again on each access.
    // Changes that were not saved are lost here, as both objects start empty.
    loaded = true;
    values = nlohmann::ordered_json::object();
    unreadable = nlohmann::ordered_json::object();
    fileDamaged = false;
    refused = false;
    keepAsideFailed = false;
    folderUnwritable = false;
    contentKeptAside = false;
    wiped = false;
    warnedKeys.clear();
    std::string context = file.string();
    auto path = Files::Resolve(file);
    if (path && (!Files::WithinStoredLimit(*path) || !Files::WithinStoredLimit(Files::BackupPath(*path)))) {
        // Quitting is only requested, so the game may still use the store for a while: getters
        // give their defaults and PrepareWrite refuses to write.
        refused = true;
        Log::Error(
            "StoredSettings: '{}' is neither read nor written, and the game stops. Move the file away to "
            "start with new settings.",
            context);
        if (World* world = World::CurrentOrNull()) world->RequestQuit();
        return;
    }
    // This blocks writing only; the settings are still read below.
    folderUnwritable = path && !Files::FolderWritable(*path);
    nlohmann::ordered_json parsed;
    std::error_code ec;
    // Looked up before reading, because accept needs it to judge an empty object: "{}" alone is a
    // valid store, "{}" beside a backup is refused.
    const bool backupThere = path && std::filesystem::exists(Files::BackupPath(*path), ec);
    auto accept = [&](const Files::Bytes& bytes) {
        auto json = JsonHelpers::Parse(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), context);
        if (!json || !json->is_object()) return false;
        // The game never writes a store without a single setting but when it wipes them, and a wipe takes
        // the backup with it: an empty one beside a backup is a damaged file.
        if (json->empty() && backupThere) return false;
        // Filled only on acceptance, so after a successful read it holds the content of whichever
        // file was used, main or backup.
        parsed = std::move(*json);
        return true;
    };
    bool damaged = false, backupDamaged = false;
    auto read = Files::ReadWithBackup(file, accept, &damaged, &backupDamaged);
    if (damaged && path) {
        // Keep the damaged bytes aside, as the desktop store does: the next save replaces the file.
        fileDamaged = true;
        // The bytes are read again because the first read handed over only the usable ones, which
        // may be the backup's.
        if (auto bytes = Files::ReadBytes(*path); bytes && KeepAside(*bytes, ".broken"))
            Log::Error(
                "StoredSettings: '{}' cannot be read (damaged, or without a single setting); its bytes "
                "are kept as '{}.broken'",
                context, path->string());
    }
    if (backupDamaged && path) {
        // The next save but one replaces the backup too.
        std::filesystem::path backup = Files::BackupPath(*path);
        if (auto bytes = Files::ReadBytes(backup); bytes && KeepAside(*bytes, ".bak.broken"))
            Log::Error(
                "StoredSettings: the backup '{}' cannot be read either; its bytes are kept as '{}.broken'",
                backup.string(), backup.string());
    }
    // Neither file usable (or none there): the defaults; Files has said so.
    if (!read) return;
    for (auto& [key, value] : parsed.items()) {
        // Other values, such as true, null or a list, go to unreadable. Getters and HasKey do not
        // see them, but FileContent writes them back, so a save does not lose them.
        if (IsInt(value) || value.is_number_float() || value.is_string()) {
            values[key] = std::move(value);
        } else {
            Log::Warning("StoredSettings: ignoring '{}' in '{}': {} is not an int, float or string", key,
                         context, JsonHelpers::Dump(value, true));
            Log::Info("StoredSettings: '{}' stays in '{}' as it is", key, context);
            unreadable[key] = std::move(value);
        }
    }
}

void SettingsStore::ReportWrongType(std::string_view key, const nlohmann::ordered_json& value,
                                    const char* wanted, std::string_view fallback) {
    // emplace reports false for a key already in the set, so each key is warned of once per load,
    // however often it is read.
    if (!warnedKeys.emplace(key).second) return;
    Log::Warning("StoredSettings: '{}' in '{}' is {}, not {}; {} is used instead", key, file.string(),
                 JsonHelpers::Dump(value, true), wanted, fallback);
    if (contentKeptAside) return;
    // One copy per load is enough, and it is marked before the attempt so that a failure is not
    // repeated for the next key. The copy is made from memory, so it includes changes not yet
    // saved.
    contentKeptAside = true;
    std::string content = JsonHelpers::Dump(FileContent());
    if (KeepAside(std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()),
                  ".broken"))
        Log::Info("StoredSettings: what '{}' holds is kept as '{}.broken'", file.string(), file.string());
}

void SettingsStore::SetInt(std::string_view key, int value) {
    // Loading comes first in the setters too: otherwise the first getter would trigger Reload,
    // which empties values and drops what was just set.
    EnsureLoaded();
    values[std::string(key)] = value;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
    EnsureLoaded();
    auto it = values.find(std::string(key));
    if (it == values.end()) return defaultValue;
    if (it->is_number_integer()) return it->get<int>();
    // Reached by floats and texts: 3.0 and "3" both give 3, while 3.5 and "3px" are reported and
    // give the default. The stored value is not changed.
    if (std::optional<int> same = SameInteger(*it)) return *same;
    ReportWrongType(key, *it, "an integer", fmt::format("the default {}", defaultValue));
    return defaultValue;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    EnsureLoaded();
    // Each float fits a double exactly, so GetFloat gets the same float back.
    values[std::string(key)] = static_cast<double>(value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    EnsureLoaded();
    auto it = values.find(std::string(key));
    if (it == values.end()) return defaultValue;
    // An integer written by hand in the file reads as a float too.
    if (std::optional<float> same = AsFloat(*it)) return *same;
    ReportWrongType(key, *it, "a number", fmt::format("the default {}", defaultValue));
    return defaultValue;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    EnsureLoaded();
    values[std::string(key)] = std::string(value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    EnsureLoaded();
    auto it = values.find(std::string(key));
    if (it == values.end()) return std::string(defaultValue);
    if (it->is_string()) return it->get<std::string>();
    // Numbers are not turned into text: a stored 5 gives the default here, although GetInt does
    // accept the text "5".
    ReportWrongType(key, *it, "a text", fmt::format("the default '{}'", defaultValue));
    return std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) {
    EnsureLoaded();
    return values.contains(std::string(key));
}

void SettingsStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    values.erase(std::string(key));
    // Without this, FileContent would write an unreadable value of that key back into the file.
    unreadable.erase(std::string(key));
}

void SettingsStore::DeleteAll() {
    // Counts as loaded, so that the next access does not bring the old settings back from disk.
    // The disk itself changes only with the next save.
    loaded = true;
    values = nlohmann::ordered_json::object();
    unreadable = nlohmann::ordered_json::object();
    wiped = true;
}

nlohmann::ordered_json SettingsStore::FileContent() const {
    nlohmann::ordered_json content = values;
    // A value set during the session wins over an unreadable one of the same name: if the file had
    // "a": true and SetInt stored 1, then 1 is written.
    for (const auto& [key, value] : unreadable.items())
        if (!content.contains(key)) content[key] = value;
    return content;
}

// Decides whether and how the next write may happen. It also uses up the wiped and fileDamaged
// marks, so call it once for each write and not as a mere query.
std::optional<Files::WriteOptions> SettingsStore::PrepareWrite() {
    EnsureLoaded();
    if (refused || keepAsideFailed || folderUnwritable) {
        // Reload has already logged an error for a refused file; the other cases are logged again
        // on each attempt.
        if (!refused)
            Log::Error("StoredSettings: '{}' is not written (see the earlier error); changes stay in memory",
                       file.string());
        return std::nullopt;
    }
    // After a damaged load the backup may be the last good file, so the damaged one must not take
    // its place.
    Files::WriteOptions options{.keepBackup = !fileDamaged};
    if (wiped) {
        // The backup must not bring the wiped settings back: an empty file beside a backup reads as damaged.
        if (auto path = Files::Resolve(file)) {
            std::error_code ec;
            std::filesystem::remove(Files::BackupPath(*path), ec);
        }
        // Otherwise WriteAtomic would keep the old file, with the wiped settings in it, as a new
        // backup.
        options.keepBackup = false;
        wiped = false;
    }
    fileDamaged = false;
    return options;
}

bool SettingsStore::Save() {
    auto options = PrepareWrite();
    if (!options) return false;
    bool ok = Files::WriteAtomic(file, JsonHelpers::Dump(FileContent()), *options);
    *lastWriteFailed = !ok;
    return ok;
}

void SettingsStore::SaveInBackground() {
    auto options = PrepareWrite();
    if (!options) return;
    auto path = Files::Resolve(file);
    if (!path) return;
    BackgroundWriter::Submit(
        *path,
        [content = FileContent()] {
            std::string text = JsonHelpers::Dump(content);
            return Files::Bytes(text.begin(), text.end());
        },
        *options, [failed = lastWriteFailed](bool ok) { *failed = !ok; });
}

std::optional<int> SettingsStore::SameInteger(const nlohmann::ordered_json& value) {
    // Tested first because the JSON library counts unsigned values as integers too.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
                   ? std::optional<int>(static_cast<int>(value.get<std::uint64_t>()))
                   : std::nullopt;
    if (value.is_number_integer()) {
        const std::int64_t n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
        return std::nullopt;
    }
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The range is checked before the cast, since converting a double that does not fit an int
        // is undefined. 2.0 gives 2; 2.5 differs from its floor and gives nullopt.
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
        return std::nullopt;
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        int n = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole text must be consumed: "12" gives 12, while "12px", "12.0" and a number too
        // large for an int give nullopt.
        if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return n;
    }
    return std::nullopt;
}

}  // namespace engine
