// UICollectibleTrails: the HUD's pooled tile trails: a collected tile's colour flies from where it lay on the
// board to the power button of its school, and a pop flashes at the button when it arrives. Trails and pops
// are images under this object, reused once idle.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class UICollectibleTrails : public engine::Component, public engine::SceneSingleton<UICollectibleTrails> {
public:
    // Canvas pixels per game second.
    float trailSpeed = 1600.0f;
    float trailSize = 26.0f;
    float popSize = 90.0f;
    // Game seconds a pop grows and fades.
    float popSeconds = 0.3f;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;

    // A trail from a point of the board to the target's centre.
    void Launch(engine::Vec3 worldFrom, engine::RectTransform* target, engine::Color colour);

    int trailsFlying() const;
    int popsShowing() const;
    // Images made so far, trails and pops together: idle ones are reused.
    int pooledCount() const { return static_cast<int>(pool.size()); }

private:
    struct Flight {
        engine::Ref<engine::Image> image;
        engine::Ref<engine::RectTransform> target;
        engine::Vec2 position;
        float popTime = -1.0f;
        bool busy = false;
    };
    Flight& Take(float size, engine::Color colour);
    engine::Vec2 LocalOf(engine::RectTransform* target) const;
    bool ScreenToLocal(engine::Vec2 screen, engine::Vec2& local) const;

    std::vector<Flight> pool;
};

}  // namespace game
