// UICollectibleTrails: launching, flying and popping the pooled trail images.
#include "hud/UICollectibleTrails.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Flies pooled images from board points to HUD targets and turns each one into a short pop on
// arrival. Launch works out the start in this object's local space and takes an idle image from
// the pool, or makes one. Update then moves it, and popTime tells the two phases apart: below zero
// it flies, from zero up it pops. When the pop ends or the target is gone, clearing busy hands the
// image back for the next Launch.
bool UICollectibleTrails::ScreenToLocal(engine::Vec2 screen, engine::Vec2& local) const {
    auto* rect = GetComponent<engine::RectTransform>();
    return rect && rect->ScreenPointToLocal(screen, local);
}

// The centre is the midpoint of two opposite corners, brought into this object's space with the
// depth dropped. A null target gives the zero vector.
engine::Vec2 UICollectibleTrails::LocalOf(engine::RectTransform* target) const {
    if (!target) return {};
    target->SyncHierarchy();
    engine::Vec3 corners[4];
    target->GetWorldCorners(corners);
    engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    engine::Vec3 local = transform().InverseTransformPoint(centre);
    return {local.x, local.y};
}

// The returned reference points into the pool vector, so it holds only until another call adds a
// slot; fill it in before taking the next. The loop runs to its end, so the last idle slot wins.
UICollectibleTrails::Flight& UICollectibleTrails::Take(float size, engine::Color colour) {
    Flight* slot = nullptr;
    for (Flight& f : pool)
        if (!f.busy && f.image) slot = &f;
    if (!slot) {
        engine::SceneObject* object = engine::SceneObject::Create("Trail", gameObject());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        auto* image = object->AddComponent<engine::Image>();
        // Trails cross the buttons they fly to, so they must not catch presses meant for them.
        image->SetRaycastTarget(false);
        pool.push_back(Flight{image, {}, {}, -1.0f, false});
        slot = &pool.back();
    }
    slot->busy = true;
    slot->popTime = -1.0f;
    engine::Image* image = slot->image.get();
    image->SetColor(colour);
    image->SetEnabled(true);
    image->gameObject()->SetActive(true);
    if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({size, size});
    return *slot;
}

void UICollectibleTrails::Launch(engine::Vec3 worldFrom, engine::RectTransform* target,
                                 engine::Color colour) {
    if (!target) return;
    // The target's centre is the fallback start: with no main camera, or a point behind it, the
    // trail has no distance to cover and the next Update begins its pop.
    engine::Vec2 start = LocalOf(target);
    if (engine::Camera* eye = engine::Camera::main()) {
        engine::Vec3 screen = eye->WorldToScreenPoint(worldFrom);
        engine::Vec2 local;
        if (screen.z > 0.0f && ScreenToLocal({screen.x, screen.y}, local)) start = local;
    }
    Flight& f = Take(trailSize, colour);
    f.target = target;
    f.position = start;
    if (auto* rect = f.image->gameObject()->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(start);
}

void UICollectibleTrails::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    for (Flight& f : pool) {
        engine::Image* image = f.image.get();
        if (!f.busy || !image) continue;
        auto* rect = image->gameObject()->GetComponent<engine::RectTransform>();
        if (f.popTime >= 0.0f) {
            // The pop: grows and fades, then the image is idle again.
            f.popTime += dt;
            // The floor on popSeconds avoids a division by zero. With the default sizes, a pop
            // halfway through has t = 0.5, size 26 + 64 * 0.5 = 58 and alpha 0.5.
            float t = std::min(1.0f, f.popTime / std::max(popSeconds, 0.001f));
            if (rect) rect->SetSizeDelta(engine::Vec2{1.0f, 1.0f} * (trailSize + (popSize - trailSize) * t));
            {
                engine::Color c = image->color();
                c.a = 1.0f - t;
                image->SetColor(c);
            }
            if (t >= 1.0f) {
                f.busy = false;
                image->gameObject()->SetActive(false);
            }
            continue;
        }
        engine::RectTransform* target = f.target.get();
        if (!target) {
            f.busy = false;
            image->gameObject()->SetActive(false);
            continue;
        }
        // The goal is worked out afresh each frame, so a trail follows a target that moves.
        engine::Vec2 goal = LocalOf(target);
        engine::Vec2 step = goal - f.position;
        float left = step.magnitude();
        float move = trailSpeed * dt;
        // At speed 1600 and a 0.02 s frame, move is 32: with 100 left it covers 0.32 of the step,
        // with 20 left it lands on the goal. Copying the goal itself makes the exact comparison
        // below hold, and a zero distance never reaches the division.
        f.position = left <= move ? goal : f.position + step * (move / left);
        if (rect) rect->SetAnchoredPosition(f.position);
        if (f.position.x == goal.x && f.position.y == goal.y) f.popTime = 0.0f;
    }
}

int UICollectibleTrails::trailsFlying() const {
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [](const Flight& f) { return f.busy && f.popTime < 0.0f; }));
}

int UICollectibleTrails::popsShowing() const {
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [](const Flight& f) { return f.busy && f.popTime >= 0.0f; }));
}

VQZ_COMPONENT(UICollectibleTrails, engine::Component) {
    VQZ_FIELDS(r, trailSpeed, trailSize, popSize, popSeconds);
}

}  // namespace game
