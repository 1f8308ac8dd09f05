// Checked references, scene singletons, and destroyed memory living until the end of the frame.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/content/TemplateLoader.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Counts destructor runs, not calls to Destroy, which is how the tests tell a destroyed probe from
// a freed one.
int freedProbes = 0;

struct RefProbe : Component {
    int value = 7;
    ~RefProbe() override { ++freedProbes; }
};

// Destroys its target in Update and keeps using it for the rest of the frame.
struct RefKiller : Component {
    // A raw pointer on purpose: a Ref would read as none right after Destroy, and the notes must
    // reach the memory itself.
    RefProbe* target = nullptr;
    std::vector<std::string> seen;
    void Update() override {
        if (!target) return;
        Destroy(target->gameObject());
        Note("update");
        // The routine runs at once up to its wait, then resumes after the late hooks of this same
        // frame.
        StartRoutine(AtEndOfFrame());
    }
    void LateUpdate() override {
        if (target) Note("late");
    }
    // Writes "<when>:<value>:<freed count>", so "late:7:0" means the value was still 7 and no
    // probe had been freed by then.
    void Note(const char* when) {
        seen.push_back(std::string(when) + ":" + std::to_string(target->value) + ":" +
                       std::to_string(freedProbes));
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame{};
        Note("end");
        // Cleared in the last step that may use the memory, so Update and LateUpdate in later
        // frames skip the freed probe.
        target = nullptr;
    }
};

// Names no template, so instance() gives null when no active Director exists.
struct Director : Component, SceneSingleton<Director> {
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

// With a template path, instance() can make the object itself when there is none. The copy's
// OnEnable then stores it for later calls.
struct Conductor : Component, SceneSingleton<Conductor> {
    static constexpr const char* kInstanceTemplate = "Prefabs/Test/Conductor";
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

// No test registers a template at this path, so creation fails and the error is logged.
struct Stray : Component, SceneSingleton<Stray> {
    static constexpr const char* kInstanceTemplate = "Prefabs/Test/NoSuchStray";
};

}  // namespace

VQZ_COMPONENT(RefProbe, engine::Component) {}
VQZ_COMPONENT(RefKiller, engine::Component) {}
VQZ_COMPONENT(Director, engine::Component) {}
VQZ_COMPONENT(Conductor, engine::Component) {}
VQZ_COMPONENT(Stray, engine::Component) {}

namespace {

class RefTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The counter is shared by the whole file, so each test has to start it from zero.
        freedProbes = 0;
    }
    RefProbe* Probe(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent)->AddComponent<RefProbe>();
    }
};

TEST_F(RefTest, DestroyedObjectReadsAsNoneAtOnceForItselfItsComponentsAndItsSubtree) {
    RefProbe* parent = Probe("Parent");
    RefProbe* child = Probe("Child", parent->gameObject());
    RefProbe* other = Probe("Other");
    Ref<SceneObject> parentObject = parent->gameObject();
    Ref<RefProbe> parentRef = parent, childRef = child, otherRef = other;
    // A Ref to the base class taken from a derived one must lose its target at the same moment.
    Ref<Component> asBase = childRef;

    Destroy(parent->gameObject());
    // No frame has run since Destroy, so the references turn empty in the call itself. The child
    // goes too because it sits under the destroyed parent.
    EXPECT_FALSE(parentObject);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_TRUE(childRef.WasSet());  // a destroyed target differs from a Ref never set
    EXPECT_FALSE(Ref<RefProbe>().WasSet());
    EXPECT_EQ(otherRef.get(), other);
    EXPECT_EQ(world().Find("Parent"), nullptr);
    EXPECT_EQ(world().FindObjectsOfType<RefProbe>(), std::vector<RefProbe*>{other});

    // The raw pointer can still be read here because no frame has ended since the first Destroy.
    Destroy(parent->gameObject());  // twice is harmless
    Step();
    EXPECT_FALSE(parentRef);
    // Parent and Child are freed once each despite the second call; Other stays alive.
    EXPECT_EQ(freedProbes, 2);
}

TEST_F(RefTest, DestroyingOneComponentLeavesItsObjectAndSiblings) {
    SceneObject* o = SceneObject::Create("Holder");
    RefProbe* first = o->AddComponent<RefProbe>();
    RefProbe* second = o->AddComponent<RefProbe>();
    Ref<RefProbe> firstRef = first;
    Destroy(first);
    EXPECT_FALSE(firstRef);
    // Lookups skip the destroyed component at once, without a Step, so the second probe is now the
    // first match.
    EXPECT_EQ(o->GetComponent<RefProbe>(), second);
    EXPECT_EQ(o->GetComponents<RefProbe>().size(), 1u);
    EXPECT_TRUE(Ref<SceneObject>(o));
}

// Destroying a target empties the references to it but removes nothing from a container. Code that
// walks such a list must test each entry: here the size stays 3 with one empty entry.
TEST_F(RefTest, ContainersKeepEntriesOfDestroyedTargets) {
    std::vector<Ref<RefProbe>> list{Probe("A"), Probe("B"), Probe("C")};
    std::map<std::string, Ref<RefProbe>> byName{{"A", list[0]}, {"B", list[1]}};
    Destroy(list[1]->gameObject());
    Step();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0]);
    EXPECT_FALSE(list[1]);
    EXPECT_TRUE(list[2]);
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_FALSE(byName.at("B"));
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const Ref<RefProbe>& r) { return r == nullptr; }),
              1);
}

TEST_F(RefTest, MemoryOfADestroyedObjectIsFreedOnlyAtTheEndOfTheFrame) {
    RefProbe* victim = Probe("Victim");
    // The killer sits on an object of its own, so it outlives the victim and its hooks and routine
    // go on.
    RefKiller* killer = SceneObject::Create("Killer")->AddComponent<RefKiller>();
    killer->target = victim;
    Step();
    // Update, the late hooks and the end-of-frame waiters of the same frame all still read the memory.
    EXPECT_EQ(killer->seen, (std::vector<std::string>{"update:7:0", "late:7:0", "end:7:0"}));
    EXPECT_EQ(freedProbes, 1);
}

TEST_F(RefTest, SceneSingletonFollowsEnableDisableAndFindsTheNextActiveInstance) {
    EXPECT_EQ(Director::instance(), nullptr);
    Director* a = SceneObject::Create("A")->AddComponent<Director>();
    Director* b = SceneObject::Create("B")->AddComponent<Director>();
    EXPECT_EQ(Director::instance(), b);  // the last one enabled stored itself

    b->gameObject()->SetActive(false);
    // The disabled instance clears the stored pointer, and nothing takes its place until
    // instance() is called and finds A, which is still active.
    EXPECT_EQ(Director::storedInstance(), nullptr);
    EXPECT_EQ(Director::instance(), a);

    b->gameObject()->SetActive(true);
    EXPECT_EQ(Director::instance(), b);
    // Disabling just the component has the same effect as deactivating its object, since both run
    // OnDisable.
    b->SetEnabled(false);
    EXPECT_EQ(Director::instance(), a);

    // A goes while B is disabled, so B must store itself again when it is enabled.
    Destroy(a->gameObject());
    b->SetEnabled(true);
    EXPECT_EQ(Director::instance(), b);
    Destroy(b->gameObject());
    EXPECT_EQ(Director::instance(), nullptr);
}

TEST_F(RefTest, SceneSingletonCreatesItselfOnceFromItsTemplate) {
    TemplateBuilder tpl("Conductor");
    tpl.root()->AddComponent<Conductor>();
    // The template must be registered before the first instance() call, which loads it by this
    // path.
    tpl.Register("Prefabs/Test/Conductor");

    Conductor* made = Conductor::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Conductor(Clone)");
    EXPECT_FALSE(made->gameObject()->IsDormant());
    EXPECT_EQ(Conductor::instance(), made);
    // The count is one: the second call made no further copy, and the template's own component is
    // not among the results.
    EXPECT_EQ(world().FindObjectsOfType<Conductor>().size(), 1u);

    // The capture has to exist before the call that logs the error.
    LogCapture log;
    EXPECT_EQ(Stray::instance(), nullptr);
    EXPECT_TRUE(log.Contains("Could not create Stray from 'Prefabs/Test/NoSuchStray'"));
}

}  // namespace
