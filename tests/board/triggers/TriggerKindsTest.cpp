// The trigger's empty entries, the random re-activator and the target timer's timing at its edges.
#include "board/triggers/TriggerKinds.h"

#include <gtest/gtest.h>

#include "board/triggers/TargetTimer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

class CompletingTarget : public game::Target {
public:
    int activations = 0;
    void Activate() override {
        ++activations;
        isComplete = true;
    }
};

// Records what the timer sends.
class RecordingReceiver : public game::TargetTimerReceiver {
public:
    std::vector<std::string> calls;
    std::vector<float> times;
    // When true, the receiver asks to be held, and the timer then does not complete on its own at
    // the end of the on phase.
    bool explicitOff = false;
    void UpdateMe(float t, State state) override {
        calls.push_back(state == State::Activate ? "update-on" : "update-off");
        times.push_back(t);
    }
    void Activate() override { calls.push_back("activate"); }
    void Deactivate() override { calls.push_back("deactivate"); }
    void DeactivateStateBegins() override { calls.push_back("off-begins"); }
    bool requiresExplicitDeactivate() const override { return explicitOff; }
};

class TriggerKindsTest : public testing_support::WorldFixture {
protected:
    void TearDown() override {
        // The scale is global and one test sets it to zero; resetting it here also covers a test
        // that stops early on a failed ASSERT.
        engine::Time::SetTimeScale(1.0f);
        WorldFixture::TearDown();
    }
};

}  // namespace

VQZ_COMPONENT(CompletingTarget, game::Target) {}
VQZ_COMPONENT(RecordingReceiver, game::TargetTimerReceiver) {}

TEST_F(TriggerKindsTest, EmptyAndDestroyedTargetEntriesAreSkipped) {
    engine::SceneObject* o = engine::SceneObject::Create("FX");
    auto* kept = engine::SceneObject::Create("Kept")->AddComponent<CompletingTarget>();
    auto* gone = engine::SceneObject::Create("Gone")->AddComponent<CompletingTarget>();
    auto* trigger = o->AddComponent<game::TriggerStandard>();
    // Child gathering is off, so the list holds exactly the three entries named below: one empty,
    // one about to be destroyed and one live.
    trigger->getChildTargets = false;
    trigger->nominateTargets = {engine::Ref<game::Target>(), engine::Ref<game::Target>(gone),
                                engine::Ref<game::Target>(kept)};
    trigger->GatherTargets();
    // Destroyed after GatherTargets, so the trigger already holds the entry when it goes dead.
    engine::Destroy(gone->gameObject());
    int completed = 0;
    trigger->completeEvents.Add([&] { ++completed; });
    // The colour call walks the same entries and has to pass over the dead ones too.
    trigger->SetColor(engine::Color::white());
    trigger->Activate();
    Step(2);
    EXPECT_EQ(kept->activations, 1);
    EXPECT_EQ(completed, 1) << "the watch passes over the empty entries";
    EXPECT_FALSE(trigger->isActivated);
}

TEST_F(TriggerKindsTest, TheRandomReActivatorFiresInItsIntervalAndNeverWhilePaused) {
    engine::SceneObject* o = engine::SceneObject::Create("FX");
    auto* target = engine::SceneObject::Create("Target", o)->AddComponent<CompletingTarget>();
    auto* trigger = o->AddComponent<game::TriggerStandard>();
    auto* random = engine::SceneObject::Create("Random")->AddComponent<game::ActivateTriggerRandomTime>();
    random->trigger = trigger;
    random->randomIntervalMin = 1.0f;
    random->randomIntervalMax = 2.0f;
    Step();
    // One frame has already been taken off the drawn interval: 1 - 1/64 is about 0.984, hence a
    // lower bound just under 1.
    EXPECT_GE(random->timer, 0.98f);
    EXPECT_LE(random->timer, 2.0f);
    engine::Time::SetTimeScale(0.0f);
    // Five seconds of frames is more than twice the longest interval, so a timer that ignored the
    // time scale would have fired.
    Step(64 * 5);
    EXPECT_EQ(target->activations, 0) << "game time stands still";
    engine::Time::SetTimeScale(1.0f);
    Step(64 * 2 + 4);
    EXPECT_EQ(target->activations, 1);
    // About six seconds of running time have now passed. Even if each interval were the full two
    // seconds, that gives firings near 2, 4 and 6.
    Step(64 * 4 + 4);
    EXPECT_GE(target->activations, 3) << "again after each new interval";
}

// Each row runs on and off with no frame stepped in between, so everything checked has to happen
// inside the calls themselves. The third row has the same zero length as the first but stays
// incomplete until Deactivate, because its receiver asks for an explicit one.
TEST_F(TriggerKindsTest, ATimerOfNoLengthCompletesInsideActivateAndANegativeOneIsStoredAsZero) {
    struct Case {
        const char* name;
        float timeOn;
        bool explicitOff;
        bool completeAtOnce;
    } cases[] = {{"zero", 0.0f, false, true},
                 {"negative", -2.0f, false, true},
                 {"held by a receiver", 0.0f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* o = engine::SceneObject::Create("Timer");
        auto* receiver = o->AddComponent<RecordingReceiver>();
        receiver->explicitOff = c.explicitOff;
        auto* timer = o->AddComponent<game::TargetTimer>();
        timer->timeOn = c.timeOn;
        timer->Activate();
        EXPECT_EQ(timer->isComplete, c.completeAtOnce);
        EXPECT_EQ(receiver->calls, std::vector<std::string>{"activate"}) << "no UpdateMe";
        // For the negative row this shows -2 being replaced by 0, not just treated as 0.
        EXPECT_EQ(timer->timeOn, 0.0f);
        timer->timeOff = 0.0f;
        timer->Deactivate();
        // The receiver hears that the off phase begins before it is told to deactivate, even when
        // that phase has no length.
        EXPECT_EQ(receiver->calls, (std::vector<std::string>{"activate", "off-begins", "deactivate"}));
        EXPECT_TRUE(timer->isComplete);
        engine::Destroy(o);
        Step();
    }
}

TEST_F(TriggerKindsTest, ATimedActivationSendsOneUpdateAFrameEndingAtOne) {
    engine::SceneObject* o = engine::SceneObject::Create("Timer");
    auto* receiver = o->AddComponent<RecordingReceiver>();
    auto* timer = o->AddComponent<game::TargetTimer>();
    timer->timeOn = 0.25f;
    timer->Awake();
    engine::LogCapture log;
    timer->Activate();
    EXPECT_EQ(receiver->times.size(), 1u) << "the first step runs within Activate";
    // A quarter of a second is 16 frames, so 20 leaves a few spare after the end.
    Step(20);
    EXPECT_TRUE(timer->isComplete);
    ASSERT_FALSE(receiver->times.empty());
    EXPECT_EQ(receiver->times.back(), 1.0f);
    // The strict rise also rules out a final 1 sent again during the spare frames.
    for (size_t i = 1; i < receiver->times.size(); ++i) EXPECT_GT(receiver->times[i], receiver->times[i - 1]);

    // The log capture opened earlier is still in scope; the expected message ends with the
    // object's name, Timer.
    o->SetActive(false);
    timer->Activate();
    EXPECT_TRUE(log.Contains(
        "TargetTimer.Activate(): Attempt to Activate() object that is not active in the scene. Timer"));
}
