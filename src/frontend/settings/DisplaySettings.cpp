// The settings put in force at start.
#include "frontend/settings/DisplaySettings.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "frontend/settings/DisplayComponents.h"
#include "level/AudioManager.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "scene/effects/PlatformSwitches.h"

namespace game {

// Reads the stored volumes, sound switches, frame rate and anti-aliasing, and hands each to the
// engine or the audio manager. It changes no stored value, and the volumes are logged first.
void DisplaySettings::ApplyStoredAtStart() {
    const float effects = SaveControl::GetAudioVolume(), music = SaveControl::GetMusicVolume();
    engine::Log::Info("Volumes in force: effects {:.3f}, music {:.3f}", effects, music);
    engine::Audio::SetMasterVolume(effects);
    engine::Audio::SetPlaylistMasterVolume(music);
    AudioManager::ApplySoundSwitches(SaveControl::GetAudioEnabled(), SaveControl::GetMusicEnabled());
    // Uses the same key and default of 60 as FPSSetter, so both set the same rate; change them
    // together.
    engine::Screen::SetTargetFrameRate(ZQPlayerPrefs::GetInt(FPSSetter::kFrameRateKey, 60));
    engine::QualitySettings::SetAntiAliasing(
        DisableImageEffects::SamplesFor(static_cast<int>(SaveControl::GetAntialiasingSetting())));
}

}  // namespace game
