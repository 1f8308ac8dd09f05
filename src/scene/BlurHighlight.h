// BlurHighlight: the damage blur, an image effect on a camera of the rig: the picture blurs except round
// the damaged player, and the blur fades away over 2 s. The component is enabled only while it fades.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ImageEffect.h"

namespace engine {
class Material;
class Texture;
class Transform;
}  // namespace engine

namespace game {

class BlurHighlight : public engine::ImageEffect {
public:
    // The width:height the mask is drawn for; narrower screens squeeze it sideways.
    static constexpr float kMaskAspect = 2.1653333f;
    int downsample = 1;
    float blurSize = 3.0f;
    int blurIterations = 2;
    std::shared_ptr<engine::Texture> blurMask;  // white where the picture stays sharp
    float blurBlend = 1.0f;
    float xOffset = 1.0f, yOffset = 1.0f;

    void Awake() override;
    void OnRenderImage(engine::ImageEffectContext& ctx) override;
    void ActivateForDamageOnTarget(engine::Transform* target);
    void CheckResources();

    bool isDisabled() const { return disabled; }
    engine::Vec3 maskScale() const { return matrixScale; }
    engine::Vec3 maskOffset() const { return matrixOffset; }

private:
    engine::Routine Fade(engine::Ref<engine::SceneObject> target);
    std::shared_ptr<engine::Material> blurMaterial;
    engine::Vec3 matrixScale{1, 1, 1}, matrixOffset;
    engine::Ref<engine::SceneObject> currentDamageTarget;
    bool disabled = false;
};

}  // namespace game
