// VideoPlayer: plays a named movie full screen. The desktop stand-in shows the movie's title card for the
// movie's duration (real time); events report prepared, started and finished, and a movie can be skipped.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/video/MovieManifest.h"

namespace engine {

class VideoPlayer : public Component {
public:
    // The movie's name under data/Movies/ ("Prologue").
    std::string movie;
    bool playOnAwake = false;
    bool isLooping = false;
    bool fullScreen = true;

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> started;
    // Raised at the end of every pass, and when the movie is skipped.
    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*, const std::string&> errorReceived;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // A movie address ("…/Movies/Prologue.mp4") names the movie by its file's stem.
    void SetURL(const std::string& address);
    // Reading the manifest takes until the next frame; then prepareCompleted is raised.
    void Prepare();
    // Prepares first when needed and starts once prepared.
    void Play();
    void Pause();
    void Stop();
    // Ends the movie at once, as if it had reached its end.
    void Skip();

    bool isPrepared() const { return prepared; }
    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    double time() const { return position; }
    double length() const { return info ? info->duration : 0.0; }
    const MovieManifest* manifest() const { return info ? &*info : nullptr; }

    // The full-screen player whose card a renderer draws over everything, or none.
    static VideoPlayer* FullScreenPlaying();

private:
    void Finish();
    std::optional<MovieManifest> info;
    std::string preparedMovie;
    bool preparing = false, prepared = false, playing = false, paused = false, playWhenPrepared = false;
    double position = 0;
};

}  // namespace engine
