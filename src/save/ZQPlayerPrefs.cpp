// Stored settings on both platform paths, and the desktop file store with its scrambled text values.
#include "save/ZQPlayerPrefs.h"

#include <memory>

#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "save/TextEncoding.h"

namespace game {

namespace {

std::unique_ptr<ZQPlayerPrefsData> dataInstance;
// False when the file must not be written: no scrambling key, or no usable path.
bool storeWritable = false;
std::optional<std::u16string> scrambleKey;
bool scrambleKeyRead = false;

bool Mobile() {
    return engine::PlatformFlags::isMobilePlatform();
}

ZQPlayerPrefsData& Desktop() {
    return *ZQPlayerPrefs::getInstance();
}

std::optional<ZQPlayerPrefsData> ReadStoreFile(const std::filesystem::path& file, const std::string& name) {
    auto bytes = engine::Files::ReadBytes(file);
    if (!bytes) return std::nullopt;
    return ZQPlayerPrefsData::FromBson(*bytes, name);
}

}  // namespace

const std::u16string* ZQPlayerPrefs::ScrambleKey() {
    if (!scrambleKeyRead) {
        scrambleKeyRead = true;
        scrambleKey.reset();
        std::string context = std::string(scrambleKeySetting) + ".json";
        auto text = engine::Assets::LoadFile(scrambleKeySetting, ".json");
        std::optional<engine::JsonHelpers::Value> doc;
        if (text) doc = engine::JsonHelpers::Parse(*text, context);
        std::string key;
        bool valid = doc && doc->is_object() &&
                     engine::JsonHelpers::Read(*doc, "scrambleKey", key, context) &&
                     key.size() == scrambleKeyLength;
        for (char c : key)
            if (c <= 0 || c >= 0x7F) valid = false;
        if (valid) {
            scrambleKey = std::u16string(key.begin(), key.end());
        } else {
            engine::Log::Error(
                "ZQPlayerPrefs: the setting '{}' must hold \"scrambleKey\" of {} ASCII characters; the "
                "desktop "
                "store will be neither read nor written",
                context, scrambleKeyLength);
        }
    }
    return scrambleKey ? &*scrambleKey : nullptr;
}

std::string ZQPlayerPrefs::EncryptDecryptString(std::string_view text) {
    const std::u16string* key = ScrambleKey();
    std::u16string units = TextEncoding::Utf8ToUtf16(text);
    if (key != nullptr)
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(units[i] ^ (*key)[i % key->size()]);
    return TextEncoding::Utf16ToUtf8(units);
}

void ZQPlayerPrefs::LoadDesktopStore() {
    dataInstance = std::make_unique<ZQPlayerPrefsData>();
    storeWritable = false;
    if (ScrambleKey() == nullptr) return;
    auto path = engine::Files::AppDataPath(VQZ_SAVEFILE);
    if (!path) return;
    storeWritable = true;

    auto mainBytes = engine::Files::ReadBytes(*path);
    if (mainBytes) {
        if (auto data = ZQPlayerPrefsData::FromBson(*mainBytes, VQZ_SAVEFILE)) {
            *dataInstance = std::move(*data);
            return;
        }
        // Keep the unreadable bytes aside: the next save replaces the file and rotates the backup.
        std::string brokenName = std::string(VQZ_SAVEFILE) + ".broken";
        if (auto broken = engine::Files::AppDataPath(brokenName))
            engine::Files::WriteAtomic(*broken, *mainBytes);
        engine::Log::Error("ZQPlayerPrefs: {} cannot be read; its bytes are kept as {}", VQZ_SAVEFILE,
                           brokenName);
    }
    std::string backupName = std::string(VQZ_SAVEFILE) + ".bak";
    if (auto backup = ReadStoreFile(engine::Files::BackupPath(*path), backupName)) {
        engine::Log::Warning("ZQPlayerPrefs: using the backup {} of the last good save", backupName);
        *dataInstance = std::move(*backup);
        return;
    }
    if (mainBytes) engine::Log::Error("ZQPlayerPrefs: no usable backup either; starting with empty settings");
}

ZQPlayerPrefsData* ZQPlayerPrefs::getInstance() {
    if (Mobile()) {
        engine::Log::Error("ZQPlayerPrefs::getInstance is only for desktop platforms");
        return nullptr;
    }
    if (!dataInstance) LoadDesktopStore();
    return dataInstance.get();
}

void ZQPlayerPrefs::Unload() {
    dataInstance.reset();
    storeWritable = false;
    scrambleKey.reset();
    scrambleKeyRead = false;
}

void ZQPlayerPrefs::SetInt(std::string_view key, int value) {
    if (Mobile()) return engine::StoredSettings::SetInt(key, value);
    Desktop().intValues[std::string(key)] = value;
}

int ZQPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    if (Mobile()) return engine::StoredSettings::GetInt(key, defaultValue);
    auto& ints = Desktop().intValues;
    auto it = ints.find(std::string(key));
    return it == ints.end() ? defaultValue : it->second;
}

void ZQPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (!TextEncoding::IsValidUtf8(value)) {
        engine::Log::Warning(
            "ZQPlayerPrefs: the text stored under '{}' is not valid UTF-8; bad bytes are replaced", key);
    }
    if (Mobile()) return engine::StoredSettings::SetString(key, TextEncoding::SanitiseUtf8(value));
    Desktop().stringValues[std::string(key)] = EncryptDecryptString(value);
}

std::string ZQPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (Mobile()) return engine::StoredSettings::GetString(key, defaultValue);
    auto& texts = Desktop().stringValues;
    auto it = texts.find(std::string(key));
    return it == texts.end() ? std::string(defaultValue) : EncryptDecryptString(it->second);
}

bool ZQPlayerPrefs::HasKey(std::string_view key) {
    if (Mobile()) return engine::StoredSettings::HasKey(key);
    auto& data = Desktop();
    std::string k(key);
    return data.intValues.contains(k) || data.stringValues.contains(k);
}

void ZQPlayerPrefs::DeleteKey(std::string_view key) {
    if (Mobile()) return engine::StoredSettings::DeleteKey(key);
    auto& data = Desktop();
    std::string k(key);
    data.intValues.erase(k);
    data.stringValues.erase(k);
}

void ZQPlayerPrefs::DeleteAll() {
    if (Mobile()) return engine::StoredSettings::DeleteAll();
    auto& data = Desktop();
    data.intValues.clear();
    data.stringValues.clear();
}

bool ZQPlayerPrefs::Save() {
    if (Mobile()) return engine::StoredSettings::Save();
    if (!dataInstance) return true;
    if (!storeWritable) {
        engine::Log::Error("ZQPlayerPrefs: {} is not written (see the earlier error); changes stay in memory",
                           VQZ_SAVEFILE);
        return false;
    }
    auto path = engine::Files::AppDataPath(VQZ_SAVEFILE);
    if (!path || !engine::Files::WriteAtomic(*path, dataInstance->ToBson())) {
        engine::Log::Error("ZQPlayerPrefs: could not write {}; the last good file is kept", VQZ_SAVEFILE);
        return false;
    }
    return true;
}

void ZQPlayerPrefs::SetGamepadDirectionMode(GamepadDirectionMode mode) {
    SetString("GAMEPAD_DIR_MODE", engine::EnumName(mode));
}

GamepadDirectionMode ZQPlayerPrefs::GetGamepadDirectionMode() {
    std::string stored = GetString("GAMEPAD_DIR_MODE", "RELATIVE");
    if (auto mode = engine::EnumParse<GamepadDirectionMode>(stored, true)) return *mode;
    engine::Log::Warning("ZQPlayerPrefs: unknown GAMEPAD_DIR_MODE '{}', using RELATIVE", stored);
    return GamepadDirectionMode::RELATIVE;
}

bool ZQPlayerPrefs::GetGooglePlayAutoConnect() {
    return GetInt("GOOGLE_PLAY_AUTO_CONNECT", 1) == 1;
}

void ZQPlayerPrefs::SetGooglePlayAutoConnect(bool on) {
    SetInt("GOOGLE_PLAY_AUTO_CONNECT", on ? 1 : 0);
}

bool ZQPlayerPrefs::GetGooglePlayEnableAutoCloudSave() {
    return GetInt("GOOGLE_PLAY_AUTO_CLOUDSAVE", 1) == 1;
}

void ZQPlayerPrefs::SetGooglePlayEnableAutoCloudSave(bool on) {
    SetInt("GOOGLE_PLAY_AUTO_CLOUDSAVE", on ? 1 : 0);
}

}  // namespace game
