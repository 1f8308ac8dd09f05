// UILowerDifficulty: the dialog that offers Easy after a level failed again and again on Normal.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class UILowerDifficulty : public engine::Component, public engine::SceneSingleton<UILowerDifficulty> {
public:
    using Callback = std::function<void()>;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate(Callback callback);
    // Yes closes the dialog for the difficulty choice (Easy, the one lower difficulty); no only closes it.
    // Either way the callback follows.
    void Yes();
    void No();
    bool isActivated() const { return activated; }

private:
    void Close();

    bool activated = false;
    Callback onClosed;
};

}  // namespace game
