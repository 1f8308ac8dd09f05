// The game's one gateway to stored settings: the platform store on phones and tablets, the desktop file store
// "VQZSave" elsewhere.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "board/Enumerations.h"
#include "save/ZQPlayerPrefsData.h"

namespace game {

class ZQPlayerPrefs {
public:
    static constexpr const char* VQZ_SAVEFILE = "VQZSave";
    // The content setting that holds the 13-unit scrambling key of desktop text values.
    static constexpr const char* scrambleKeySetting = "Settings/ZQPlayerPrefs";
    static constexpr std::size_t scrambleKeyLength = 13;

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Deletes every value and writes the empty store at once, then removes the copies the writes kept of the
    // old one (its backup, a damaged file set aside), so that no earlier value can come back.
    static void DeleteAllWithBackups();
    // Asks for the store to be written: the platform store, or the whole desktop file (atomically, keeping
    // the previous one as "VQZSave.bak"). Every request of a frame, and of the start-up before the first
    // frame, becomes one write at the end of that frame, made off the frame's thread. False when the store
    // cannot be written at all (no scrambling key); a failed write is logged when it is known.
    static bool Save();
    // Hands a requested write to the writer now instead of at the end of the frame.
    static void Flush();
    // Puts off packing values into the store: `pack` runs once, before the store is next read, changed,
    // flushed or unloaded, or at the end of the frame, whichever comes first; without a world it runs at
    // once. A deferral made while another waits runs the waiting one first. So a save request costs the
    // frame nothing while the stored texts read the same as if they had been packed at once.
    static void DeferPack(std::function<void()> pack);
    // Runs the deferred pack now, if there is one (quitting, a scene or profile change, a suspend).
    static void PackPending();
    static bool PackIsPending();
    // Flushes and waits until every write has reached the disk (quitting, tests).
    static void WaitForWrites();
    // A save file larger than this is neither read nor written: the game stops and says which file.
    static constexpr std::uintmax_t maxStoreBytes = 64u * 1024 * 1024;
    // True once the desktop file was refused for its size; the game must stop.
    static bool StoreRefused();
    // The desktop store, loaded on first use; none (logged) on a mobile platform.
    static ZQPlayerPrefsData* getInstance();

    // XORs every UTF-16 unit with the scrambling key; applying it twice gives the text back. Works on the
    // UTF-8 text itself (the key's units are below 0x80, so each character keeps its length).
    static std::string EncryptDecryptString(std::string_view text);
    // The scrambling key from its setting; none (logged once) when the setting is missing or not 13 units
    // below 0x80, in which case the desktop file is neither read nor written.
    static const std::u16string* ScrambleKey();

    // Waits for the writes, then forgets the loaded desktop store and the key, so the next operation reads
    // them again (a new run).
    static void Unload();

    // Device-level settings kept here rather than on SaveControl.
    static void SetGamepadDirectionMode(GamepadDirectionMode mode);
    static GamepadDirectionMode GetGamepadDirectionMode();
    static bool GetGooglePlayAutoConnect();
    static void SetGooglePlayAutoConnect(bool on);
    static bool GetGooglePlayEnableAutoCloudSave();
    static void SetGooglePlayEnableAutoCloudSave(bool on);

private:
    static void LoadDesktopStore();
    // The desktop store, loaded on first use, without running a deferred pack.
    static ZQPlayerPrefsData* LoadedDesktop();
};

}  // namespace game
