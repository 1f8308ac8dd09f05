// Voices, fades, buses, 3D fall-off and the music playlist.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"

namespace engine {
namespace {
// Sounds draw their own random numbers so the game's shared sequence does not depend on what is heard.
float SoundRandom() {
    // This is a xorshift step: from a non-zero state it never reaches zero, so the seed must stay
    // non-zero or every draw would be 0. The state is static, so all worlds share one sequence,
    // and it starts the same on each run.
    static uint32_t s = 0x12345678u;
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // The top 24 bits over 2^24 fit a float exactly, so the result lies in [0, 1) and never
    // reaches 1.
    return float(s >> 8) / float(1u << 24);
}
std::string LastSegment(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

AudioSystem::AudioSystem() : out(std::make_unique<RecordingAudioDevice>()), defs(SoundGroups::Load()) {}

// The dereference relies on EnsureMediaSystems having added an AudioSystem to the world.
AudioSystem& AudioSystem::Of(World& world) {
    if (auto* s = world.GetSystem<AudioSystem>()) return *s;
    EnsureMediaSystems(world);
    return *world.GetSystem<AudioSystem>();
}

// Null when no world is current; otherwise the system is created on demand through Of.
AudioSystem* AudioSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? &Of(*w) : nullptr;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // Voices are stopped before `out` is replaced, because the assignment destroys the old device.
    // Their ids and elapsed times are kept.
    for (auto& v : voices)
        if (v.started) out->Stop(v.id);
    // A null device brings back the recording one, so `out` is never null and the other methods
    // use it unchecked.
    out = device ? std::move(device) : std::make_unique<RecordingAudioDevice>();
    for (auto& v : voices) v.started = false;  // restarted on the new device at the next update
}

// Playing voices copied their group's values in Play and keep them. Bus volumes are looked up on
// each gain calculation, so a new bus default reaches playing voices too, unless SetBusVolume has
// overridden it.
void AudioSystem::SetDefinitions(SoundGroups d) {
    defs = std::move(d);
}

int AudioSystem::Play(std::string_view group, float volume, std::optional<float> pitch, float delay,
                      std::optional<Vec3> position, SceneObject* follow) {
    const SoundGroupDefinition* g = defs.FindGroup(group);
    if (!g) {
        // Each unknown name is warned about once per system, however often it is played.
        if (std::find(reportedUnknown.begin(), reportedUnknown.end(), group) == reportedUnknown.end()) {
            reportedUnknown.emplace_back(group);
            Log::Warning("Sound group '{}' is not defined in data/Audio/SoundGroups.json; nothing plays",
                         group);
        }
        return 0;
    }
    // Voice limit: the oldest voice of the group gives way.
    if (g->voices > 0) {
        // New voices are appended and erasing keeps their order, so the first live match is the
        // oldest. Delayed and fading voices count towards the limit as well. With a limit of 4, a
        // fifth sound finds four and drops the first; a limit of 0 or less means no limit.
        size_t oldest = voices.size();
        int count = 0;
        for (size_t i = 0; i < voices.size(); ++i)
            if (voices[i].fade > 0 && voices[i].group == g->name && count++ == 0) oldest = i;
        if (count >= g->voices) {
            Retire(voices[oldest]);
            // The retired voice is stopped already; dropping it now keeps a burst of sounds in one frame
            // from scanning every voice it has retired.
            voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(oldest));
        }
    }
    Voice v;
    v.id = nextVoice++;
    v.group = g->name;
    v.bus = g->bus;
    // A draw of 0.7 over three clips gives 2.1, so index 2. The modulo keeps the index in range
    // whatever the product rounds to.
    v.clipName = g->clips.empty()
                     ? std::string()
                     : g->clips[size_t(SoundRandom() * float(g->clips.size())) % g->clips.size()];
    v.clip = v.clipName.empty() ? AudioClip::ReplacementTone() : AudioClip::Load(v.clipName);
    // The group's random volume scales the caller's: a range of 0.8 to 1.0 with a draw of 0.5
    // gives 0.9, and a requested 0.5 then becomes 0.45.
    v.volume = volume * (g->volume.x + (g->volume.y - g->volume.x) * SoundRandom());
    // A pitch from the caller replaces the group's range instead of scaling it, and then takes no
    // random draw.
    v.pitch = pitch ? *pitch : g->pitch.x + (g->pitch.y - g->pitch.x) * SoundRandom();
    v.pitch = std::clamp(v.pitch, 0.1f, 4.0f);
    v.delay = std::max(delay, 0.0f);
    v.loop = g->loop;
    v.position = position;
    if (follow) {
        v.follow = Ref<SceneObject>(follow);
        v.following = true;
        // The position is read now, because an undelayed voice computes its first gain below,
        // before EndFrame refreshes it. It replaces any position passed in.
        v.position = follow->transform().position();
    }
    v.minDistance = g->minDistance;
    v.maxDistance = g->maxDistance;
    voices.push_back(std::move(v));
    // Without a delay the sound starts inside this call, with its gain and pan already worked out.
    // A delayed voice waits in the list until EndFrame starts it.
    if (voices.back().delay <= 0) {
        Voice& nv = voices.back();
        float gain, pan;
        Gains(nv, gain, pan);
        out->Start(nv.id, *nv.clip, gain, pan, nv.pitch, nv.loop);
        nv.started = true;
    }
    return voices.back().id;
}

// Ends a voice but leaves it in the list, so callers can retire while looping over `voices`. A
// fade of 0 is the mark of a finished voice that the other methods test; EndFrame erases such
// voices. Clearing `started` keeps a second call from stopping it on the device again.
void AudioSystem::Retire(Voice& v) {
    if (v.started) out->Stop(v.id);
    v.started = false;
    v.fade = 0;
    v.loop = false;
    v.elapsed = 1e9;
}

// Music voices carry the group name "Playlist" but are skipped here; StopPlaylist, StopBus and
// StopAll end them.
void AudioSystem::StopGroup(std::string_view group) {
    for (auto& v : voices)
        if (v.group == group && !v.music) Retire(v);
}

void AudioSystem::FadeOutGroup(std::string_view group, float seconds) {
    for (auto& v : voices)
        if (v.group == group && !v.music) {
            if (seconds <= 0) {
                Retire(v);
            } else {
                // The speed is that of a full fade: 2 seconds gives -0.5 per second, so a voice
                // already at 0.5 is silent after one second. EndFrame applies it and retires the
                // voice at 0.
                v.fadeSpeed = -1.0f / seconds;
            }
        }
}

// Voices still waiting for their delay, or fading out, count as playing.
bool AudioSystem::IsGroupPlaying(std::string_view group) const {
    for (const auto& v : voices)
        if (v.group == group && v.fade > 0) return true;
    return false;
}

void AudioSystem::StopVoice(int voice) {
    for (auto& v : voices)
        if (v.id == voice) Retire(v);
    // Clearing the id keeps EndFrame from taking the stop for a clip that ended and moving the
    // playlist on. Voice ids start at 1, so 0 stands for no music.
    if (voice == musicVoice) musicVoice = 0;
}

// Unlike StopGroup this takes music as well, so stopping the playlist's bus also ends the
// playlist's advance.
void AudioSystem::StopBus(std::string_view bus) {
    for (auto& v : voices)
        if (v.bus == bus) {
            Retire(v);
            if (v.id == musicVoice) musicVoice = 0;
        }
}

void AudioSystem::StopAll() {
    for (auto& v : voices) Retire(v);
    musicVoice = 0;
}

// Overrides are held apart from the definitions, so they survive SetDefinitions. The value is not
// clamped here; Gains clamps the final product.
void AudioSystem::SetBusVolume(std::string_view bus, float volume) {
    for (auto& [name, vol] : busVolumes)
        if (name == bus) {
            vol = volume;
            return;
        }
    busVolumes.emplace_back(std::string(bus), volume);
}

// An override from SetBusVolume wins over the defined volume, and a bus known to neither plays at
// 1.
float AudioSystem::BusVolume(std::string_view bus) const {
    for (const auto& [name, vol] : busVolumes)
        if (name == bus) return vol;
    const BusDefinition* b = defs.FindBus(bus);
    return b ? b->volume : 1.0f;
}

int AudioSystem::activeVoiceCount() const {
    int n = 0;
    for (const auto& v : voices)
        if (v.fade > 0) ++n;
    return n;
}

// The first AudioListener found is the ear, then the main camera, then the origin with +x as
// right. `right` is filled on every path, since Gains pans with it.
Vec3 AudioSystem::ListenerPosition(Vec3& right) const {
    right = {1, 0, 0};
    World* w = World::CurrentOrNull();
    if (!w) return {};
    if (auto* l = w->FindObjectOfType<AudioListener>()) {
        right = l->transform().right();
        return l->transform().position();
    }
    if (Camera* c = Camera::main()) {
        right = c->transform().right();
        return c->transform().position();
    }
    return {};
}

void AudioSystem::Gains(const Voice& v, float& gain, float& pan) const {
    gain = v.volume * BusVolume(v.bus) * v.fade;
    // Music and effects have separate master volumes and mutes; music is also scaled by the volume
    // that FadePlaylistToVolume moves.
    gain *= v.music ? playlistMasterVolume * musicVolume : masterVolume;
    if (v.music ? playlistMuted : effectsMuted) gain = 0;
    pan = 0;
    if (v.position) {
        Vec3 right;
        Vec3 listener = ListenerPosition(right);
        Vec3 d = *v.position - listener;
        float dist = d.magnitude();
        float att = 1;
        // Linear fall-off between the two distances: with 1 and 40, a sound at 20.5 gets 1 - 19.5
        // / 39 = 0.5. If the maximum is not above the minimum, the sound cuts to 0 past the
        // minimum, which also avoids a division by zero.
        if (dist > v.minDistance)
            att = v.maxDistance > v.minDistance
                      ? Mathf::Clamp01(1 - (dist - v.minDistance) / (v.maxDistance - v.minDistance))
                      : 0;
        gain *= att;
        // The pan is the share of the direction that lies along `right`, capped at 0.8: straight
        // to the right gives 0.8, straight ahead 0. A sound practically at the listener has no
        // usable direction and stays centred.
        if (dist > 1e-4f) pan = Mathf::Clamp(Vec3::Dot(d / dist, right), -1.0f, 1.0f) * 0.8f;
    }
    // Clamped last, so a product above 1 can still make up for distance before it is cut.
    gain = Mathf::Clamp01(gain);
}

// Starts one music voice at once and returns its id; the caller must store it in `musicVoice`, or
// EndFrame will not advance the playlist when the clip ends. The bus is the current playlist's,
// even for a clip from elsewhere.
int AudioSystem::StartMusicClip(const std::string& clipPath, float fadeIn) {
    std::string bus = "Music";
    if (const PlaylistDefinition* p = defs.FindPlaylist(playlist)) bus = p->bus;
    Voice v;
    v.id = nextVoice++;
    v.group = "Playlist";
    v.bus = bus;
    v.clipName = clipPath;
    v.clip = AudioClip::Load(clipPath);
    v.volume = 1;
    v.pitch = 1;
    v.delay = 0;
    // Even a looping playlist plays its clips unlooped, so that each one ends and EndFrame can
    // choose the next.
    v.loop = false;
    v.music = true;
    // A fade-in begins just above 0, because a voice at 0 counts as finished and EndFrame would
    // erase it before it was heard.
    v.fade = fadeIn > 0 ? 0.001f : 1;
    v.fadeSpeed = fadeIn > 0 ? 1.0f / fadeIn : 0;
    voices.push_back(std::move(v));
    Voice& nv = voices.back();
    float gain, pan;
    Gains(nv, gain, pan);
    out->Start(nv.id, *nv.clip, gain, pan, 1, false);
    nv.started = true;
    return nv.id;
}

// An unknown name leaves the current playlist and its music as they are.
bool AudioSystem::StartPlaylist(std::string_view name) {
    const PlaylistDefinition* p = defs.FindPlaylist(name);
    if (!p) {
        Log::Warning("Playlist '{}' is not defined in data/Audio/SoundGroups.json", name);
        return false;
    }
    // The playlist is switched before the clip is triggered, since TriggerPlaylistClip takes its
    // clips, cross-fade and bus from `playlist`.
    playlist = p->name;
    playlistIndex = 0;
    // A playlist without clips becomes the current one and counts as started, but music already
    // playing goes on.
    if (p->clips.empty()) return true;
    return TriggerPlaylistClip(p->clips[0]);
}

bool AudioSystem::TriggerPlaylistClip(std::string_view clipName) {
    std::string path;
    float cross = 1;
    if (const PlaylistDefinition* p = defs.FindPlaylist(playlist)) {
        cross = p->crossFade;
        for (size_t i = 0; i < p->clips.size(); ++i)
            if (p->clips[i] == clipName || LastSegment(p->clips[i]) == clipName) {
                path = p->clips[i];
                playlistIndex = i;
            }
    }
    // A clip found only in another playlist plays without changing `playlist` or `playlistIndex`,
    // so the current playlist resumes with its next clip afterwards.
    if (path.empty()) {
        for (const auto& p : defs.playlists)
            for (const auto& c : p.clips)
                if (path.empty() && (c == clipName || LastSegment(c) == clipName)) path = c;
    }
    // A bare name is taken as a file of the music folder: "Boss" becomes "Sounds/Music/Boss". A
    // name with a slash is used as a whole path.
    if (path.empty())
        path = std::string(clipName).find('/') == std::string::npos ? "Sounds/Music/" + std::string(clipName)
                                                                    : std::string(clipName);
    bool crossFade = false;
    // All live music fades out, including clips still fading from an earlier change. This must run
    // before the new voice is added, or that one would be faded too. With nothing playing, the new
    // clip starts at full volume.
    for (auto& v : voices)
        if (v.music && v.fade > 0) {
            crossFade = true;
            if (cross > 0) {
                v.fadeSpeed = -1.0f / cross;
            } else {
                Retire(v);
            }
        }
    musicVoice = StartMusicClip(path, crossFade ? cross : 0);
    return true;
}

void AudioSystem::StopPlaylist() {
    for (auto& v : voices)
        if (v.music) Retire(v);
    musicVoice = 0;
}

void AudioSystem::FadePlaylistToVolume(float target, float seconds) {
    musicTarget = Mathf::Clamp01(target);
    if (seconds <= 0) {
        musicVolume = musicTarget;
        musicFadeSpeed = 0;
    } else {
        // The speed comes from the distance left, so the fade takes the given time from wherever
        // the volume is: 1 to 0.25 in 3 seconds is 0.25 per second.
        musicFadeSpeed = std::abs(musicTarget - musicVolume) / seconds;
    }
}

std::string AudioSystem::currentPlaylistClip() const {
    // During a cross-fade only the new clip matches, as `musicVoice` already holds its id.
    for (const auto& v : voices)
        if (v.id == musicVoice && v.fade > 0) return LastSegment(v.clipName);
    return {};
}

bool AudioSystem::isPlaylistPlaying() const {
    return !currentPlaylistClip().empty();
}

void AudioSystem::EndFrame(World& w) {
    float dt = float(w.unscaledDeltaTime);
    if (musicFadeSpeed > 0) {
        // The min and max stop the step at the target, so the equality test below is exact and the
        // fade ends.
        musicVolume = musicVolume < musicTarget ? std::min(musicTarget, musicVolume + musicFadeSpeed * dt)
                                                : std::max(musicTarget, musicVolume - musicFadeSpeed * dt);
        if (musicVolume == musicTarget) musicFadeSpeed = 0;
    }
    // The next clip is started after the loop: StartMusicClip appends to `voices`, which could
    // invalidate the loop's iterators.
    int finishedMusic = 0;
    for (auto& v : voices) {
        if (v.fade <= 0) continue;
        if (v.following) {
            // When the followed object is gone, the voice plays on from its last position.
            if (SceneObject* o = v.follow.get()) v.position = o->transform().position();
        }
        if (v.delay > 0) {
            v.delay -= dt;
            // The frame in which the delay runs out falls through, so the voice starts in that
            // same frame.
            if (v.delay > 0) continue;
        }
        if (v.fadeSpeed != 0) {
            v.fade = Mathf::Clamp01(v.fade + v.fadeSpeed * dt);
            if (v.fade >= 1) v.fadeSpeed = 0;
        }
        float gain, pan;
        Gains(v, gain, pan);
        if (!v.started) {
            out->Start(v.id, *v.clip, gain, pan, v.pitch, v.loop);
            v.started = true;
        } else {
            // Elapsed time is counted in clip seconds: at pitch 2, a 3 second clip ends after 1.5
            // real seconds.
            v.elapsed += double(dt) * v.pitch;
            if (v.fade <= 0 || (!v.loop && v.elapsed >= v.clip->length())) {
                // Only the current music voice reaching its natural end moves the playlist on; one
                // that has faded to 0 does not.
                if (v.music && v.id == musicVoice && v.fade > 0) finishedMusic = v.id;
                Retire(v);
                continue;
            }
            out->SetGain(v.id, gain, pan);
        }
    }
    // Retired voices are erased here, including those ended by the Stop methods since the last
    // frame.
    voices.erase(std::remove_if(voices.begin(), voices.end(), [](const Voice& v) { return v.fade <= 0; }),
                 voices.end());
    // The playlist moves on when its clip ends.
    if (finishedMusic && finishedMusic == musicVoice) {
        musicVoice = 0;
        if (const PlaylistDefinition* p = defs.FindPlaylist(playlist); p && !p->clips.empty()) {
            size_t next = playlistIndex + 1;
            if (next < p->clips.size() || p->loop) {
                // With three clips and index 2, `next` is 3: a looping playlist wraps to 0, while
                // another stops here with `musicVoice` at 0.
                playlistIndex = next % p->clips.size();
                musicVoice = StartMusicClip(p->clips[playlistIndex], 0);
            }
        }
    }
}

// Audio: the static calls.
namespace {
// Null without a current world, so the calls below then do nothing or return a neutral value: 0,
// false, an empty name, or volume 1.
AudioSystem* A() {
    return AudioSystem::Current();
}
}  // namespace

int Audio::PlaySound(std::string_view g, float vol, std::optional<float> pitch, float delay) {
    return A() ? A()->Play(g, vol, pitch, delay, std::nullopt, nullptr) : 0;
}
int Audio::PlaySound3DAtPosition(std::string_view g, Vec3 p, float vol, std::optional<float> pitch,
                                 float delay) {
    return A() ? A()->Play(g, vol, pitch, delay, p, nullptr) : 0;
}
int Audio::PlaySound3DFollowTransform(std::string_view g, SceneObject* f, float vol,
                                      std::optional<float> pitch, float delay) {
    // The position comes from the object in Play; a null object gives a plain sound without
    // fall-off or pan.
    return A() ? A()->Play(g, vol, pitch, delay, std::nullopt, f) : 0;
}
void Audio::StopAllOfSound(std::string_view g) {
    if (A()) A()->StopGroup(g);
}
void Audio::FadeOutAllOfSound(std::string_view g, float s) {
    if (A()) A()->FadeOutGroup(g, s);
}
bool Audio::IsSoundGroupPlaying(std::string_view g) {
    return A() && A()->IsGroupPlaying(g);
}
void Audio::StopBus(std::string_view b) {
    if (A()) A()->StopBus(b);
}
void Audio::SetBusVolume(std::string_view b, float v) {
    if (A()) A()->SetBusVolume(b, v);
}
float Audio::masterVolume() {
    return A() ? A()->masterVolume : 1.0f;
}
void Audio::SetMasterVolume(float v) {
    // Master volumes are limited to 0..1 here, while bus volumes are passed on as given.
    if (A()) A()->masterVolume = Mathf::Clamp01(v);
}
float Audio::playlistMasterVolume() {
    return A() ? A()->playlistMasterVolume : 1.0f;
}
void Audio::SetPlaylistMasterVolume(float v) {
    if (A()) A()->playlistMasterVolume = Mathf::Clamp01(v);
}
void Audio::MuteEverything() {
    if (A()) A()->effectsMuted = A()->playlistMuted = true;
}
void Audio::UnmuteEverything() {
    if (A()) A()->effectsMuted = A()->playlistMuted = false;
}
void Audio::MutePlaylist() {
    if (A()) A()->playlistMuted = true;
}
void Audio::UnmutePlaylist() {
    if (A()) A()->playlistMuted = false;
}
bool Audio::isEffectsMuted() {
    return A() && A()->effectsMuted;
}
bool Audio::isPlaylistMuted() {
    return A() && A()->playlistMuted;
}
bool Audio::StartPlaylist(std::string_view n) {
    return A() && A()->StartPlaylist(n);
}
bool Audio::TriggerPlaylistClip(std::string_view c) {
    return A() && A()->TriggerPlaylistClip(c);
}
void Audio::StopPlaylist() {
    if (A()) A()->StopPlaylist();
}
void Audio::FadePlaylistToVolume(float t, float s) {
    if (A()) A()->FadePlaylistToVolume(t, s);
}
float Audio::playlistVolume() {
    return A() ? A()->playlistVolume() : 1.0f;
}
std::string Audio::currentPlaylistClip() {
    return A() ? A()->currentPlaylistClip() : std::string();
}

VQZ_COMPONENT(AudioListener, engine::Component) {}

}  // namespace engine
