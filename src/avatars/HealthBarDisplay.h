// HealthBarDisplay: draws the avatar's health bar as two flat bars over its anchor, following what the
// HUD's UIHealthBar shows (shown or hidden, fill, overcharged, the marks of swallowed loot) and its action
// pips below them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hud/ViewFacing.h"

namespace engine {
class Camera;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace game {

class UIHealthBar;

class HealthBarDisplay : public engine::Component {
public:
    engine::Ref<UIHealthBar> bar;
    engine::Ref<engine::SceneObject> back;
    engine::Ref<engine::SceneObject> fill;
    // Small squares at the bar's right end: a gem's and a justice coin's.
    engine::Ref<engine::SceneObject> gemMark;
    engine::Ref<engine::SceneObject> coinMark;
    float width = 0.6f;
    float height = 0.07f;

    // Builds the two bars under this object for the given bar.
    void Build(UIHealthBar* healthBar);
    void LateUpdate() override;

private:
    engine::Ref<engine::MeshRenderer> fillRenderer;
    // The action pips under the bar, one per pip of UIHealthBar.
    std::vector<engine::Ref<engine::SceneObject>> pips;
    engine::Ref<engine::Camera> viewCamera;  // looked up again only once it is gone
    ViewFacing facing;
};

}  // namespace game
