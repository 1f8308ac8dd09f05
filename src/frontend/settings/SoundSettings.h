// SoundSettings: the sound and music switches that the options and both settings screens share: store the
// switch at once, apply it as mutes and record the screen's analytics event.
#pragma once

namespace game {

class SoundSettings {
public:
    // Off mutes everything and then lets the music play on when music is on; on does the reverse.
    static void SetEffectsEnabled(bool on, const char* analyticsEvent);
    static void SetMusicEnabled(bool on, const char* analyticsEvent);
    // Stores both volumes as the sliders show them (kept when the screen closes, never while dragging).
    static void StoreVolumes(float effects, float music);
};

}  // namespace game
