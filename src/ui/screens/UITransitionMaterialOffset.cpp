// UITransitionMaterialOffset: the scroll.
#include "ui/screens/UITransitionMaterialOffset.h"

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr const char* kMainTex = "_MainTex";
}

void UITransitionMaterialOffset::Init(UITransition* parent) {
    image = GetComponent<engine::Image>();
    engine::Image* img = image.get();
    if (!img) return;
    // An own copy of the material: scrolling must not move the other images that share it.
    img->SetMaterial(img->material() ? std::make_shared<engine::Material>(*img->material())
                                     : std::make_shared<engine::Material>(engine::ShaderKind::Unlit));
    originalOffset = img->material()->GetTextureOffset(kMainTex);
}

engine::Vec2 UITransitionMaterialOffset::currentOffset() const {
    const engine::Image* img = image.get();
    return img && img->material() ? img->material()->GetTextureOffset(kMainTex) : originalOffset;
}

void UITransitionMaterialOffset::Activate() {
    UITransitionElement::Activate();
    // One scroll at a time: two would write their offsets in turn and the texture would flicker.
    if (scroll.IsRunning()) StopRoutine(scroll);
    if (gameObject()->activeInHierarchy()) scroll = StartRoutine(ScrollRoutine(), "ScrollRoutine");
}

void UITransitionMaterialOffset::Deactivate() {
    UITransitionElement::Deactivate();
}

engine::Routine UITransitionMaterialOffset::ScrollRoutine() {
    engine::Vec2 offset = originalOffset;
    while (isActive()) {
        engine::Image* img = image.get();
        if (!img || !img->material()) co_return;
        offset += offsetSpeed * static_cast<float>(engine::Time::unscaledDeltaTime());
        img->material()->SetTextureOffset(kMainTex, offset);
        co_await engine::NextFrame{};
    }
}

VQZ_COMPONENT(UITransitionMaterialOffset, UITransitionElement) {
    VQZ_FIELDS(r, offsetSpeed);
}

}  // namespace game
