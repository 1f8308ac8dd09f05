// UITransitionRoundCounter: the banner that announces a new round and the primary objective's status.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UITransitionRoundCounter : public UITransition,
                                 public engine::SceneSingleton<UITransitionRoundCounter> {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    // How long the banner stays up, in game seconds.
    float displaySeconds = 1.5f;
    // The banner's two lines; either may be absent.
    engine::Ref<engine::Text> roundText;
    engine::Ref<engine::Text> missionText;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // The callback is optional; it runs once the banner has closed.
    void Activate(int round, const std::string& message, Callback callback);

    bool isShowing() const { return isActivated(); }
    const std::string& shownRoundText() const { return pShownRoundText; }
    const std::string& shownMessageText() const { return pShownMessage; }
    int activationCount() const { return activations; }

private:
    engine::Routine ShowThenClose(Callback callback);
    engine::RoutineHandle showing;
    std::string pShownRoundText;
    std::string pShownMessage;
    int activations = 0;
};

}  // namespace game
