// The slot machine: grading and damage by table, the rig rules over a fake save clock and a seeded draw,
// the reels' timing (coming up, ignoring early taps, stopping after whole sections), and the refusals.
#include "hud/UISlotWheelControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "characters/PlayerStateControl.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/UISlotWheel.h"
#include "save/SaveControl.h"
#include "support/BoardFixture.h"
#include "support/FreshSaveFixture.h"
#include "support/NullCharacterView.h"
#include "support/WorldFixture.h"
#include "ui/screens/UITransition.h"

using namespace game;
using Result = UISlotWheelControl::Result;
using Context = UISlotWheelControl::PowerContext;
using S = SpecialType;

namespace {

// Four hand-built reels and one machine on top of the board fixture. The tests write spinResult
// and resultsTypes directly for grading, or run SpinWheelRoutine for a real spin. The wall clock
// is replaced by the now member, which moves only when a test adds to it, so frames stepped during
// a spin take no time off the day that the rig rules measure.
class UISlotWheelControlTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        if (!engine::Localization::HasTerm("SlotMachine/Jackpot"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        engine::Localization::SetLanguage("English");
        // The lambda reads now on each call, so adding minutes to the member is enough to move the
        // clock. It captures this, which is why TearDown has to remove it before the fixture goes
        // away.
        engine::Time::SetWallClock([this] { return now; });
        engine::SceneObject* root = engine::SceneObject::Create("SlotMachine");
        engine::LogCapture quiet;  // the machine is given its reels after it is made
        for (int i = 0; i < 4; ++i) wheels.push_back(NewWheel(root, i));
        machine = root->AddComponent<UISlotWheelControl>();
        for (UISlotWheel* w : wheels) machine->slotWheels.push_back(w);
        // Awake is called by hand once slotWheels holds its four reels, because the list was still
        // empty when the component was added. The log capture lives to the end of SetUp and covers
        // this call too.
        machine->Awake();
    }
    void TearDown() override {
        engine::Time::SetWallClock(nullptr);
        BoardFixture::TearDown();
    }
    static UISlotWheel* NewWheel(engine::SceneObject* root, int i) {
        engine::SceneObject* object = engine::SceneObject::Create("Wheel" + std::to_string(i), root);
        auto* wheel = object->AddComponent<UISlotWheel>();
        // Eight sections, with Health, Will and Melee twice and Ranged and Justice once. The
        // timing test relies on this length for its turn counts and on this order to find the
        // section a reel stops on.
        wheel->sectionTypes = {S::Health,  S::Will,  S::Melee,  S::Ranged,
                               S::Justice, S::Melee, S::Health, S::Will};
        wheel->rotationNode = engine::SceneObject::Create("Node", object);
        // The reel hangs below the rotation node, so scaling the node scales the picture. Whether
        // a reel is shown is read from this child's object, not from the node.
        wheel->wheelRenderer =
            engine::SceneObject::Create("Reel", wheel->rotationNode.get())->AddComponent<engine::Image>();
        wheel->completeQuad = engine::SceneObject::Create("Tile", object)->AddComponent<engine::Image>();
        wheel->healthMaterial = engine::Color::red();
        return wheel;
    }
    // Grades a spin without turning a reel. It needs exactly four values: there is no bounds
    // check, and with fewer the remaining slots would keep the spin before.
    void Grade(std::initializer_list<S> reels) {
        int i = 0;
        for (S s : reels) machine->spinResult[i++] = s;
        machine->CreateResult();
    }
    // Runs one spin with a tap as soon as the reels wait for it; returns the frames until the reels stopped.
    void Spin(Context context = Context::MAGIC_BULLET) {
        machine->StartRoutine(machine->SpinWheelRoutine(nullptr, nullptr, context));
        // A failed ASSERT in this helper leaves only the helper, not the test that called it. The
        // tap has to wait for waitingForTap, as one sent while the reels come up is ignored.
        ASSERT_TRUE(StepUntil([&] { return machine->waitingForTap(); }, 200));
        engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
        ASSERT_TRUE(StepUntil([&] { return !machine->spinRunning(); }, 64 * 20));
    }
    SaveControl& Save() { return *SaveControl::instance(); }

    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    std::vector<UISlotWheel*> wheels;
    UISlotWheelControl* machine = nullptr;
};

TEST_F(UISlotWheelControlTest, GradesNamesAndDamageFollowTheTable) {
    struct Case {
        // The school is the one the result is named after, formed is the number of schools entered
        // in resultsTypes, factor multiplies the attack score for LUCKY_SHOT, and magic is the
        // damage returned for MAGIC_BULLET.
        std::initializer_list<S> reels;
        Result grade;
        S school;
        std::size_t formed;
        const char* term;
        float factor;
        int magic;
    };
    // Four Justice is the jackpot while four of another school is a plain four of a kind, though
    // both pay the same. The odd reel in second place and the alternating pairs show that equal
    // reels need not be neighbours. With nothing formed, the school still reads Justice.
    const Case cases[] = {
        {{S::Justice, S::Justice, S::Justice, S::Justice},
         Result::Jackpot,
         S::Justice,
         1,
         "SlotMachine/Jackpot",
         5.0f,
         50},
        {{S::Melee, S::Melee, S::Melee, S::Melee},
         Result::FourOfAKind,
         S::Melee,
         1,
         "SlotMachine/GripOfFate",
         5.0f,
         50},
        {{S::Will, S::Ranged, S::Will, S::Will},
         Result::ThreeOfAKind,
         S::Will,
         1,
         "SlotMachine/SoulJunction",
         2.5f,
         30},
        {{S::Ranged, S::Health, S::Ranged, S::Health},
         Result::TwoPair,
         S::Ranged,
         2,
         "SlotMachine/PairedFate",
         1.75f,
         10},
        {{S::Health, S::Health, S::Will, S::Ranged},
         Result::OnePair,
         S::Health,
         1,
         "SlotMachine/RadiantHeart",
         1.25f,
         10},
        {{S::Health, S::Will, S::Melee, S::Ranged},
         Result::Nothing,
         S::Justice,
         0,
         "SlotMachine/LuckOut",
         1.05f,
         0},
    };
    auto* shooter = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Shooter");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        Grade(c.reels);
        EXPECT_EQ(machine->resultType(), c.grade);
        EXPECT_EQ(machine->spinResultTileType(), c.school);
        EXPECT_EQ(machine->resultsTypes.size(), c.formed);
        EXPECT_EQ(machine->GetResultString(), engine::Localization::Get(c.term));
        int base = 0;
        float factor = 0;
        machine->context = Context::MAGIC_BULLET;
        // The magic bullet's damage comes from the grade alone: the first row runs before this
        // test sets an attack score, the later ones with a score of 10, and each must match its
        // table number.
        EXPECT_EQ(machine->CalcTotalAttackDamage(shooter, nullptr, c.grade, base, factor), c.magic);
        machine->context = Context::LUCKY_SHOT;
        shooter->SetAttackScore(10);
        machine->CalcTotalAttackDamage(shooter, nullptr, c.grade, base, factor);
        EXPECT_FLOAT_EQ(factor, c.factor);
    }
    // The last row formed nothing, so the list must be empty again: each grading replaces the
    // schools of the one before instead of adding to them.
    EXPECT_EQ(machine->resultsTypes.size(), 0u);
    int base = 0;
    float factor = 0;
    shooter->SetAttackScore(10);
    // The context is still LUCKY_SHOT from the loop. Fractions end on the next whole number: 10 x
    // 1.05 = 10.5 gives 11, and 7 x 1.25 = 8.75 gives 9. The grade is taken from the argument,
    // since the last graded spin was Nothing in both calls.
    EXPECT_EQ(machine->CalcTotalAttackDamage(shooter, nullptr, Result::Nothing, base, factor), 11)
        << "10 x 1.05";
    shooter->SetAttackScore(7);
    EXPECT_EQ(machine->CalcTotalAttackDamage(shooter, nullptr, Result::OnePair, base, factor), 9)
        << "8.75 up";
    // The base reports the attack score before the factor is applied.
    EXPECT_EQ(base, 7);
    Grade({S::Ranged, S::Health, S::Ranged, S::Health});
    ASSERT_EQ(machine->resultsTypes.size(), 2u);
    // The list is ordered by school and not by reel, since the first reel shows Ranged. The same
    // reels in the table give Ranged as the result's school, so that one is not simply the first
    // entry here.
    EXPECT_EQ(machine->resultsTypes[0], S::Health) << "lower school first";
}

// RigFor answers 0 for a free spin, 2 for a forced two pair and 3 for a forced three of a kind. It
// is asked directly at the edges of its rules, and real spins then show that the machine obeys the
// answer.
TEST_F(UISlotWheelControlTest, TheFirstSpinOfASaveIsATwoPairThenADayMustPassBeforeAChanceRig) {
    ASSERT_FALSE(Save().ContainsKey(UISlotWheelControl::kFudgeKey));
    // A draw of 99 would fail the chance rule, so the 2 shows that a new save ignores the draw.
    // Asking must not store a time either, since the spin that follows has to count as the save's
    // first.
    EXPECT_EQ(machine->RigFor(&Save(), 99), 2) << "a new save: always rigged";
    engine::Random::Seed(7);
    Spin();
    // Points into the machine's own array, so the checks in the loop further down read the newest
    // spin through it.
    const S* r = machine->spinResult;
    EXPECT_EQ(r[0], r[1]);
    EXPECT_EQ(r[2], r[3]);
    // Without this, four equal reels would pass the two checks before it.
    EXPECT_NE(r[0], r[2]);
    EXPECT_EQ(machine->resultType(), Result::TwoPair);
    EXPECT_TRUE(Save().ContainsKey(UISlotWheelControl::kFudgeKey)) << "the time is stored";

    // Within a day: never rigged, whatever the draw.
    now += std::chrono::minutes(1439);
    // 1439 minutes is one minute short of a day. The minute added after this makes 1440, and at
    // exactly that point the chance rig opens.
    for (int roll : {0, 50, 99}) EXPECT_EQ(machine->RigFor(&Save(), roll), 0);
    // After a day: a draw of 0..50 rigs three of a kind, 51..99 does not and stores nothing.
    now += std::chrono::minutes(1);
    EXPECT_EQ(machine->RigFor(&Save(), 50), 3);
    EXPECT_EQ(machine->RigFor(&Save(), 51), 0);
    const std::string stamp = Save().GetString(UISlotWheelControl::kFudgeKey);
    // The clock stands still here, so a spin that is not rigged leaves the next seed just as
    // eligible. A changed time stamp is the sign that a spin was rigged, because only a rigged one
    // stores the time. The first such spin is checked and ends the test.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        engine::Random::Seed(seed);
        Spin();
        if (Save().GetString(UISlotWheelControl::kFudgeKey) != stamp) {
            EXPECT_EQ(machine->resultType(), Result::ThreeOfAKind) << "seed " << seed;
            EXPECT_EQ(r[0], r[1]);
            EXPECT_EQ(r[1], r[2]);
            // A fourth equal reel would make it four of a kind.
            EXPECT_NE(r[2], r[3]);
            return;
        }
    }
    ADD_FAILURE() << "no draw of 39 rigged the spin";
}

TEST_F(UISlotWheelControlTest, ReelsComeUpInTurnIgnoreEarlyTapsAndStopAfterWholeSections) {
    Save().FudgedLuckyShot();  // not rigged: a free spin
    machine->StartRoutine(machine->SpinWheelRoutine(nullptr, nullptr, Context::MAGIC_BULLET));
    auto up = [](UISlotWheel* w) { return w->wheelRenderer->gameObject()->activeSelf(); };
    // The routine runs up to its first wait inside StartRoutine, so the first reel is up before a
    // frame has been stepped.
    EXPECT_TRUE(up(wheels[0]));
    EXPECT_FALSE(up(wheels[1]));
    const double start = engine::Time::time();
    // A negative time means not up yet, so only the first frame in which a reel shows is recorded.
    // Reel 0 is already up at time 0.
    double cameUp[4] = {0, -1, -1, -1};
    for (int frame = 0; frame < 64 && !machine->waitingForTap(); ++frame) {
        // The sixth frame ends at about 0.09 s, before even the second reel is due at 0.1 s.
        if (frame == 5) engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
        Step();
        for (int i = 1; i < 4; ++i)
            if (cameUp[i] < 0 && up(wheels[i])) cameUp[i] = engine::Time::time() - start;
    }
    ASSERT_TRUE(machine->waitingForTap()) << "a tap while the reels come up is ignored";
    // The gaps grow by 0.1 s per reel: 0.1, then 0.2, then 0.3, which add up to these times. The
    // tolerance is about two and a half frames.
    const double expected[4] = {0, 0.1f, 0.3f, 0.6f};
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(cameUp[i], expected[i], 0.04f) << "reel " << i;
    Step(10);
    // Without a tap the reels keep turning by themselves.
    EXPECT_TRUE(wheels[3]->isAutospinning);
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
    Step(3);
    // All four leave the free spin together; only their stops are staggered.
    for (UISlotWheel* w : wheels) EXPECT_FALSE(w->isAutospinning);
    // Reel i turns L x (i + 4) + s sections, in that many times 0.03 s, and shows the section it stops on.
    const double tapped = engine::Time::time();
    double stopped[4] = {-1, -1, -1, -1};
    ASSERT_TRUE(StepUntil(
        [&] {
            // The stop times are recorded as a side effect of the condition, which StepUntil
            // evaluates as it steps. The negative start value keeps the first frame of completion.
            for (int i = 0; i < 4; ++i)
                if (stopped[i] < 0 && wheels[i]->isComplete()) stopped[i] = engine::Time::time() - tapped;
            return !machine->spinRunning();
        },
        64 * 20));
    for (int i = 0; i < 4; ++i) {
        // With eight sections, reel 0 turns 32 to 39 of them and reel 3 turns 56 to 63, so the
        // reels stop in order. A reel 0 that turns 35 takes 35 x 0.03 + 0.2 = 1.25 s and stops on
        // section 35 % 8 = 3, which is Ranged.
        const int n = wheels[i]->lastTurnSections();
        EXPECT_GE(n, 8 * (i + 4));
        EXPECT_LT(n, 8 * (i + 5));
        EXPECT_NEAR(stopped[i], n * 0.03f + 0.2f, 0.06f) << "reel " << i;
        EXPECT_EQ(wheels[i]->spinResult(), wheels[i]->sectionTypes[n % 8]);
        EXPECT_EQ(machine->spinResult[i], wheels[i]->spinResult());
    }
}

TEST_F(UISlotWheelControlTest, HidingShrinksTheReelAwayAndAReelWithoutSectionsRefusesToSpin) {
    UISlotWheel* wheel = wheels[0];
    wheel->StartRoutine(wheel->ScaleUp());
    Step(10);
    ASSERT_FLOAT_EQ(wheel->rotationNode->transform().localScale().x, 1.0f) << "up in 0.1 s";
    wheel->StartRoutine(wheel->HideWheel(0.0f, 0.3f));
    // Six and twelve frames are about 0.09 s and 0.19 s, both inside the 0.3 s passed in, so the
    // scale is caught twice on its way down.
    Step(6);
    const float midway = wheel->rotationNode->transform().localScale().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    Step(6);
    EXPECT_LT(wheel->rotationNode->transform().localScale().x, midway) << "it shrinks";
    ASSERT_TRUE(StepUntil([&] { return !wheel->wheelRenderer->gameObject()->activeSelf(); }, 64));
    EXPECT_FLOAT_EQ(wheel->rotationNode->transform().localScale().x, 0.0f) << "gone at the end";

    engine::LogCapture log;
    wheels[2]->sectionTypes.clear();
    // An empty list gives an angle of 0, where a circle divided by its number of sections would
    // have no usable value.
    EXPECT_FLOAT_EQ(wheels[2]->sectionDegrees(), 0.0f);
    wheels[2]->SpinMe(2, -1);
    EXPECT_TRUE(log.ContainsSubstring("has no sections"));
    Save().FudgedLuckyShot();
    // The refused reel must still count as finished, or spinRunning would stay true and the
    // helper's frame limit would fail the test.
    Spin();  // the machine still finishes
}

}  // namespace

namespace {

// Its spin is a new save's first: the save an earlier test in this process left is not this test's.
class SlotMachineTemplateTest : public testing_support::FreshSaveFixture {};

TEST_F(SlotMachineTemplateTest, TheTemplateWiresFourReelsThatSpinAndTheMachineClosesAfterItsResult) {
    if (!engine::Localization::HasTerm("SlotMachine/Jackpot"))
        engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
    engine::Localization::SetLanguage("English");
    // The capture starts before the template is made, so a complaint about the number of reels
    // while it wakes would be caught. The template brings its reels with it, unlike the hand-built
    // machine.
    engine::LogCapture log;
    engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/SlotMachine"));
    ASSERT_NE(made, nullptr);
    auto* machine = made->GetComponent<UISlotWheelControl>();
    ASSERT_TRUE(machine && machine->slotMachineTransition && machine->resultText && machine->baseDamageText);
    ASSERT_EQ(machine->slotWheels.size(), 4u);
    EXPECT_FALSE(log.ContainsSubstring("EXPECTING 4"));
    for (const auto& wheel : machine->slotWheels) {
        ASSERT_TRUE(wheel && wheel->rotationNode && wheel->wheelRenderer && wheel->completeQuad);
        // The template's reels have five sections, not the eight of the hand-built ones, so turn
        // counts from the timing test do not carry over.
        EXPECT_EQ(wheel->sectionTypes.size(), 5u);
        EXPECT_FALSE(wheel->wheelRenderer->gameObject()->activeSelf()) << "hidden until the spin";
    }
    // The seed makes the reels repeatable. The grade does not depend on it, since a new save's
    // first spin is forced to a two pair.
    engine::Random::Seed(3);
    machine->StartRoutine(
        machine->SpinWheelRoutine(nullptr, nullptr, UISlotWheelControl::PowerContext::MAGIC_BULLET));
    EXPECT_TRUE(machine->slotMachineTransition->isActivated());
    EXPECT_TRUE(machine->magicBulletFace->activeSelf());
    EXPECT_FALSE(machine->luckyShotFace->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return machine->waitingForTap(); }, 200));
    EXPECT_TRUE(machine->instructionsTrigger->activeSelf());
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
    ASSERT_TRUE(StepUntil([&] { return machine->resultTrigger->activeSelf(); }, 64 * 10));
    EXPECT_EQ(machine->resultText->text(), machine->GetResultString());
    EXPECT_EQ(machine->resultType(), UISlotWheelControl::Result::TwoPair) << "a new save's first spin";
    // A two pair pays 10 with the magic bullet.
    EXPECT_EQ(machine->baseDamageText->text(), "10 damage");
    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);  // skips the 3.5 s
    // The limit of 2 s is shorter than the 3.5 s the result would otherwise stay, so this passes
    // only if the tap cut the wait short.
    ASSERT_TRUE(StepUntil([&] { return !machine->spinRunning(); }, 64 * 2));
    EXPECT_FALSE(machine->slotMachineTransition->isActivated());
}

}  // namespace
