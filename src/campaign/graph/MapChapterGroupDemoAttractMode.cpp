// The demo map's attract mode: the idle timer, preparing and showing the video, and coming back.
#include "campaign/graph/MapChapterGroupDemoAttractMode.h"

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/hub/UITransitionDemoButtons.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/UITransitionLevelLoad.h"
#include "frontend/settings/DisplayComponents.h"
#include "level/SessionSettings.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

namespace {
// The movies stand in for the streaming-assets folder of a phone build.
constexpr const char* kMovieFolder = "Movies/";
}  // namespace

// Runs the demo map's idle countdown and the video that follows it. Start creates an idle video
// player and sets the timer, Update counts down while the mouse is left alone, and
// PrepareAndPlayVideo loads a random clip, clears the map's panels and plays it.
// ReachedEndOfVideo, called on a click or by the player's end event, brings the panels, cursor and
// music back and starts the countdown again. pPreparing is set from the start of loading until
// that return, pPlaying only from the moment playback begins.
engine::VideoPlayer* MapChapterGroupDemoAttractMode::videoPlayer() const {
    return player.get();
}

void MapChapterGroupDemoAttractMode::Start() {
    SessionSettings* settings = SessionSettings::instance();
    if ((settings && settings->demoBuild) || debugForceAttractMode) {
        pDoAttractMode = true;
        timer = attractModeInterval;
        engine::Camera* camera = engine::Camera::main();
        // The video player is attached to the main camera, or to this object when the scene has
        // none.
        engine::SceneObject* host = camera ? camera->gameObject() : gameObject();
        engine::VideoPlayer* video = host->AddComponent<engine::VideoPlayer>();
        video->playOnAwake = false;
        // The clip must not loop: its end is what brings the map back through ReachedEndOfVideo.
        video->isLooping = false;
        video->fullScreen = true;
        video->loopPointReached.Add(this, &MapChapterGroupDemoAttractMode::ReachedEndOfVideo);
        video->prepareCompleted.Add(this, &MapChapterGroupDemoAttractMode::VideoPrepared);
        // The player stays disabled until a clip is wanted; PrepareAndPlayVideo enables it and
        // ReachedEndOfVideo disables it again.
        video->SetEnabled(false);
        player = video;
        if (engine::SceneObject* bars = blackBars.get()) bars->SetActive(false);
    }
    if (UITransitionDemoButtons* demo = UITransitionDemoButtons::instance()) {
        demo->SetLabel(demoButtonText);
        demo->Activate();
    }
}

void MapChapterGroupDemoAttractMode::Update() {
    if (!pDoAttractMode) return;
    // Playing has to be tested before preparing, because pPreparing stays set during playback; in
    // the other order a click would never reach the video.
    if (pPlaying) {
        if (engine::Input::GetMouseButtonDown(0)) ReachedEndOfVideo(player.get());
        return;
    }
    // The countdown stands still while a clip loads, so the expired timer cannot start a second
    // one.
    if (pPreparing) return;
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetAxis("Mouse X") != 0.0f)
        timer = attractModeInterval;
    timer -= static_cast<float>(engine::Time::deltaTime());
    if (timer <= 0.0f) {
        engine::Log::Info("trying to launch a video");
        StartRoutine(PrepareAndPlayVideo(), "PrepareAndPlayVideo");
    }
}

engine::Routine MapChapterGroupDemoAttractMode::PrepareAndPlayVideo() {
    // The clip list is chosen at run time by platform, so each list needs its own entries: an
    // empty one ends the attract mode on that platform even if the other has clips.
    const std::vector<std::string>& clips =
        engine::PlatformFlags::isMobilePlatform() ? videoClipsMobile : videoClipsPC;
    engine::VideoPlayer* video = player.get();
    if (clips.empty() || !video) {
        // Nothing to show: the attract mode stops rather than trying again every frame.
        engine::Log::Warning("MapChapterGroupDemoAttractMode: no attract video for this platform");
        pDoAttractMode = false;
        co_return;
    }
    pPreparing = true;
    video->SetEnabled(true);
    // The index has to stay below the number of clips: with three clips it is 0, 1 or 2.
    const std::string url =
        kMovieFolder + clips[static_cast<size_t>(engine::Random::Range(0, int(clips.size())))];
    engine::Log::Info("loading {}", url);
    video->SetURL(url);
    if (!video->isPrepared()) video->Prepare();
    // A player that has been destroyed also ends the wait, as it could never report itself
    // prepared. The check after the pause then leaves before the cursor, hub or music has been
    // touched.
    engine::WaitUntil prepared{[this] { return !player.get() || player->isPrepared(); }};
    co_await prepared;
    co_await engine::WaitSeconds{3.0f};
    if (!(video = player.get())) co_return;
    engine::Cursor::SetVisible(false);
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance()) hub->Deactivate();
    pPlaying = true;
    // The volume must be read before the fade to zero, since ReachedEndOfVideo restores the music
    // from this value.
    playlistVolumeBefore = engine::Audio::playlistVolume();
    engine::Audio::FadePlaylistToVolume(0.0f, 0.0f);
    for (const char* bus : UITransitionLevelLoad::kStoppedBuses) engine::Audio::StopBus(bus);
    if (engine::SceneObject* bars = blackBars.get()) bars->SetActive(true);
    if (UITransitionDemoButtons* demo = UITransitionDemoButtons::instance()) demo->Deactivate();
    video->Play();
}

void MapChapterGroupDemoAttractMode::ReachedEndOfVideo(engine::VideoPlayer*) {
    // The end event also comes from the Stop below; a second arrival has nothing left to undo.
    if (!pPlaying && !pPreparing) return;
    // Both flags are cleared before the player is stopped, so that the end event raised by Stop is
    // turned away by the test above instead of running the return a second time.
    pPlaying = false;
    pPreparing = false;
    if (engine::VideoPlayer* video = player.get()) {
        video->Stop();
        video->SetEnabled(false);
    }
    if (engine::SceneObject* bars = blackBars.get()) bars->SetActive(false);
    // The timer had run out when the video was started; without a fresh interval the next Update
    // would start another one.
    timer = attractModeInterval;
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance()) hub->Activate();
    engine::Cursor::SetVisible(true);
    engine::Audio::FadePlaylistToVolume(playlistVolumeBefore, 0.0f);
    if (MapMasterControl* map = MapMasterControl::instance())
        if (MapMissionSequence* sequence = map->chapterSequence.get(); sequence && !sequence->music.empty())
            engine::Audio::TriggerPlaylistClip(sequence->music);
    // The player's own frame-rate setting comes back, not a fixed 60.
    engine::Screen::SetTargetFrameRate(ZQPlayerPrefs::GetInt(FPSSetter::kFrameRateKey, 60));
    if (UITransitionDemoButtons* demo = UITransitionDemoButtons::instance()) demo->Activate();
}

VQZ_COMPONENT(MapChapterGroupDemoAttractMode, game::MapChapterGroup) {
    VQZ_FIELDS(r, videoClipsPC, videoClipsMobile, attractModeInterval, debugForceAttractMode, blackBars,
               demoButtonText);
}

}  // namespace game
