// MapInfoOverlay: the click debounce and the info buttons' labels and pointer hits.
#include "campaign/hub/MapInfoOverlay.h"

#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void MapInfoOverlayLocationButton::Awake() {
    if (!img) img = GetComponent<engine::Image>();
}

void MapInfoOverlayLocationButton::ShowText(bool on) {
    if (engine::SceneObject* label = idRoot.get()) label->SetActive(on);
}

void MapInfoOverlay::Update() {
    if (clickTimer > 0.0f)
        clickTimer = engine::Mathf::Clamp01(clickTimer - static_cast<float>(engine::Time::deltaTime()));
}

void MapInfoOverlay::AllLocationRaycastTarget(bool isTarget) {
    for (const auto& button : locationImages)
        if (button && button->img) button->img->raycastTarget = isTarget;
}

VQZ_COMPONENT(MapInfoOverlayLocationButton, engine::Component) {
    VQZ_FIELDS(r, titleKey, bodyKey, idRoot, img, displayAtScale);
}

VQZ_COMPONENT(MapInfoOverlay, engine::Component) {
    VQZ_FIELDS(r, locationImages);
}

}  // namespace game
