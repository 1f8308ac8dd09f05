// The story cinematics: the free fall handles one arrival per check in turn-list order and works on the
// party's Seven, passing over a character of the wrong class; a cure skipped at once plays no healing and no
// conversation; the shuttle lifts off 1.75 s after Zero vanishes; the departure takes the farthest target
// left (the earliest among equals); the servitor walks to its post once, not after every turn; the elevated
// reinforcements fire each stage once and the second only at exactly the set count.
#include <gtest/gtest.h>

#include "avatars/Character.h"
#include "avatars/DecorativeCharacter.h"
#include "avatars/Enemy.h"
#include "avatars/Kurtz.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyKurtzStateControl.h"
#include "enemies/EnemySevenStateControl.h"
#include "enemies/InitiateConfessorControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "level/scripted/LevelActivityBossCinematics.h"
#include "level/scripted/LevelActivityFreeFall.h"
#include "level/scripted/LevelActivitySevenAndDoc.h"
#include "level/scripted/LevelActivityTeleports.h"
#include "powers/SpecialJusticePowers.h"
#include "support/BoardFixture.h"
#include "support/BoardFixtureCharacters.h"
#include "support/ObjectiveSession.h"

using namespace game;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Plays the story activities on a small board with figures whose animations exist only as
// generated JSON, and checks what each sequence leaves behind. Hero and OnBoard create characters,
// place them and append them to the session's turn list, so the order of those calls is the turn
// order the activities see. Make creates the activity under test, Finish runs its coroutine to the
// end within a frame limit, and State reads a figure's current animation. Activities that start by
// themselves are asked through CheckMidLevelActivation before they are run.
class StoryCinematicsTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        board = CreateBoard(".....\n.....\n.....\n");
    }
    // An animator with the named states, "Walk" and "Run" carrying the figure at `speed` units a second.
    static engine::Animator* Animate(Character* avatar, std::vector<std::string> states, float speed = 0.0f) {
        // Collects two JSON lists in step, the clips and the states that share their names; the
        // separator is left out before the first entry of each.
        std::string clips, list;
        for (const std::string& s : states) {
            // Movement comes from root motion, so a figure advances only in these two states. For
            // example, "Walk" at speed 2 gets the velocity [0, 0, 2], while "Idle" gets no motion
            // and stays in place.
            const bool moves = s == "Walk" || s == "Run";
            clips += fmt::format(R"({}{{"name": "{}", "length": 1, "loop": true{}}})", clips.empty() ? "" : ",", s,
                                 moves ? fmt::format(R"(, "rootMotion": {{"velocity": [0, 0, {}]}})", speed) : "");
            list += fmt::format(R"({}{{"name": "{}"}})", list.empty() ? "" : ",", s);
        }
        auto* anim = avatar->gameObject()->AddComponent<engine::Animator>();
        // The first name becomes the default state, so the list must not be empty, and callers put
        // "Idle" first to have figures begin at rest.
        anim->SetController(engine::AnimatorController::Parse(
            fmt::format(R"({{"clips": [{}], "layers": [{{"name": "Base Layer", "defaultState": "{}", "states": [{}]}}]}})",
                        clips, states.front(), list),
            "Animations/Test" + avatar->gameObject()->name));
        avatar->animator = anim;
        avatar->useRootMotion = true;
        return anim;
    }
    // Gives the character 100 health, so a test can tell values set by an activity from untouched
    // ones, and appends it to the turn list, which makes the order of calls significant.
    template <typename Logic, typename Avatar = Enemy>
    Logic* OnBoard(const std::string& name, CharacterType type, int col, int row) {
        auto* c = CreateCharacter<Logic, Avatar>(name, true, 100);
        c->characterType = type;
        StandOn(c, board->GetElement(col, row));
        session->characterTurnList.emplace_back(c);
        return c;
    }
    PlayerStateControl* Hero(const std::string& name, PlayerType type, int col) {
        auto* hero = OnBoard<PlayerStateControl, Character>(name, CharacterType::Player_Char, col, 0);
        hero->playerType = type;
        // The cast holds because OnBoard was asked for a Character avatar just above. The states
        // cover the poses that the cure looks for as well as running.
        Animate(static_cast<Character*>(hero->characterModelRef.get()),
                {"Idle", "Run", "DocLieDown", "DocStandUp", "SevenCuresDoc"});
        return hero;
    }
    // Needs a figure whose avatar is a Character with an animator, as Hero builds it; characters
    // made by OnBoard alone have none assigned here.
    static std::string State(CharacterStateControl* c) {
        return static_cast<Character*>(c->characterModelRef.get())->animator->GetCurrentAnimatorStateInfo(0).name;
    }
    // Runs the activity's sequence to its end.
    void Finish(LevelActivity* activity, int frames) {
        auto run = activity->StartRoutine(activity->StartActivity());
        // An expectation, not an assertion, so a sequence that never ends is reported and the
        // checks after the call still run.
        EXPECT_TRUE(StepUntil([&] { return !run.IsRunning(); }, frames)) << "the sequence never ended";
    }
    template <typename Activity>
    Activity* Make() {
        return SceneObject::Create("Activity")->AddComponent<Activity>();
    }

    testing_support::ObjectiveSession* session = nullptr;
    GameField* board = nullptr;
};

TEST_F(StoryCinematicsTest, TheFreeFallHandlesOneArrivalPerCheckAndWorksOnThePartysSeven) {
    PlayerStateControl* rose = Hero("Rose", PlayerType::Rose, 0);
    // Has the kind of the boss but is a plain EnemyStateControl, and stands before the real Kurtz
    // in the turn list. The first check must pass over it and still find Kurtz.
    auto* impostor = OnBoard<EnemyStateControl>("Impostor", CharacterType::Kurtz_Boss, 1, 1);
    auto* kurtz = OnBoard<EnemyKurtzStateControl, Kurtz>("Kurtz", CharacterType::Kurtz_Boss, 2, 1);
    PlayerStateControl* seven = Hero("Seven", PlayerType::Seven, 1);
    auto* six = OnBoard<InitiateConfessorControl>("Six", CharacterType::Six_Boss, 3, 1);
    auto* hostile = OnBoard<EnemySevenStateControl>("HostileSeven", CharacterType::Seven_Hostile, 4, 1);
    // Starts above zero so that the reset to 0, checked below, is a visible change.
    hostile->minimumHealth = 10;
    // Two entries show that the activity replaces the first path and leaves the second as it was.
    seven->deathDialoguePaths = {"Comic/Any/Death", "Comic/Any/Other"};
    auto* roseHole = SceneObject::Create("RoseHole", rose->gameObject())->AddComponent<SpecialWormHole>();
    // Rose and Seven both get a worm hole in the same slot, so an activity that picked the wrong
    // hero would disable the wrong one and fail the checks below.
    rose->specialPowers()[4] = roseHole;
    auto* sevenHole = SceneObject::Create("SevenHole", seven->gameObject())->AddComponent<SpecialWormHole>();
    seven->specialPowers()[4] = sevenHole;

    auto* fall = Make<LevelActivityFreeFall>();
    fall->sevenDeathDialogue = "Comic/FreeFall01/SevenFalls";
    using S = LevelActivityFreeFall::ActivateState;
    // Must exist before the first check, since passing over the impostor is what writes the
    // message looked for later.
    engine::LogCapture log;
    const S expected[] = {S::KurtzSpawn, S::SevenSpawn, S::SixSpawn, S::SevenHostileSpawn};
    for (S state : expected) {
        ASSERT_TRUE(fall->CheckMidLevelActivation());
        EXPECT_EQ(fall->activateState, state) << "one arrival per check, in turn-list order";
        // Each arrival is played to its end before the next check, so the four states come from
        // four separate runs.
        Finish(fall, 64 * 10);
    }
    EXPECT_FALSE(fall->CheckMidLevelActivation()) << "each arrival once";

    EXPECT_TRUE(log.ContainsSubstring("Impostor is of kind Kurtz_Boss but not the character"));
    EXPECT_EQ(impostor->currHealth, 100) << "passed over";
    EXPECT_EQ(kurtz->maxHealth, 30);
    EXPECT_EQ(kurtz->currHealth, 30);
    EXPECT_EQ(kurtz->turnsBeforeLethalInjection, 200);
    EXPECT_TRUE(static_cast<Kurtz*>(kurtz->characterModelRef.get())->autoDeathComplete);
    EXPECT_EQ(six->currHealth, 40);
    EXPECT_EQ(six->numActionsAllowedPerTurn, 2);
    EXPECT_EQ(hostile->currHealth, 50);
    EXPECT_EQ(hostile->minimumHealth, 0);
    EXPECT_TRUE(sevenHole->disabledByLevelActivity) << "the party's Seven loses his worm hole";
    EXPECT_FALSE(roseHole->disabledByLevelActivity) << "not the last spawned hero of another kind";
    EXPECT_EQ(seven->deathDialoguePaths, (std::vector<std::string>{"Comic/FreeFall01/SevenFalls", "Comic/Any/Other"}));
    // The scene may take over a figure's movement while it plays; if it did not return it to
    // Guided, the board could no longer steer Seven afterwards.
    EXPECT_EQ(static_cast<Character*>(seven->characterModelRef.get())->rootMotionState,
              Character::RootMotionState::Guided)
        << "given back to the board";
}

TEST_F(StoryCinematicsTest, ACureSkippedInItsFirstSecondsPlaysNoHealingAndNoConversation) {
    PlayerStateControl* doc = Hero("Doc", PlayerType::Doc, 0);
    PlayerStateControl* seven = Hero("Seven", PlayerType::Seven, 2);
    session->conversationPlayer = true;
    auto* cure = Make<LevelActivitySevenCuresDoc>();
    cure->postCureConvo = "Comic/Lobby01/Victory";
    auto* fx = SceneObject::Create("HealthFX")->AddComponent<TriggerStandard>();
    cure->healthFX = fx;
    cure->Init();
    // Doc must already be lying down before the activity is started, so the pose checked next
    // comes from Init and not from the sequence.
    Step(2);
    EXPECT_EQ(State(doc), "DocLieDown");
    auto run = cure->StartRoutine(cure->StartActivity());
    // Lets the sequence get under way before the skip, so that what is tested is the interruption
    // of a running cure and not one that never began.
    Step(64);
    cure->SkipClicked();
    ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }, 64 * 12));
    Step(2);
    EXPECT_EQ(State(doc), "Idle");
    EXPECT_EQ(State(seven), "Idle");
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying("RegenPulse"));
    // Searching backwards from position 0 can match only at the start of the line, so npos means
    // that the journal entry does not begin with "talk".
    for (const std::string& line : session->journal) EXPECT_EQ(line.rfind("talk", 0), std::string::npos) << line;
}

// The cure played to its end turns Seven to Doc and back; the references those turns hold must each be let
// go once, or the activity's life record is freed under it and the level's unload writes into freed memory.
TEST_F(StoryCinematicsTest, TheCurePlayedToItsEndLetsGoOfEveryReferenceItTookOnce) {
    Hero("Doc", PlayerType::Doc, 0);
    Hero("Seven", PlayerType::Seven, 2);
    auto* cure = Make<LevelActivitySevenCuresDoc>();
    cure->Init();
    Step(2);
    // Held here too, so a release too many shows as a count, not as freed memory.
    const std::vector<engine::Ref<LevelActivitySevenCuresDoc>> held(4, engine::Ref<LevelActivitySevenCuresDoc>(cure));
    // Taken after Init and after the four extra references, so both are part of the baseline and
    // only what the run itself adds or drops can change the count.
    const long before = cure->Life().use_count();
    Finish(cure, 64 * 20);
    Step(2);
    // Equality catches both mistakes: a higher count is a reference never released, a lower one a
    // reference released twice.
    EXPECT_EQ(cure->Life().use_count(), before);
}

TEST_F(StoryCinematicsTest, TheShuttleLiftsOffOneAndThreeQuarterSecondsAfterZeroVanishes) {
    auto figure = [&](const std::string& name, Vec3 at) {
        auto* object = SceneObject::Create(name);
        object->transform().SetPosition(at);
        auto* walker = object->AddComponent<DecorativeCharacter>();
        Animate(walker, {"Idle", "Walk"}, 2.0f);
        return walker;
    };
    auto seat = [](const std::string& name, Vec3 at) {
        auto* object = SceneObject::Create(name);
        object->transform().SetPosition(at);
        return object;
    };
    auto* shuttle = Make<LevelActivityShuttleTakesOffWithZero>();
    // Zero has 1 unit to walk at 2 units a second, about half a second, while Malady has 22 units,
    // about eleven seconds. She is therefore still walking when the sequence ends, which proves
    // that the lift-off does not wait for her.
    shuttle->zero = figure("Zero", {0, 0, 0});
    shuttle->malady = figure("Malady", {0, 0, -2});
    shuttle->zeroDestination = seat("ZeroSeat", {0, 0, 1});
    shuttle->maladyDestination = seat("MaladySeat", {0, 0, 20});
    auto run = shuttle->StartRoutine(shuttle->StartActivity());
    ASSERT_TRUE(StepUntil([&] { return !shuttle->zero->gameObject()->activeSelf(); }, 64 * 5));
    const double vanished = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }, 64 * 5));
    // The measurement starts at the frame where Zero was first seen inactive, so it may be off by
    // a frame or so; 2/64 allows about 0.03 seconds either way.
    EXPECT_NEAR(engine::Time::time() - vanished, 1.75, 2.0 / 64);
    EXPECT_TRUE(shuttle->malady->gameObject()->activeSelf()) << "Malady is still on her way";
}

TEST_F(StoryCinematicsTest, TheDepartureTakesTheFarthestTargetLeftAndTheEarliestAmongEquals) {
    auto at = [](const std::string& name, Vec3 p) {
        auto* object = SceneObject::Create(name);
        object->transform().SetPosition(p);
        return engine::Ref<SceneObject>(object);
    };
    std::vector<engine::Ref<SceneObject>> targets = {at("P0", {4, 0, 0}), at("P1", {-4, 0, 0}),
                                                    at("P2", {0, 0, 1}), at("P3", {0, 0, 2})};
    using Ship = LevelActivityTeleportToSpaceShip;
    // From the origin the distances are 4, 4, 1 and 2, so P0 wins the tie and is removed from the
    // list.
    EXPECT_EQ(Ship::GetFurthestPositionFromTransformsAndRemove(targets, Vec3::zero()), (Vec3{4, 0, 0}))
        << "P0 and P1 tie: the earlier";
    EXPECT_EQ(targets.size(), 3u);
    // Measured from (-4, 0, 0), P1 is at distance 0, P2 at about 4.12 and P3 at about 4.47, so P3
    // goes next although P1 was farther from the origin.
    EXPECT_EQ(Ship::GetFurthestPositionFromTransformsAndRemove(targets, Vec3{-4, 0, 0}), (Vec3{0, 0, 2}));
    // From the origin again, P1 at 4 beats P2 at 1, which leaves P2 as the single remaining
    // target.
    EXPECT_EQ(Ship::GetFurthestPositionFromTransformsAndRemove(targets, Vec3::zero()), (Vec3{-4, 0, 0}));
    EXPECT_EQ(targets.size(), 1u);
}

TEST_F(StoryCinematicsTest, TheServitorWalksToItsPostOnceNotAfterEveryTurn) {
    auto* servitor = Make<LevelActivityLockoutServitor>();
    auto* figureObject = SceneObject::Create("ServitorFigure");
    auto* figure = figureObject->AddComponent<DecorativeCharacter>();
    Animate(figure, {"Idle", "Walk", "TurnBegins"}, 3.0f);
    auto* post = SceneObject::Create("Post");
    post->transform().SetPosition({0, 0, 2});
    servitor->servitorDecorative = figure;
    servitor->servitorDestination = post;
    // One frame is needed for the activity to hide the figure, which was created active.
    Step(1);
    EXPECT_FALSE(figureObject->activeSelf()) << "out of sight until it walks in";
    ASSERT_TRUE(servitor->CheckMidLevelActivation());
    Finish(servitor, 64 * 10);
    EXPECT_TRUE(figureObject->activeSelf());
    // Arrival is judged by distance with some slack, because root motion advances in steps and
    // need not stop exactly on the post.
    EXPECT_LT(Vec3::Distance(figure->transform().position(), {0, 0, 2}), 0.4f);
    EXPECT_FALSE(servitor->CheckMidLevelActivation()) << "its walk is staged once";
}

TEST_F(StoryCinematicsTest, TheReinforcementsFireEachStageOnceAndTheSecondAtExactlyTheSetCount) {
    auto* five = Make<LevelActivitySpawnSubjectFive>();
    EXPECT_FALSE(five->CheckMidLevelActivation()) << "Kurtz still stands";
    // Created without OnBoard, so Kurtz joins the list of the killed but not the turn list, and
    // the count of characters there starts at zero for the loop below.
    auto* kurtz = CreateCharacter<EnemyStateControl, Enemy>("Kurtz", true, 0);
    kurtz->characterType = CharacterType::Kurtz;
    session->charactersKilled.emplace_back(kurtz);
    ASSERT_TRUE(five->CheckMidLevelActivation());
    five->activityState = LevelActivitySpawnSubjectFive::State::WaitForSixSpawn;  // as its run sets it first
    const int counts[] = {1, 2, 3};
    const bool fires[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        // Adds characters until the turn list holds 1, 2 and then 3. The size before each addition
        // is also the column, so they stand on columns 0, 1 and 2 of the same row.
        while (static_cast<int>(session->characterTurnList.size()) < counts[i])
            OnBoard<EnemyStateControl>("Elevated", CharacterType::Elevated,
                                       static_cast<int>(session->characterTurnList.size()), 2);
        EXPECT_EQ(five->CheckMidLevelActivation(), fires[i]) << counts[i] << " elevated on the board";
    }
    // Started directly, since the last check refused at three; the run must still bring the state
    // to Complete, after which no further stage may fire.
    Finish(five, 64 * 3);
    EXPECT_EQ(five->activityState, LevelActivitySpawnSubjectFive::State::Complete);
    EXPECT_FALSE(five->CheckMidLevelActivation());
}

}  // namespace
