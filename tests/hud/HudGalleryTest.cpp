// The gallery scene of the panels no level opens yet: it spins the slot machine first, then the "Next"
// button walks the mission-complete screen with its health bar, the failure screen, a tutorial box and
// the game tip, each closing the one before.
#include "hud/HudGallery.h"

#include <gtest/gtest.h>

#include "engine/content/SourceDataDir.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "hud/TutorialGameTip.h"
#include "hud/UISlotWheelControl.h"
#include "hud/UITransitionGameComplete.h"
#include "hud/UITransitionGameFail.h"
#include "hud/UITutorial.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

using namespace game;

namespace {

// Walks the whole gallery in one pass, since each panel can be reached only by finishing the one
// before. The steps run from 0, the slot machine, through mission complete, failure and tutorial
// to 4, the game tip, and then back to 0. Next leaves the first two, while the other three are
// left through their own controls: a restart click, a tap and an OK button.
class HudGalleryTest : public testing_support::WorldFixture {};

TEST_F(HudGalleryTest, TheSlotMachineSpinsFirstAndNextWalksEveryPanel) {
    // Localization terms are shared by the whole process, so the folder is loaded only if no
    // earlier test has done so.
    if (!engine::Localization::HasTerm("Gallery/Next"))
        engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
    ASSERT_TRUE(world().LoadScene("HudGallery"));
    Step();
    auto* gallery = engine::World::Current().FindObjectOfType<HudGallery>();
    ASSERT_TRUE(gallery);
    UISlotWheelControl* slot = gallery->slotMachine.get();
    ASSERT_TRUE(slot && slot->slotMachineTransition);
    // The reels need time to come up, so the test polls for at most 128 frames instead of stepping
    // a fixed number.
    ASSERT_TRUE(StepUntil([&] { return slot->waitingForTap(); }, 128)) << "the reels come up";
    EXPECT_TRUE(slot->slotMachineTransition->isActivated());

    gallery->nextButton->clickEvents.Invoke();
    EXPECT_FALSE(slot->slotMachineTransition->isActivated());
    EXPECT_TRUE(gallery->missionComplete->isActivated());
    // The completion screen plays out over time; this bounds the wait at 384 frames.
    EXPECT_TRUE(StepUntil([&] { return gallery->completeScreenDone(); }, 64 * 6));

    gallery->nextButton->clickEvents.Invoke();
    EXPECT_FALSE(gallery->missionComplete->isActivated());
    ASSERT_TRUE(gallery->missionFail->isActivated());
    // Restart moves the gallery on in the same call: no frame is stepped before step 3 and the
    // tutorial text are checked.
    gallery->missionFail->RestartClicked();
    EXPECT_EQ(gallery->step(), 3) << "either answer moves on";
    EXPECT_TRUE(gallery->tutorial->textMid->isActivated());
    // The box gets two frames on screen before the tap, and the press and release fall in separate
    // frames.
    Step(2);
    engine::ScriptedInput::MouseDown(0, {4, 4});
    Step();
    engine::ScriptedInput::MouseUp(0, {4, 4});
    Step(2);
    EXPECT_EQ(gallery->step(), 4) << "the box's tap moves on";
    UITransition* tip = gallery->gameTip->transition.get();
    EXPECT_TRUE(tip->isActivated());
    gallery->gameTip->buttonOK->clickEvents.Invoke();
    // Step 4 is the last, so closing the tip wraps round to 0.
    EXPECT_EQ(gallery->step(), 0) << "round again";
    EXPECT_FALSE(tip->isActivated());
}

}  // namespace
