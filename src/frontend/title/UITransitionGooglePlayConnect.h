// The title's game-service screen: signing in and out by hand, the automatic sign-in when the title starts,
// and the two device settings for automatic sign-in and the cloud autosave.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class UIButtonSimple;
class UIButtonOutlineColor;

class UITransitionGooglePlayConnect : public UITransition,
                                      public engine::SceneSingleton<UITransitionGooglePlayConnect> {
public:
    static constexpr const char* ZQPlayerPrefs_GooglePlayConnectSuccessful = "GOOGLE_PLAY_CONNECT_SUCCESSFUL";

    engine::Ref<UIButtonSimple> BackButton;
    engine::Ref<UIButtonOutlineColor> ConnectButton;
    engine::Ref<UIButtonOutlineColor> DisconnectButton;
    engine::Ref<engine::Toggle> connectAutoToggle;
    engine::Ref<engine::Toggle> enableCloudAutoSaveToggle;
    engine::Ref<engine::Text> connectionStatusText;
    engine::Color colConnected{0.45f, 0.9f, 0.5f, 1.0f};
    engine::Color colDisconnected{0.95f, 0.45f, 0.4f, 1.0f};

    void Awake() override;
    void Start() override;
    void OnDisable() override { ClearInstance(this); }
    void Activate() override;

    void Refresh();
    void HandleBack();
    void HandleConnect();
    void HandleDisconnect();
    void HandleAutoToggle(bool on);
    void HandleAutoCloudSaveToggle(bool on);

    engine::Routine ConnectToPlayAutomatically();
    engine::Routine DoGooglePlayConnectNoSilent();

    // The stored sign-in flag: -1 when never written.
    static int ConnectFlag();
};

}  // namespace game
