// UILowerDifficulty: the dialog that offers Easy after a level failed again and again on Normal.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "hud/UICardPanel.h"

namespace game {

class UIButtonSimple;

class UILowerDifficulty : public UICardPanel, public engine::SceneSingleton<UILowerDifficulty> {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    engine::Ref<UIButtonSimple> yesButton;
    engine::Ref<UIButtonSimple> noButton;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate(Callback callback);
    // Yes closes the dialog for the difficulty choice (Easy, the one lower difficulty); no only closes it.
    // Either way the callback follows.
    void Yes();
    void No();

private:
    void Close();

    Callback onClosed;
};

}  // namespace game
