// HubMasterControlCutscene: the controller of a cutscene scene: marks the cutscene as seen, starts it,
// offers a skip, and moves on to the scene its caller asked for (or its own next scene) when the cutscene
// ends or is skipped.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CutsceneController;
class UIButtonSimpleAnim;

class HubMasterControlCutscene : public engine::Component {
public:
    bool AutoStart = true;
    std::string NextScene;
    engine::Ref<UIButtonSimpleAnim> skipIntroButton;
    bool allowBackButtonEvenIfSkipIsHidden = false;
    engine::Ref<CutsceneController> cutsceneController;

    void Start() override;
    void Update() override;
    void BeginGame();
    // The scene the cutscene moved on to (empty until it did).
    const std::string& sceneChosen() const { return chosen; }

private:
    std::string chosen;
};

}  // namespace game
