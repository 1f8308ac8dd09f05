// UISkipLevel: the dialog that offers to skip a level failed again and again on Easy.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class UISkipLevel : public engine::Component, public engine::SceneSingleton<UISkipLevel> {
public:
    using Callback = std::function<void()>;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate(Callback yesCallback, Callback noCallback);
    // The two buttons: each closes the dialog and calls its callback.
    void Yes();
    void No();
    bool isActivated() const { return activated; }

private:
    void Answer(bool yes);

    bool activated = false;
    Callback onYes, onNo;
};

}  // namespace game
