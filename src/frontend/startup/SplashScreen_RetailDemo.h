// SplashScreen_RetailDemo: the splash of the shop-floor demo: the logo, then the demo message, then the
// title; each skip ends the current one. RetailDemoSuspendControl: restarts the demo from its splash after
// the application comes back from the background. Only a retail-demo build wipes the stored data on the
// way (a player's build never deletes a save this way).
#pragma once

#include <string>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class UIButtonSimple;
class UITransition;

namespace retail_demo_detail {
VQZ_ENUM(SplashScreenState, showingLogo = 0, showingMessage = 1, exiting = 2)
}

// Empties the save, every stored setting and the run-wide settings: only in a retail-demo build.
struct RetailDemoWipe {
    static constexpr bool kBuilt =
#ifdef VQZ_RETAIL_DEMO
        true;
#else
        false;
#endif
    // True when the wipe ran.
    static bool Run(bool writeStoreNow);
};

class SplashScreen_RetailDemo : public engine::Component {
public:
    using SplashScreenState = retail_demo_detail::SplashScreenState;

    engine::Ref<UIButtonSimple> skipButton;
    engine::Ref<UITransition> logoTransition;
    engine::Ref<engine::Image> logoImage;
    engine::Ref<engine::Image> messageImage;
    float showLogoDuration = 2.0f;
    float showRetailMessageDuration = 2.0f;
    std::string nextScene = "Start";

    void Awake() override;
    void Start() override;
    void Update() override;
    void HandleSkip() { skipRequested = true; }

    SplashScreenState currentState() const { return currState; }
    bool exitRequested() const { return exitInProgress; }

private:
    float timeRemaining = 2.0f;
    bool skipRequested = false;
    bool exitInProgress = false;
    SplashScreenState currState = SplashScreenState::showingLogo;
};

class RetailDemoSuspendControl : public engine::Component {
public:
    std::string SplashScene = "Splash_RetailDemo";

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    static RetailDemoSuspendControl* registered() { return _instance.get(); }

private:
    static inline engine::Ref<RetailDemoSuspendControl> _instance;
};

}  // namespace game
