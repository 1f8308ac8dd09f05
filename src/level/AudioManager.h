// AudioManager: one per scene; applies the stored volumes and mute switches, starts the scene's music track
// on the first frame and its ambience a second later.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class AmbienceHelper;

class AudioManager : public engine::Component {
public:
    bool mapScene = false;
    std::string playThisTrackAtStart;
    bool useTrackFromLevelControl = false;
    std::string playThisAmbienceGroupAtStart;

    // Facts of the map's current chapter, handed in by the map (empty elsewhere): the object holding its
    // ambience groups and the save keys of its music and ambience.
    engine::Ref<engine::SceneObject> chapterSequence;
    std::string musicKey;
    std::string ambienceKey;
    bool lookupMusicAmbienceFromSaveData = false;

    void Start() override;
    // The stored sound and music switches as mutes: switching sound effects off mutes everything but
    // leaves the music playing when it is on.
    static void ApplySoundSwitches(bool effectsOn, bool musicOn);
    void Update() override;

    void LoadTrack();
    // Starts the ambience again one second from now.
    void StartAmbience();
    void StartAmbienceNow();
    void PlayAmbienceGroup(const std::string& id);

    // The track LoadTrack chose last (empty when none).
    const std::string& chosenTrack() const { return track; }

private:
    engine::Routine ChangeTrack(std::string next);
    static std::string Saved(const std::string& key);

    bool hasInit = false;
    bool hasInitAmbience = true;
    float initAmbienceTimer = 0.0f;
    std::vector<engine::Ref<AmbienceHelper>> ambienceHelpers;
    std::string track;
};

}  // namespace game
