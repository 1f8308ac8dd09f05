// UITransitionLevelLoad: the overlay every change of scene goes through. Each scene has its own: it starts
// opaque and fades out to reveal the scene; asked to change scene it silences the level's sound buses, fades
// to opaque, and hands the target to the loading scene. A scene that does not exist is replaced by the
// application's start scene, so the game stays playable.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "level/ScreenFade.h"

namespace engine {
class Camera;
class CanvasGroup;
class Graphic;
class Text;
}  // namespace engine

namespace game {

class UITransitionLevelLoad : public engine::Component,
                              public engine::SceneSingleton<UITransitionLevelLoad>,
                              public ScreenFade {
public:
    static constexpr const char* kInstanceTemplate = "Prefabs/UIObjects/UITransitionLevelLoad";
    static constexpr const char* kLoadingScene = "LoadingScene";
    // The level's sound buses, silenced in this order when a scene change starts.
    static constexpr std::array<const char*, 15> kStoppedBuses = {
        "Ambience",      "Turret",    "PlayerWeapons", "Zozezi",         "Roach",
        "Powers",        "BomBot",    "Gangsters",     "PersistEffects", "PlayerCharacters",
        "Zozezi Voices", "Footsteps", "Mutants",       "Zealots",        "EnemyVoice"};

    // The scene the application started in; a change to a scene that does not exist goes back there.
    static void SetStartScene(std::string sceneName);
    static const std::string& StartScene();

    engine::Ref<engine::Camera> myCamera;
    std::vector<engine::Ref<engine::Graphic>> graphics;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Game seconds the overlay stays opaque when the scene starts, then the reveal's length (0 or less: no
    // reveal, the overlay stays as the template shows it).
    float onAwakeDelay = 0.0f;
    float onAwakeFadeSpeed = 1.0f;
    // Game seconds before a change's fade begins (consumed), then the fade's length in real seconds.
    float onLevelLoadDelay = 0.0f;
    float onLevelLoadSpeed = 1.0f;
    bool ignoreAudio = false;
    engine::Ref<engine::Text> autoCloudSaveText;

    void Awake() override;
    void OnEnable() override {
        RegisterInstance(this);
        ScreenFade::Register(this);
    }
    void OnDisable() override {
        ClearInstance(this);
        ScreenFade::Unregister(this);
    }
    void FadeWithAction(std::function<void()> actionWhenFaded, float fadeTime, float fadeTimePause,
                        float revealTime) override {
        StartRoutine(FadeInThenOutWithAction(std::move(actionWhenFaded), fadeTime, fadeTimePause, revealTime),
                     "FadeWithAction");
    }

    // Ignored while a change is running: the first target wins.
    void Activate(const std::string& levelName, bool doCloudAutoSave);
    bool isLoadingLevel() const { return loading; }
    virtual void SetGraphicsEnabled(bool on);

    // Fades to opaque, runs the action, fades back; started by the caller on its own component.
    engine::Routine FadeInThenOutWithAction(std::function<void()> actionWhenFaded, float fadeTime,
                                            float fadeTimePause, float revealTime);

    // The last change asked for (the name asked for, also when the start scene stood in for it).
    const std::string& requestedScene() const { return lastScene; }
    bool requestedCloudAutoSave() const { return lastCloudAutoSave; }
    int requestCount() const { return requests; }
    float alpha() const;

    // One step of a fade of `seconds` by `dt`: a length of zero or less ends at once (never NaN).
    static float Advance(float progress, float dt, float seconds);

private:
    engine::Routine FadeOutFromAwake();
    engine::Routine FadeInAndLoadLevel(std::string levelName, bool doCloudAutoSave);
    void SetAlpha(float a);
    void SetCameraEnabled(bool on);
    bool MusicKnown() const;

    bool loading = false;
    bool musicPlayer = false;
    std::string lastScene;
    bool lastCloudAutoSave = false;
    int requests = 0;
};

}  // namespace game
