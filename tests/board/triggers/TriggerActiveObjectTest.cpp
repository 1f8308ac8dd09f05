// TriggerActiveObject: hiding and showing its targets without ending the activation, only while activated,
// and the grid flash every two seconds while shown.
#include "board/triggers/TriggerActiveObject.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/RecordingTarget.h"
#include "support/WorldFixture.h"

using testing_support::RecordingTarget;

namespace {

// Sets up a marker with one recorded child target and a separate recorded flasher, then counts the
// activations each receives. The marker has two levels of state: isActivated spans the whole
// activation, while internalActive drops and returns as the targets are hidden and shown. The
// tests move between these with Activate, Disable, Enable and the selection callbacks, and step
// frames to let time pass.
class TriggerActiveObjectTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::SceneObject* root = engine::SceneObject::Create("ActiveMarker");
        ring = engine::SceneObject::Create("Ring", root)->AddComponent<RecordingTarget>();
        ring->completes = false;  // shown until deactivated
        ring->held = true;
        // Created outside the root, so it is reached through gridFlasher and not as one of the
        // marker's child targets.
        flasher = engine::SceneObject::Create("Flash")->AddComponent<RecordingTarget>();
        marker = root->AddComponent<game::TriggerActiveObject>();
        marker->gridFlasher = flasher;
    }
    RecordingTarget* ring = nullptr;
    RecordingTarget* flasher = nullptr;
    game::TriggerActiveObject* marker = nullptr;
};

}  // namespace

TEST_F(TriggerActiveObjectTest, HidingAndShowingKeepTheActivationAndNeedIt) {
    marker->Disable();
    marker->Enable();
    // Summing both counters catches a stray call in either direction.
    EXPECT_EQ(ring->activations + ring->deactivations, 0) << "an idle marker ignores both";

    marker->Activate();
    Step(2);
    ASSERT_EQ(ring->activations, 1);
    marker->SelectionBegins();  // the player starts to drag a path
    EXPECT_EQ(ring->deactivations, 1);
    EXPECT_TRUE(marker->isActivated);
    EXPECT_FALSE(marker->internalActive);
    marker->SelectionComplete({});
    EXPECT_EQ(ring->activations, 2);
    EXPECT_TRUE(marker->internalActive);
}

TEST_F(TriggerActiveObjectTest, TheGridFlashesEveryTwoSecondsOnlyWhileShown) {
    marker->Activate();
    // 64 steps make one second, so this is two seconds plus two frames of slack for the activation
    // itself.
    Step(64 * 2 + 2);
    EXPECT_EQ(flasher->activations, 1);
    // One more second leaves the next flash about half counted when the marker is hidden.
    Step(64);
    marker->Disable();
    Step(64 * 3);
    EXPECT_EQ(flasher->activations, 1) << "no flash while hidden";
    marker->Enable();
    // One and a half seconds: a count that had merely paused would have flashed after about one.
    // The next 64 steps bring the total to two and a half, past a full interval.
    Step(64 + 32);
    EXPECT_EQ(flasher->activations, 1) << "the count starts over at two seconds when shown again";
    Step(64);
    EXPECT_EQ(flasher->activations, 2);
    marker->Deactivate();
    Step(64 * 3);
    EXPECT_EQ(flasher->activations, 2) << "the flash ends with the activation";
}
