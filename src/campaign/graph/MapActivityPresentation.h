// Presentation steps of the map's activity graph: they change how the map looks and sounds as the story
// moves on (a cross-fade to a new map picture, a faded sprite, an animation, objects switched, new ambience
// or music). The steps run once as the auto activity and put their end state back at every later
// evaluation; the switches act during the evaluation itself and have no children.
#pragma once

#include <string>
#include <vector>

#include "campaign/MapActivity.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MapActivityFadeWithTriggerHelper : public MapActivity {
public:
    float delay = 1.0f;
    engine::Ref<engine::SceneObject> previousMap;
    engine::Ref<engine::SceneObject> newMap;
    // Covers the map while the pictures change.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    bool IsCompleted() override { return CompletionKeySet(); }
    void EvaluateStatus() override;
    void LaunchActivity() override;

private:
    void ShowNewMap();
    engine::Routine DoTheMapFade();
};

class MapActivityFadeInMapGroup : public MapActivity {
public:
    engine::Ref<engine::Canvas> mapCanvas;
    engine::Ref<engine::Animator> crossFadeAnimation;
    std::string crossFadeAnimationName;
    float animationTime = 0.0f;
    engine::Ref<engine::SceneObject> newMapGroup;
    engine::Ref<engine::SceneObject> oldMapGroup;

    bool IsCompleted() override { return CompletionKeySet(); }
    void EvaluateStatus() override;
    void LaunchActivity() override;

private:
    engine::Routine CrossFade();
};

class MapActivityFadeSprite : public MapActivity {
public:
    engine::Ref<engine::SpriteRenderer> targetSprite;
    float delayIfFirstTimeFaded = 2.0f;
    float delayIfNotFirstTime = 0.2f;

    bool IsCompleted() override { return CompletionKeySet(); }
    void EvaluateStatus() override;
    void LaunchActivity() override;

private:
    engine::Routine FadeSprite();
};

class MapActivityPlayAnimation : public MapActivity {
public:
    engine::Ref<engine::Animator> animator;
    // The state's name is the save string under animationName.
    bool lookupAnimationFromSaveControl = false;
    std::string animationName;
    float initialDelay = 0.0f;
    float postDelay = 0.0f;
    std::string playThisIfActivityComplete;

    bool IsCompleted() override { return CompletionKeySet(); }
    void EvaluateStatus() override;
    void LaunchActivity() override;

private:
    engine::Routine DelayThenPlayAnim();
};

// The switches: never launched, no children.
class MapActivityLeafSwitch : public MapActivity {
public:
    int numberOfChildrenTypes() const override { return 0; }
    bool IsCompleted() override { return CompletionKeySet(); }
    void DebugSetComplete() override;
};

class MapActivityGameObjectActive : public MapActivityLeafSwitch {
public:
    bool setToActive = true;
    engine::Ref<engine::SceneObject> targetGameObject;
    bool useFirstTimeVars = false;
    float delayOnFirstTime = 0.0f;
    std::string sfxOnFirstTime;
    engine::Ref<MapActivityGameObjectActive> deactivatesOther;
    // Set for the rest of the scene by the activity that deactivates this one; not saved.
    bool deactivatedByOtherActivity = false;

    void EvaluateStatus() override;

private:
    engine::Routine ActivateFirstTime();
    void MarkOtherDeactivated();
};

class MapActivityGameObjectsActiveInactive : public MapActivityLeafSwitch {
public:
    std::vector<engine::Ref<engine::SceneObject>> objectsTurnOn;
    std::vector<engine::Ref<engine::SceneObject>> objectsTurnOff;

    void EvaluateStatus() override;
};

class MapActivitySetAmbience : public MapActivityLeafSwitch {
public:
    std::string newAmbienceID;
    std::string ambienceKey;

    void EvaluateStatus() override;

private:
    engine::Routine StoreAndStart();
};

class MapActivitySetMusic : public MapActivityLeafSwitch {
public:
    // A playlist clip name, and the save key the map reads its music from.
    std::string newMusic;
    std::string newMusicKey;

    void EvaluateStatus() override;

private:
    engine::Routine StoreAndStart();
};

}  // namespace game
