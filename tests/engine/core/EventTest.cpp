// Multicast events: snapshot calls, duplicate handlers, Assign, removal while running, destroyed owners.
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorldFixture.h"

using namespace engine;

namespace {

// out is null until MakeListener sets it, and OnPing writes through it unchecked, so a listener
// needs that step before the first Invoke.
struct Listener : Component {
    std::vector<std::string>* out = nullptr;
    void OnPing(int n) { out->push_back(name() + std::to_string(n)); }
};

}  // namespace

VQZ_COMPONENT(Listener, engine::Component) {}

namespace {

class EventTest : public testing_support::WorldFixture {
protected:
    std::vector<std::string> calls;
    Event<int> ping;

    Listener* MakeListener(const char* name) {
        auto* l = SceneObject::Create(name)->AddComponent<Listener>();
        l->out = &calls;
        return l;
    }
    // The label is captured by value because the handler outlives this call. The function carries
    // no owner of its own; one can be given to Add.
    Event<int>::Function Note(std::string label) {
        return [this, label](int n) { calls.push_back(label + std::to_string(n)); };
    }
};

TEST_F(EventTest, InvokeCallsTheListPresentWhenTheCallBegan) {
    // Declared ahead of the first handler, which captures it by reference, and holding b's id by
    // the time Invoke(1) runs. b1 therefore still appears in the first call, and late joins in the
    // second.
    HandlerId second = 0;
    ping.Add([&](int n) {
        calls.push_back("a" + std::to_string(n));
        if (n == 1) {
            ping.Add(Note("late"));  // joins from the next call on
            ping.Remove(second);     // still called this time
        }
    });
    second = ping.Add(Note("b"));
    ping.Invoke(1);
    ping.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "late2"}));
}

TEST_F(EventTest, DuplicateHandlersRunTwiceAndOneRemovalTakesOne) {
    Listener* l = MakeListener("L");
    ping.Add(l, &Listener::OnPing);
    ping.Add(Note("x"));
    ping.Add(l, &Listener::OnPing);
    ping.Invoke(1);
    // The later of the two equal handlers goes: the next call gives L2 before x2, so the one added
    // ahead of x is still there.
    EXPECT_TRUE(ping.Remove(l, &Listener::OnPing));
    ping.Invoke(2);
    EXPECT_TRUE(ping.Remove(l, &Listener::OnPing));
    EXPECT_FALSE(ping.Remove(l, &Listener::OnPing));
    ping.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"L1", "x1", "L1", "L2", "x2", "x3"}));
}

TEST_F(EventTest, AssignReplacesTheWholeList) {
    ping.Add(Note("a"));
    ping.Add(Note("b"));
    HandlerId only = ping.Assign(Note("c"));
    ping.Invoke(1);
    EXPECT_EQ(ping.Count(), 1);
    EXPECT_TRUE(ping.Remove(only));
    EXPECT_FALSE(ping.Remove(only));
    ping.Invoke(2);
    EXPECT_EQ(calls, std::vector<std::string>{"c1"});
}

TEST_F(EventTest, HandlerRemovingItselfWhileRunningRunsOnceAndOthersGoOn) {
    HandlerId self = 0;
    ping.Add(Note("before"));
    self = ping.Add([&](int n) {
        calls.push_back("once" + std::to_string(n));
        ping.Remove(self);
    });
    // Stands behind the handler that removes itself: if the running list shifted during the call,
    // after1 would be missing.
    ping.Add(Note("after"));
    ping.Invoke(1);
    ping.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"before1", "once1", "after1", "before2", "after2"}));
}

TEST_F(EventTest, HandlersOfDestroyedOwnersAreSkippedEvenWithinTheSameCall) {
    Listener* early = MakeListener("E");
    Listener* late = MakeListener("M");
    SceneObject* owner = SceneObject::Create("Owner");
    ping.Add(early, &Listener::OnPing);
    // The Ref turns empty once its object is destroyed, so the second Invoke does not destroy it
    // again. M goes during the first call, ahead of its turn, and M1 is missing although its
    // handler was in the list when the call began.
    Ref<Listener> lateRef = late;
    ping.Add([&](int) {
        if (lateRef) Destroy(lateRef->gameObject());
    });
    ping.Add(late, &Listener::OnPing);
    ping.Add(owner, Note("owned"));
    ping.Add(Note("free"));
    ping.Invoke(1);
    Destroy(owner);
    Destroy(early->gameObject());
    Step();
    ping.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"E1", "owned1", "free1", "free2"}));
}

}  // namespace
