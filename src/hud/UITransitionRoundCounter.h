// UITransitionRoundCounter: the banner that announces a new round and the primary objective's status.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class UITransitionRoundCounter : public engine::Component,
                                 public engine::SceneSingleton<UITransitionRoundCounter> {
public:
    using Callback = std::function<void()>;

    // How long the banner stays up, in game seconds.
    float displaySeconds = 1.5f;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // The callback is optional; it runs once the banner has closed.
    void Activate(int round, const std::string& message, Callback callback);

    bool isShowing() const { return showing; }
    const std::string& roundText() const { return shownRoundText; }
    const std::string& messageText() const { return shownMessage; }
    int activationCount() const { return activations; }

private:
    engine::Routine ShowThenClose(Callback callback);
    bool showing = false;
    std::string shownRoundText;
    std::string shownMessage;
    int activations = 0;
};

}  // namespace game
