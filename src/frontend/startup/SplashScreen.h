// SplashScreen: the first scene's controller: shows the logo for a while (or until skipped), checks that the
// store's expansion data is on the device where the platform has one, starts the save system, and routes a
// first run to the prologue and every other run to the title.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonSimple;
class UITransition;

class SplashScreen : public engine::Component {
public:
    engine::Ref<UIButtonSimple> skipButton;
    engine::Ref<UITransition> logoTransition;
    engine::Ref<engine::Text> infoText;
    float showLogoDuration = 2.0f;
    std::string prologueScene = "Prologue";
    std::string nextScene = "Start";
    bool demoSession = false;
    float checkDownloadInterval = 3.0f;
    // The store's public key for the expansion-file download (a per-application value; empty here, where no
    // platform of ours downloads expansion data).
    std::string m_PublicKey_Base64;

    void Awake() override;
    void Start() override;
    void Update() override;

    void HandleSkip() { skipRequested = true; }
    bool ShouldTryToDownloadObb() const;
    bool IsMainOBBAvailable() const;

    bool exitRequested() const { return exitInProgress; }
    // The scene the splash moved on to (empty until it did).
    const std::string& sceneChosen() const { return chosen; }
    float timeLeft() const { return timeRemaining; }
    bool waitingForDownload() const { return androidShouldTryToDownloadObb; }

private:
    void ChooseNextScene();
    void FetchObb();

    float timeRemaining = 2.0f;
    bool skipRequested = false;
    bool exitInProgress = false;
    bool androidShouldTryToDownloadObb = false;
    bool obbDownloaderReady = false;
    float checkDownloadTimeRemaining = 0.0f;
    bool mainObbFinishedDownloading = false;
    std::string chosen;
};

}  // namespace game
