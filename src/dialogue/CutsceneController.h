// CutsceneController: steps the panels of a comic cutscene from one configuration to the next, waiting
// between steps for a tap, "Submit" or a configuration's own timer, shows a tap prompt at one configuration
// and tells its listeners when it has stepped past the last one.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CutsceneElement;
class CutsceneGroup;
class UITransition;

class CutsceneController : public engine::Component {
public:
    float transitionTimeSeconds = 0.75f;
    bool disableRendersOnComplete = false;
    engine::Ref<CutsceneGroup> cutSceneGroup;
    std::vector<engine::Ref<CutsceneElement>> elements;
    int elementIndex = 0;
    bool cutSceneActive = false;
    engine::Event<> CutsceneCompleteEvent;
    engine::Ref<UITransition> tapToContinue;
    int showContinueAtIndex = -1;

    void Awake() override;
    void Activate();
    void Deactivate() { cutSceneActive = false; }
    void GoToNextCutsceneConfig();
    bool AllCurrentElementsComplete() const;
    int numberOfConfigurations() const;

private:
    engine::Routine RunCutscene();
    engine::Routine ShowTapPrompt();
    void StartPromptIfDue();
};

}  // namespace game
