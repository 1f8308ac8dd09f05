// MapChapterGroupDemoAttractMode: the chapter group of the demonstration build's map (a shop display unit).
// It shows the demo buttons panel and, after a spell without input, plays an attract video full screen over
// the map; a click or the video's end brings the map back. Outside a demo build only the panel shows.
#pragma once

#include <string>
#include <vector>

#include "campaign/graph/MapChapterGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class VideoPlayer;
}  // namespace engine

namespace game {

class MapChapterGroupDemoAttractMode : public MapChapterGroup {
public:
    // Movie names (data/Movies/<name>.json) for desktops and for phones and tablets.
    std::vector<std::string> videoClipsPC;
    std::vector<std::string> videoClipsMobile;
    float attractModeInterval = 30.0f;
    bool debugForceAttractMode = false;
    engine::Ref<engine::SceneObject> blackBars;
    std::string demoButtonText;

    MapChapterGroupDemoAttractMode() {
        customCameraOrtho = true;
        customCameraFOV = 30.0f;
    }

    void Start() override;
    void Update() override;
    void ReachedEndOfVideo(engine::VideoPlayer* player);
    void VideoPrepared(engine::VideoPlayer*) {}
    engine::Routine PrepareAndPlayVideo();

    bool doAttractMode() const { return pDoAttractMode; }
    bool currentlyPlayingVideo() const { return pPlaying; }
    bool isDoingPrepandPlay() const { return pPreparing; }
    float attractModeTimer() const { return timer; }
    engine::VideoPlayer* videoPlayer() const;

private:
    engine::Ref<engine::VideoPlayer> player;
    float timer = 0.0f;
    float playlistVolumeBefore = 1.0f;
    bool pDoAttractMode = false;
    bool pPlaying = false;
    bool pPreparing = false;
};

}  // namespace game
