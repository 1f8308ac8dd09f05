// Routine waits against exact frame numbers, stopping rules and ownership.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

struct Recorder : Component {
    std::vector<std::pair<std::string, int64_t>> marks;
    void Mark(std::string what) { marks.emplace_back(std::move(what), World::Current().frameCount); }
    int64_t FrameOf(const std::string& what) const {
        for (auto& [w, f] : marks)
            if (w == what) return f;
        return -1;
    }

    Routine Instant() {
        Mark("child");
        co_return;
    }
    Routine WithChild() {
        Mark("before");
        co_await Instant();
        Mark("after");
    }
    Routine WaitsGame(double s) {
        co_await WaitSeconds{s};
        Mark("game");
    }
    Routine WaitsReal(double s) {
        co_await WaitRealSeconds{s};
        Mark("real");
    }
    Routine Tagged(std::string tag, double s, bool real) {
        if (real) {
            co_await WaitRealSeconds{s};
        } else {
            co_await WaitSeconds{s};
        }
        Mark(std::move(tag));
    }
    Routine WaitsNext() {
        Mark("start");
        co_await NextFrame{};
        Mark("next");
    }
    Routine WaitsEnd() {
        co_await EndOfFrame{};
        Mark("end");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            Mark("tick");
        }
    }
    Routine StopsAll() {
        Mark("a");
        StopAllRoutines();
        Mark("b");  // still runs: the stop lands at the next suspension
        co_await NextFrame{};
        Mark("never");
    }
    Routine DestroysSelf() {
        Mark("a");
        Destroy(gameObject());
        Mark("b");
        co_await NextFrame{};
        Mark("never");
    }
    Routine Joins(RoutineHandle other) {
        co_await other;
        Mark("joined");
    }
    Routine Until(bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        Mark("until");
    }
    // Waits, then stops the routine `victim` or destroys its owner.
    RoutineHandle victim;
    bool destroyVictimOwner = false;
    Routine StopsVictim(double s, bool real) {
        if (real) {
            co_await WaitRealSeconds{s};
        } else {
            co_await WaitSeconds{s};
        }
        Mark("stopper");
        if (destroyVictimOwner) {
            Destroy(victim.State()->owner->gameObject());
        } else {
            victim.State()->owner->StopRoutine(victim);
        }
    }
    // Leaves the list checked every frame in the late phase, for a timed wait.
    Routine FrameThenLateThenTimed(bool real) {
        co_await NextFrame{};
        Mark("next");
        co_await EndOfFrame{};
        Mark("end");
        if (real) {
            co_await WaitRealSeconds{0.5};
        } else {
            co_await WaitSeconds{0.5};
        }
        Mark("timed");
        co_await NextFrame{};
        Mark("after");
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& [w, f] : marks) n += w == what;
        return n;
    }
    Routine NestedTwoFrames() {
        co_await WaitsNext();
        co_await WaitsNext();
        Mark("nested-done");
    }
    void LateUpdate() override {
        if (World::Current().frameCount == 1) Mark("late");
    }
};

}  // namespace

VQZ_COMPONENT(Recorder, engine::Component) {}

namespace {

class RoutineTest : public testing_support::WorldFixture {
protected:
    Recorder* Make(const char* name = "R") { return SceneObject::Create(name)->AddComponent<Recorder>(); }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndInstantChildCostsNoFrame) {
    Recorder* r = Make();
    r->StartRoutine(r->WithChild());
    EXPECT_EQ(r->FrameOf("before"), 0);
    EXPECT_EQ(r->FrameOf("child"), 0);
    EXPECT_EQ(r->FrameOf("after"), 0);
}

TEST_F(RoutineTest, WaitKindsResumeOnExactFrames) {
    struct Case {
        const char* label;
        double seconds;
        bool real;
        int64_t frame;
    } cases[] = {
        {"game 0 waits one frame", 0.0, false, 1},
        {"game 1 s at 64 fps", 1.0, false, 64},
        {"game 0.5 s", 0.5, false, 32},
        {"real 0 continues at once", 0.0, true, 0},
        {"real 1 s", 1.0, true, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        Recorder* r = Make();
        r->StartRoutine(c.real ? r->WaitsReal(c.seconds) : r->WaitsGame(c.seconds));
        Step(100);
        EXPECT_EQ(r->FrameOf(c.real ? "real" : "game"), c.frame);
    }
}

TEST_F(RoutineTest, ATimedWaitBegunInTheLatePhaseResumesOnceWhenDue) {
    // The routine is still on the list checked every frame when its timed wait begins: it resumes from its
    // timer, once, and its next frame wait counts from there.
    for (bool real : {false, true}) {
        SCOPED_TRACE(real ? "real clock" : "game clock");
        TearDown();
        SetUp();
        Recorder* r = Make();
        r->StartRoutine(r->FrameThenLateThenTimed(real));
        Step(40);
        EXPECT_EQ(r->FrameOf("next"), 1);
        EXPECT_EQ(r->FrameOf("end"), 1);
        EXPECT_EQ(r->FrameOf("timed"), 33);
        EXPECT_EQ(r->FrameOf("after"), 34);
        for (const char* m : {"next", "end", "timed", "after"}) EXPECT_EQ(r->Count(m), 1) << m;
    }
}

TEST_F(RoutineTest, GameTimeHoldsAtTimeScaleZeroWhileRealTimeGoesOn) {
    Recorder* r = Make();
    world().timeScale = 0;
    r->StartRoutine(r->WaitsGame(0.0));
    r->StartRoutine(r->WaitsGame(0.5));
    r->StartRoutine(r->WaitsReal(0.5));
    Step(40);
    EXPECT_EQ(r->FrameOf("real"), 32);
    // A zero wait is a frame wait, which does not depend on the clock.
    EXPECT_EQ(r->FrameOf("game"), 1);
    EXPECT_EQ(std::count_if(r->marks.begin(), r->marks.end(), [](auto& m) { return m.first == "game"; }), 1);
    world().timeScale = 1;
    Step(40);
    EXPECT_EQ(std::count_if(r->marks.begin(), r->marks.end(), [](auto& m) { return m.first == "game"; }), 2);
    EXPECT_EQ(r->marks.back().second, 72);  // 32 frames of game time after the scale came back at frame 40
}

TEST_F(RoutineTest, NextFrameAndNestedChildrenCountFrames) {
    Recorder* r = Make();
    r->StartRoutine(r->NestedTwoFrames());
    Step(5);
    EXPECT_EQ(r->FrameOf("nested-done"), 2);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateHooksOfTheSameFrame) {
    Recorder* r = Make();
    r->StartRoutine(r->WaitsEnd());
    Step(1);
    ASSERT_EQ(r->marks.size(), 2u);
    EXPECT_EQ(r->marks[0].first, "late");
    EXPECT_EQ(r->marks[1].first, "end");
    EXPECT_EQ(r->marks[1].second, 1);
}

TEST_F(RoutineTest, WaitUntilContinuesAtOnceWhenTrueElseChecksEachFrame) {
    Recorder* r = Make();
    bool yes = true, later = false;
    r->StartRoutine(r->Until(&yes));
    EXPECT_EQ(r->FrameOf("until"), 0);
    r->marks.clear();
    r->StartRoutine(r->Until(&later));
    Step(3);
    EXPECT_EQ(r->FrameOf("until"), -1);
    later = true;
    Step(1);
    EXPECT_EQ(r->FrameOf("until"), 4);
}

TEST_F(RoutineTest, StopAllFromInsideTakesEffectAtTheNextSuspension) {
    Recorder* r = Make();
    r->StartRoutine(r->Forever());
    r->StartRoutine(r->StopsAll());
    Step(3);
    EXPECT_EQ(r->FrameOf("a"), 0);
    EXPECT_EQ(r->FrameOf("b"), 0);
    EXPECT_EQ(r->FrameOf("never"), -1);
    EXPECT_EQ(r->FrameOf("tick"), -1);
    EXPECT_EQ(world().routines().ActiveCount(), 0);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    Recorder* a = Make("A");
    Recorder* b = Make("B");
    a->StartRoutine(a->Forever());
    b->StartRoutine(b->Forever());
    Step(2);
    a->gameObject()->SetActive(false);
    Destroy(b->gameObject());
    size_t ticksA = a->marks.size();
    Step(3);
    EXPECT_EQ(a->marks.size(), ticksA);
    EXPECT_EQ(world().routines().ActiveCount(), 0);
    a->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(a->marks.size(), ticksA);  // a stopped routine does not come back with its owner
}

TEST_F(RoutineTest, DestroyingTheOwnerInsideItsRoutineFinishesTheStepSafely) {
    Recorder* r = Make();
    Ref<Recorder> ref = r;
    r->StartRoutine(r->DestroysSelf());
    EXPECT_FALSE(ref);
    EXPECT_EQ(r->FrameOf("b"), 0);  // memory lives until the end of the frame
    Step(2);
    EXPECT_EQ(world().routines().ActiveCount(), 0);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefusedWithAnError) {
    Recorder* r = Make("Sleeper");
    r->gameObject()->SetActive(false);
    LogCapture log;
    RoutineHandle h = r->StartRoutine(r->WaitsNext(), "WaitsNext");
    EXPECT_FALSE(h.Valid());
    EXPECT_TRUE(
        log.Contains("Routine 'WaitsNext' could not be started because the object 'Sleeper' is inactive"));
    EXPECT_TRUE(r->marks.empty());
}

TEST_F(RoutineTest, JoinResumesInTheStepTheOtherEndsAndNeverWhenItsOwnerDies) {
    Recorder* waiter = Make("W");
    Recorder* other = Make("O");
    RoutineHandle h = other->StartRoutine(other->WaitsGame(0.25));
    waiter->StartRoutine(waiter->Joins(h));
    Step(20);
    EXPECT_EQ(other->FrameOf("game"), 16);
    EXPECT_EQ(waiter->FrameOf("joined"), 16);

    waiter->marks.clear();
    RoutineHandle h2 = other->StartRoutine(other->Forever());
    waiter->StartRoutine(waiter->Joins(h2));
    Destroy(other->gameObject());
    Step(5);
    EXPECT_EQ(waiter->FrameOf("joined"), -1);
}

TEST_F(RoutineTest, ManyTimedWaitsDueInOneFrameResumeInStartOrder) {
    // Later starts wait a little less, so they fall due earlier within the frame; game and real waits
    // alternate and a frame waiter stands among them: the frame still takes them all in start order.
    Recorder* r = Make();
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        if (i == 150) {
            r->StartRoutine(r->Forever());
            expected.push_back("tick");
            continue;
        }
        std::string tag = "t" + std::to_string(i);
        r->StartRoutine(r->Tagged(tag, 0.5 - i * 1e-5, i % 2 == 1));
        expected.push_back(tag);
    }
    Step(40);
    std::vector<std::string> frame32, tagsElsewhere;
    for (const auto& [what, frame] : r->marks) {
        if (frame == 32) frame32.push_back(what);
        if (frame != 32 && what[0] == 't' && what != "tick") tagsElsewhere.push_back(what);
    }
    EXPECT_EQ(frame32, expected);
    EXPECT_TRUE(tagsElsewhere.empty());
}

TEST_F(RoutineTest, FarNegativeAndUnreachableWaits) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* label;
        double seconds;
        bool real;
        int64_t frame;  // -1: never
    } cases[] = {
        {"game 20 s, longer than the timers' round", 20.0, false, 1280},
        {"real 17.5 s", 17.5, true, 1120},
        {"game negative waits one frame", -3.0, false, 1},
        {"real negative continues at once", -3.0, true, 0},
        {"game infinite never", kInf, false, -1},
        {"real not a number never", std::nan(""), true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        Recorder* r = Make();
        // A short wait beside it keeps the timers moving while the long one waits.
        r->StartRoutine(r->Tagged("short", 0.25, c.real));
        r->StartRoutine(r->Tagged("long", c.seconds, c.real));
        Step(1300);
        EXPECT_EQ(r->FrameOf("short"), 16);
        EXPECT_EQ(r->FrameOf("long"), c.frame);
    }
}

TEST_F(RoutineTest, AStoppedTimedWaitNeverResumesAndItsRecordOutlivesItsTimer) {
    // The stopped routine's record is released by everyone (no handle kept, owner destroyed) while its
    // timer is still filed; the timer comes due later and must find the record intact.
    Recorder* gone = Make("Gone");
    gone->StopRoutine(gone->StartRoutine(gone->Tagged("stopped", 0.25, false)));
    RoutineHandle kept = gone->StartRoutine(gone->Tagged("destroyed", 0.5, true));
    Step(5);
    Destroy(gone->gameObject());
    kept = {};
    Recorder* r = Make("Stays");
    r->StartRoutine(r->Tagged("game", 0.25, false));
    r->StartRoutine(r->Tagged("real", 0.25, true));
    Step(60);
    EXPECT_EQ(r->FrameOf("game"), 21);
    EXPECT_EQ(r->FrameOf("real"), 21);
    EXPECT_EQ(world().routines().ActiveCount(), 0);
}

TEST_F(RoutineTest, HeldRecordsAndWaitingFramesStayWholeWhileOthersReuseFreedMemory) {
    // The records held after their owner went, and the frames of routines still waiting, must stay whole
    // while many routines of other owners start and end in memory freed around them (whatever allocator
    // frames and records come from).
    Recorder* a = Make("A");
    Recorder* b = Make("B");
    std::vector<RoutineHandle> ofA, ofB;
    for (int i = 0; i < 4; ++i) {
        ofA.push_back(a->StartRoutine(a->Tagged("a" + std::to_string(i), 10.0, false), "of A"));
        ofB.push_back(b->StartRoutine(b->Tagged("b" + std::to_string(i), 10.0, false), "of B"));
    }
    Destroy(a->gameObject());
    Step();
    for (int round = 0; round < 3; ++round) {
        Recorder* c = Make("C");
        for (int i = 0; i < 50; ++i)
            c->StartRoutine(c->Tagged("c" + std::to_string(i), 0.1, i % 2 == 0), "of C");
        Step(30);
        EXPECT_EQ(c->marks.size(), 50u);
        Destroy(c->gameObject());
        Step();
    }
    for (const RoutineHandle& h : ofA) {
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(h.State()->name, "of A");
    }
    for (const RoutineHandle& h : ofB) EXPECT_TRUE(h.IsRunning());
    Step(700);
    EXPECT_EQ(b->FrameOf("b0"), 640);  // 10 s at 64 frames a second
    EXPECT_EQ(b->FrameOf("b3"), 640);
    EXPECT_EQ(world().routines().ActiveCount(), 0);
}

}  // namespace

namespace {

// Two timed waits fall due in the same frame; the one started first stops the other (or destroys its owner)
// when it resumes, on either clock: the other never resumes, nor later, and nothing is left running.
TEST_F(RoutineTest, ADueRoutineStoppedByOneResumedBeforeItInTheSameFrameNeverResumes) {
    struct Case {
        const char* label;
        bool stopperReal, victimReal, destroyOwner;
    } cases[] = {
        {"both on game time", false, false, false},
        {"stopper on real time", true, false, false},
        {"victim on real time", false, true, false},
        {"the victim's owner destroyed", false, false, true},
        {"both on real time, owner destroyed", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        Recorder* stopper = Make("Stopper");
        Recorder* other = Make("Other");
        stopper->destroyVictimOwner = c.destroyOwner;
        stopper->StartRoutine(stopper->StopsVictim(0.25, c.stopperReal));
        stopper->victim = other->StartRoutine(other->Tagged("victim", 0.25, c.victimReal));
        RoutineHandle victim = stopper->victim;
        Step(40);
        EXPECT_EQ(stopper->FrameOf("stopper"), 16);
        if (!c.destroyOwner) EXPECT_EQ(other->FrameOf("victim"), -1);
        EXPECT_FALSE(victim.IsRunning());
        EXPECT_FALSE(victim.Finished());
        EXPECT_EQ(world().routines().ActiveCount(), 0);
    }
}

}  // namespace
