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
    // Yes closes the dialog and opens the difficulty chooser, whose closing runs the callback; No closes
    // the dialog and runs it at once.
    void Yes();
    void ShowDifficultyUI(Callback completedCallback);
    void No();

private:
    void Close();

    Callback onClosed;
};

}  // namespace game
