// The video player and its manifests.
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

// Loads movie manifests and runs playback as a clock that is advanced once per Update and compared
// with the manifest's duration. Play on an unprepared movie only notes the wish and calls Prepare;
// the next Update completes the preparation and then starts it. Started players are kept in a
// shared list, from which FullScreenPlaying picks and Stop removes.
VQZ_COMPONENT(VideoPlayer, Component) {
    VQZ_FIELDS(r, movie, playOnAwake, isLooping, fullScreen);
}

namespace {
std::vector<VideoPlayer*>& Playing() {
    static std::vector<VideoPlayer*> list;
    return list;
}

// Writes out only when the whole array is valid, so a caller's default survives a bad entry. Three
// numbers get alpha 1.
bool ReadColor(const nlohmann::ordered_json& j, const char* key, Color& out) {
    if (!j.contains(key) || !j[key].is_array() || (j[key].size() != 3 && j[key].size() != 4)) return false;
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j[key].size(); ++i) {
        if (!j[key][i].is_number()) return false;
        c[i] = j[key][i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}
}  // namespace

std::optional<MovieManifest> MovieManifest::Load(std::string_view movieName) {
    std::string path = "Movies/" + std::string(movieName);
    // A slash is refused here because the name must be a single path component below Movies/.
    if (movieName.empty() || movieName.find('/') != std::string_view::npos ||
        !Assets::IsSafeResourcePath(path)) {
        Log::Error("'{}' is not a movie name", movieName);
        return std::nullopt;
    }
    auto text = Assets::LoadFile(path, ".json");
    if (!text) {
        Log::Error("Movie '{}' has no manifest {}.json", movieName, path);
        return std::nullopt;
    }
    auto j = JsonHelpers::Parse(*text, path);
    if (!j || !j->is_object()) return std::nullopt;
    MovieManifest m;
    m.name = std::string(movieName);
    m.title = m.name;
    JsonHelpers::Read(*j, "title", m.title, path);
    JsonHelpers::Read(*j, "subtitle", m.subtitle, path);
    JsonHelpers::Read(*j, "duration", m.duration, path);
    ReadColor(*j, "background", m.background);
    ReadColor(*j, "textColor", m.textColor);
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(m.duration > 0.0f)) {
        Log::Error("{}: a movie needs a duration above 0 seconds", path);
        return std::nullopt;
    }
    return m;
}

VideoPlayer* VideoPlayer::FullScreenPlaying() {
    // Searched from the back, so the player that joined the list last wins.
    for (auto it = Playing().rbegin(); it != Playing().rend(); ++it)
        if ((*it)->fullScreen && (*it)->isPlaying()) return *it;
    return nullptr;
}

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::SetURL(const std::string& address) {
    std::string stem = std::filesystem::path(address).stem().string();
    if (stem != movie) {
        Stop();
        prepared = false;
        info.reset();
    }
    movie = stem;
}

void VideoPlayer::Prepare() {
    // Repeated calls for the same movie do nothing while it is ready or on its way. After a failed
    // load both flags are false, so the manifest is read again.
    if ((prepared || preparing) && preparedMovie == movie) return;
    prepared = false;
    preparing = true;
    preparedMovie = movie;
    info = MovieManifest::Load(movie);
    if (!info) {
        preparing = false;
        playWhenPrepared = false;
        errorReceived.Invoke(this, "Movie '" + movie + "' cannot be played");
    }
}

void VideoPlayer::Play() {
    if (!prepared || preparedMovie != movie) {
        // Set before Prepare, which clears it again when the manifest cannot be loaded.
        playWhenPrepared = true;
        Prepare();
        return;
    }
    if (playing && !paused) return;
    // Read before the flag is cleared, because resuming from a pause must not raise started again.
    bool resumed = paused;
    paused = false;
    playing = true;
    if (std::find(Playing().begin(), Playing().end(), this) == Playing().end()) Playing().push_back(this);
    if (!resumed) started.Invoke(this);
}

void VideoPlayer::Pause() {
    if (playing) paused = true;
}

// Leaves prepared and the manifest alone, so a later Play of the same movie begins at once from 0.
void VideoPlayer::Stop() {
    playing = paused = playWhenPrepared = false;
    position = 0;
    auto& list = Playing();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void VideoPlayer::Skip() {
    if (!playing && !playWhenPrepared) return;
    playWhenPrepared = false;
    Finish();
}

void VideoPlayer::Finish() {
    // Stopping comes before the event, so a listener that calls Play here starts a new pass that
    // is not stopped afterwards.
    Stop();
    loopPointReached.Invoke(this);
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    if (preparing) {
        // Preparing takes a frame, as a real decoder does.
        preparing = false;
        prepared = true;
        // A listener may destroy this player during the event; the Ref then tests false and no
        // member may be touched.
        Ref<VideoPlayer> self(this);
        prepareCompleted.Invoke(this);
        if (!self) return;
        if (playWhenPrepared) {
            playWhenPrepared = false;
            Play();
        }
        return;
    }
    if (!playing || paused || !info) return;
    // Movies run in real time: pausing the game does not pause a cutscene movie.
    position += Time::unscaledDeltaTime();
    if (position < info->duration) return;
    if (isLooping) {
        // Keeps the overshoot so that loops do not drift: at duration 10, position 10.25 becomes
        // 0.25.
        position = std::fmod(position, static_cast<double>(info->duration));
        loopPointReached.Invoke(this);
        return;
    }
    Finish();
}

}  // namespace engine
