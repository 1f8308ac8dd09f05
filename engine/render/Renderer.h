// Renderer: the base of everything a camera draws (mesh, sprite, line, trail, particle and text renderers).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"

namespace engine {

// Named sorting layers, drawn in list order ("Default" first unless configured otherwise).
struct SortingLayers {
    static int Order(const std::string& name);
    static void Set(std::vector<std::string> namesInOrder);
    static const std::vector<std::string>& Names();
};

// Whether a camera drew a renderer in the last frame. Reads as a bool. A headless frame leaves the meshes'
// culling to the first read after it (RenderSystem::EndFrame): nothing of the game reads it, and the culling
// is where a headless frame would rebuild the world poses animation moved.
class VisibleFlag {
public:
    operator bool() const;
    VisibleFlag& operator=(bool v) {
        value = v;
        return *this;
    }

private:
    bool value = false;
};

class Renderer : public Component {
public:
    // Shared with the template and its copies, as assigned; material() makes an own copy on first use.
    std::vector<std::shared_ptr<Material>> materials;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
    bool castShadows = true;
    bool receiveShadows = true;

    // The first material as an own copy: changing it changes this renderer only. Creates a lit white
    // material when there is none.
    Material* material();
    // Every material as an own copy.
    std::vector<Material*> instanceMaterials();
    std::shared_ptr<Material> sharedMaterial() const { return materials.empty() ? nullptr : materials[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }

    // World-space bounds of what is drawn.
    virtual Bounds bounds() const { return Bounds(transform().position(), {}); }
    // Whether bounds() is exact enough to skip the renderer when it lies outside a camera's view.
    virtual bool cullable() const { return false; }
    // A sphere around what is drawn, which cameras test against their view: by default the one around
    // bounds().
    virtual void CullingSphere(Vec3& centre, float& radius) const {
        Bounds b = bounds();
        centre = b.center;
        radius = b.extents.magnitude();
    }
    // Adds what this renderer draws for one camera. Called only for enabled renderers on active objects
    // whose layer the camera sees.
    virtual void Emit(DrawContext& ctx) {}
    // How many items Emit would add for a camera that sees the renderer, without building them: headless
    // frames mark visibility with it and draw nothing.
    virtual int CountItems() { return 0; }
    void OnEnable() override;
    // Set by the render system each frame: whether a camera drew it in the last rendered frame.
    VisibleFlag isVisible;

protected:
    // Adds one item per sub-mesh, with the material of the same index (the last one repeats).
    void EmitMesh(DrawContext& ctx, const Mesh& mesh, const Matrix4x4& model);
    // Camera-facing geometry in world space built by this renderer: double-sided, blended by default.
    void EmitDynamic(DrawContext& ctx, const Mesh& mesh, const Texture* texture = nullptr);
    // What a renderer of camera-facing geometry counts when it has something to show (one item), with the
    // default material its first Emit would give it.
    int CountDynamic(bool hasGeometry);
    // The material used when none is assigned: "Transparent", white.
    static std::shared_ptr<Material> DefaultBlendedMaterial();
    std::shared_ptr<Material> MaterialAt(size_t index) const;

private:
    std::vector<bool> owned;
};

}  // namespace engine
