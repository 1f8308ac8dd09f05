// The map scene's small screens and markers: the root screen with its pool of new-location effects, the
// map UI root, the white flash, the hub sequence, and the empty map-button marker.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"
#include "ui/screens/UITransitionSequence.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

class TriggerPool;
class TriggerStandard;

// The map scene's root screen; revealed locations take their effect from its pool.
class UITransitionMap : public UITransition, public engine::SceneSingleton<UITransitionMap> {
public:
    engine::Ref<TriggerPool> newLocationFXPool;

    static UITransitionMap* instance() { return engine::SceneSingleton<UITransitionMap>::instance(); }
    // A free trigger of the pool (the pool makes one when all are busy); none without a pool.
    TriggerStandard* GetNewLocationFX();
};

// The map UI root: its camera, and the objects the scene keeps switched off until the game runs.
class UIMasterMap : public engine::Component, public engine::SceneSingleton<UIMasterMap> {
public:
    engine::Ref<engine::Camera> uiCamera;
    std::vector<engine::Ref<engine::SceneObject>> enableGameObjectsAtRuntime;

    static UIMasterMap* instance() { return engine::SceneSingleton<UIMasterMap>::instance(); }
    void Awake() override;
};

// A white flash whose look comes wholly from its template.
class UITransitionWhiteFlash : public UITransition, public engine::SceneSingleton<UITransitionWhiteFlash> {
public:
    static UITransitionWhiteFlash* instance() {
        return engine::SceneSingleton<UITransitionWhiteFlash>::instance();
    }
};

// The hub's click-through panels; it behaves as its base.
class UIHub : public UITransitionSequence {};

// Marks a map button for the scene; it has no behaviour.
class UIMapButton : public engine::Component {};

}  // namespace game
