// Device-level settings: single stored values shared by every profile, outside the save dictionaries.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PlatformFlags.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

namespace {

// Reads and writes settings straight through ZQPlayerPrefs under fixed text keys. Flags go out
// through StoreFlag as 1 or 0 and come back through IsOne, which counts only an exact 1 as on, so
// a stored 2 reads as off; each getter supplies the value used while its key is absent. Volumes
// pass through StoreVolume as whole numbers and are divided again on reading. The camera blur pair
// calls Save at once, the antialiasing setter does so on request, and the other setters leave that
// call to someone else.
bool IsOne(const char* key, int defaultValue) {
    return ZQPlayerPrefs::GetInt(key, defaultValue) == 1;
}

void StoreFlag(const char* key, bool on) {
    ZQPlayerPrefs::SetInt(key, on ? 1 : 0);
}

// Volumes are stored in thousandths; halves round to the even neighbour.
void StoreVolume(const char* key, float volume) {
    // Out-of-range input is pulled to the nearest end first: 1.7 becomes 1.0 and is stored as
    // 1000, while 0.0625 gives 62.5 and is stored as 62.
    float clamped = std::clamp(volume, 0.0f, 1.0f);
    ZQPlayerPrefs::SetInt(key, engine::Mathf::RoundToInt(clamped * 1000.0f));
}

}  // namespace

int SaveControl::GetSaveVersion() {
    return ZQPlayerPrefs::GetInt(masterVersionKey, SAVE_FILE_VERSION);
}

bool SaveControl::GetAudioEnabled() {
    return IsOne("AUDIO_ENABLED", 1);
}
void SaveControl::SetAudioEnabled(bool on) {
    StoreFlag("AUDIO_ENABLED", on);
}
bool SaveControl::GetMusicEnabled() {
    return IsOne("MUSIC_ENABLED", 1);
}
void SaveControl::SetMusicEnabled(bool on) {
    StoreFlag("MUSIC_ENABLED", on);
}

// A missing key reads as 1000, so full volume. The 0 to 1 range is kept by the clamp in
// StoreVolume; here the number is only divided.
float SaveControl::GetAudioVolume() {
    return static_cast<float>(ZQPlayerPrefs::GetInt("AUDIO_VOLUME", 1000)) / 1000.0f;
}
void SaveControl::SetAudioVolume(float volume) {
    StoreVolume("AUDIO_VOLUME", volume);
}
float SaveControl::GetMusicVolume() {
    return static_cast<float>(ZQPlayerPrefs::GetInt("MUSIC_VOLUME", 1000)) / 1000.0f;
}
void SaveControl::SetMusicVolume(float volume) {
    StoreVolume("MUSIC_VOLUME", volume);
}

// The key holds the negative: 1 means the blur is off, and an absent key leaves it on.
bool SaveControl::GetCameraBlurDisabled() {
    return IsOne("CAMERA_BLUR_DISABLED", 0);
}
void SaveControl::DisableCameraBlur() {
    ZQPlayerPrefs::SetInt("CAMERA_BLUR_DISABLED", 1);
    ZQPlayerPrefs::Save();
}
void SaveControl::EnableCameraBlur() {
    ZQPlayerPrefs::SetInt("CAMERA_BLUR_DISABLED", 0);
    ZQPlayerPrefs::Save();
}

bool SaveControl::GetCameraZoomEnabled() {
    // The platform decides only until SetCameraZoomEnabled has stored a choice; from then on the
    // stored value wins.
    return IsOne("CAMERA_ZOOM_ENABLED", engine::PlatformFlags::isMobilePlatform() ? 1 : 0);
}
void SaveControl::SetCameraZoomEnabled(bool on) {
    StoreFlag("CAMERA_ZOOM_ENABLED", on);
}
bool SaveControl::GetFastForwardEnabled() {
    return IsOne("FAST_FORWARD_ENABLED", 0);
}
void SaveControl::SetFastForwardEnabled(bool on) {
    StoreFlag("FAST_FORWARD_ENABLED", on);
}
bool SaveControl::GetMoveConfirmEnabled() {
    return IsOne("MOVE_CONFIRM_ENABLED", 0);
}
void SaveControl::SetMoveConfirmEnabled(bool on) {
    StoreFlag("MOVE_CONFIRM_ENABLED", on);
}

SaveControl::AntialiasingSetting SaveControl::GetAntialiasingSetting() {
    // The stored number is the enumerator's own value, so renumbering the enum would change the
    // meaning of settings already stored.
    return static_cast<AntialiasingSetting>(ZQPlayerPrefs::GetInt("ANTIALIASING_LEVEL", 2));
}

void SaveControl::SetAntialiasingSetting(AntialiasingSetting setting, bool doSave) {
    ZQPlayerPrefs::SetInt("ANTIALIASING_LEVEL", static_cast<int>(setting));
    if (doSave) ZQPlayerPrefs::Save();
}

bool SaveControl::GetFirstPlayHappened() {
    // Despite its name, the key holds 1 once the first play is over; absent means it has not
    // happened yet.
    return IsOne("FIRST_TIME_PLAY", 0);
}
void SaveControl::SetFirstPlayHappened() {
    ZQPlayerPrefs::SetInt("FIRST_TIME_PLAY", 1);
}

void SaveControl::SetStartSceneChapter(Chapter chapter) {
    // The chapter is stored by name, so renumbering the enum keeps old values readable, but
    // renaming a chapter does not.
    ZQPlayerPrefs::SetString("START_SCENE_CHAPTER", engine::EnumName(chapter));
}

Chapter SaveControl::GetStartSceneChapter() {
    std::string stored = ZQPlayerPrefs::GetString("START_SCENE_CHAPTER", "Chapter1");
    // A name that no longer parses ends at Chapter1, the same result as an absent key, so callers
    // need no failure case.
    if (auto chapter = engine::EnumParse<Chapter>(stored, true)) return *chapter;
    engine::Log::Warning("{}: unknown START_SCENE_CHAPTER '{}', using Chapter1",
                         ZQPlayerPrefs::StoreFileName(), stored);
    return Chapter::Chapter1;
}

}  // namespace game
