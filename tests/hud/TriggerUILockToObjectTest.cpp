// TriggerUILockToObject: the label follows its object while shown and lets go when deactivated; the primary
// objective marker shows "PRIMARY" over "OBJECTIVE" when given no text of its own.
#include "hud/TriggerUILockToObject.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "hud/UILockToWorldTransform.h"
#include "support/RecordingTarget.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Drives the marker through showing, a change of text and deactivation. The marker reaches the
// label through two pointers set by hand: the words go to the TextMesh and the target to the lock,
// whose followed() tells what it tracks. A RecordingTarget on a child object counts the
// activations and deactivations that reach the children.
class TriggerUILockToObjectTest : public testing_support::WorldFixture {};

TEST_F(TriggerUILockToObjectTest, TheObjectiveMarkerFollowsItsObjectWithItsOwnOrTheDefaultText) {
    engine::SceneObject* o = engine::SceneObject::Create("PrimaryObjective");
    // Kept inactive until the pointers are set, so that code run on activation finds them filled.
    o->SetActive(false);
    auto* text = o->AddComponent<engine::TextMesh>();
    auto* lock = o->AddComponent<UILockToWorldTransform>();
    auto* shown = engine::SceneObject::Create("Label", o)->AddComponent<testing_support::RecordingTarget>();
    auto* marker = o->AddComponent<TriggerPrimaryObjective>();
    marker->textComponent = text;
    marker->uiLockToWorldTransform = lock;
    o->SetActive(true);
    engine::SceneObject* exit = engine::SceneObject::Create("Exit");

    marker->ActivateAndSetText(exit, {0, 1, 0}, "");
    // Text and target are read before any Step, so the call itself must set both.
    EXPECT_EQ(text->text, "PRIMARY\nOBJECTIVE");
    EXPECT_EQ(lock->followed(), exit);
    Step(2);
    EXPECT_EQ(shown->activations, 1);
    marker->ActivateAndSetText(exit, {0, 1, 0}, "Reach the gate");
    EXPECT_EQ(text->text, "Reach the gate");

    marker->Deactivate();
    EXPECT_EQ(lock->followed(), nullptr) << "the label stops following";
    Step(2);
    EXPECT_EQ(shown->deactivations, 1);
}

}  // namespace
