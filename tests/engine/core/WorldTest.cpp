// The world's lists: queries by type in scene order from its per-type lists, and the per-frame hooks
// called in execution order, then creation order, with components made or destroyed during a pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "support/WorldFixture.h"

using namespace engine;

struct QueryBase : Component {};
struct QueryDerived : QueryBase {};
struct QueryOther : Component {};

// Writes its name into the shared log on every Update; may destroy or create others while doing so.
struct TickLog : Component {
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    Component* destroyOnUpdate = nullptr;
    bool spawnOnUpdate = false;
    void Update() override {
        Log().push_back(name());
        if (destroyOnUpdate) Destroy(std::exchange(destroyOnUpdate, nullptr));
        if (std::exchange(spawnOnUpdate, false)) SceneObject::Create("Spawned")->AddComponent<TickLog>();
    }
};
struct EarlyTickLog : TickLog {};

// A chain of classes where only the middle one overrides the hooks, and a class that overrides Update where
// only it can see it, below a base with no hooks at all.
struct HookMiddle : Component {
    int updates = 0;
    int lates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
};
struct HookLeaf : HookMiddle {};
struct HookLeafOfLeaf : HookLeaf {};
struct HookQuiet : Component {
    int updates = 0;
};
class HiddenHook : public HookQuiet {
protected:
    void Update() override { ++updates; }
};

VQZ_COMPONENT(QueryBase, engine::Component) {}
VQZ_COMPONENT(QueryDerived, QueryBase) {}
VQZ_COMPONENT(QueryOther, engine::Component) {}
VQZ_COMPONENT(TickLog, engine::Component) {}
VQZ_COMPONENT(EarlyTickLog, TickLog) {
    r.Order(-5);
}
VQZ_COMPONENT(HookMiddle, engine::Component) {}
VQZ_COMPONENT(HookLeaf, HookMiddle) {}
VQZ_COMPONENT(HookLeafOfLeaf, HookLeaf) {}
VQZ_COMPONENT(HookQuiet, engine::Component) {}
VQZ_COMPONENT(HiddenHook, HookQuiet) {}

namespace {

class WorldTest : public testing_support::WorldFixture {};

std::vector<std::string> Names(const std::vector<QueryBase*>& found) {
    std::vector<std::string> out;
    for (QueryBase* c : found) out.push_back(c->gameObject()->name);
    return out;
}

TEST_F(WorldTest, QueriesByTypeFindDerivedTypesInSceneOrder) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    SceneObject* a1 = SceneObject::Create("A1");
    a1->transform().SetParent(&a->transform(), false);
    b->AddComponent<QueryDerived>();
    a1->AddComponent<QueryBase>();
    a->AddComponent<QueryOther>();
    a->AddComponent<QueryDerived>();
    SceneObject* off = SceneObject::Create("Off");
    off->AddComponent<QueryBase>();
    off->SetActive(false);
    SceneObject* disabled = SceneObject::Create("Disabled");
    disabled->AddComponent<QueryDerived>()->SetEnabled(false);

    EXPECT_EQ(Names(world().FindObjectsOfType<QueryBase>()), (std::vector<std::string>{"A", "A1", "B"}));
    EXPECT_EQ(Names(world().FindObjectsOfType<QueryBase>(true)),
              (std::vector<std::string>{"A", "A1", "B", "Off", "Disabled"}));
    EXPECT_EQ(world().FindObjectOfType<QueryDerived>()->gameObject(), a);
    EXPECT_EQ(world().FindObjectsOfType<QueryOther>().size(), 1u);

    // Moving B under A1 puts it after A1 in the walk; destroying A takes A and A1 with it.
    b->transform().SetParent(&a1->transform(), false);
    EXPECT_EQ(Names(world().FindObjectsOfType<QueryBase>()), (std::vector<std::string>{"A", "A1", "B"}));
    b->transform().SetParent(static_cast<Transform*>(nullptr), false);
    Destroy(a);
    Step();
    EXPECT_EQ(Names(world().FindObjectsOfType<QueryBase>()), (std::vector<std::string>{"B"}));
    EXPECT_EQ(world().FindObjectOfType<QueryOther>(), nullptr);
}

TEST_F(WorldTest, UpdatesRunInExecutionOrderThenCreationOrderThroughChangesDuringAPass) {
    TickLog::Log().clear();
    auto* first = SceneObject::Create("First")->AddComponent<TickLog>();
    auto* second = SceneObject::Create("Second")->AddComponent<TickLog>();
    SceneObject::Create("Early")->AddComponent<EarlyTickLog>();
    SceneObject::Create("Quiet")->AddComponent<QueryOther>();  // no hooks: nothing to call
    first->destroyOnUpdate = second;
    first->spawnOnUpdate = true;
    Step();
    // Second was destroyed before its turn; Spawned waits for the next frame.
    EXPECT_EQ(TickLog::Log(), (std::vector<std::string>{"Early", "First"}));
    TickLog::Log().clear();
    Step();
    EXPECT_EQ(TickLog::Log(), (std::vector<std::string>{"Early", "First", "Spawned"}));
}

}  // namespace

namespace {

// Classes that inherit their hooks get them called however they are made (by class, by registered name,
// as a copy), and a query by a class in the middle of a chain finds what derives from it, until destroyed.
TEST_F(WorldTest, InheritedHooksAndQueriesByAClassInTheMiddleOfAChain) {
    SceneObject* byClass = SceneObject::Create("ByClass");
    auto* leafOfLeaf = byClass->AddComponent<HookLeafOfLeaf>();
    SceneObject* byName = SceneObject::Create("ByName");
    auto* leaf = static_cast<HookLeaf*>(byName->AddComponent("HookLeaf"));
    SceneObject* middleOnly = SceneObject::Create("Middle");
    auto* middle = middleOnly->AddComponent<HookMiddle>();
    auto* hidden = SceneObject::Create("Hidden")->AddComponent<HiddenHook>();
    auto* quiet = SceneObject::Create("Quiet")->AddComponent<HookQuiet>();
    // A query by the leaf class meets the middle class first and must not take its answer for the leaves.
    EXPECT_EQ(world().FindObjectsOfType<HookLeaf>().size(), 2u);
    SceneObject* copy = Instantiate(byClass);
    auto* copied = copy->GetComponent<HookLeafOfLeaf>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copy->GetComponent<HookMiddle>(), copied);
    EXPECT_EQ(byName->GetComponent<HookLeafOfLeaf>(), nullptr);

    Step();
    Step();
    for (HookMiddle* c : std::vector<HookMiddle*>{leafOfLeaf, leaf, middle, copied}) {
        SCOPED_TRACE(c->gameObject()->name);
        EXPECT_EQ(c->updates, 2);
        EXPECT_EQ(c->lates, 2);
    }
    EXPECT_EQ(hidden->updates, 2);
    EXPECT_EQ(quiet->updates, 0);

    EXPECT_EQ(world().FindObjectsOfType<HookMiddle>().size(), 4u);
    EXPECT_EQ(world().FindObjectsOfType<HookLeaf>().size(), 3u);
    EXPECT_EQ(world().FindObjectsOfType<HookLeafOfLeaf>().size(), 2u);
    EXPECT_EQ(world().FindObjectsOfType<HookQuiet>().size(), 2u);
    Destroy(byClass);
    Destroy(leaf);
    // Gone from the queries at once, and their hooks are no longer called.
    EXPECT_EQ(world().FindObjectsOfType<HookMiddle>().size(), 2u);
    EXPECT_EQ(world().FindObjectsOfType<HookLeaf>().size(), 1u);
    EXPECT_EQ(byName->GetComponent<HookMiddle>(), nullptr);
    Step();
    EXPECT_EQ(middle->updates, 3);
    EXPECT_EQ(copied->updates, 3);
    EXPECT_EQ(world().FindObjectOfType<HookLeafOfLeaf>(), copied);
}

// A query asked before any component of a class exists finds the first one made later, and one made again
// after all were gone.
TEST_F(WorldTest, QueriesByTypeFindClassesThatAppearAfterTheQuery) {
    EXPECT_TRUE(world().FindObjectsOfType<QueryBase>().empty());
    auto* derived = SceneObject::Create("Derived")->AddComponent<QueryDerived>();
    EXPECT_EQ(world().FindObjectsOfType<QueryBase>(), std::vector<QueryBase*>{derived});
    Destroy(derived->gameObject());
    EXPECT_TRUE(world().FindObjectsOfType<QueryBase>().empty());
    auto* again = SceneObject::Create("Again")->AddComponent<QueryDerived>();
    EXPECT_EQ(world().FindObjectOfType<QueryBase>(), again);
}

// A tree version changes with every change of the shape below and at an object, for that object and those
// above it only, and not when fields are written; a subtree that joins another and leaves it again is not
// taken for what it was before, since it may have changed while it was away.
TEST_F(WorldTest, ATreeVersionChangesWithTheShapeOfItsSubtreeOnly) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* child = SceneObject::Create("Child", a);
    SceneObject* second = SceneObject::Create("Second", a);
    SceneObject* b = SceneObject::Create("B");
    struct Change {
        const char* what;
        std::function<void()> make;
        bool onA;  // which tree must see it (the other must not)
    };
    const Change changes[] = {
        {"object made", [&] { SceneObject::Create("New", child); }, true},
        {"switched off", [&] { second->SetActive(false); }, true},
        {"switched on", [&] { second->SetActive(true); }, true},
        {"component added", [&] { child->AddComponent<QueryOther>(); }, true},
        {"component destroyed", [&] { Destroy(child->GetComponent<QueryOther>()); }, true},
        {"reordered", [&] { second->transform().SetAsFirstSibling(); }, true},
        {"object destroyed", [&] { Destroy(child->children().front().get()); }, true},
        {"component added on the other tree", [&] { b->AddComponent<QueryOther>(); }, false},
    };
    for (const Change& c : changes) {
        SceneObject* seen = c.onA ? a : b;
        SceneObject* other = c.onA ? b : a;
        const uint64_t seenBefore = seen->treeVersion(), otherBefore = other->treeVersion();
        c.make();
        EXPECT_NE(seen->treeVersion(), seenBefore) << c.what;
        EXPECT_EQ(other->treeVersion(), otherBefore) << c.what;
    }
    // A change in one branch leaves its sibling branch's walks be: the canvases of a scene keep theirs while
    // the board beside them changes.
    const uint64_t childBefore = child->treeVersion(), aBefore = a->treeVersion();
    SceneObject::Create("UnderSecond", second);
    EXPECT_EQ(child->treeVersion(), childBefore);
    EXPECT_NE(a->treeVersion(), aBefore);
    const uint64_t still = a->treeVersion();
    child->transform().SetLocalPosition({1, 2, 3});
    child->name = "Renamed";
    child->layer = 3;
    EXPECT_EQ(a->treeVersion(), still);

    SceneObject* loner = SceneObject::Create("Loner");
    const uint64_t lonerBefore = loner->treeVersion();
    const uint64_t bBefore = b->treeVersion();
    loner->transform().SetParent(b);
    EXPECT_NE(b->treeVersion(), bBefore);
    SceneObject::Create("Grandchild", loner);
    loner->transform().SetParent(static_cast<Transform*>(nullptr));
    EXPECT_EQ(loner->top(), loner);
    EXPECT_NE(loner->treeVersion(), lonerBefore);
    child->transform().SetParent(b);
    EXPECT_NE(a->treeVersion(), still) << "the tree a subtree leaves";
}

}  // namespace

namespace {

// Casts and finds by class: a face that is no component, and classes that carry it, one of them with the
// component part after another base (its pointer moves in a cast); one class is never registered.
struct CastFace {
    virtual ~CastFace() = default;
    virtual int Face() const { return 7; }
};
struct CastFaced : QueryBase, CastFace {};
struct CastFacedFirst : CastFace, QueryOther {};
struct CastUnregistered : QueryBase {};

// Systems by class: one added to the world, one no world of the program ever has.
struct CastSystem : WorldSystem {
    int number = 0;
    explicit CastSystem(int n) : number(n) {}
};
struct NeverAddedSystem : WorldSystem {};

}  // namespace

VQZ_COMPONENT(CastFaced, QueryBase) {}
VQZ_COMPONENT(CastFacedFirst, QueryOther) {}

namespace {

// Whatever way a component was made (by class, by registered name, as a copy, of an unregistered class),
// a cast, a find on its object and a query over the world answer what dynamic_cast answers, for its own
// class, its bases, a face beside them and unrelated classes, asked in any order of classes.
TEST_F(WorldTest, CastsFindsAndQueriesAnswerAsDynamicCastForEveryWayAComponentIsMade) {
    SceneObject* holder = SceneObject::Create("Holder");
    std::vector<Component*> made = {
        holder->AddComponent<QueryDerived>(),
        SceneObject::Create("Faced")->AddComponent<CastFaced>(),
        SceneObject::Create("FacedFirst")->AddComponent<CastFacedFirst>(),
        SceneObject::Create("Unregistered")->AddComponent<CastUnregistered>(),
        SceneObject::Create("ByName")->AddComponent("CastFacedFirst"),
        SceneObject::Create("Other")->AddComponent<QueryOther>(),
    };
    SceneObject* copy = Instantiate(made[2]->gameObject());
    made.push_back(copy->Components().front().get());
    for (Component* c : made) {
        SCOPED_TRACE(c->gameObject()->name);
        ASSERT_EQ(c->TypeId(), c->Type() ? c->Type()->id : -1);
        EXPECT_EQ(ComponentCast<Component>(c), c);
        EXPECT_EQ(ComponentCast<QueryBase>(c), dynamic_cast<QueryBase*>(c));
        EXPECT_EQ(ComponentCast<QueryDerived>(c), dynamic_cast<QueryDerived*>(c));
        EXPECT_EQ(ComponentCast<QueryOther>(c), dynamic_cast<QueryOther*>(c));
        EXPECT_EQ(ComponentCast<CastFace>(c), dynamic_cast<CastFace*>(c));
        EXPECT_EQ(ComponentCast<CastFacedFirst>(c), dynamic_cast<CastFacedFirst*>(c));
        EXPECT_EQ(c->GetComponent<CastFace>(), dynamic_cast<CastFace*>(c));
        EXPECT_EQ(c->GetComponent<CastFacedFirst>(), dynamic_cast<CastFacedFirst*>(c));
    }
    EXPECT_EQ(made[3]->TypeId(), -1);
    ASSERT_NE(ComponentCast<CastFace>(made[2]), nullptr);
    EXPECT_NE(static_cast<void*>(ComponentCast<CastFacedFirst>(made[2])), static_cast<void*>(made[2]))
        << "the component part of this class is not at its start, so the cast moves the pointer";
    EXPECT_EQ(ComponentCast<CastFace>(made[2])->Face(), 7);

    // Queries go through the per-class lists without a cast per element: the pointers must still be moved.
    std::vector<CastFacedFirst*> facedFirst;
    world().ComponentsOfType(facedFirst);
    ASSERT_EQ(facedFirst.size(), 3u);
    for (CastFacedFirst* f : facedFirst) {
        EXPECT_EQ(f->Face(), 7);
        EXPECT_TRUE(f->IsAlive());
    }
    EXPECT_EQ(world().FindObjectsOfType<QueryBase>().size(), 3u);  // derived, faced, unregistered
    EXPECT_EQ(world().FindObjectsOfType<QueryOther>().size(), 4u);

    // A destroyed component is found no more on its object, though a cast of its memory still answers.
    Destroy(made[0]);
    EXPECT_EQ(holder->GetComponent<QueryBase>(), nullptr);
    EXPECT_EQ(ComponentCast<QueryBase>(made[0]), made[0]);
}

// Each system class has its own place in the world: absent classes answer null (also one no world ever
// added), and adding a class again replaces the one found.
TEST_F(WorldTest, SystemsAreFoundByTheirOwnClass) {
    EXPECT_EQ(world().GetSystem<CastSystem>(), nullptr);
    auto* first = world().AddSystem<CastSystem>(1);
    EXPECT_EQ(world().GetSystem<CastSystem>(), first);
    EXPECT_EQ(world().GetSystem<NeverAddedSystem>(), nullptr);
    auto* second = world().AddSystem<CastSystem>(2);
    EXPECT_EQ(world().GetSystem<CastSystem>()->number, 2);
    EXPECT_EQ(world().GetSystem<CastSystem>(), second);
    Step();
    EXPECT_EQ(world().GetSystem<CastSystem>(), second);
}

}  // namespace
