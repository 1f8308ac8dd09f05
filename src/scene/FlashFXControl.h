// FlashFXControl: the scene tint: the level blends towards a colour while a power asks the player to
// choose, so that what may be chosen stands out. Objects are listed as tinted or untinted first; the
// lightmapped geometry (board and scenery) follows the render behaviour; effects, markers and texts are
// never tinted, so the target markers stay bright.
#pragma once

#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

namespace flash_fx_detail {
// Blend: part of the way towards the colour (blendStrength); Replace: all the way.
VQZ_ENUM(ColorBehaviour, Blend = 0, Replace = 1)
// LightmappedGeo: the board and the scenery are tinted with the listed objects; ListedObjectsOnly: only
// those.
VQZ_ENUM(RenderBehaviour, LightmappedGeo = 0, ListedObjectsOnly = 1)
}  // namespace flash_fx_detail

class FlashFXControl : public engine::Component, public engine::SceneSingleton<FlashFXControl> {
public:
    using ColorBehaviour = flash_fx_detail::ColorBehaviour;
    using RenderBehaviour = flash_fx_detail::RenderBehaviour;

    float blendStrength = 0.4f;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override;
    void Update() override;

    // Lists objects (with everything under them) as tinted or as kept out of the tint; the lists hold until
    // the tint has been reset.
    void SetupSpecialCaseOcclusion(const std::vector<engine::SceneObject*>& objects, bool includeInTint);
    // Blends the tinted renderers towards the colour over `time` real seconds.
    void FadeToColor(engine::Color colour, float time, ColorBehaviour colorBehaviour,
                     RenderBehaviour renderBehaviour);
    // Blends back over `time` real seconds; the renderers get their own colours back exactly.
    void ResetColor(float time);

    // How far the tint has gone, 0 (none) to 1 (the full tint).
    float tintAmount() const { return amount; }
    bool IsTinted(const engine::Renderer* renderer) const;
    int tintedCount() const { return static_cast<int>(tinted.size()); }

private:
    struct Tinted {
        engine::Ref<engine::Renderer> renderer;
        std::vector<engine::Color> originals;  // one per material
    };
    void Gather(RenderBehaviour renderBehaviour);
    void Add(engine::Renderer* renderer);
    void Apply();
    void Restore();

    std::vector<engine::Ref<engine::SceneObject>> included, excluded;
    std::vector<Tinted> tinted;
    engine::Color colour;
    float reach = 1.0f;  // how far towards the colour the full tint goes
    float amount = 0.0f, from = 0.0f, to = 0.0f, duration = 0.0f, elapsed = 0.0f;
};

}  // namespace game
