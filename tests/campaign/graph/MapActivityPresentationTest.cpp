// Presentation steps: the cross-fade to a new map picture (and the new picture at once on a later visit),
// a sprite faded again at each evaluation, objects one switch keeps another from changing, and music.
#include "campaign/graph/MapActivityPresentation.h"

#include <gtest/gtest.h>

#include "campaign/MapFixture.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"

using namespace game;
using campaign_test::TestAutoActivity;

namespace {

// Tests steps that change what the map shows or plays. Each has two sides: what happens while the
// step runs, and what a later evaluation or a new visit makes of the saved completion. Times are
// counted in frames, 64 to the second.
class MapActivityPresentationTest : public campaign_test::MapFixture {
protected:
    // A new map scene over the same save: a revisit.
    void Revisit() {
        // The old map goes first, and a frame is run before the new one is built. Pointers to
        // activities and objects of the old map must not be used after this.
        engine::Destroy(map);
        Step();
        // The session settings are a shared instance that outlives the map, so the chapter of the
        // first visit is cleared by hand.
        game::SessionSettings::instance()->currentChapter = game::Chapter::UNDEFINED;
        map = engine::SceneObject::Create("Map");
        // Kept inactive while it is put together, so that a test can add and fill in its
        // activities before the map is opened.
        map->SetActive(false);
        master = map->AddComponent<game::MapMasterControl>();
        group = engine::SceneObject::Create("Chapter", map)->AddComponent<game::MapChapterGroup>();
        sequence = engine::SceneObject::Create("Sequence", group->gameObject())
                       ->AddComponent<game::MapMissionSequence>();
        // The area name is part of the save keys, as in Test_ActivityCompleted_Seed. It has to
        // match the first visit, or the completions saved then would not be found.
        sequence->mapAreaName = "Test";
    }

    // The two pictures and the cover of a cross-fade, under the chapter group.
    MapActivityFadeWithTriggerHelper* AddCrossFade() {
        // The starting state is the old picture shown, with the new one and the cover hidden. The
        // members are overwritten, so a test calls this again after Revisit.
        oldMap = engine::SceneObject::Create("OldMap", group->gameObject());
        newMap = engine::SceneObject::Create("NewMap", group->gameObject());
        newMap->SetActive(false);
        engine::SceneObject* coverObject = engine::SceneObject::Create("Cover", group->gameObject());
        cover = coverObject->AddComponent<engine::CanvasGroup>();
        coverObject->SetActive(false);
        auto* fade = Add<MapActivityFadeWithTriggerHelper>("CrossFade");
        fade->previousMap = oldMap;
        fade->newMap = newMap;
        fade->canvasGroup = cover;
        return fade;
    }

    // These point into the current map and go with it.
    engine::SceneObject* oldMap = nullptr;
    engine::SceneObject* newMap = nullptr;
    engine::CanvasGroup* cover = nullptr;
};

TEST_F(MapActivityPresentationTest, ACrossFadeCoversTheMapSwapsThePicturesAndShowsTheNewOneAtOnceLater) {
    auto* fade = AddCrossFade();
    auto* next = Add<TestAutoActivity>("Next", fade);
    Open(fade);
    // Because completion is saved at the start, a player who leaves during the fade still finds
    // the new picture next time.
    EXPECT_TRUE(fade->IsCompleted()) << "saved complete when it starts";
    EXPECT_EQ(fade->numTimesLaunched(), 0);
    Step(64 + 32);  // the delay, then half of the fade in
    EXPECT_TRUE(cover->gameObject()->activeSelf());
    EXPECT_NEAR(cover->alpha, 0.5f, 0.05f);
    EXPECT_TRUE(oldMap->activeSelf());
    // 96 + 34 = 130 frames. The delay and the fade in take 64 each, so the cover is full at 128
    // and the swap has just happened.
    Step(34);
    EXPECT_TRUE(newMap->activeSelf()) << "swapped under the full cover";
    EXPECT_FALSE(oldMap->activeSelf());
    EXPECT_EQ(next->launches, 0);
    // At 152 frames the cover has gone again; only now is the child launched.
    Step(22);
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    EXPECT_EQ(next->launches, 1) << "then the map moves on";

    Revisit();
    AddCrossFade();
    Open(sequence->gameObject()->FindChild("CrossFade")->GetComponent<MapActivity>());
    EXPECT_TRUE(newMap->activeSelf()) << "a later visit shows the new map at once";
    EXPECT_FALSE(oldMap->activeSelf());
    EXPECT_FALSE(cover->gameObject()->activeSelf());
}

TEST_F(MapActivityPresentationTest, AFadedSpriteFadesAgainShortlyAfterEachLaterEvaluation) {
    engine::SceneObject* smoke = engine::SceneObject::Create("Smoke", group->gameObject());
    auto* sprite = smoke->AddComponent<engine::SpriteRenderer>();
    auto* fade = Add<MapActivityFadeSprite>("FadeSmoke");
    fade->targetSprite = sprite;
    Open(fade);
    // Two seconds of delay and one and a half of fading, 128 + 96 = 224 frames, with two to spare.
    Step(64 * 2 + 64 * 3 / 2 + 2);
    EXPECT_TRUE(fade->IsCompleted());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    // Made opaque by hand, as otherwise a second fade could not be told from the result of the
    // first.
    sprite->color.a = 1.0f;
    sequence->EvaluateMap();
    // 0.2 s is about 13 frames and 1.5 s is 96, so the fade ends near frame 109. 103 frames fall
    // short of that and the 8 below pass it.
    Step(13 + 90);
    EXPECT_GT(sprite->color.a, 0.0f) << "0.2 s, then 1.5 s of fading";
    Step(8);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
}

TEST_F(MapActivityPresentationTest, ASwitchThatDeactivatesAnotherKeepsItFromChangingItsObject) {
    engine::SceneObject* first = engine::SceneObject::Create("First", group->gameObject());
    engine::SceneObject* second = engine::SceneObject::Create("Second", group->gameObject());
    second->SetActive(false);
    auto* root = Add<MapActivityGameObjectsActiveInactive>("Root");
    root->objectsTurnOff = {first};
    auto* show = Add<MapActivityGameObjectActive>("ShowFirst");
    show->targetGameObject = first;
    auto* other = Add<MapActivityGameObjectActive>("ShowSecond");
    other->targetGameObject = second;
    show->deactivatesOther = other;
    // Both are leaves: a branch-less group evaluates them in order through a test root.
    auto* seed = Add<TestAutoActivity>("Seed");
    // The order matters. The root hides the first object before the next switch shows it, and that
    // switch marks the other one before its turn comes.
    seed->childActivities = {root, show, other};
    // Saved as complete before the map opens, so that the seed passes the evaluation on to its
    // children instead of being launched itself.
    save->SetBool("Test_ActivityCompleted_Seed", true);
    Open(seed);
    EXPECT_TRUE(first->activeSelf()) << "the later switch wins over the list";
    EXPECT_FALSE(second->activeSelf()) << "kept from changing";
    EXPECT_TRUE(other->deactivatedByOtherActivity);
    EXPECT_TRUE(root->IsCompleted() && show->IsCompleted() && other->IsCompleted());
}

TEST_F(MapActivityPresentationTest, NewMusicIsStoredAndPlayedOnceAndAnEmptyKeyOnlyCompletes) {
    engine::Audio::StartPlaylist("Main");
    auto* seed = Add<TestAutoActivity>("Seed");
    save->SetBool("Test_ActivityCompleted_Seed", true);
    auto* silent = Add<MapActivitySetMusic>("Silent", seed);
    silent->newMusic = "YardTheme";
    auto* music = Add<MapActivitySetMusic>("Music", seed);
    music->newMusic = "YardTheme";
    music->newMusicKey = "OutskirtsMusic";
    // Remembered before the map is opened, to be put back below.
    const std::string playing = engine::Audio::currentPlaylistClip();
    Open(seed);
    EXPECT_TRUE(silent->IsCompleted());
    EXPECT_TRUE(music->IsCompleted());
    EXPECT_EQ(save->GetString("OutskirtsMusic"), "YardTheme");
    EXPECT_EQ(engine::Audio::currentPlaylistClip(), "YardTheme");
    // Both the clip and the stored value are changed, so that a second run of the step would show
    // in either.
    engine::Audio::TriggerPlaylistClip(playing);
    save->SetString("OutskirtsMusic", "Theme");
    sequence->EvaluateMap();
    Step(2);
    EXPECT_EQ(save->GetString("OutskirtsMusic"), "Theme") << "once per save";
    EXPECT_EQ(engine::Audio::currentPlaylistClip(), playing);
}

}  // namespace
