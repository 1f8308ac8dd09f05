// The world map scene: one element per chapter (locked ones hidden, unlocked ones showing their earned
// objective tokens), a marker on the furthest unlocked chapter, a back button to the title and a globe that
// turns into place. A click on a chapter makes it the current chapter and opens its map.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/EventHandlers.h"
#include "ui/screens/UITransition.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIButtonSimple;

class WorldMapElement : public engine::Component, public engine::PointerClickHandler {
public:
    // The scene played the first time the chapter is entered; empty for none.
    std::string FirstTimeCutScene;
    bool debugUnlocked = false;
    Chapter chapter = Chapter::UNDEFINED;
    engine::Ref<engine::Text> chapterTokensText;
    engine::Ref<engine::SceneObject> currentChapterLocator;
    std::vector<engine::Ref<engine::SceneObject>> hideWhenLocked;

    void Start() override;
    // Adds one won level's objective tokens. History entries are level names; the templates live under the
    // level folder, so the name is looked up there (a path, or a name with a slash, loads nothing).
    static void CountTokens(const std::string& levelResource, int& tokensTotal, int& tokensCollected);
    void OnPointerClick(engine::PointerEventData& data) override;
    bool unlocked() const { return isUnlocked; }

private:
    bool isUnlocked = false;
};

class UITransitionWorldMap : public UITransition, public engine::SceneSingleton<UITransitionWorldMap> {
public:
    engine::Ref<engine::SceneObject> latestChapterLocator;
    std::vector<engine::Ref<WorldMapElement>> worldMapElements;

    static UITransitionWorldMap* instance() {
        return engine::SceneSingleton<UITransitionWorldMap>::instance();
    }
    void Awake() override;
    void Start() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

class UITransitionWorldMapNavigation : public UITransition,
                                       public engine::SceneSingleton<UITransitionWorldMapNavigation> {
public:
    engine::Ref<UIButtonSimple> backButton;

    static UITransitionWorldMapNavigation* instance() {
        return engine::SceneSingleton<UITransitionWorldMapNavigation>::instance();
    }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void BackClicked();
};

class UIWorldMapMaster : public engine::Component, public engine::SceneSingleton<UIWorldMapMaster> {
public:
    std::vector<engine::Ref<engine::SceneObject>> activateOnAwake;

    static UIWorldMapMaster* instance() { return engine::SceneSingleton<UIWorldMapMaster>::instance(); }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

class SpinWorldOnAwake : public engine::Component {
public:
    // Euler degrees the globe starts turned by, about its own axes.
    engine::Vec3 startRotation;
    // Game seconds to the weight of the start turn: it falls from 1 to 0.
    engine::AnimationCurve lerpCurve;

    void Start() override;
    engine::Routine RotatePlanet();

private:
    engine::Quat fromRotation, toRotation;
};

// Loads a scene through the level-load screen, or directly when the scene has none.
void ChangeSceneFromWorldMap(const std::string& scene);

}  // namespace game
