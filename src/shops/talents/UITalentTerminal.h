// UITalentTerminal: the talent terminal's hub on the map: one button opens the talent screen, the other the
// list of missions to replay; the switcher's back button returns here from both.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace game {

class UIButtonSimple;

class UITalentTerminal : public UITransition, public engine::SceneSingleton<UITalentTerminal> {
public:
    using Callback = std::function<void()>;

    engine::Ref<UIButtonSimple> perksButton, replayButton;

    static UITalentTerminal* instance() { return engine::SceneSingleton<UITalentTerminal>::instance(); }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    void Activate() override { Activate(nullptr); }
    void Activate(Callback closedCallback);
    void ActivateForTutorial();
    void ClickedPerks();
    void ClickedReplay();
    void ReturnedFromPerks();
    void ReturnedFromReplay();
    void ReactivateFromReplayMissionCancelled();
    void Closed();

private:
    void EnsureCrystalSwitcher();
    Callback closedCallback;
};

}  // namespace game
