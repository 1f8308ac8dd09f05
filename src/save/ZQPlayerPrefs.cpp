// Stored settings on both platform paths, and the desktop file store with its scrambled text values.
#include "save/ZQPlayerPrefs.h"

#include <memory>
#include <span>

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
// DeleteAll emptied the store: its next write takes the backup with it, or the backup would bring the
// settings back (an empty store beside a backup reads as damaged).
bool storeWiped = false;
// The last desktop write failed; a save was asked for and did not reach the disk.
bool desktopWriteFailed = false;
bool saveLost = false;
bool mobileSaveAsked = false;
bool cannotSaveNoticeGiven = false;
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

static_assert(ZQPlayerPrefs::maxStoreBytes == engine::Files::maxStoredBytes);

// Keeps the bytes of a file that cannot be read beside it; when that fails, the store is not written in this
// session, so the file stays as it is.
void KeepAside(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
               std::string_view suffix, std::string_view what) {
    std::string aside = file.filename().string() + std::string(suffix);
    if (engine::Files::KeepAside(file, bytes, suffix)) {
        engine::Log::Error("ZQPlayerPrefs: {} cannot be read; its bytes are kept as {}", what, aside);
        return;
    }
    storeWritable = false;
    engine::Log::Error(
        "ZQPlayerPrefs: {} cannot be read, and its bytes cannot be kept as {}; {} is not written in this "
        "session, so that nothing of it is lost",
        what, aside, ZQPlayerPrefs::VQZ_SAVEFILE);
}

}  // namespace

std::optional<std::u16string> ZQPlayerPrefs::ReadScrambleKey(std::string_view text,
                                                             const std::string& context) {
    std::optional<engine::JsonHelpers::Value> doc = engine::JsonHelpers::Parse(text, context);
    std::string key;
    if (!doc || !doc->is_object() || !engine::JsonHelpers::Read(*doc, "scrambleKey", key, context)) {
        engine::Log::Error("ZQPlayerPrefs: the setting '{}' holds no text \"scrambleKey\"", context);
        return std::nullopt;
    }
    bool plain = key.size() == scrambleKeyLength;
    for (char c : key)
        if (c <= 0 || c >= 0x7F) plain = false;
    if (!plain) {
        engine::Log::Error("ZQPlayerPrefs: the setting '{}': \"scrambleKey\" must be {} ASCII characters",
                           context, scrambleKeyLength);
        return std::nullopt;
    }
    return std::u16string(key.begin(), key.end());
}

const std::u16string* ZQPlayerPrefs::ScrambleKey() {
    if (!scrambleKeyRead) {
        scrambleKeyRead = true;
        scrambleKey.reset();
        std::string context = std::string(scrambleKeySetting) + ".json";
        if (auto text = engine::Assets::LoadFile(scrambleKeySetting, ".json"))
            scrambleKey = ReadScrambleKey(*text, context);
        else
            engine::Log::Error("ZQPlayerPrefs: the setting '{}' is missing", context);
        if (!scrambleKey)
            engine::Log::Error(
                "ZQPlayerPrefs: without its scrambling key the desktop store is neither read nor "
                "written");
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
    storeWiped = false;
    desktopWritePending = false;
    if (ScrambleKey() == nullptr) return;
    auto path = engine::Files::AppDataPath(VQZ_SAVEFILE);
    if (!path) return;
    storePath = *path;
    const std::filesystem::path backupPath = engine::Files::BackupPath(*path);
    if (!engine::Files::WithinStoredLimit(*path) || !engine::Files::WithinStoredLimit(backupPath)) {
        engine::Log::Error(
            "ZQPlayerPrefs: {} is neither read nor written, and the game stops. Move the file away to start "
            "with a new save.",
            VQZ_SAVEFILE);
        storeRefused = true;
        if (engine::World* world = engine::World::CurrentOrNull()) world->RequestQuit();
        return;
    }
    // A folder that cannot be written (read-only, or never made) keeps the whole session unsaved; known now,
    // the title can say so before anything is played.
    storeWritable = engine::Files::FolderWritable(*path);
    if (!storeWritable)
        engine::Log::Error("ZQPlayerPrefs: {} cannot be written in this session; progress stays in memory",
                           VQZ_SAVEFILE);
    const std::string backupName = std::string(VQZ_SAVEFILE) + ".bak";
    std::error_code ec;
    const bool backupThere = std::filesystem::exists(backupPath, ec);

    auto mainBytes = engine::Files::ReadBytes(*path);
    if (mainBytes) {
        int skipped = 0;
        auto data = ZQPlayerPrefsData::FromBson(*mainBytes, VQZ_SAVEFILE, &skipped);
        // The game never writes a store without a single setting but when it wipes them, and a wipe takes
        // the backup with it: an empty one beside a backup is a damaged file, not a new player.
        if (data && data->Empty() && backupThere) {
            engine::Log::Warning("ZQPlayerPrefs: {} holds no setting at all; it is taken as damaged",
                                 VQZ_SAVEFILE);
            data.reset();
        }
        if (data) {
            *dataInstance = std::move(*data);
            // Entries it could not read stay in the file until their key is set; the bytes outlive that.
            if (skipped > 0) KeepAside(*path, *mainBytes, ".broken", "part of " + std::string(VQZ_SAVEFILE));
            return;
        }
        // The backup stays the last good save until a new one is written.
        storeFileDamaged = true;
        KeepAside(*path, *mainBytes, ".broken", VQZ_SAVEFILE);
    }
    auto backupBytes = engine::Files::ReadBytes(backupPath);
    if (backupBytes) {
        int skipped = 0;
        if (auto backup = ZQPlayerPrefsData::FromBson(*backupBytes, backupName, &skipped)) {
            engine::Log::Warning("ZQPlayerPrefs: using the backup {} of the last good save", backupName);
            *dataInstance = std::move(*backup);
            if (skipped > 0) KeepAside(backupPath, *backupBytes, ".broken", "part of " + backupName);
            return;
        }
        // The second write from now replaces the backup: its bytes are kept as the file's are.
        KeepAside(backupPath, *backupBytes, ".broken", backupName);
    }
    if (mainBytes || backupBytes)
        engine::Log::Error("ZQPlayerPrefs: no usable backup either; starting with empty settings");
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
    storeWiped = false;
    desktopWriteFailed = false;
    saveLost = false;
    mobileSaveAsked = false;
    cannotSaveNoticeGiven = false;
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
    storeWiped = true;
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
        mobileSaveAsked = true;
        mobileWritePending = true;
        ScheduleFlush();
        return !engine::StoredSettings::Store().CannotSave();
    }
    if (!dataInstance) return true;
    if (!storeWritable) {
        saveLost = true;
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
    engine::Files::WriteOptions options{.keepBackup = !storeFileDamaged};
    if (storeWiped) {
        std::error_code ec;
        std::filesystem::remove(engine::Files::BackupPath(storePath), ec);
        options.keepBackup = false;
        storeWiped = false;
    }
    // The copy is the frame's whole cost; encoding and the atomic write happen on the writer's thread.
    engine::BackgroundWriter::Submit(
        storePath, [data = *dataInstance] { return data.ToBson(); }, options,
        [](bool ok) {
            desktopWriteFailed = !ok;
            if (ok) return;
            saveLost = true;
            engine::Log::Error("ZQPlayerPrefs: could not write {}; the last good file is kept", VQZ_SAVEFILE);
        });
    storeFileDamaged = false;
}

void ZQPlayerPrefs::WaitForWrites() {
    Flush();
    engine::BackgroundWriter::WaitForAll();
}

bool ZQPlayerPrefs::StoreRefused() {
    return storeRefused || (Mobile() && engine::StoredSettings::Store().Refused());
}

bool ZQPlayerPrefs::ProgressCannotBeSaved() {
    if (Mobile()) return engine::StoredSettings::Store().CannotSave();
    return dataInstance && (!storeWritable || desktopWriteFailed);
}

bool ZQPlayerPrefs::CannotSaveNoticeDue() {
    if (cannotSaveNoticeGiven || !ProgressCannotBeSaved()) return false;
    cannotSaveNoticeGiven = true;
    engine::Log::Warning("ZQPlayerPrefs: progress cannot be saved in this session ({}); the player is told",
                         StoreFileName());
    return true;
}

bool ZQPlayerPrefs::SaveWasLost() {
    if (Mobile()) return mobileSaveAsked && engine::StoredSettings::Store().CannotSave();
    return saveLost;
}

std::string ZQPlayerPrefs::StoreFileName() {
    return Mobile() ? engine::StoredSettings::Store().File().string() : std::string(VQZ_SAVEFILE);
}

void ZQPlayerPrefs::SetGamepadDirectionMode(GamepadDirectionMode mode) {
    SetString("GAMEPAD_DIR_MODE", engine::EnumName(mode));
}

GamepadDirectionMode ZQPlayerPrefs::GetGamepadDirectionMode() {
    std::string stored = GetString("GAMEPAD_DIR_MODE", "RELATIVE");
    if (auto mode = engine::EnumParse<GamepadDirectionMode>(stored, true)) return *mode;
    engine::Log::Warning("{}: unknown GAMEPAD_DIR_MODE '{}', using RELATIVE", StoreFileName(), stored);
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
