// FlashFXControl: the scene's screen flash and tint, reached through `instance`. Callers flash the screen
// along a colour gradient, fade the world to a colour and hold it (optionally locking out other flashes),
// and reset it; chosen objects can be moved into the tint or kept out of it by their layer. The two
// variants draw it differently: a tinted quad seen by an extra camera (FlashFXControlMobile) or a
// full-screen image effect through a mask (FlashFXControlHI); desktop takes the image effect.
#pragma once

#include <vector>

#include "board/Gradient.h"
#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ImageEffect.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine

namespace game {

namespace flash_fx_detail {
VQZ_ENUM(ColorBehaviour, Add = 0, Multiply = 1, Blend = 2)
// LightmappedGeo: only the level's lit geometry and the objects moved into the tint; OverlayAll: the whole
// picture.
VQZ_ENUM(RenderBehaviour, LightmappedGeo = 0, OverlayAll = 1)
}  // namespace flash_fx_detail

class FlashFXControl : public engine::ImageEffect {
public:
    using ColorBehaviour = flash_fx_detail::ColorBehaviour;
    using RenderBehaviour = flash_fx_detail::RenderBehaviour;

    struct OcclusionHelper {
        engine::Ref<engine::SceneObject> gameObject;
        int layer = 0;
    };
    std::vector<OcclusionHelper> specialCaseOccluders;
    int flashFXLit = 15;
    int defaultLayer = 0;
    bool lockedByCustomFX = false;

    // The registered controller; when none is registered (or it is gone), the first one in the scene.
    static FlashFXControl* instance();
    static void SetStaticReference(FlashFXControl* flashFXControl);

    void Awake() override;
    void OnDisable() override;

    // A one-shot flash along the gradient over `time` seconds; ignored while locked.
    virtual void Activate(const Gradient& colorGradient, float time, ColorBehaviour behaviour,
                          RenderBehaviour renderBehaviour) = 0;
    // Fades to the colour (or along the gradient) and holds it; a locking fade ignores later flashes until
    // ResetColor.
    virtual void FadeToColor(engine::Color color, float time, ColorBehaviour behaviour,
                             RenderBehaviour renderBehaviour, bool lockoutOtherFX = false) = 0;
    virtual void FadeToColor(const Gradient& colorGradient, float time, ColorBehaviour behaviour,
                             RenderBehaviour renderBehaviour, bool lockoutOtherFX = false) = 0;
    // Unlocks and fades the tint away over `time`, then gives the moved objects their layers back.
    virtual void ResetColor(float time) = 0;

    // Moves each object and its active descendants onto "FlashFXLit" (tinted) or "Default" (untinted),
    // recording each object's former layer once.
    void SetupSpecialCaseOcclusion(const std::vector<engine::SceneObject*>& gameObjects, bool includeInTint);
    void ResetSpecialCaseOcclusion();

    // What the running effect does, read without drawing: whether it shows, how far it has gone (the
    // gradient's position, 1 while a fade holds; falling to 0 during a reset), whether it reaches a
    // renderer, and what a reached pixel of a given colour shows.
    virtual bool effectShown() const = 0;
    float tintAmount() const { return amount; }
    engine::Color currentColor() const { return colour; }
    ColorBehaviour colorBehaviour() const { return behaviourNow; }
    RenderBehaviour renderBehaviour() const { return renderNow; }
    bool IsTinted(const engine::Renderer* renderer) const;
    virtual engine::Color TintedColour(engine::Color pixel) const = 0;
    int tintedCount() const { return static_cast<int>(specialCaseOccluders.size()); }
    // The layers the lit-geometry tint reaches: "LightMapped", "FlashFXLit" and the board's "Tile".
    static uint32_t litGeometryMask();

protected:
    // One frame's step of a flash or fade of `time` seconds; no time (or none left) finishes at once.
    static float Advance(float t, float time);
    // The tint formula every variant shows: `weights` of add, multiply and blend.
    static engine::Color Mix(engine::Color pixel, engine::Color tint, float add, float multiply, float blend);
    float amount = 0.0f;
    engine::Color colour = engine::Color::clear();
    ColorBehaviour behaviourNow = ColorBehaviour::Blend;
    RenderBehaviour renderNow = RenderBehaviour::LightmappedGeo;

private:
    static inline engine::Ref<FlashFXControl> registered;
};

}  // namespace game
