// UITransitionDemoButtons: the demo chapter switch.
#include "campaign/hub/UITransitionDemoButtons.h"

#include "campaign/MapMasterControl.h"
#include "engine/content/Reflection.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/SessionSettings.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Lets the player flip the session between the Ep3 and Ep4 preview chapters and then asks the
// level loader for the map scene. Awake wires the button to ClickOtherSceneButton, which writes
// the chapter and the demo flag to SessionSettings before it requests the load.
void UITransitionDemoButtons::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* button = otherSceneButton.get())
        button->clickEvents.Add(this, &UITransitionDemoButtons::ClickOtherSceneButton);
}

void UITransitionDemoButtons::SetLabel(const std::string& input) {
    if (engine::Text* label = buttonLabel.get()) label->SetText(input);
}

void UITransitionDemoButtons::ClickOtherSceneButton() {
    const MapMasterControl* map = MapMasterControl::instance();
    if (SessionSettings* session = SessionSettings::instance()) {
        // The map's own chapter wins over the session's, which serves only when there is no map
        // control. With DemoEp3Preview on the map, the session goes to DemoEp4Preview whatever it
        // held before.
        const Chapter shown = map ? map->currChapter : session->currentChapter;
        if (shown == Chapter::DemoEp3Preview)
            session->currentChapter = Chapter::DemoEp4Preview;
        else if (shown == Chapter::DemoEp4Preview)
            session->currentChapter = Chapter::DemoEp3Preview;
        session->demoBuild = true;
    }
    // Requested even without a session; the chapter and the demo flag are then left unwritten.
    if (UITransitionLevelLoad* load = UITransitionLevelLoad::instance()) load->Activate(kMapScene, false);
}

VQZ_COMPONENT(UITransitionDemoButtons, UITransition) {
    VQZ_FIELDS(r, buttonLabel, otherSceneButton);
    r.Operation("ClickOtherSceneButton", &UITransitionDemoButtons::ClickOtherSceneButton);
}

}  // namespace game
