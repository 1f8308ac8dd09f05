// Pins the order of component hooks through instantiation, activation, destruction and scene changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "support/TestDataDir.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Records every hook as "<object>.<hook>"; can load a scene from Update or destroy itself from a routine.
struct HookSpy : Component {
    std::string sceneToLoad;

    void Record(const std::string& what) { Journal().push_back(name() + "." + what); }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        if (!sceneToLoad.empty()) World::Current().LoadScene(std::exchange(sceneToLoad, {}));
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    Routine DestroyAfterOneFrame() {
        Record("routine begins");
        co_await NextFrame{};
        Record("routine destroys");
        Destroy(gameObject());
        Record("routine goes on");  // the rest of this step still runs on live memory
        co_await NextFrame{};
        Record("routine resumed after destroy");
    }
};

// Leaves a spied object behind when destroyed, as effects and drops do.
struct HookSpawnOnDestroy : Component {
    void OnDestroy() override { SceneObject::Create("Latecomer")->AddComponent<HookSpy>(); }
};

// Places a copy of a template under its own object while it wakes, as a board's tile places its terrain.
struct HookPlacesChild : Component {
    std::string templatePath;
    void Awake() override {
        Journal().push_back(name() + ".places");
        Instantiate(TemplateLoader::Load(templatePath), gameObject());
    }
};

}  // namespace

VQZ_COMPONENT(HookSpy, engine::Component) {}
VQZ_COMPONENT(HookSpawnOnDestroy, engine::Component) {}
VQZ_COMPONENT(HookPlacesChild, engine::Component) {
    VQZ_FIELDS(r, templatePath);
}

namespace {

using Lines = std::vector<std::string>;

class HookOrderTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Journal().clear();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    }
    // The journal since the last call.
    Lines Take() { return std::exchange(Journal(), {}); }

    // A root "Root" with a child "Child", both spied; the root starts inactive when asked.
    SceneObject* SpiedTemplate(bool rootActive) {
        TemplateBuilder b("Root");
        b.root()->AddComponent<HookSpy>();
        b.AddChild(b.root(), "Child")->AddComponent<HookSpy>();
        b.root()->SetActive(rootActive);
        return b.Register(rootActive ? "Prefabs/Test/HookActive" : "Prefabs/Test/HookInactive");
    }
};

TEST_F(HookOrderTest, ActiveTemplateWakesInsideInstantiateAndStartsBeforeItsFirstUpdate) {
    SceneObject* tpl = SpiedTemplate(true);
    EXPECT_EQ(Take(), Lines{});  // a template never runs hooks

    SceneObject* copy = Instantiate(tpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Take(), (Lines{"Root(Clone).Awake", "Root(Clone).OnEnable", "Child.Awake", "Child.OnEnable"}));

    Step();
    EXPECT_EQ(Take(), (Lines{"Root(Clone).Start", "Child.Start", "Root(Clone).Update", "Child.Update",
                             "Root(Clone).LateUpdate", "Child.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(),
              (Lines{"Root(Clone).Update", "Child.Update", "Root(Clone).LateUpdate", "Child.LateUpdate"}));
    EXPECT_EQ(tpl->name, "Root");
}

TEST_F(HookOrderTest, ACopyPlacedByAWakingParentWakesOnceInItsPlacingAndTheParentGoesOn) {
    SpiedTemplate(true);
    TemplateBuilder b("Maker");
    b.root()->AddComponent<HookPlacesChild>()->templatePath = "Prefabs/Test/HookActive";
    b.root()->AddComponent<HookSpy>();
    b.AddChild(b.root(), "Own")->AddComponent<HookSpy>();
    SceneObject* tpl = b.Register("Prefabs/Test/HookMaker");

    Instantiate(tpl);
    // The placed copy wakes inside its placing; the maker's own components and children go on after it,
    // and the placed copy, now a child too, is not woken or started a second time.
    EXPECT_EQ(Take(), (Lines{"Maker(Clone).places", "Root(Clone).Awake", "Root(Clone).OnEnable",
                             "Child.Awake", "Child.OnEnable", "Maker(Clone).Awake", "Maker(Clone).OnEnable",
                             "Own.Awake", "Own.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"Root(Clone).Start", "Child.Start", "Maker(Clone).Start", "Own.Start",
                             "Maker(Clone).Update", "Own.Update", "Root(Clone).Update", "Child.Update",
                             "Maker(Clone).LateUpdate", "Own.LateUpdate", "Root(Clone).LateUpdate",
                             "Child.LateUpdate"}));
}

TEST_F(HookOrderTest, InactiveTemplateSleepsUntilActivatedAndWakesOnlyOnce) {
    SceneObject* copy = Instantiate(SpiedTemplate(false));
    Step(2);
    EXPECT_EQ(Take(), Lines{});

    copy->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"Root(Clone).Awake", "Root(Clone).OnEnable", "Child.Awake", "Child.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"Root(Clone).Start", "Child.Start", "Root(Clone).Update", "Child.Update",
                             "Root(Clone).LateUpdate", "Child.LateUpdate"}));

    copy->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"Root(Clone).OnDisable", "Child.OnDisable"}));
    Step();
    EXPECT_EQ(Take(), Lines{});

    // Coming back enables again but neither wakes nor starts a second time.
    copy->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"Root(Clone).OnEnable", "Child.OnEnable", "Root(Clone).Update", "Child.Update",
                             "Root(Clone).LateUpdate", "Child.LateUpdate"}));
}

TEST_F(HookOrderTest, DestroyInsideItsOwnRoutineRunsDisableThenDestroyAndNothingAfter) {
    SceneObject* copy = Instantiate(SpiedTemplate(true));
    auto* spy = copy->GetComponent<HookSpy>();
    Step();
    Take();
    spy->StartRoutine(spy->DestroyAfterOneFrame());
    EXPECT_EQ(Take(), Lines{"Root(Clone).routine begins"});

    Step();
    // The routine step comes after Update and before LateUpdate, so this frame has no late hooks left.
    EXPECT_EQ(Take(), (Lines{"Root(Clone).Update", "Child.Update", "Root(Clone).routine destroys",
                             "Root(Clone).OnDisable", "Child.OnDisable", "Root(Clone).OnDestroy",
                             "Child.OnDestroy", "Root(Clone).routine goes on"}));
    Step(2);
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(world().routines().ActiveCount(), 0);
}

TEST_F(HookOrderTest, SceneChangeReplacesTheSceneAfterTheLateHooksAndKeepsTheKeptRoot) {
    Assets::SetContentRoot(VQZ_TEST_DATA_DIR);
    ASSERT_TRUE(world().LoadScene("HookFirst"));
    EXPECT_EQ(Take(), (Lines{"First.Awake", "First.OnEnable", "FirstChild.Awake", "FirstChild.OnEnable"}));

    SceneObject* keeper = SceneObject::Create("Keeper");
    keeper->AddComponent<HookSpy>();
    world().KeepAcrossScenes(keeper);
    Step();
    Take();

    world().Find("First")->GetComponent<HookSpy>()->sceneToLoad = "HookSecond";
    Step();
    EXPECT_EQ(Take(),
              (Lines{"First.Update", "FirstChild.Update", "Keeper.Update", "First.LateUpdate",
                     "FirstChild.LateUpdate", "Keeper.LateUpdate", "First.OnDisable", "FirstChild.OnDisable",
                     "First.OnDestroy", "FirstChild.OnDestroy", "Second.Awake", "Second.OnEnable"}));
    EXPECT_EQ(world().ActiveScene().name(), "HookSecond");
    EXPECT_EQ(world().Find("First"), nullptr);
    EXPECT_EQ(world().Find("Keeper"), keeper);

    Step();
    EXPECT_EQ(Take(), (Lines{"Second.Start", "Keeper.Update", "Second.Update", "Keeper.LateUpdate",
                             "Second.LateUpdate"}));

    // Outside a frame the change happens at once.
    ASSERT_TRUE(world().LoadScene("HookFirst"));
    EXPECT_EQ(Take(), (Lines{"Second.OnDisable", "Second.OnDestroy", "First.Awake", "First.OnEnable",
                             "FirstChild.Awake", "FirstChild.OnEnable"}));
    EXPECT_EQ(world().Find("Keeper"), keeper);
}

TEST_F(HookOrderTest, ObjectsMadeWhileASceneUnloadsGoWithIt) {
    Assets::SetContentRoot(VQZ_TEST_DATA_DIR);
    ASSERT_TRUE(world().LoadScene("HookSpawner"));
    Step();
    ASSERT_TRUE(world().LoadScene("HookSecond"));
    EXPECT_EQ(Take(), (Lines{"Latecomer.Awake", "Latecomer.OnEnable", "Latecomer.OnDisable",
                             "Latecomer.OnDestroy", "Second.Awake", "Second.OnEnable"}));
    EXPECT_EQ(world().Find("Latecomer"), nullptr);
    Step(2);
    EXPECT_EQ(Take(), (Lines{"Second.Start", "Second.Update", "Second.LateUpdate", "Second.Update",
                             "Second.LateUpdate"}));
}

}  // namespace
