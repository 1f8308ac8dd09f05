// The world's lists: queries by type in scene order from its per-type lists, and the per-frame hooks
// called in execution order, then creation order, with components made or destroyed during a pass.
#include <gtest/gtest.h>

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

VQZ_COMPONENT(QueryBase, engine::Component) {}
VQZ_COMPONENT(QueryDerived, QueryBase) {}
VQZ_COMPONENT(QueryOther, engine::Component) {}
VQZ_COMPONENT(TickLog, engine::Component) {}
VQZ_COMPONENT(EarlyTickLog, TickLog) {
    r.Order(-5);
}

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
