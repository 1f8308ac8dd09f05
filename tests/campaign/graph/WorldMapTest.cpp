// The world map scene and the chapter-2 prologue's clock: the marker on the furthest chapter, locked
// chapters, the first-time cutscene, tokens counted from the won levels, and the travel clock's values.
#include "campaign/graph/WorldMap.h"

#include <gtest/gtest.h>

#include "campaign/graph/WorldMapControl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/GameWorldFixture.h"

using namespace game;

namespace {

class WorldMapTest : public testing_support::GameWorldFixture {
protected:
    // Loads the scene and sets screen from the new instance. Tests change the save before calling
    // this, so that the map is built from the changed state.
    void Open() {
        ASSERT_TRUE(world().LoadScene("WorldMap"));
        Step(3);
        screen = UITransitionWorldMap::instance();
        ASSERT_TRUE(screen);
    }
    // Skips empty references and gives null for a chapter without an element. ClickOn does not
    // check for that, so it needs a chapter the scene contains.
    WorldMapElement* Element(Chapter c) const {
        for (const auto& ref : screen->worldMapElements)
            if (ref && ref->chapter == c) return ref.get();
        return nullptr;
    }
    static engine::Vec3 PositionOf(const engine::Ref<engine::SceneObject>& o) {
        return o->transform().position();
    }
    // Calls the element's handler directly with default event data, so no raycast or pointer
    // position plays a part.
    void ClickOn(Chapter c) {
        engine::PointerEventData data;
        Element(c)->OnPointerClick(data);
    }
    static std::string Requested() { return UITransitionLevelLoad::instance()->requestedScene(); }

    UITransitionWorldMap* screen = nullptr;
};

TEST_F(WorldMapTest, TheMarkerStandsOnTheFurthestUnlockedChapter) {
    // Unlocks add up, as both cases share one save. The case that unlocks nothing must therefore
    // stay first, or chapter 1 would no longer be the furthest.
    struct Case {
        std::vector<Chapter> unlocked;
        Chapter marked;
    } cases[] = {{{}, Chapter::Chapter1}, {{Chapter::Chapter2, Chapter::Chapter3}, Chapter::Chapter3}};
    for (const Case& c : cases) {
        for (Chapter u : c.unlocked) SaveControl::instance()->SetChapterUnlocked(u);
        Open();
        const engine::Vec3 marker = PositionOf(screen->latestChapterLocator);
        // The marker is compared with the chapter's own locator and not with fixed coordinates, so
        // the scene's layout can change freely. Only x and y count.
        const engine::Vec3 expected = PositionOf(Element(c.marked)->currentChapterLocator);
        EXPECT_NEAR(marker.x, expected.x, 0.01f) << engine::EnumName(c.marked);
        EXPECT_NEAR(marker.y, expected.y, 0.01f);
    }
}

TEST_F(WorldMapTest, ALockedChapterHidesAndIgnoresClicks) {
    Open();
    WorldMapElement* locked = Element(Chapter::Chapter4);
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->unlocked());
    for (const auto& ref : locked->hideWhenLocked) EXPECT_FALSE(ref->activeSelf());
    // The count is taken just before the click, so requests made while the scene opened do not
    // matter.
    const int before = UITransitionLevelLoad::instance()->requestCount();
    ClickOn(Chapter::Chapter4);
    EXPECT_EQ(UITransitionLevelLoad::instance()->requestCount(), before);
}

TEST_F(WorldMapTest, AChapterClickMakesItCurrentAndPlaysItsFirstTimeCutsceneOnce) {
    SaveControl::instance()->SetHasPlayedCutscene("CutScene-Ch1-1-RoseIntro", false);
    Open();
    ClickOn(Chapter::Chapter1);
    EXPECT_EQ(SessionSettings::instance()->currentChapter, Chapter::Chapter1);
    EXPECT_EQ(Requested(), "CutScene-Ch1-1-RoseIntro");
    // The cutscene is requested first, and the scene to follow it is kept in the session until the
    // movie is over.
    EXPECT_EQ(SessionSettings::instance()->sceneToLoadAfterMovie, "Map");
    // Taken after the first click, whose load is still under way; the second click must leave the
    // count where it is.
    const int before = UITransitionLevelLoad::instance()->requestCount();
    ClickOn(Chapter::Chapter1);
    EXPECT_EQ(UITransitionLevelLoad::instance()->requestCount(), before)
        << "a click while a load runs does nothing";
}

TEST_F(WorldMapTest, APlayedCutsceneGoesStraightToTheMap) {
    SaveControl::instance()->SetHasPlayedCutscene("CutScene-Ch1-1-RoseIntro", true);
    // Without this the click would be ignored, since locked chapters do not react.
    SaveControl::instance()->SetChapterUnlocked(Chapter::Chapter2);
    Open();
    ClickOn(Chapter::Chapter2);
    EXPECT_EQ(SessionSettings::instance()->currentChapter, Chapter::Chapter2);
    EXPECT_EQ(Requested(), "Map");
}

TEST_F(WorldMapTest, TokensAreCountedFromTheWonLevelsByName) {
    // Won before Open, because the label is read as soon as the map is up.
    SaveControl::instance()->SetLevelComplete("Level0", true);
    Open();
    const std::string shown = Element(Chapter::Chapter1)->chapterTokensText->text();
    EXPECT_NE(shown, "0/0") << "history names are looked up in the level folder";
    int total = 0, collected = 0;
    // Level0 is the only level won here, so its count alone must equal the chapter's label,
    // written as collected/total.
    WorldMapElement::CountTokens("Level0", total, collected);
    EXPECT_GE(total, 1);
    EXPECT_GE(collected, 1) << "a won level's first objective counts";
    EXPECT_EQ(shown, std::to_string(collected) + "/" + std::to_string(total));
    // Only a plain name of an existing level counts. A name with a folder, one that climbs out
    // with "..", an unknown one and an empty one all leave the total at zero.
    for (const char* other : {"Prefabs/LevelData/Level0", "../Scenes/Map", "NoSuchLevel", ""}) {
        int t = 0, c = 0;
        WorldMapElement::CountTokens(other, t, c);
        EXPECT_EQ(t, 0) << other;
    }
}

class WorldMapControlTest : public testing_support::GameWorldFixture {
protected:
    // The language is shared by the whole process, so it goes back to English for the tests that
    // follow.
    void TearDown() override {
        engine::Localization::SetLanguage("English");
        GameWorldFixture::TearDown();
    }
};

TEST_F(WorldMapControlTest, TheClockStartsAt1047AndZeroHoursAndRoundsHalvesToEvenInEachLanguagesUnit) {
    // From 10:47 to 21:19 is 632 minutes; half of that, 316 minutes or 5 h 16 min, gives 16:03.
    // Half of 7 hours is 3.5, shown as 4.
    const std::tuple<float, const char*, const char*> cases[] = {
        {0.0f, "10:47", "0 hrs"}, {0.5f, "16:03", "4 hrs"}, {1.0f, "21:19", "7 hrs"}};
    for (const auto& [progress, time, hours] : cases) {
        EXPECT_EQ(WorldMapControl::TimeAt(progress), time) << progress;
        EXPECT_EQ(WorldMapControl::HoursAt(progress), hours) << progress;
    }
    engine::Localization::SetLanguage("German");
    EXPECT_EQ(WorldMapControl::HoursAt(0.5f), "4 Std.");
    engine::Localization::SetLanguage("French");
    EXPECT_EQ(WorldMapControl::HoursAt(0.5f), "4 h");
}

TEST_F(WorldMapControlTest, TheClockRunsFourAndAHalfSecondsAndNeverShowsItsLastValue) {
    auto* o = engine::SceneObject::Create("Prologue");
    // Kept inactive until the texts and the dialogue are assigned, so the component does not start
    // up without them.
    o->SetActive(false);
    auto* control = o->AddComponent<WorldMapControl>();
    auto* timeObject = engine::SceneObject::Create("Time", o);
    auto* hoursObject = engine::SceneObject::Create("Hours", o);
    control->timeText = timeObject->AddComponent<engine::Text>();
    control->hoursText = hoursObject->AddComponent<engine::Text>();
    control->introDialogue = "Comic/Ch2/2.00.A";
    engine::LogCapture log;  // no conversation player here
    o->SetActive(true);
    Step();
    EXPECT_EQ(ZQPlayerPrefs::GetString("START_SCENE_CHAPTER"), "Chapter2");
    EXPECT_TRUE(SaveControl::instance()->GetHasShownChapter2Prologue());
    EXPECT_EQ(SessionSettings::instance()->currentChapter, Chapter::Chapter2);
    // The first values are written at once, before another frame is stepped, which is why both
    // texts can be checked right away.
    control->BeginTextUpdate();
    EXPECT_EQ(control->timeText->text(), "10:47");
    EXPECT_EQ(control->hoursText->text(), "0 hrs");
    std::vector<std::string> shown{control->timeText->text()}, hours;
    int lastChange = 0;
    // 383 frames are almost 6 s, so the loop runs well past the 4.5 s and would catch a change
    // that came too late.
    for (int frame = 1; frame < 64 * 6; ++frame) {
        Step();
        // This must come before the push below: afterwards the last entry equals the text, and no
        // change would be noticed.
        if (shown.back() != control->timeText->text()) lastChange = frame;
        if (shown.empty() || shown.back() != control->timeText->text())
            shown.push_back(control->timeText->text());
        if (hours.empty() || hours.back() != control->hoursText->text())
            hours.push_back(control->hoursText->text());
    }
    EXPECT_NE(std::find(hours.begin(), hours.end(), "4 hrs"), hours.end()) << "half way";
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "21:19"), shown.end()) << "the final value never shows";
    // 4.5 s is 288 frames. The 632 minutes spread over them move the clock by more than two
    // minutes a frame, so the last change marks the end of the run.
    EXPECT_NEAR(lastChange, 64 * 4.5, 2) << "4.5 s of game time";
    // Half past six of seven hours is reached at about 93% of the run, so the hours get to their
    // last value although the time does not.
    EXPECT_EQ(control->hoursText->text(), "7 hrs") << "6.5 and over rounds to 7 before the end";
}

}  // namespace
