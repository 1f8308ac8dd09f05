// Renderer materials and the item list a mesh gives a camera.
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
// Resolves a renderer's materials and turns a mesh into one draw item per non-empty sub-mesh, each
// stamped with a sorting position looked up in a process-wide layer list. `owned` runs parallel to
// `materials` and marks the slots that hold a private copy: the accessors that hand out editable
// pointers copy a slot first, while the emit path reads it as it is. EmitDynamic builds on
// EmitMesh and then adjusts the items it appended. CountDynamic fills in the same default
// material, so counting and emitting leave a renderer in the same state.
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names = {"Default", "UIOverlay"};
    return names;
}
}  // namespace

// An unknown name sorts with the first layer: with the initial list "UIOverlay" gives 1, while
// both "Default" and a misspelt name give 0.
int SortingLayers::Order(const std::string& name) {
    const auto& n = LayerNames();
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? 0 : int(it - n.begin());
}
void SortingLayers::Set(std::vector<std::string> namesInOrder) {
    LayerNames() = std::move(namesInOrder);
}
const std::vector<std::string>& SortingLayers::Names() {
    return LayerNames();
}

void Renderer::OnEnable() {
    // Headless worlds need the render system for visibility even when nobody asked for it. Systems are
    // not added while the world steps its systems (frame steps 2, 4, 7 and 10).
    if (World* w = World::CurrentOrNull())
        if (w->phase != 2 && w->phase != 4 && w->phase != 7 && w->phase != 10 &&
            !w->GetSystem<RenderSystem>())
            RenderSystem::Of(*w);
}

Material* Renderer::material() {
    if (materials.empty()) materials.push_back(std::make_shared<Material>());
    // Slots added since the last call come in as false, that is, as shared, so they are copied
    // before being edited.
    owned.resize(materials.size(), false);
    if (!owned[0] || !materials[0]) {
        materials[0] =
            materials[0] ? std::make_shared<Material>(*materials[0]) : std::make_shared<Material>();
        owned[0] = true;
    }
    return materials[0].get();
}

// Unlike material(), this creates nothing for an empty list and returns an empty vector.
std::vector<Material*> Renderer::instanceMaterials() {
    owned.resize(materials.size(), false);
    std::vector<Material*> out;
    for (size_t i = 0; i < materials.size(); ++i) {
        if (!owned[i] || !materials[i]) {
            materials[i] =
                materials[i] ? std::make_shared<Material>(*materials[i]) : std::make_shared<Material>();
            owned[i] = true;
        }
        out.push_back(materials[i].get());
    }
    return out;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials.empty()) materials.emplace_back();
    materials[0] = std::move(m);
    owned.resize(materials.size(), false);
    // Without this reset material() would take the new material for a private copy, and edits
    // would reach everyone sharing it.
    owned[0] = false;
}

std::shared_ptr<Material> Renderer::MaterialAt(size_t index) const {
    if (materials.empty()) return nullptr;
    // With two materials, sub-meshes 0, 1, 2 and 3 get materials 0, 1, 1 and 1. The result may
    // also be null when the slot itself is.
    return materials[std::min(index, materials.size() - 1)];
}

void Renderer::EmitMesh(DrawContext& ctx, const Mesh& mesh, const Matrix4x4& model) {
    static const auto fallback = std::make_shared<Material>();
    Vec3 centre = model.MultiplyPoint(mesh.bounds().center);
    // Depth of the bounds' centre along the view direction, negative behind the camera; all
    // sub-meshes of the mesh share it.
    float distance = Vec3::Dot(centre - ctx.cameraPosition, ctx.cameraForward);
    // A renderer pointing past the world's lightmap list (or at an entry without a texture) draws unbaked.
    const Texture* lightmap = nullptr;
    if (lightmapIndex >= 0) {
        const auto& lightmaps = RenderSettings::Current().lightmaps;
        if (size_t(lightmapIndex) < lightmaps.size())
            lightmap = lightmaps[size_t(lightmapIndex)].lightmapColor.get();
    }
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        if (mesh.GetTriangles(s).empty()) continue;
        auto mat = MaterialAt(size_t(s));
        DrawItem item;
        item.mesh = &mesh;
        item.subMesh = s;
        // The item keeps a bare pointer, so `materials` must hold the material until the list is
        // drawn; the fallback is static for the same reason.
        item.material = mat ? mat.get() : fallback.get();
        item.model = model;
        item.renderer = this;
        item.queue = item.material->queue();
        item.sortingLayer = SortingLayers::Order(sortingLayerName);
        item.sortingOrder = sortingOrder;
        item.distance = distance;
        item.lightmap = lightmap;
        item.lightmapST = lightmapScaleOffset;
        item.receiveShadows = receiveShadows;
        item.castShadows = castShadows;
        ctx.out->push_back(item);
    }
}

std::shared_ptr<Material> Renderer::DefaultBlendedMaterial() {
    static auto m = [] {
        auto mat = std::make_shared<Material>(ShaderKind::Transparent);
        mat->name = "DefaultBlended";
        return mat;
    }();
    return m;
}

int Renderer::CountDynamic(bool hasGeometry) {
    if (!hasGeometry) return 0;
    if (materials.empty()) materials.push_back(DefaultBlendedMaterial());
    return 1;
}

void Renderer::EmitDynamic(DrawContext& ctx, const Mesh& mesh, const Texture* texture) {
    if (mesh.vertexCount() == 0) return;
    if (materials.empty()) materials.push_back(DefaultBlendedMaterial());
    // Items from other renderers may already be in the list; only those from this index on are
    // changed below.
    size_t before = ctx.out->size();
    EmitMesh(ctx, mesh, Matrix4x4{});
    for (size_t i = before; i < ctx.out->size(); ++i) {
        (*ctx.out)[i].doubleSided = true;
        (*ctx.out)[i].mainTexture = texture;
    }
}

VQZ_COMPONENT(Renderer, engine::Component) {
    VQZ_FIELDS(r, materials, sortingLayerName, sortingOrder, lightmapIndex, lightmapScaleOffset, castShadows,
               receiveShadows);
}

}  // namespace engine
