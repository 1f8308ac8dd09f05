// UISkipLevel: the dialog that offers to skip a level failed again and again on Easy.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "hud/UICardPanel.h"

namespace game {

class UIButtonSimple;

class UISkipLevel : public UICardPanel, public engine::SceneSingleton<UISkipLevel> {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    engine::Ref<UIButtonSimple> yesButton;
    engine::Ref<UIButtonSimple> noButton;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate(Callback yesCallback, Callback noCallback);
    // The two buttons: each closes the dialog and calls its callback.
    void Yes();
    void No();

private:
    void Answer(bool yes);

    Callback onYes, onNo;
};

}  // namespace game
