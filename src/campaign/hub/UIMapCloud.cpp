// UIMapCloud: the endless drift of a map cloud, in game time.
#include "campaign/hub/UIMapCloud.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Moves a cloud sideways a little each frame for as long as its routine runs. Awake reads the
// parent's size and the speed, Start launches the routine, and the routine feeds both into Drift.
void UIMapCloud::Awake() {
    const engine::Transform* parent = transform().parent();
    const engine::RectTransform* rect =
        parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rect)
        pRectSize = rect->size();
    else
        engine::Log::Warning("UIMapCloud '{}': the parent is no UI rectangle; the cloud does not wrap",
                             gameObject()->name);
    // The speed is read once here, so changing it after Awake does not alter the drift.
    speedVec = engine::Vec3{speed, 0, 0};
}

void UIMapCloud::Start() {
    StartRoutine(MoveCloud(), "MoveCloud");
}

engine::Vec3 UIMapCloud::Drift(engine::Vec3 localPosition, engine::Vec3 velocity, float parentWidth,
                               float dt) {
    engine::Vec3 p = localPosition + velocity * dt;
    const float half = parentWidth * 0.5f;
    // With a parent 100 wide, a cloud past x = 50 restarts at -50. Width 0, left when the parent
    // has no rectangle, turns wrapping off.
    if (parentWidth > 0.0f && p.x > half) p.x = -half;
    return p;
}

engine::Routine UIMapCloud::MoveCloud() {
    while (true) {
        co_await engine::NextFrame{};
        engine::Transform& t = transform();
        t.SetLocalPosition(
            Drift(t.localPosition(), speedVec, pRectSize.x, static_cast<float>(engine::Time::deltaTime())));
    }
}

VQZ_COMPONENT(UIMapCloud, engine::Component) {
    VQZ_FIELDS(r, speed);
}

}  // namespace game
