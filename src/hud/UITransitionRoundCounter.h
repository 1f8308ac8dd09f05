// UITransitionRoundCounter: the banner that announces a new round and the primary objective's status.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UITransitionRoundCounter : public UITransition,
                                 public engine::SceneSingleton<UITransitionRoundCounter> {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    // How long the banner stays up, in real seconds; a click closes it sooner.
    float autoDeactivateTime = 1.5f;
    // The banner's two lines; either may be absent.
    engine::Ref<engine::Text> roundText;
    engine::Ref<engine::Text> missionText;
    // The banner's frame: moved to the top or the bottom so that it does not cover the first to act.
    engine::Ref<engine::RectTransform> banner;
    // Pixels between the banner and the screen's edge (reference resolution).
    float edgeMargin = 70.0f;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // The callback is optional; it runs once the banner has closed.
    void Activate(int round, const std::string& message, Callback callback);

    bool isShowing() const { return isActivated(); }
    // The banner sits at the top when the first to act stands in the lower half of the view.
    static bool BannerAtTop(float firstActorViewportY) { return firstActorViewportY < 0.5f; }
    bool shownAtTop() const { return atTop; }
    const std::string& shownRoundText() const { return pShownRoundText; }
    const std::string& shownMessageText() const { return pShownMessage; }
    int activationCount() const { return activations; }

private:
    void PlaceBanner();
    engine::Routine ShowThenClose(Callback callback);
    engine::RoutineHandle showing;
    std::string pShownRoundText;
    std::string pShownMessage;
    int activations = 0;
    bool atTop = true;
};

}  // namespace game
