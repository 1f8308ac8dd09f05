// The cloud save through the game service's snapshots: manual saves under new names, one autosave after
// every won level, and loading a snapshot back after the player confirms it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"
#include "engine/services/GameService.h"

namespace game {

class GooglePlayCloudSaveControl : public engine::Component,
                                   public engine::SceneSingleton<GooglePlayCloudSaveControl> {
public:
    static constexpr const char* kInstanceTemplate =
        "Prefabs/GooglePlayCloudSaveControl/GooglePlayCloudSaveControl";
    static constexpr float LOADING_GOOGLE_PLAY_INTERVAL = 3.0f;

    std::string tempData;
    std::string cloudSaveKey = "VQZ_SAVE";
    std::string cloudAutoSaveKey = "VQZ_AUTOSAVE";
    float loadingGooglePlayTimer = 0.0f;
    std::optional<engine::CoverImage> premadeScreenshot;

    // The screens above this floor show the control's messages and questions; without them they are skipped.
    static inline std::function<void(const std::string& text)> showMessage;
    static inline std::function<void(const std::string& text, std::function<void()> ok,
                                     std::function<void()> cancel)>
        askConfirmation;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;

    void ShowDefaultSaveUI();
    void CreateSnapshot();
    engine::Routine MakeScreenshotAndSaveGameData(bool autoSave, bool usePremadeScreenshot);
    engine::Routine DoAutosave(bool usePremadeScreenshot);
    engine::Routine MakePremadeScreenshot();
    void LoadSnapshot(const engine::SnapshotMetadata& metadata);
    engine::Routine LoadSnapshotRoutine(std::string snapshotName);
    void LoadNewSaveGame();
    void LoadSaveGameCancelled();

    // The export string as UTF-16 little-endian code units, two bytes each, no mark and no terminator.
    static std::vector<uint8_t> GetBytes(std::string_view text);
    // Pairs of bytes back to code units; an odd last byte is one more unit with a zero high byte. Broken
    // surrogates become U+FFFD.
    static std::string GetString(const std::vector<uint8_t>& bytes);

    // Whether an autosave would go out now: the device setting, the network and a signed-in player.
    static bool AutosaveWanted();
    // Every "#" of the description term replaced by the time stamp.
    static std::string Describe(std::string_view term, engine::Time::WallClock stamp);

    int savesInProgress() const { return running; }

private:
    void HidePleaseWait();
    int running = 0;
};

}  // namespace game
