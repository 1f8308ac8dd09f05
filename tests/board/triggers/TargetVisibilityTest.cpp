// Visibility targets: each behaviour's state when created, activated and deactivated, over renderers and UI
// graphics alike, and the trigger's completion around the locking member.
#include "board/triggers/TargetVisibility.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Runs one table row per behaviour through the same life: create, activate, deactivate, with the
// visible state compared after each stage. The visibility target sits on the parent of a mesh and
// an image, so one component has to drive a renderer and a UI graphic together. Frames are stepped
// after each trigger call because targets are reached on a later frame, not within the call.
class TargetVisibilityTest : public testing_support::WorldFixture {};

struct Case {
    TargetVisibility::Behaviour behaviour;
    bool created, activated, deactivated;
};

TEST_F(TargetVisibilityTest, EachBehaviourShowsAndHidesRenderersAndGraphics) {
    using B = TargetVisibility::Behaviour;
    // The two On rows differ in the last column alone: deactivating brings the objects back for
    // the plain one and leaves them hidden for the locking one.
    const Case cases[] = {
        {B::OffOnAwakeVisibleOnActive, false, true, false},
        {B::OnOnAwakeDisableOnActive, true, false, true},
        {B::OnOnAwakeDisableOnActiveAndLock, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        engine::SceneObject* fx = engine::SceneObject::Create("FX");
        fx->SetActive(false);
        auto* trigger = fx->AddComponent<TriggerStandard>();
        engine::SceneObject* shown = engine::SceneObject::Create("Shown", fx);
        auto* mesh = engine::SceneObject::Create("Mesh", shown)->AddComponent<engine::MeshRenderer>();
        auto* image = engine::SceneObject::Create("Portrait", shown)->AddComponent<engine::Image>();
        shown->AddComponent<TargetVisibility>()->behaviour = c.behaviour;
        // The behaviour must be set before this, since the created state is checked straight
        // afterwards without stepping a frame.
        fx->SetActive(true);
        EXPECT_EQ(mesh->enabled(), c.created);
        EXPECT_EQ(image->enabled(), c.created) << "UI graphics follow the renderers";

        trigger->Activate();
        Step(3);
        EXPECT_EQ(mesh->enabled(), c.activated);
        EXPECT_EQ(image->enabled(), c.activated);
        EXPECT_TRUE(trigger->isActivated) << "held until deactivated";

        trigger->Deactivate();
        Step(3);
        EXPECT_EQ(mesh->enabled(), c.deactivated);
        EXPECT_EQ(image->enabled(), c.deactivated);
        EXPECT_FALSE(trigger->isActivated) << "the deactivation completes, the lock member too";
        // The step lets the destruction finish before the next row builds objects with the same
        // names.
        engine::Destroy(fx);
        Step(1);
    }
}

}  // namespace
