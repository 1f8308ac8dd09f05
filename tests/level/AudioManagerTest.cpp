// The scene's audio manager: stored volumes and mute switches, which track plays and how it is faded in, the
// ambience a second after the first frame, and a chosen ambience group silencing the others.
#include "level/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "save/SaveControl.h"
#include "scene/AmbienceHelper.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Defines a small set of sounds for the world and builds managers and ambience groups on demand. A
// manager's fields are filled in after it is created and before the next Step, because it reads
// them when its first frame runs.
class AudioManagerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::SoundGroups g;
        // The three groups share one clip, so the tests tell them apart by group name. "Hum" is
        // both a group and the name of a playlist clip, which lets it serve as a track and as
        // ambience.
        ASSERT_TRUE(engine::SoundGroups::Parse(R"({
          "buses": [{"name": "Ambience", "volume": 1}, {"name": "Music", "volume": 1}],
          "groups": [
            {"name": "Hum", "clips": ["Sounds/Ambience/Hum"], "bus": "Ambience", "loop": true},
            {"name": "Wind", "clips": ["Sounds/Ambience/Hum"], "bus": "Ambience", "loop": true},
            {"name": "Drip", "clips": ["Sounds/Ambience/Hum"], "bus": "Ambience", "loop": true}],
          "playlists": [{"name": "Main", "clips": ["Sounds/Music/Theme", "Sounds/Ambience/Hum"], "loop": true}]})",
                                               "Audio/Test.json", g));
        // Definitions belong to the world's audio system, so the base SetUp has to come first.
        engine::AudioSystem::Of(world()).SetDefinitions(g);
    }
    // The switches and volumes are set through static calls and not through the world, so they are
    // put back to on and full here to keep one test's values out of the next.
    void TearDown() override {
        SaveControl::SetAudioEnabled(true);
        SaveControl::SetMusicEnabled(true);
        SaveControl::SetAudioVolume(1.0f);
        SaveControl::SetMusicVolume(1.0f);
        WorldFixture::TearDown();
    }
    AudioManager* Manager() { return engine::SceneObject::Create("Audio")->AddComponent<AudioManager>(); }
    // The id goes on the component as well as the object, and the sounds are names of sound
    // groups, not clips. The parent is the chapter object later handed to the manager.
    static AmbienceHelper* Group(engine::SceneObject* parent, const char* id,
                                 std::vector<std::string> sounds) {
        auto* helper = engine::SceneObject::Create(id, parent)->AddComponent<AmbienceHelper>();
        helper->id = id;
        helper->ambience = std::move(sounds);
        return helper;
    }
};

TEST_F(AudioManagerTest, SceneStartAppliesTheStoredVolumesAndMuteSwitches) {
    struct Case {
        bool sound, music;
        float soundVolume, musicVolume, expectSound, expectMusic;
    };
    // The stored volumes are the same in all three cases, so a zero can come only from the switch
    // that is off.
    for (const Case& c : {Case{true, true, 0.4f, 0.7f, 0.4f, 0.7f}, Case{false, true, 0.4f, 0.7f, 0.0f, 0.7f},
                          Case{true, false, 0.4f, 0.7f, 0.4f, 0.0f}}) {
        SaveControl::SetAudioEnabled(c.sound);
        SaveControl::SetMusicEnabled(c.music);
        SaveControl::SetAudioVolume(c.soundVolume);
        SaveControl::SetMusicVolume(c.musicVolume);
        // The settings are applied when a manager starts, so each case needs a new one. It is
        // destroyed at the end of the case so that two never run together.
        engine::SceneObject* o = Manager()->gameObject();
        Step(1);
        // A switched-off channel is muted; its stored volume stays for when it is switched on again.
        const float sound = engine::Audio::isEffectsMuted() ? 0.0f : engine::Audio::masterVolume();
        const float music = engine::Audio::isPlaylistMuted() ? 0.0f : engine::Audio::playlistMasterVolume();
        EXPECT_NEAR(sound, c.expectSound, 1e-3f) << c.sound;
        EXPECT_NEAR(music, c.expectMusic, 1e-3f) << c.music;
        // Checked in the muted case too: with sound off the effective volume is 0, while the
        // master volume still reads 0.4.
        EXPECT_NEAR(engine::Audio::masterVolume(), c.soundVolume, 1e-3f);
        engine::Destroy(o);
    }
}

TEST_F(AudioManagerTest, TheTrackFadesInAfterAThirdOfASecondAndAPlayingOneOnlyFadesBack) {
    AudioManager* audio = Manager();
    audio->playThisTrackAtStart = "Hum";
    Step(1);
    EXPECT_EQ(audio->chosenTrack(), "Hum");
    EXPECT_NE(engine::Audio::currentPlaylistClip(), "Hum") << "the old track fades out first";
    // A third of a second is about 21 frames, so the limit of 120 leaves ample room and still ends
    // the wait if the track never starts.
    StepUntil([] { return engine::Audio::currentPlaylistClip() == "Hum"; }, 120);
    EXPECT_EQ(engine::Audio::currentPlaylistClip(), "Hum");
    Step(60);
    EXPECT_NEAR(engine::Audio::playlistVolume(), 1.0f, 1e-3f);

    // The next scene asks for the same clip: it keeps playing, faded back to full over a second.
    engine::Audio::FadePlaylistToVolume(0.2f, 0.0f);
    Step(1);
    AudioManager* again = Manager();
    again->playThisTrackAtStart = "Hum";
    int frames = 0;
    // The cap of 600 frames makes a fade that never finishes fail the check below instead of
    // looping forever.
    while (engine::Audio::playlistVolume() < 0.999f && frames < 600) {
        Step(1);
        ++frames;
        ASSERT_EQ(engine::Audio::currentPlaylistClip(), "Hum") << "never stopped nor restarted";
    }
    // At 64 frames a second, the tolerance accepts 58 to 70 frames.
    EXPECT_NEAR(frames / 64.0f, 1.0f, 0.1f) << "a second's fade, " << frames << " frames";
}

TEST_F(AudioManagerTest, TheMapTakesItsTrackAndAmbienceFromTheSaveAndSilencesTheOtherGroups) {
    SaveControl* save = SaveControl::instance();
    ASSERT_NE(save, nullptr);
    save->SetString("CH1_MUSIC", "Theme");
    save->SetString("CH1_AMBIENCE", "Yard");
    engine::SceneObject* chapter = engine::SceneObject::Create("Chapter1");
    // "Hum" is in both groups on purpose: silencing Street must stop Wind without taking away a
    // sound that Yard needs.
    Group(chapter, "Street", {"Wind", "Hum"});
    Group(chapter, "Yard", {"Hum", "Drip"});
    // Started by hand so that a sound of the group not chosen is already playing when the ambience
    // is applied.
    engine::Audio::PlaySound("Wind");

    AudioManager* audio = Manager();
    audio->mapScene = true;
    audio->chapterSequence = chapter;
    audio->musicKey = "CH1_MUSIC";
    audio->ambienceKey = "CH1_AMBIENCE";
    audio->lookupMusicAmbienceFromSaveData = true;
    // 30 frames are about 0.47 s, before the ambience is due; the 40 below bring the total to 70,
    // about 1.09 s, just after it.
    Step(30);
    EXPECT_EQ(audio->chosenTrack(), "Theme");
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("Wind")) << "the ambience waits a second";
    EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying("Drip"));
    Step(40);
    EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying("Wind")) << "the other group's sound stops";
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("Hum")) << "shared by the chosen group, it plays";
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("Drip"));
    EXPECT_EQ(engine::Audio::currentPlaylistClip(), "Theme");
}

TEST_F(AudioManagerTest, NothingToPlayIsQuiet) {
    AudioManager* audio = Manager();
    audio->mapScene = true;  // no chapter handed in
    // 90 frames are about 1.4 s, past both the track's delay and the ambience's, so the silence is
    // not merely a matter of looking too early.
    Step(90);
    EXPECT_EQ(audio->chosenTrack(), "");
    EXPECT_EQ(engine::Audio::currentPlaylistClip(), "");
    EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying("Hum"));
}

}  // namespace
