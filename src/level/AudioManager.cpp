// AudioManager: choosing the track (the level's, the scene's, or the chapter's saved one), fading between
// tracks, and the ambience groups.
#include "level/AudioManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "scene/AmbienceHelper.h"

namespace game {

namespace {
// Chooses and starts the music and ambience of a scene. Start applies the stored volumes and mutes
// and clears hasInit; the first Update then calls LoadTrack and arms a one-second timer, which
// leads to StartAmbienceNow. StartAmbience arms the same timer again for a later restart. Level
// sounds come from the current level's helper, chapter sounds from the groups under
// chapterSequence.
LevelControl* CurrentLevel() {
    MasterControl* master = MasterControl::instance();
    return master ? master->currLevelControl.get() : nullptr;
}

void AddOnce(std::vector<std::string>& list, const std::string& sound) {
    if (std::find(list.begin(), list.end(), sound) == list.end()) list.push_back(sound);
}
}  // namespace

// A missing SaveControl gives an empty string, which the callers treat like a key with nothing
// stored.
std::string AudioManager::Saved(const std::string& key) {
    SaveControl* save = SaveControl::instance();
    return save ? save->GetString(key) : std::string();
}

void AudioManager::Start() {
    hasInit = false;
    engine::Audio::SetMasterVolume(SaveControl::GetAudioVolume());
    engine::Audio::SetPlaylistMasterVolume(SaveControl::GetMusicVolume());
    ApplySoundSwitches(SaveControl::GetAudioEnabled(), SaveControl::GetMusicEnabled());
}

void AudioManager::ApplySoundSwitches(bool effectsOn, bool musicOn) {
    if (effectsOn) {
        engine::Audio::UnmuteEverything();
        // Unmuting everything brings the music back too, so the playlist has to be muted after it.
        if (!musicOn) engine::Audio::MutePlaylist();
    } else {
        engine::Audio::MuteEverything();
        // The order matters here as well: the playlist is released after the general mute, which
        // would otherwise silence it.
        if (musicOn) engine::Audio::UnmutePlaylist();
    }
}

void AudioManager::Update() {
    if (!hasInit) {
        hasInit = true;
        LoadTrack();
        hasInitAmbience = false;
        initAmbienceTimer = 1.0f;
    }
    if (hasInitAmbience) return;
    initAmbienceTimer -= static_cast<float>(engine::Time::deltaTime());
    if (initAmbienceTimer <= 0.0f) {
        hasInitAmbience = true;
        StartAmbienceNow();
    }
}

void AudioManager::LoadTrack() {
    std::string name;
    // The first source that applies decides, even if it yields nothing: with
    // useTrackFromLevelControl set and no current level, the name stays empty and
    // playThisTrackAtStart is not tried.
    if (useTrackFromLevelControl) {
        if (LevelControl* level = CurrentLevel()) name = level->musicTrackName;
    } else if (!playThisTrackAtStart.empty()) {
        name = playThisTrackAtStart;
    } else if (mapScene && chapterSequence && !musicKey.empty()) {
        name = Saved(musicKey);
        if (!name.empty()) engine::Log::Info("Music - loading track from SaveControl: {}:{}", musicKey, name);
    }
    track = name;
    // No choice means no change: whatever is playing goes on.
    if (name.empty()) return;
    // A track that is already playing is not restarted, just faded to full volume.
    if (engine::Audio::currentPlaylistClip() == name) {
        engine::Audio::FadePlaylistToVolume(1.0f, 1.0f);
        return;
    }
    StartRoutine(ChangeTrack(name), "ChangeTrack");
}

// The name is taken by value because the routine outlives LoadTrack's local string. The first wait
// equals the fade-out time, so the old track is silent when stopped; the new one reaches full
// volume after about 0.33 + 0.05 + 0.33 = 0.71 seconds.
engine::Routine AudioManager::ChangeTrack(std::string next) {
    engine::Audio::FadePlaylistToVolume(0.0f, 0.33f);
    co_await engine::WaitSeconds{0.33f};
    engine::Audio::StopPlaylist();
    engine::Audio::TriggerPlaylistClip(next);
    co_await engine::WaitSeconds{0.05f};
    engine::Audio::FadePlaylistToVolume(1.0f, 0.33f);
}

void AudioManager::StartAmbience() {
    hasInitAmbience = false;
    initAmbienceTimer = 1.0f;
}

void AudioManager::StartAmbienceNow() {
    // Runs before the chapter test below, so a level without a chapterSequence still gets its
    // sounds.
    if (LevelControl* level = CurrentLevel())
        if (AmbienceHelper* helper = level->gameObject()->GetComponent<AmbienceHelper>())
            for (const std::string& sound : helper->ambience) engine::Audio::PlaySound(sound);
    if (!chapterSequence) return;
    std::string id = playThisAmbienceGroupAtStart;
    // A group set on the scene wins over the one in the save.
    if (id.empty()) {
        if (!lookupMusicAmbienceFromSaveData || ambienceKey.empty()) return;
        id = Saved(ambienceKey);
        if (id.empty()) return;
        engine::Log::Info("Ambience - loading ambienceGroup from SaveControl: {}:{}", ambienceKey, id);
    }
    PlayAmbienceGroup(id);
}

void AudioManager::PlayAmbienceGroup(const std::string& id) {
    // The groups are gathered on the first call that finds them and reused afterwards.
    if (ambienceHelpers.empty() && chapterSequence)
        for (AmbienceHelper* helper : chapterSequence->GetComponentsInChildren<AmbienceHelper>(true))
            ambienceHelpers.emplace_back(helper);
    if (ambienceHelpers.empty() || id.empty()) return;
    std::vector<std::string> play, stop;
    for (const auto& ref : ambienceHelpers) {
        AmbienceHelper* helper = ref.get();
        if (!helper) continue;
        for (const std::string& sound : helper->ambience) {
            if (helper->id == id) {
                AddOnce(play, sound);
                // A group visited earlier may have listed this sound for stopping. With groups A
                // {wind} and B {wind, rain} visited in that order and B chosen, stop ends empty
                // and wind plays on.
                stop.erase(std::remove(stop.begin(), stop.end(), sound), stop.end());
            } else {
                AddOnce(stop, sound);
            }
        }
    }
    // Stops go before plays, because a sound can be on both lists when the chosen group is visited
    // before another that shares it. It must end up playing.
    for (const std::string& sound : stop) engine::Audio::StopAllOfSound(sound);
    for (const std::string& sound : play) engine::Audio::PlaySound(sound);
}

}  // namespace game

using game::AudioManager;

VQZ_COMPONENT(AudioManager, engine::Component) {
    VQZ_FIELDS(r, mapScene, playThisTrackAtStart, useTrackFromLevelControl, playThisAmbienceGroupAtStart,
               musicKey, ambienceKey, lookupMusicAmbienceFromSaveData);
}
