// HudGallery: which panel each step opens, and what closes it again.
#include "hud/HudGallery.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "hud/TutorialGameTip.h"
#include "hud/UIMissionCompleteHealthBar.h"
#include "hud/UISlotWheelControl.h"
#include "hud/UITransitionGameComplete.h"
#include "hud/UITransitionGameFail.h"
#include "hud/UITutorial.h"
#include "ui/input/InputWording.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

namespace game {

// Steps through the panels in a fixed ring, with one open at a time. The next button, the first
// Start and the closing callbacks of some panels all lead to ShowNext, which closes everything,
// moves the index on and opens the panel for it. The panel references are optional: a step whose
// panel is not set shows nothing, and the button still moves on.
void HudGallery::Awake() {
    if (UIButtonSimple* next = nextButton.get()) next->clickEvents.Add(this, &HudGallery::ShowNext);
}

void HudGallery::Start() {
    ShowNext();
}

void HudGallery::ShowNext() {
    CloseAll();
    // The index starts at -1, so the first call gives step 0; after step 4 the remainder brings it
    // back to 0.
    current = (current + 1) % kSteps;
    Show(current);
}

// Closes every panel whatever the current step is, so it needs no record of what was opened.
// Screens are deactivated only if they are activated.
void HudGallery::CloseAll() {
    if (UISlotWheelControl* slot = slotMachine.get()) {
        // The spin runs as a routine on the wheel itself, so closing its screen alone would leave
        // the routine running behind the next panel.
        slot->StopAllRoutines();
        if (UITransition* screen = slot->slotMachineTransition.get(); screen && screen->isActivated())
            screen->Deactivate();
    }
    if (UITransitionGameComplete* complete = missionComplete.get()) {
        complete->StopAllRoutines();
        if (complete->isActivated()) complete->Deactivate();
    }
    if (UITransitionGameFail* fail = missionFail.get(); fail && fail->isActivated()) fail->Deactivate();
    if (UITutorial* boxes = tutorial.get()) boxes->HideAll();
    if (TutorialGameTip* tip = gameTip.get())
        if (UITransition* screen = tip->transition.get(); screen && screen->isActivated())
            screen->Deactivate();
}

void HudGallery::Show(int which) {
    switch (which) {
        case 0:
            if (UISlotWheelControl* slot = slotMachine.get())
                slot->StartRoutine(
                    slot->SpinWheelRoutine({}, {}, UISlotWheelControl::PowerContext::LUCKY_SHOT),
                    "SpinWheelRoutine");
            break;
        case 1:
            // Reset as the screen opens and set again by its callback. This step does not move on
            // by itself, unlike the failure, tutorial and tip steps, so the next button is needed.
            completeDone = false;
            if (UITransitionGameComplete* complete = missionComplete.get())
                complete->Activate([this] { completeDone = true; });
            if (UIMissionCompleteHealthBar* bar = healthBar.get()) {
                bar->SetHealth(0.5f, engine::Color::green());
                bar->FlashBackground(engine::Color::white());
            }
            break;
        case 2:
            // Both of the failure screen's callbacks do the same here: whichever one is called,
            // the gallery moves on.
            if (UITransitionGameFail* fail = missionFail.get())
                fail->Activate([this] { ShowNext(); }, [this] { ShowNext(); });
            break;
        case 3:
            if (UITutorial* boxes = tutorial.get())
                boxes->ShowTextMid(
                    InputWording::Get("Gallery/TutorialSample"),
                    engine::Localization::Get("Gallery/TutorialTitle"), [this] { ShowNext(); }, true);
            break;
        // Step 4 arrives here. If kSteps grows, a new step without its own case would show the
        // game tip again.
        default:
            if (TutorialGameTip* tip = gameTip.get())
                tip->Activate(engine::Localization::Get("Gallery/TipSample"), [this] { ShowNext(); });
            break;
    }
}

VQZ_COMPONENT(HudGallery, engine::Component) {
    VQZ_FIELDS(r, slotMachine, missionComplete, missionFail, healthBar, tutorial, gameTip, nextButton);
    r.Operation("ShowNext", &HudGallery::ShowNext);
}

}  // namespace game
