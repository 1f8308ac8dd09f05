// Stored settings on both platform paths, and the desktop file store with its scrambled text values.
#include "save/ZQPlayerPrefs.h"

#include <memory>

#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "save/TextEncoding.h"

namespace game {

namespace {

std::unique_ptr<ZQPlayerPrefsData> dataInstance;
// False when the file must not be written: no scrambling key, no usable path, or a file too large to read.
bool storeWritable = false;
bool storeRefused = false;
// Where the loaded store lives; its writes go there, whatever the app data folder is by then.
std::filesystem::path storePath;
// The file on disk is damaged (its backup was read): the next write must not make it the backup.
bool storeFileDamaged = false;
// A write was asked for and has not been handed to the writer yet.
bool desktopWritePending = false;
bool mobileWritePending = false;
// Values to be packed into the store before it is next used (see DeferPack).
std::function<void()> pendingPack;
std::optional<std::u16string> scrambleKey;
bool scrambleKeyRead = false;

bool Mobile() {
    return engine::PlatformFlags::isMobilePlatform();
}

// Hands the requests of a frame to the writer at its end; when the world goes (quitting), waits for them.
class StoreFlushSystem : public engine::WorldSystem {
public:
    ~StoreFlushSystem() override { ZQPlayerPrefs::WaitForWrites(); }
    void EndFrame(engine::World& world) override {
        // Packed before a scene change, while everything the pack reads is still in the scene.
        ZQPlayerPrefs::PackPending();
        engine::BackgroundWriter::DeliverMessages();
        // The next scene saves as it starts: a frame that ends in a scene change leaves its requests to
        // the next one, so a start-up (the start scene, then the first level) writes once.
        if (world.SceneChangePending()) return;
        ZQPlayerPrefs::Flush();
    }
};

void EnsureFlushSystem(engine::World& world) {
    if (world.GetSystem<StoreFlushSystem>() == nullptr) world.AddSystem<StoreFlushSystem>();
}

void ScheduleFlush() {
    engine::World* world = engine::World::CurrentOrNull();
    if (world == nullptr) {
        // No frames to gather requests in: hand this one over at once.
        ZQPlayerPrefs::Flush();
        return;
    }
    EnsureFlushSystem(*world);
}

// Refuses (logs) a file too large to be a save; true when it may be read.
bool SizeAllowed(const std::filesystem::path& file, const std::string& name) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size <= ZQPlayerPrefs::maxStoreBytes) return true;
    engine::Log::Error(
        "ZQPlayerPrefs: the save file '{}' is {} bytes, more than the {} a save may hold; it is neither read "
        "nor written, and the game stops. Move the file away to start with a new save.",
        file.string(), size, ZQPlayerPrefs::maxStoreBytes);
    (void)name;
    return false;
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
    return TextEncoding::XorUtf16Units(text,
                                       key != nullptr ? std::u16string_view(*key) : std::u16string_view());
}

void ZQPlayerPrefs::LoadDesktopStore() {
    dataInstance = std::make_unique<ZQPlayerPrefsData>();
    storeWritable = false;
    storeFileDamaged = false;
    desktopWritePending = false;
    if (ScrambleKey() == nullptr) return;
    auto path = engine::Files::AppDataPath(VQZ_SAVEFILE);
    if (!path) return;
    storePath = *path;
    std::filesystem::path backupPath = engine::Files::BackupPath(*path);
    if (!SizeAllowed(*path, VQZ_SAVEFILE) || !SizeAllowed(backupPath, std::string(VQZ_SAVEFILE) + ".bak")) {
        storeRefused = true;
        if (engine::World* world = engine::World::CurrentOrNull()) world->RequestQuit();
        return;
    }
    storeWritable = true;

    auto mainBytes = engine::Files::ReadBytes(*path);
    if (mainBytes) {
        if (auto data = ZQPlayerPrefsData::FromBson(*mainBytes, VQZ_SAVEFILE)) {
            *dataInstance = std::move(*data);
            return;
        }
        // Keep the unreadable bytes aside; the backup stays the last good save until a new one is written.
        storeFileDamaged = true;
        std::string brokenName = std::string(VQZ_SAVEFILE) + ".broken";
        if (auto broken = engine::Files::AppDataPath(brokenName))
            engine::Files::WriteAtomic(*broken, *mainBytes);
        engine::Log::Error("ZQPlayerPrefs: {} cannot be read; its bytes are kept as {}", VQZ_SAVEFILE,
                           brokenName);
    }
    std::string backupName = std::string(VQZ_SAVEFILE) + ".bak";
    auto backupBytes = engine::Files::ReadBytes(backupPath);
    if (backupBytes) {
        if (auto backup = ZQPlayerPrefsData::FromBson(*backupBytes, backupName)) {
            engine::Log::Warning("ZQPlayerPrefs: using the backup {} of the last good save", backupName);
            *dataInstance = std::move(*backup);
            return;
        }
    }
    if (mainBytes) engine::Log::Error("ZQPlayerPrefs: no usable backup either; starting with empty settings");
}

ZQPlayerPrefsData* ZQPlayerPrefs::LoadedDesktop() {
    if (Mobile()) {
        engine::Log::Error("ZQPlayerPrefs::getInstance is only for desktop platforms");
        return nullptr;
    }
    if (!dataInstance) LoadDesktopStore();
    return dataInstance.get();
}

ZQPlayerPrefsData* ZQPlayerPrefs::getInstance() {
    PackPending();
    return LoadedDesktop();
}

void ZQPlayerPrefs::DeferPack(std::function<void()> pack) {
    PackPending();
    pendingPack = std::move(pack);
    if (engine::World* world = engine::World::CurrentOrNull()) {
        EnsureFlushSystem(*world);
    } else {
        PackPending();
    }
}

void ZQPlayerPrefs::PackPending() {
    if (!pendingPack) return;
    // Taken out first: the pack writes through the store, which would otherwise run it again.
    std::function<void()> pack = std::move(pendingPack);
    pendingPack = nullptr;
    pack();
}

bool ZQPlayerPrefs::PackIsPending() {
    return static_cast<bool>(pendingPack);
}

void ZQPlayerPrefs::Unload() {
    PackPending();
    WaitForWrites();
    dataInstance.reset();
    storeWritable = false;
    storeRefused = false;
    storeFileDamaged = false;
    storePath.clear();
    scrambleKey.reset();
    scrambleKeyRead = false;
}

void ZQPlayerPrefs::SetInt(std::string_view key, int value) {
    PackPending();
    if (Mobile()) return engine::StoredSettings::SetInt(key, value);
    LoadedDesktop()->intValues[std::string(key)] = value;
}

int ZQPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    PackPending();
    if (Mobile()) return engine::StoredSettings::GetInt(key, defaultValue);
    auto& ints = LoadedDesktop()->intValues;
    auto it = ints.find(std::string(key));
    return it == ints.end() ? defaultValue : it->second;
}

void ZQPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PackPending();
    auto warnIfInvalid = [&](bool valid) {
        if (!valid)
            engine::Log::Warning(
                "ZQPlayerPrefs: the text stored under '{}' is not valid UTF-8; bad bytes are replaced", key);
    };
    if (Mobile()) {
        warnIfInvalid(TextEncoding::IsValidUtf8(value));
        return engine::StoredSettings::SetString(key, TextEncoding::SanitiseUtf8(value));
    }
    // One pass both scrambles and checks the text.
    const std::u16string* scramble = ScrambleKey();
    bool valid = true;
    std::string stored = TextEncoding::XorUtf16Units(
        value, scramble != nullptr ? std::u16string_view(*scramble) : std::u16string_view(), &valid);
    warnIfInvalid(valid);
    LoadedDesktop()->stringValues[std::string(key)] = std::move(stored);
}

std::string ZQPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    PackPending();
    if (Mobile()) return engine::StoredSettings::GetString(key, defaultValue);
    auto& texts = LoadedDesktop()->stringValues;
    auto it = texts.find(std::string(key));
    return it == texts.end() ? std::string(defaultValue) : EncryptDecryptString(it->second);
}

bool ZQPlayerPrefs::HasKey(std::string_view key) {
    PackPending();
    if (Mobile()) return engine::StoredSettings::HasKey(key);
    auto& data = *LoadedDesktop();
    std::string k(key);
    return data.intValues.contains(k) || data.stringValues.contains(k);
}

void ZQPlayerPrefs::DeleteKey(std::string_view key) {
    PackPending();
    if (Mobile()) return engine::StoredSettings::DeleteKey(key);
    auto& data = *LoadedDesktop();
    std::string k(key);
    data.intValues.erase(k);
    data.stringValues.erase(k);
    data.unreadableInts.erase(k);
    data.unreadableStrings.erase(k);
}

void ZQPlayerPrefs::DeleteAll() {
    PackPending();
    if (Mobile()) return engine::StoredSettings::DeleteAll();
    auto& data = *LoadedDesktop();
    data.intValues.clear();
    data.stringValues.clear();
    data.unreadableInts = engine::JsonHelpers::Value::object();
    data.unreadableStrings = engine::JsonHelpers::Value::object();
}

void ZQPlayerPrefs::DeleteAllWithBackups() {
    DeleteAll();
    // A store that cannot be written keeps its file as it was, and the copies with it.
    if (!Save()) return;
    WaitForWrites();
    std::filesystem::path file;
    if (Mobile()) {
        file = engine::StoredSettings::Store().File();
    } else if (!storePath.empty()) {
        file = storePath;
    } else if (auto path = engine::Files::AppDataPath(VQZ_SAVEFILE)) {
        file = *path;
    }
    if (file.empty()) return;
    std::filesystem::path broken = file;
    broken += ".broken";
    for (const auto& copy : {engine::Files::BackupPath(file), broken, engine::Files::BackupPath(broken)})
        engine::Files::Remove(copy);
}

bool ZQPlayerPrefs::Save() {
    if (Mobile()) {
        mobileWritePending = true;
        ScheduleFlush();
        return true;
    }
    if (!dataInstance) return true;
    if (!storeWritable) {
        // A file refused for its size has been named already, and the game is stopping.
        if (!storeRefused)
            engine::Log::Error(
                "ZQPlayerPrefs: {} is not written (see the earlier error); changes stay in memory",
                VQZ_SAVEFILE);
        return false;
    }
    desktopWritePending = true;
    ScheduleFlush();
    return true;
}

void ZQPlayerPrefs::Flush() {
    PackPending();
    if (mobileWritePending) {
        mobileWritePending = false;
        engine::StoredSettings::Store().SaveInBackground();
    }
    if (!desktopWritePending) return;
    desktopWritePending = false;
    if (!dataInstance || !storeWritable) return;
    // The copy is the frame's whole cost; encoding and the atomic write happen on the writer's thread.
    engine::BackgroundWriter::Submit(
        storePath, [data = *dataInstance] { return data.ToBson(); }, {.keepBackup = !storeFileDamaged},
        [](bool ok) {
            if (!ok)
                engine::Log::Error("ZQPlayerPrefs: could not write {}; the last good file is kept",
                                   VQZ_SAVEFILE);
        });
    storeFileDamaged = false;
}

void ZQPlayerPrefs::WaitForWrites() {
    Flush();
    engine::BackgroundWriter::WaitForAll();
}

bool ZQPlayerPrefs::StoreRefused() {
    return storeRefused;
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
