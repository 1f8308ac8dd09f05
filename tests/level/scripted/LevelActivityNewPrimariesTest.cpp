// The new-primary activities: the canal ward without Six goes straight to the count and swaps in "kill the
// rest"; Doc meeting Seven's reinforcements counts every board character that is not a hero; the gobblers'
// nest counts only the gobbler kinds and, with none left, changes nothing; Kurtz beaten on the train releases
// the controls and marks them one after the other; the weakened core sends Rose and Wolf away and brings
// Doc back with half her health only when she is not in the party; the justice lesson gives its coins and
// clears the nag only the first time, and brings four zozezis either way.
#include "level/scripted/LevelActivityNewPrimaries.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/TrainControlsStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/UIInfo.h"
#include "level/scripted/MissionObjectivePowerCorePrimary.h"
#include "save/SaveControl.h"
#include "scripting/MissionObjectiveKillKinds.h"
#include "scripting/StoryBlocks.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"
#include "scripting/MissionObjectiveKillEnemies.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

namespace new_primaries_test {
// A session that makes the heroes the test hands it.
class HeroSession : public testing_support::ObjectiveSession {
public:
    // Left unset, both makers yield null, so a test that does not expect new characters has
    // nothing to prepare.
    std::function<game::PlayerStateControl*(game::PlayerType)> make;
    std::function<game::EnemyStateControl*(game::CharacterType)> makeEnemy;
    // Counts requests, not heroes: it goes up even when the maker is unset or returns null. Zero
    // therefore proves that nobody asked for a hero.
    int made = 0;
    game::EnemyStateControl* InstantiateEnemy(game::CharacterType type) override {
        return makeEnemy ? makeEnemy(type) : nullptr;
    }
    game::PlayerStateControl* InstantiatePlayer(game::PlayerType type) override {
        ++made;
        return make ? make(type) : nullptr;
    }
};
// The level's definition object, by which the save knows the level.
class DefinitionLevel : public game::story::StoryLevel {
public:
    // Not owned. The test creates the object and gives it the name under which it marks the level
    // as complete in the save.
    engine::SceneObject* definition = nullptr;
    void StopEnemySpawning(game::CharacterType) override {}
    void StopAllWaveSpawning() override {}
    void CloseFirstEnemyWave() override {}
    engine::SceneObject* LevelDefinitionObject() const override { return definition; }
};
}  // namespace new_primaries_test
using new_primaries_test::HeroSession;
VQZ_COMPONENT(HeroSession, testing_support::ObjectiveSession) {}

using namespace game;
using engine::SceneObject;

namespace {

class LevelActivityNewPrimariesTest : public testing_support::BoardFixture {
protected:
    // Both pointers name the same object: session for the general parts, heroes for the makers and
    // the counter.
    void SetUp() override {
        BoardFixture::SetUp();
        heroes = SceneObject::Create("Session")->AddComponent<HeroSession>();
        session = heroes;
    }
    // Puts a character on the turn list without placing it on a board, which is enough for the
    // activities that only count targets.
    template <typename T>
    T* OnTurnList(CharacterType type) {
        T* c = SceneObject::Create("C")->AddComponent<T>();
        c->characterType = type;
        session->characterTurnList.emplace_back(c);
        return c;
    }
    // Runs an activity to its end within 640 steps. The banner is closed before every step, so an
    // activity waiting for it to close can go on. A failed ASSERT here leaves only this helper,
    // not the calling test.
    void Run(LevelActivity* activity) {
        engine::RoutineHandle run = activity->StartRoutine(activity->StartActivity());
        for (int i = 0; i < 64 * 10 && run.IsRunning(); ++i) {
            session->bannerOpen = false;
            Step();
        }
        ASSERT_FALSE(run.IsRunning());
    }
    testing_support::ObjectiveSession* session = nullptr;
    HeroSession* heroes = nullptr;
};

// The turn list holds one hero, one gobbler, one thug and one barrier. The first two activities
// must reach 3 and the nest 1, so counting the hero or overlooking the barrier would show.
TEST_F(LevelActivityNewPrimariesTest, EachCountsItsOwnTargetsBeforeTheSwap) {
    OnTurnList<PlayerStateControl>(CharacterType::Player_Char);
    OnTurnList<EnemyStateControl>(CharacterType::Gobbler_Toxic);
    OnTurnList<EnemyStateControl>(CharacterType::JackalThug);
    OnTurnList<EnemyStateControl>(CharacterType::Barrier);

    auto* ward = SceneObject::Create("Ward")->AddComponent<LevelActivityCanalWardDestroyed>();
    auto* rest = ward->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    ward->newPrimaryObjective = rest;
    Run(ward);
    EXPECT_EQ(rest->targetKillCount, 3) << "the enemies of the turn list";
    EXPECT_EQ(session->primary.get(), rest);

    auto* seven = SceneObject::Create("Seven")->AddComponent<LevelActivityDocMeetsSevenReinforcements>();
    auto* all = seven->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    seven->newPrimary = all;
    Run(seven);
    EXPECT_EQ(all->targetKillCount, 3) << "every board character but the hero";

    auto* nest = SceneObject::Create("Nest")->AddComponent<LevelActivityBeatersDestroyed>();
    auto* roaches = nest->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    nest->newPrimaryObjective = roaches;
    Run(nest);
    EXPECT_EQ(roaches->targetKillCount, 1) << "only the gobbler kinds";
    EXPECT_EQ(session->primary.get(), roaches);

    // Index 1 is the Gobbler_Toxic, added right after the hero. The hero, the thug and the barrier
    // stay, so the list is not empty but has nothing for the nest to count.
    session->characterTurnList.erase(session->characterTurnList.begin() + 1);
    auto* empty = SceneObject::Create("Empty")->AddComponent<LevelActivityBeatersDestroyed>();
    empty->newPrimaryObjective = empty->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    Run(empty);
    // The objective of the previous run must stay in place; the new one, which would have a target
    // count of zero, is not installed.
    EXPECT_EQ(session->primary.get(), roaches) << "no gobbler left: nothing changes";
}

TEST_F(LevelActivityNewPrimariesTest, KurtzBeatenReleasesTheTrainControlsAndMarksThemAtTwoAndAHalfSecondsOnePerFifthOfASecond) {
    auto* info = SceneObject::Create("Info")->AddComponent<UIInfo>();
    OnTurnList<PlayerStateControl>(CharacterType::Player_Char);
    std::vector<TrainControlsStateControl*> controls;
    for (int i = 0; i < 3; ++i) {
        auto* c = OnTurnList<TrainControlsStateControl>(CharacterType::Barrier);
        c->characterModelRef = SceneObject::Create("Model", c->gameObject())
                                   ->AddComponent<testing_support::NullCharacterView>();
        controls.push_back(c);
    }
    auto* train = SceneObject::Create("Train")->AddComponent<LevelActivityKurtzKilledTrain>();
    auto* timed = train->gameObject()->AddComponent<MissionObjectiveKillEnemiesTimed>();
    train->newPrimary = timed;
    train->conversation = "Dialogues/Comic/Train01/KurtzBeaten";

    engine::RoutineHandle run = train->StartRoutine(train->StartActivity());
    int frames = 0;
    // Waits for the last control, so the check after the loop that all three are vulnerable shows
    // that none is left behind. The limit of 640 steps keeps a missing release from hanging the
    // test.
    while (!controls.back()->GetVulnerable() && frames++ < 64 * 10) {
        session->bannerOpen = false;
        Step();
    }
    ASSERT_TRUE(controls[0]->GetVulnerable() && controls[1]->GetVulnerable() && controls[2]->GetVulnerable());
    EXPECT_EQ(session->primary.get(), timed) << "the timed objective is the goal before the controls are released";
    // 2.5 s at 64 frames a second are 160 frames. It is a lower bound only, as steps in between
    // may cost a few frames more.
    EXPECT_GE(frames, static_cast<int>(2.5f * 64)) << "the talk's 0.5 s and the 2 s before the danger";

    // Frames from the release until each further marker shows (64 frames a second).
    std::vector<int> shownAt;
    // Frame 1 is the first step after the release. The inner loop notes the frame once for every
    // new marker, so markers that appeared together would get equal frames and fail the spacing
    // check below.
    for (int f = 1; f <= 64 * 4 && shownAt.size() < 3; ++f) {
        Step();
        while (info->primaryObjectiveLabelsShown() > static_cast<int>(shownAt.size())) shownAt.push_back(f);
    }
    ASSERT_EQ(shownAt.size(), 3u);
    // In frames these are 160, 172.8 and 185.6. As the steps do not fall exactly on fifths of a
    // second, a marker may be two frames (about 0.03 s) off.
    const float expected[] = {2.5f, 2.7f, 2.9f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(shownAt[i] / 64.0f, expected[i], 2.0f / 64) << "marker " << i;
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(LevelActivityNewPrimariesTest, TheWeakenedCoreSendsRoseAndWolfAwayAndBringsDocBackHalfHurtOnlyWhenSheIsGone) {
    CreateBoard("P..\n...");
    // Makes a hero but leaves the turn list to the caller. Whether Doc is on that list is what the
    // two halves of this test vary.
    auto hero = [this](PlayerType type, const std::string& name) {
        auto* p = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>(name, true, 25);
        p->playerType = type;
        p->characterType = CharacterType::Player_Char;
        return p;
    };
    // Only a request for Doc is served. Asking for another hero would give null and leave
    // respawnedDoc empty.
    heroes->make = [&](PlayerType type) { return type == PlayerType::Doc ? hero(type, "Doc") : nullptr; };
    auto* rose = hero(PlayerType::Rose, "Rose");
    auto* wolf = hero(PlayerType::Wolf, "Wolf");
    session->characterTurnList.emplace_back(rose);
    session->characterTurnList.emplace_back(wolf);
    auto* weakened = SceneObject::Create("Weakened")->AddComponent<LevelActivityPowerCoreWeakened>();
    weakened->missionObjectivePowerCorePrimary =
        weakened->gameObject()->AddComponent<MissionObjectivePowerCorePrimary>();
    weakened->exitNowDialogueName = "Comic/PowerCore01/ExitNow";
    Run(weakened);
    // Leaving the board is checked on the heroes themselves, so the test does not depend on
    // whether they also vanish from the turn list.
    EXPECT_TRUE(rose->HasLeftBoard() && wolf->HasLeftBoard()) << "both beamed out";
    ASSERT_TRUE(weakened->respawnedDoc) << "Doc was not in the party: she returns";
    PlayerStateControl* doc = weakened->respawnedDoc.get();
    // This division rounds down, while ReturningHealth rounds a half to the even number. The two
    // agree for an even maximum and for one such as 25, but a maximum of 27 would give 13 here and
    // 14 there.
    EXPECT_EQ(doc->currHealth, doc->currMaxHealth() / 2) << "half of her maximum (" << doc->currMaxHealth() << ")";
    EXPECT_TRUE(doc->characterFieldElement);

    // The first run has already asked for a Doc, so the counter must start again for the zero
    // below to mean anything.
    heroes->made = 0;
    auto* again = SceneObject::Create("Again")->AddComponent<LevelActivityPowerCoreWeakened>();
    // Doc has to be on the turn list before the run, since that is how the activity learns that
    // she is in the party.
    session->characterTurnList.emplace_back(hero(PlayerType::Doc, "DocInParty"));
    Run(again);
    EXPECT_EQ(heroes->made, 0) << "Doc in the party: no second Doc";
    EXPECT_FALSE(again->respawnedDoc);

    // Halves go to the even neighbour: 25 gives 12.5 and so 12, 27 gives 13.5 and so 14, 1 gives
    // 0.5 and so 0, 3 gives 1.5 and so 2. Plain integer division would fail for 27 and 3.
    for (auto [max, half] : {std::pair{24, 12}, {25, 12}, {27, 14}, {1, 0}, {3, 2}})
        EXPECT_EQ(LevelActivityPowerCoreWeakened::ReturningHealth(max), half) << max;
}

TEST_F(LevelActivityNewPrimariesTest, TheJusticeLessonGivesItsCoinsOnlyTheFirstTimeAndBringsFourZozezisEitherWay) {
    CreateBoard("PEEEE\n.EEEE");
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    // Lives on the stack while the story code holds a pointer to it, so it has to stay in scope
    // until SetStoryLevel(nullptr) at the end of the test.
    new_primaries_test::DefinitionLevel level;
    level.definition = SceneObject::Create("Lesson01");
    story::SetStoryLevel(&level);
    session->conversationPlayer = true;
    std::vector<EnemyStateControl*> zozezis;
    // Notes every zozezi it makes, so the test can count them. Any other kind gets null and is not
    // counted.
    heroes->makeEnemy = [&](CharacterType type) -> EnemyStateControl* {
        if (type != CharacterType::Zozezi) return nullptr;
        auto* z = CreateCharacter<EnemyStateControl, testing_support::NullCharacterView>("Zozezi");
        z->characterType = type;
        zozezis.push_back(z);
        return z;
    };
    auto* rose = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Rose");
    // The lesson's coins go to the current character, so Rose is the one whose roundJusticeCoins
    // is checked.
    session->current = rose;

    // One run of the lesson: whether the level was completed before, then the talk, the nag flag
    // and the coins expected afterwards.
    struct Case {
        bool replay;
        const char* talk;
        bool nagAfter;
        int coins;
    };
    for (const Case& c : {Case{false, "talk First", false, 3}, Case{true, "talk Again", true, 0}}) {
        SCOPED_TRACE(c.replay ? "replay" : "first time");
        // The name must equal that of the definition object, or the lesson would not find its own
        // record. The last argument carries the case: false for the first time, true for a replay.
        save->SetLevelComplete("Lesson01", false, c.replay);
        // Set again for each case because the first run clears it. Only then does a true value
        // after the replay show that the replay left it alone.
        save->SetCanNagJusticeCharged(true);
        zozezis.clear();
        session->journal.clear();
        // The first case leaves 3 coins behind. Without the reset the replay would seem to have
        // paid them out too.
        rose->roundJusticeCoins = 0;
        auto* lesson = SceneObject::Create("Lesson")->AddComponent<LevelActivityJusticePowerTutorial>();
        lesson->conversationFile = "First";
        lesson->conversationFileSubsequent = "Again";
        lesson->setJusticeCoinsTo = 3;
        lesson->newPrimaryObjective = lesson->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
        engine::RoutineHandle run = lesson->StartRoutine(lesson->StartActivity());
        // A fixed 320 steps (5 s) instead of stopping when the routine ends, so anything that
        // still happens shortly afterwards is included in the counts. Each step first ends the
        // talk and closes the banner, either of which could hold the lesson up.
        for (int i = 0; i < 64 * 5; ++i) {
            session->EndConversation();
            session->bannerOpen = false;
            Step();
        }
        EXPECT_FALSE(run.IsRunning());
        EXPECT_EQ(lesson->hasDoneThisBefore, c.replay);
        ASSERT_FALSE(session->journal.empty());
        // The first entry of the journal tells which of the two conversation files was picked.
        EXPECT_EQ(session->journal.front(), c.talk);
        EXPECT_EQ(session->primary.get(), lesson->newPrimaryObjective.get());
        EXPECT_EQ(save->GetCanNagJusticeCharged(), c.nagAfter);
        EXPECT_EQ(zozezis.size(), 4u);
        EXPECT_EQ(rose->roundJusticeCoins, c.coins);
    }
    // The level object is about to go out of scope and must not stay registered for later tests.
    story::SetStoryLevel(nullptr);
}

}  // namespace
