// The shared sound switches of the settings screens.
#include "frontend/settings/SoundSettings.h"

#include "engine/audio/Audio.h"
#include "engine/services/Analytics.h"
#include "level/AudioManager.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

namespace {
// Last step of both switches, run once the new value is stored and applied. The event carries the
// state as the text True or False.
void Record(const char* event, bool on) {
    ZQPlayerPrefs::Save();
    engine::Analytics::Send(event, {{"on", on ? "True" : "False"}});
}
}  // namespace

void SoundSettings::SetEffectsEnabled(bool on, const char* analyticsEvent) {
    SaveControl::SetAudioEnabled(on);
    // This call takes both switches, so the music one is read back from the save: turning effects
    // off while music is on passes (false, true).
    AudioManager::ApplySoundSwitches(on, SaveControl::GetMusicEnabled());
    Record(analyticsEvent, on);
}

void SoundSettings::SetMusicEnabled(bool on, const char* analyticsEvent) {
    SaveControl::SetMusicEnabled(on);
    if (on)
        engine::Audio::UnmutePlaylist();
    else
        engine::Audio::MutePlaylist();
    Record(analyticsEvent, on);
}

// Unlike the two switches, this bypasses Record, so it neither calls ZQPlayerPrefs::Save nor sends
// an event.
void SoundSettings::StoreVolumes(float effects, float music) {
    SaveControl::SetAudioVolume(effects);
    SaveControl::SetMusicVolume(music);
}

}  // namespace game
