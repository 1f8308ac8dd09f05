// UITransitionDemoButtons: the demo chapter switch.
#include "campaign/hub/UITransitionDemoButtons.h"

#include "engine/content/Reflection.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/SessionSettings.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

void UITransitionDemoButtons::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* button = otherSceneButton.get())
        button->clickEvents.Add(this, &UITransitionDemoButtons::ClickOtherSceneButton);
}

void UITransitionDemoButtons::SetLabel(const std::string& input) {
    if (engine::Text* label = buttonLabel.get()) label->SetText(input);
}

void UITransitionDemoButtons::ClickOtherSceneButton() {
    // The map loads the run's chapter, so that is the chapter the map shows now.
    if (SessionSettings* session = SessionSettings::instance()) {
        if (session->currentChapter == Chapter::DemoEp3Preview)
            session->currentChapter = Chapter::DemoEp4Preview;
        else if (session->currentChapter == Chapter::DemoEp4Preview)
            session->currentChapter = Chapter::DemoEp3Preview;
        session->demoBuild = true;
    }
    if (UITransitionLevelLoad* load = UITransitionLevelLoad::instance()) load->Activate(kMapScene, false);
}

VQZ_COMPONENT(UITransitionDemoButtons, UITransition) {
    VQZ_FIELDS(r, buttonLabel, otherSceneButton);
    r.Operation("ClickOtherSceneButton", &UITransitionDemoButtons::ClickOtherSceneButton);
}

}  // namespace game
