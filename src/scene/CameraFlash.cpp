// CameraFlash: showing, fading and hiding the flash's renderer.
#include "scene/CameraFlash.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

// Finds the renderer among the object and its children and keeps it hidden until Activate(). The
// sorting layer is set once here, so a flash only has to switch the renderer on.
void CameraFlash::Awake() {
    myRenderer = gameObject()->GetComponentInChildren<engine::Renderer>(true);
    if (engine::Renderer* r = myRenderer.get()) {
        r->sortingLayerName = "UIOverlay";
        r->SetEnabled(false);
    }
}

// The object is made active before the routine starts, because the routine runs on it. The
// callback of a flash cut off here is dropped and never runs.
void CameraFlash::Activate(std::function<void()> callBack) {
    StopAllRoutines();
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    StartRoutine(Flash(std::move(callBack)), "Flash");
}

void CameraFlash::Deactivate() {
    StopAllRoutines();
    if (engine::Renderer* r = myRenderer.get()) r->SetEnabled(false);
}

bool CameraFlash::isShowing() const {
    const engine::Renderer* r = myRenderer.get();
    return r && r->enabled();
}

// Without a renderer or material the answer is the transparent end colour, the same as after a
// finished flash.
engine::Color CameraFlash::colour() const {
    const engine::Renderer* r = myRenderer.get();
    const auto m = r ? r->sharedMaterial() : nullptr;
    return m ? m->GetColor("_TintColor") : colorOff;
}

engine::Routine CameraFlash::Flash(std::function<void()> callBack) {
    engine::Renderer* r = myRenderer.get();
    if (r) r->SetEnabled(true);
    float t = 0.0f;
    for (;;) {
        // A speed of 1.3333334 fills t in 0.75 s. With frames of 0.1 s each step is about 0.133,
        // so the clamp brings t to 1 on the eighth.
        t = std::clamp(t + static_cast<float>(engine::Time::deltaTime()) * flashSpeed, 0.0f, 1.0f);
        // The renderer is looked up again after each wait since it may have been destroyed
        // meanwhile; the fade then runs on unseen and the callback still comes.
        if ((r = myRenderer.get()))
            if (engine::Material* m = r->material())
                m->SetColor("_TintColor", engine::Color::Lerp(colorWhite, colorOff, t));
        co_await engine::NextFrame{};
        if (t >= 1.0f) break;
    }
    if ((r = myRenderer.get())) r->SetEnabled(false);
    // Called last, with the renderer already hidden, so the callback does not find the flash still
    // showing.
    if (callBack) callBack();
}

VQZ_COMPONENT(CameraFlash, engine::Component) {}

}  // namespace game
