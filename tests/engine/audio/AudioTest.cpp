// Audio: sound groups on the recording device, voice limits, stops and fades, buses, volumes, 3D,
// the playlist's cross-fades and missing sounds; and the shipped sound definitions.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "support/WorldFixture.h"

using namespace engine;

// Drives the static Audio calls against a recording device and reads back which voices play, with
// what clip, gain, pitch and pan. The fixture loads a small set of definitions before each of its
// tests; a play call returns a voice id, which is also the key in the device's playing map. Starts
// and stops are looked up there at once, while volume changes, fades, delays and moved objects are
// checked after Step has advanced the world. The last tests do without the fixture and check
// definition parsing, the shipped sounds and WAV decoding from byte buffers built in memory.
class AudioTest : public testing_support::WorldFixture {
protected:
    // The base set-up runs first because sys() needs its world. A failed parse ends the set-up
    // before the definitions are handed over, and the test body is then skipped.
    void SetUp() override {
        WorldFixture::SetUp();
        SoundGroups g;
        ASSERT_TRUE(SoundGroups::Parse(R"({
          "buses": [{"name": "SFX", "volume": 0.5}, {"name": "Music", "volume": 1}],
          "groups": [
            {"name": "Hit", "clips": ["Sounds/SFX/Hit"], "bus": "SFX", "volume": [0.8, 1.0], "pitch": [0.9, 1.1], "voices": 2},
            {"name": "Step", "clips": ["Sounds/SFX/Footstep"], "bus": "SFX", "minDistance": 1, "maxDistance": 11},
            {"name": "Hum", "clips": ["Sounds/Ambience/Hum"], "bus": "Ambience", "loop": true},
            {"name": "Ghost", "clips": ["Sounds/NotThere"], "bus": "SFX"}],
          "playlists": [{"name": "Main", "clips": ["Sounds/Music/Theme", "Sounds/UI/Confirm"], "crossFade": 0.5}]})",
                                       "Audio/Test.json", g));
        sys().SetDefinitions(g);
    }
    AudioSystem& sys() { return AudioSystem::Of(world()); }
    // The cast is unchecked, so it holds only while the world's audio system was given a
    // RecordingAudioDevice.
    RecordingAudioDevice& dev() { return static_cast<RecordingAudioDevice&>(sys().device()); }
};

TEST_F(AudioTest, PlayUsesTheGroupRangesBusAndMasterVolume) {
    int v = Audio::PlaySound("Hit");
    ASSERT_GT(v, 0);
    // Taken as a copy, because the gain from before the master volume change is compared again
    // after the step. The group's 0.8 to 1.0 times the SFX bus at 0.5 gives 0.4 to 0.5.
    auto p = dev().playing().at(v);
    EXPECT_EQ(p.clip, "Sounds/SFX/Hit");
    EXPECT_GE(p.gain, 0.8f * 0.5f - 1e-5f);
    EXPECT_LE(p.gain, 1.0f * 0.5f + 1e-5f);
    EXPECT_GE(p.pitch, 0.9f);
    EXPECT_LE(p.pitch, 1.1f);
    Audio::SetMasterVolume(0.5f);
    Step();
    EXPECT_NEAR(dev().playing().at(v).gain, p.gain * 0.5f, 1e-5);
    // The third argument fixes the pitch, even outside the group's 0.9 to 1.1. Reading it through
    // rbegin relies on the newest voice having the highest id.
    Audio::PlaySound("Hit", 1, 1.5f);
    EXPECT_FLOAT_EQ(dev().playing().rbegin()->second.pitch, 1.5f);
}

TEST_F(AudioTest, MutesSilenceTheirChannelAndUnmutingBringsBackTheSetVolume) {
    Audio::SetMasterVolume(0.5f);
    int hum = Audio::PlaySound("Hum");
    ASSERT_TRUE(Audio::StartPlaylist("Main"));
    int music = 0;
    // StartPlaylist returns no voice id, so the music is found as the one voice that is not the
    // hum.
    for (const auto& [voice, playing] : dev().playing())
        if (voice != hum) music = voice;
    ASSERT_GT(music, 0);
    // Outlasts the half-second crossFade, so the music gain is steady when it is kept as the
    // reference for the unmuted state.
    Step(40);
    const float musicGain = dev().playing().at(music).gain;
    ASSERT_GT(musicGain, 0);
    Audio::MuteEverything();
    Step();
    EXPECT_FLOAT_EQ(dev().playing().at(hum).gain, 0);
    EXPECT_FLOAT_EQ(dev().playing().at(music).gain, 0);
    Audio::UnmutePlaylist();  // sound effects off, music on
    Step();
    EXPECT_FLOAT_EQ(dev().playing().at(hum).gain, 0);
    EXPECT_NEAR(dev().playing().at(music).gain, musicGain, 1e-5f);
    // Lifts both mutes before muting only the music, which gives the reverse of the split just
    // checked. The hum has no volume of its own and its bus is not in the list, so its gain is the
    // master's 0.5 alone.
    Audio::UnmuteEverything();
    Audio::MutePlaylist();
    Step();
    EXPECT_NEAR(dev().playing().at(hum).gain, 0.5f, 1e-5f) << "the master volume stayed as it was set";
    EXPECT_FLOAT_EQ(dev().playing().at(music).gain, 0);
    Audio::UnmuteEverything();
}

TEST_F(AudioTest, VoicesEndWithTheirClipAndTheLimitStopsTheOldest) {
    // The group allows two voices, so the third call stops the first one straight away, with no
    // step in between.
    int a = Audio::PlaySound("Hit"), b = Audio::PlaySound("Hit"), c = Audio::PlaySound("Hit");
    EXPECT_EQ(dev().playing().count(a), 0u);
    EXPECT_EQ(dev().playing().count(b), 1u);
    EXPECT_EQ(dev().playing().count(c), 1u);
    Step(40);  // the hit is a quarter second
    EXPECT_FALSE(Audio::IsSoundGroupPlaying("Hit"));
    EXPECT_TRUE(dev().playing().empty());
}

TEST_F(AudioTest, DelayStopFadeAndBus) {
    // A delayed play already returns its id, though the device has no such voice until the delay
    // is over. Half a second has not run out after 31 steps and has after 33, so a step is about a
    // sixtieth of a second.
    int d = Audio::PlaySound("Hum", 1, std::nullopt, 0.5f);
    EXPECT_EQ(dev().playing().count(d), 0u);
    Step(31);
    EXPECT_EQ(dev().playing().count(d), 0u);
    Step(2);
    ASSERT_EQ(dev().playing().count(d), 1u);
    EXPECT_TRUE(dev().playing().at(d).loop);
    // The fade lasts about 15 steps. After 9 the voice still plays, near 0.4 if the fade is a
    // straight line; after 18 it has been stopped, not just turned down to zero.
    Audio::FadeOutAllOfSound("Hum", 0.25f);
    Step(9);
    EXPECT_TRUE(Audio::IsSoundGroupPlaying("Hum"));
    EXPECT_LT(dev().playing().at(d).gain, 0.5f);
    Step(9);
    EXPECT_FALSE(Audio::IsSoundGroupPlaying("Hum"));
    Audio::PlaySound("Hum");
    Audio::PlaySound("Hit");
    // The hum and the hit are on different buses, so stopping one bus must leave the other group's
    // voice playing.
    Audio::StopBus("Ambience");
    EXPECT_FALSE(Audio::IsSoundGroupPlaying("Hum"));
    EXPECT_TRUE(Audio::IsSoundGroupPlaying("Hit"));
    Audio::StopAllOfSound("Hit");
    EXPECT_FALSE(Audio::IsSoundGroupPlaying("Hit"));
}

TEST_F(AudioTest, PositionalSoundsFadeWithDistanceAndFollowTheirObject) {
    SceneObject* cam = SceneObject::Create("Cam");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    // The camera stays at its default place and the step group fades between 1 and 11. Distance 0
    // is inside the full range, 6 is halfway through the fade and 20 is beyond it. The far voice
    // is silent but stays in the playing map, otherwise at() would throw.
    int near = Audio::PlaySound3DAtPosition("Step", {0, 0, 0});
    int far = Audio::PlaySound3DAtPosition("Step", {0, 0, 20});
    int mid = Audio::PlaySound3DAtPosition("Step", {6, 0, 0});
    EXPECT_GT(dev().playing().at(near).gain, 0.3f);
    EXPECT_FLOAT_EQ(dev().playing().at(far).gain, 0);
    EXPECT_GT(dev().playing().at(mid).pan, 0);  // to the right
    EXPECT_LT(dev().playing().at(mid).gain, dev().playing().at(near).gain);
    SceneObject* walker = SceneObject::Create("Walker");
    walker->transform().SetLocalPosition({0, 0, 20});
    // Starts out of range and silent, then becomes audible after its object moves and one step
    // passes, so the position is read again while the voice plays.
    int f = Audio::PlaySound3DFollowTransform("Step", walker);
    EXPECT_FLOAT_EQ(dev().playing().at(f).gain, 0);
    walker->transform().SetLocalPosition({0, 0, 0.5f});
    Step();
    EXPECT_GT(dev().playing().at(f).gain, 0);
    Destroy(walker);
    Step();  // the voice stays where its object was last
    EXPECT_GT(dev().playing().at(f).gain, 0);
}

TEST_F(AudioTest, PlaylistCrossFadesAndMovesOn) {
    ASSERT_TRUE(Audio::StartPlaylist("Main"));
    // Clips go by the last part of their path, so "Sounds/Music/Theme" is reported as "Theme" and
    // triggered by such a short name too.
    EXPECT_EQ(Audio::currentPlaylistClip(), "Theme");
    // Only one voice plays at this point, so begin() is the first clip's voice; its id is needed
    // to follow its fade-out.
    int first = dev().playing().begin()->first;
    // The reported clip changes at once, while the old voice lives on until the cross-fade ends:
    // still there after 8 steps, gone after 38.
    Audio::TriggerPlaylistClip("Confirm");
    EXPECT_EQ(Audio::currentPlaylistClip(), "Confirm");
    Step(8);  // both are heard during the cross-fade
    ASSERT_EQ(dev().playing().size(), 2u);
    EXPECT_LT(dev().playing().at(first).gain, 1);
    Step(30);
    EXPECT_EQ(dev().playing().count(first), 0u);
    // Volume zero does not stop the playlist; it keeps playing silently and can still move on to
    // its next clip.
    Audio::FadePlaylistToVolume(0, 0.25f);
    Step(17);
    EXPECT_FLOAT_EQ(Audio::playlistVolume(), 0);
    // The short clip ends and the list starts again from the top.
    Step(40);
    EXPECT_EQ(Audio::currentPlaylistClip(), "Theme");
    Audio::StopPlaylist();
    EXPECT_EQ(Audio::currentPlaylistClip(), "");
}

TEST_F(AudioTest, MissingSoundsAndGroupsAreReportedOnce) {
    LogCapture log;
    // A defined group whose clip is missing still gets a real voice, playing the replacement. The
    // warning comes once for the two plays.
    int v = Audio::PlaySound("Ghost");
    Audio::PlaySound("Ghost");
    ASSERT_GT(v, 0);
    EXPECT_EQ(dev().playing().at(v).clip, "ReplacementTone");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring("Sounds/NotThere.wav"));
    // An undefined group gives 0 and no voice, unlike a group with a missing clip.
    EXPECT_EQ(Audio::PlaySound("Nope"), 0);
    EXPECT_EQ(Audio::PlaySound("Nope"), 0);
    EXPECT_EQ(
        log.CountText("Sound group 'Nope' is not defined in data/Audio/SoundGroups.json; nothing plays"), 1);
}

TEST(AudioGroups, AGroupDefinedAgainIsReportedAndTheFirstDefinitionPlays) {
    LogCapture log;
    SoundGroups g;
    ASSERT_TRUE(SoundGroups::Parse(R"({ "groups": [ { "name": "Growl", "clips": ["Sounds/A"] },
                                                    { "name": "Growl", "clips": ["Sounds/B"] } ] })",
                                   "Twice.json", g));
    // The parse succeeds despite the repeat, and the second entry is dropped whole: its clips are
    // not merged into the first.
    ASSERT_EQ(g.groups.size(), 1u);
    EXPECT_EQ(g.FindGroup("Growl")->clips, std::vector<std::string>{"Sounds/A"});
    EXPECT_TRUE(log.Contains(
        "Twice.json groups[1] (Growl): the sound group is defined again; the first definition plays"));
}

// Also keeps a sound group from being defined twice: the loader warns about a repeat.
TEST(AudioContent, ShippedGroupsAndPlaylistsNameReadableSounds) {
    // The root has to be set before the definitions and clips are loaded. The log capture also
    // starts before the load, so that the loader's own warnings count in the final check.
    Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    LogCapture log;
    SoundGroups g = SoundGroups::Load();
    EXPECT_FALSE(g.groups.empty());
    for (const auto& group : g.groups)
        for (const auto& c : group.clips) EXPECT_FALSE(AudioClip::Load(c)->isReplacement) << c;
    for (const auto& p : g.playlists)
        for (const auto& c : p.clips) EXPECT_FALSE(AudioClip::Load(c)->isReplacement) << c;
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

namespace {
// A RIFF/WAVE file: an optional odd-sized chunk before "fmt ", then the data (its size may claim more).
std::vector<uint8_t> Wav(int format, int channels, int rate, int bits, const std::vector<uint8_t>& data,
                         uint32_t claimedDataSize = 0, bool oddChunkFirst = false) {
    std::vector<uint8_t> b;
    auto text = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    // WAV numbers are stored low byte first.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint32_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    text("RIFF");
    // The RIFF size stays zero in every file built here, so the decode cases also show that the
    // reader does not depend on it.
    u32(0);
    text("WAVE");
    if (oddChunkFirst) {
        text("LIST");
        // The size counts three bytes without the pad. A reader that skips only three would look
        // for "fmt " one byte too early.
        u32(3);
        b.insert(b.end(), {1, 2, 3, 0});  // three bytes and the pad byte
    }
    text("fmt ");
    u32(16);
    u16(uint32_t(format));
    u16(uint32_t(channels));
    u32(uint32_t(rate));
    u32(uint32_t(rate * channels * bits / 8));
    u16(uint32_t(channels * bits / 8));
    u16(uint32_t(bits));
    text("data");
    // Zero stands for the real size, so a claim of zero bytes cannot be made for a file that has
    // data.
    u32(claimedDataSize ? claimedDataSize : uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}
std::vector<uint8_t> Pcm16(std::initializer_list<int16_t> samples) {
    std::vector<uint8_t> out;
    // Going through uint16_t keeps the bit pattern of negative samples: -100 is 0xFF9C and is
    // written as 9C, FF.
    for (int16_t s : samples) {
        out.push_back(uint8_t(uint16_t(s) & 0xFF));
        out.push_back(uint8_t(uint16_t(s) >> 8));
    }
    return out;
}
}  // namespace

// Decoded to 16-bit stereo at 44.1 kHz: mono doubled, 8-bit centred, other rates blended linearly, each
// sample scaled by 32767 / 32768 and cut towards zero.
TEST(AudioClipDecode, FilesOfEveryFormatBecomeTheMixingFormat) {
    // Traced by hand: halfway between 0 and 16384 is 8192, which scales to 8191.75 and is cut to
    // 8191. In 8 bits, 255 is 127 above centre, and 127 / 128 of 32767 is cut to 32511. The
    // oversized chunk really holds three samples, one and a half stereo frames, and the half frame
    // is dropped.
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<int16_t> samples;
    } cases[] = {
        {"16-bit mono at half the rate, halves blended, the last frame held",
         Wav(1, 1, 22050, 16, Pcm16({0, 16384, -32768})),
         {0, 0, 8191, 8191, 16383, 16383, -8191, -8191, -32767, -32767, -32767, -32767}},
        {"8-bit stereo at the mixing rate", Wav(1, 2, 44100, 8, {128, 255, 0, 192}), {0, 32511, -32767, 16383}},
        {"a data chunk claiming more than the file has, after an odd-sized chunk",
         Wav(1, 2, 44100, 16, Pcm16({100, -100, 200}), 400, true),
         {99, -99}},
        {"16-bit mono at twice the rate keeps every other frame", Wav(1, 1, 88200, 16, Pcm16({10, 20, 30, 40})),
         {9, 9, 29, 29}},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::FromWav(c.file, "Test");
        ASSERT_TRUE(clip) << c.what;
        EXPECT_EQ(clip->samples, c.samples) << c.what;
    }
    // Not PCM, or a sample size other than 8 and 16 bits: refused.
    EXPECT_FALSE(AudioClip::FromWav(Wav(3, 1, 44100, 16, Pcm16({1, 2})), "Float"));
    // The format is PCM here, so the 24-bit sample size alone gets the file refused.
    EXPECT_FALSE(AudioClip::FromWav(Wav(1, 1, 44100, 24, {1, 2, 3}), "Wide"));
    // Ends right after the tag, before any size or format could be read.
    EXPECT_FALSE(AudioClip::FromWav({'R', 'I', 'F', 'F'}, "Short"));
}
