// The animator's timing rules (queued plays, no restart, exit times, events per loop), its pose, root
// motion and IK on a small bone tree, and the sample humanoid controller.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseBlend.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Receives animation events and the root-motion and IK hooks.
struct AnimSpy : Component {
    int steps = 0;
    std::vector<std::string> words;
    int moves = 0;
    Vec3 lastDelta;
    std::function<void(Animator&, int)> ik;
    void OnStep() { ++steps; }
    void Say(std::string w) { words.push_back(std::move(w)); }
    void OnAnimatorMove() override {
        ++moves;
        lastDelta = GetComponent<Animator>()->deltaPosition();
    }
    void OnAnimatorIK(int layer) override {
        if (ik) ik(*GetComponent<Animator>(), layer);
    }
};

}  // namespace

VQZ_COMPONENT(AnimSpy, engine::Component) {
    r.Operation("OnStep", &AnimSpy::OnStep);
    r.Operation("Say", &AnimSpy::Say);
    r.Operation("AnimatorSoundTrigger", &AnimSpy::Say);  // the name the avatars receive sound cues by
}

namespace {

// Lengths are multiples of the headless frame (1/64 s) so frame counts are exact.
constexpr const char* kController = R"({
  "parameters": [ {"name": "Go", "type": "Bool"}, {"name": "Hit", "type": "Trigger"},
                  {"name": "LeftFootstep", "type": "Float"} ],
  "clips": [
    {"name": "IdleClip", "length": 2.0, "loop": true},
    {"name": "Walk", "length": 0.5, "loop": true, "rootMotion": {"velocity": [0, 0, 2]},
     "curves": {"LeftFootstep": [[0, -1], [0.5, 1], [1, -1]]},
     "events": [{"time": 0.5, "function": "OnStep"}],
     "bones": {"Arm": {"rotation": [[0, 0, 0, 0], [1, 90, 0, 0]]}}},
    {"name": "Attack", "length": 1.0, "loop": false,
     "events": [{"time": 0.25, "function": "Say", "string": "swing"}],
     "bones": {"Body/Arm": {"position": [[0, 0, 1, 0], [1, 0, 2, 0]]}}}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Idle", "ikPass": true, "states": [
      {"name": "Idle", "clip": "IdleClip", "tags": ["Rest"], "transitions": [
        {"to": "Walk", "conditions": [{"parameter": "Go", "mode": "If"}], "durationSeconds": 0.25},
        {"to": "Attack", "conditions": [{"parameter": "Hit", "mode": "If"}], "duration": 0}]},
      {"name": "Walk"},
      {"name": "Attack", "transitions": [{"to": "Idle", "exitTime": 0.75, "durationSeconds": 0.125}]}
    ]},
    {"name": "Upper", "weight": 0.5, "states": [{"name": "Empty", "length": 1, "loop": true}]}
  ]
})";

class AnimatorTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        controller = AnimatorController::Parse(kController, "test controller");
        ASSERT_TRUE(controller);
        root = SceneObject::Create("Figure");
        body = SceneObject::Create("Body", root);
        arm = SceneObject::Create("Arm", body);
        arm->transform().SetLocalPosition({0, 1, 0});
        spy = root->AddComponent<AnimSpy>();
        animator = root->AddComponent<Animator>();
        animator->SetController(controller);
    }
    float Time(int layer = 0) { return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime; }
    std::string Current(int layer = 0) { return animator->GetCurrentAnimatorStateInfo(layer).name; }

    std::shared_ptr<AnimatorController> controller;
    SceneObject *root = nullptr, *body = nullptr, *arm = nullptr;
    AnimSpy* spy = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndAnswersNameQueries) {
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Rest"));
    EXPECT_TRUE(animator->HasState(0, "Attack"));
    EXPECT_FALSE(animator->HasState(0, "Run"));
    EXPECT_FALSE(animator->HasState(1, "Attack"));
    EXPECT_TRUE(animator->HasParameter("Hit"));
    EXPECT_FALSE(animator->HasParameter("Missing"));
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    animator->SetLayerWeight(0, 0.2f);  // the base layer always plays fully
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->ClipNamesPlaying(0), std::vector<std::string>{"IdleClip"});
}

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextAnimationStep) {
    Step(4);
    animator->Play("Walk");
    EXPECT_EQ(Current(), "Idle");  // queries read the last step
    Step();
    EXPECT_EQ(Current(), "Walk");
    // Started this step at 0 and advanced one frame of its 0.5 s cycle.
    EXPECT_NEAR(Time(), (1.0f / 64) / 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateDoesNotRestartIt) {
    animator->Play("Walk");
    Step(8);
    float before = Time();
    animator->Play("Walk");
    Step();
    EXPECT_NEAR(Time(), before + (1.0f / 64) / 0.5f, 1e-5f);
    animator->CrossFade("Walk", 0.5f);
    Step();
    EXPECT_FALSE(animator->IsInTransition(0));
    // An explicit time restarts it.
    animator->Play("Walk", 0, 0.0f);
    Step();
    EXPECT_NEAR(Time(), (1.0f / 64) / 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeIsNormalisedToTheSourceStateAndFixedTimeIsSeconds) {
    // Idle is 2 s long: a normalised 0.125 lasts 0.25 s = 16 frames.
    animator->CrossFade("Walk", 0.125f);
    Step();
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Walk");
    EXPECT_FLOAT_EQ(animator->GetAnimatorTransitionInfo(0).durationSeconds, 0.25f);
    EXPECT_EQ(animator->ClipNamesPlaying(0), (std::vector<std::string>{"IdleClip", "Walk"}));
    Step(14);
    EXPECT_TRUE(animator->IsInTransition(0));
    Step(1);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Walk");
    EXPECT_FALSE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));

    animator->CrossFadeInFixedTime("Idle", 0.125f);
    Step(7);
    EXPECT_TRUE(animator->IsInTransition(0));
    Step();
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeReturnsToTheDefaultState) {
    animator->Play("Attack");
    Step();
    EXPECT_EQ(Current(), "Attack");
    // 0.75 of a 1 s clip: the transition starts in the frame that passes 48/64.
    Step(47);
    EXPECT_FALSE(animator->IsInTransition(0));
    Step();
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Idle");
    Step(8);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, ConditionsStartTransitionsAndTriggersAreConsumed) {
    animator->SetTrigger("Hit");
    Step();
    // A zero-length transition switches at once; the trigger is used up.
    EXPECT_EQ(Current(), "Attack");
    EXPECT_FALSE(animator->GetBool("Hit"));
    Step(64);
    EXPECT_EQ(Current(), "Idle");
    animator->SetBool("Go", true);
    Step();
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Walk");
}

TEST_F(AnimatorTest, EventsFireOncePerLoop) {
    animator->Play("Walk");
    Step(64);  // one second of a 0.5 s loop with an event at its middle
    EXPECT_EQ(spy->steps, 2);
    Step(32);
    EXPECT_EQ(spy->steps, 3);
    // A clip that does not loop fires its event once, with its argument.
    animator->Play("Attack");
    Step(60);
    EXPECT_EQ(spy->words, std::vector<std::string>{"swing"});
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsReportedOnce) {
    Destroy(spy);
    LogCapture log;
    animator->Play("Walk");
    Step(64);
    EXPECT_EQ(log.CountText("Animation event 'OnStep' of state 'Walk' on 'Figure' has no receiver"), 1);
}

TEST_F(AnimatorTest, CurvesDriveFloatParameters) {
    animator->Play("Walk");
    Step(8);  // a quarter of the cycle
    EXPECT_NEAR(animator->GetFloat("LeftFootstep"), 0.0f, 1e-4f);
    Step(8);
    EXPECT_NEAR(animator->GetFloat("LeftFootstep"), 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, ClipsMoveBonesFoundByPathOrName) {
    animator->Play("Attack");
    Step(32);  // half of the clip: "Body/Arm" halfway from y 1 to y 2
    EXPECT_NEAR(arm->transform().localPosition().y, 1.5f, 1e-4f);
    animator->Play("Walk");
    Step(16);  // "Arm" (by name) half way to 90 degrees about x
    Quat expected = Quat::Slerp(Quat::identity(), Quat::Euler(90, 0, 0), 0.5f);
    EXPECT_NEAR(Quat::Angle(arm->transform().localRotation(), expected), 0.0f, 0.5f);
    // Walk has no position track, so the arm returns to its bind position.
    EXPECT_NEAR(arm->transform().localPosition().y, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
    animator->Play("Walk");
    Step(4);
    float t = Time();
    animator->SetEnabled(false);
    Step(10);
    EXPECT_FLOAT_EQ(Time(), t);
}

TEST_F(AnimatorTest, RootMotionReachesTheMoveHookOncePerFrame) {
    root->transform().SetRotation(Quat::Euler(0, 90, 0));
    animator->Play("Walk");
    Step(3);
    EXPECT_EQ(spy->moves, 3);
    // 2 units per second forward in the object's space: +x after a quarter turn.
    EXPECT_NEAR(spy->lastDelta.x, 2.0f / 64, 1e-5f);
    EXPECT_NEAR(spy->lastDelta.z, 0.0f, 1e-5f);
    EXPECT_EQ(root->transform().position(), Vec3{});  // not applied unless asked
    animator->applyRootMotion = true;
    Step();
    EXPECT_NEAR(root->transform().position().x, 2.0f / 64, 1e-5f);
}

TEST_F(AnimatorTest, UnknownStatesAreReportedAndIgnored) {
    LogCapture log;
    animator->Play("Run");
    animator->CrossFade("Run", 0.1f);
    Step();
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// A leg of two bones: the IK pass bends it so the foot reaches a goal inside its reach.
TEST(AnimatorIK, FootGoalAndLookAtAreSolvedOnTheBones) {
    World world;
    auto* figure = SceneObject::Create("Figure");
    auto* upper = SceneObject::Create("LeftUpperLeg", figure);
    upper->transform().SetLocalPosition({0, 1, 0});
    auto* lower = SceneObject::Create("LeftLowerLeg", upper);
    lower->transform().SetLocalPosition({0, -0.5f, 0});
    auto* foot = SceneObject::Create("LeftFoot", lower);
    foot->transform().SetLocalPosition({0, -0.5f, 0});
    auto* head = SceneObject::Create("Head", figure);
    head->transform().SetLocalPosition({0, 1.5f, 0});
    auto* spy = figure->AddComponent<AnimSpy>();
    auto* animator = figure->AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(kController, "test controller"));
    Vec3 goal{0.2f, 0.3f, 0.3f};
    Vec3 lookAt{5, 1.5f, 0};
    spy->ik = [&](Animator& a, int layer) {
        EXPECT_EQ(layer, 0);
        a.SetIKPosition(AvatarIKGoal::LeftFoot, goal);
        a.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1);
        a.SetLookAtPosition(lookAt);
        a.SetLookAtWeight(1, 0, 1, 0, 0);
    };
    world.Step();
    EXPECT_NEAR(Vec3::Distance(foot->transform().position(), goal), 0.0f, 1e-3f);
    EXPECT_NEAR(Vec3::Distance(upper->transform().position(), {0, 1, 0}), 0.0f, 1e-5f);
    EXPECT_NEAR(Vec3::Angle(head->transform().forward(), Vec3::right()), 0.0f, 0.1f);
    // Without goals the next step starts from the bind pose again.
    spy->ik = nullptr;
    world.Step();
    EXPECT_NEAR(Vec3::Distance(foot->transform().position(), {0, 0, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(Vec3::Angle(head->transform().forward(), Vec3::forward()), 0.0f, 0.1f);
}

// A goal the hooks leave unset is where its limb's end is as the pass begins: read from the bones when
// asked, kept by a solve that weighs it, and replaced by a hook's own value; an absent limb's goal is the
// figure's own place.
TEST(AnimatorIK, UnsetGoalsAreTheLimbEndsPoseAndSetOnesTheHooksOwn) {
    World world;
    auto* figure = SceneObject::Create("Figure");
    figure->transform().SetPosition({3, 0, -2});
    auto* upper = SceneObject::Create("LeftUpperLeg", figure);
    upper->transform().SetLocalPosition({0, 1, 0});
    auto* lower = SceneObject::Create("LeftLowerLeg", upper);
    lower->transform().SetLocalPosition({0, -0.5f, 0.1f});
    auto* foot = SceneObject::Create("LeftFoot", lower);
    foot->transform().SetLocalPosition({0, -0.5f, -0.1f});
    foot->transform().SetLocalRotation(Quat::Euler(20, 35, 0));
    auto* spy = figure->AddComponent<AnimSpy>();
    auto* animator = figure->AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(kController, "test controller"));
    const Vec3 footAt = foot->transform().position();
    const Quat footTurn = foot->transform().rotation();
    struct Case {
        const char* what;
        float positionWeight, rotationWeight;
        bool setRotation;
    };
    for (const Case& c : {Case{"weighed, left unset", 1, 1, false}, Case{"no weight", 0, 0, false},
                          Case{"rotation set", 0, 1, true}}) {
        SCOPED_TRACE(c.what);
        const Quat own = Quat::Euler(0, -40, 10);
        spy->ik = [&](Animator& a, int) {
            EXPECT_NEAR(Vec3::Distance(a.GetIKPosition(AvatarIKGoal::LeftFoot), footAt), 0.0f, 1e-6f);
            EXPECT_NEAR(Quat::Angle(a.GetIKRotation(AvatarIKGoal::LeftFoot), footTurn), 0.0f, 1e-3f);
            EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::RightHand), Vec3(3, 0, -2));
            a.SetIKPositionWeight(AvatarIKGoal::LeftFoot, c.positionWeight);
            a.SetIKRotationWeight(AvatarIKGoal::LeftFoot, c.rotationWeight);
            if (c.setRotation) {
                a.SetIKRotation(AvatarIKGoal::LeftFoot, own);
                EXPECT_EQ(a.GetIKRotation(AvatarIKGoal::LeftFoot), own);
            }
        };
        world.Step();
        EXPECT_NEAR(Vec3::Distance(foot->transform().position(), footAt), 0.0f, 1e-4f);
        EXPECT_NEAR(Quat::Angle(foot->transform().rotation(), c.setRotation ? own : footTurn), 0.0f, 0.05f);
    }
}

TEST(AnimatorController, BrokenContentIsReportedAndTheRestKept) {
    LogCapture log;
    auto c = AnimatorController::Parse(R"({
      "parameters": [{"name": "A", "type": "Colour"}, {"name": "B", "type": "Bool"}],
      "layers": [{"name": "L", "defaultState": "Nope", "states": [
        {"name": "S", "length": "long", "transitions": [{"to": "Elsewhere"},
          {"to": "S", "conditions": [{"parameter": "Z"}], "exitTime": 0.5}]}]}]
    })",
                                       "broken.json");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->parameters.size(), 1u);
    ASSERT_EQ(c->layers.size(), 1u);
    EXPECT_EQ(c->layers[0].defaultState, 0);
    ASSERT_EQ(c->layers[0].states.size(), 1u);
    EXPECT_EQ(c->layers[0].states[0].transitions.size(), 1u);  // the one to a known state
    EXPECT_GE(log.Count(LogLevel::Error), 4);
    EXPECT_FALSE(AnimatorController::Parse("[1, 2]", "list.json"));
}

TEST_F(AnimatorTest, SampleFigureIdlesWalksAttacksAndDies) {
    LogCapture log(false);
    SceneObject* tpl = TemplateLoader::Load("Prefabs/Samples/PrimitiveFigure");
    ASSERT_TRUE(tpl);
    SceneObject* figure = Instantiate(tpl);
    auto* a = figure->GetComponent<Animator>();
    ASSERT_TRUE(a && a->hasController());
    auto* cues = figure->AddComponent<AnimSpy>();
    for (const char* s : {"Idle", "Walk", "Run", "Attack", "Damage", "Death", "TurnBegins"})
        EXPECT_TRUE(a->HasState(0, s)) << s;
    EXPECT_TRUE(a->HasParameter("LeftFootstep"));
    Transform* leg = a->GetBoneTransform(HumanBodyBones::LeftUpperLeg);
    ASSERT_TRUE(leg);
    a->SetBool("Walk", true);
    Step(40);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Walk");
    EXPECT_GT(Quat::Angle(leg->localRotation(), Quat::identity()), 1.0f);
    a->SetBool("Walk", false);
    a->CrossFade("Attack", 0.05f);
    Step(90);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_EQ(cues->words, std::vector<std::string>{"SwordSwing"});
    a->CrossFade("Death", 0.02f);
    Step(200);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Death");
    EXPECT_LT(a->GetBoneTransform(HumanBodyBones::Hips)->localPosition().y, 0.5f);
    for (const auto& m : log.Messages())
        if (m.level != LogLevel::Info) ADD_FAILURE() << m.text;
}

TEST(PoseBlendTest, ShortWaysThroughTheSlerpGiveItsBits) {
    // The pose's short ways must give Quat::Slerp's result to the bit, or a figure's bones would move by a
    // rounding step: random rotations, and the cases that take the slerp's other branches or edges.
    auto bits = [](Quat q) {
        uint32_t b[4];
        std::memcpy(b, &q, sizeof b);
        return std::vector<uint32_t>(b, b + 4);
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::pair<Quat, Quat>> pairs = {
        {Quat::identity(), Quat::identity()},
        {Quat{0, 0, 0, 1}, Quat{-0.0f, 0, -0.0f, 1}},                // signs of zero
        {Quat{-0.0f, -0.0f, 0, -1}, Quat{0, 0, -0.0f, 1}},           // opposite hemispheres, one rotation
        {Quat::AngleAxis(30, Vec3::up()), Quat::AngleAxis(30.001f, Vec3::up())},  // the straight branch
        {Quat::AngleAxis(10, Vec3::right()), Quat::AngleAxis(-170, Vec3::right())},
        {Quat{1, 0, 0, 0}, Quat{0, 1, 0, 0}},                        // a right angle apart: cos 0
        {Quat{0.5f, 0.5f, 0.5f, 0.5f}, Quat{-0.5f, 0.5f, -0.5f, 0.5f}},
        {Quat{0, 0, 0, 3}, Quat{0, 0.6f, 0, 0.8f}},                  // far from unit length
        {Quat{0, 0, 0, 1e-3f}, Quat{1e-3f, 0, 0, 0}},
        {Quat{nan, 0, 0, 1}, Quat::identity()},
        {Quat::identity(), Quat{0, 0, 0, nan}},
    };
    std::mt19937 rng(58);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < 400; ++i) {
        Quat a{unit(rng), unit(rng), unit(rng), unit(rng)}, b{unit(rng), unit(rng), unit(rng), unit(rng)};
        pairs.emplace_back(a.normalized(), b.normalized());
        if (i % 4 == 0) pairs.emplace_back(a, b);  // and unnormalised
    }
    for (const auto& [from, to] : pairs) {
        EXPECT_EQ(bits(pose_blend::SlerpAllTheWay(from, to)), bits(Quat::Slerp(from, to, 1.0f)))
            << from.x << " " << from.y << " " << from.z << " " << from.w << " -> " << to.x << " " << to.y << " "
            << to.z << " " << to.w;
        EXPECT_EQ(bits(pose_blend::SlerpOntoItself(to)), bits(Quat::Slerp(to, to, 1.0f)))
            << to.x << " " << to.y << " " << to.z << " " << to.w;
    }
}

}  // namespace
