// CharacterVision: how the range area is drawn: the quad scaled to the reach, the mesh of occluded tiles,
// the palette's tints, the pinned look, the opaque flash and the tutorial's brighter quad.
#include <algorithm>

#include "board/FieldElement.h"
#include "board/Utilities.h"
#include "board/VQZColors.h"
#include "board/triggers/ScrollingUVs.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterVision.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
// Keeps red, green and blue, so blending between a colour and its clear form changes the alpha
// alone.
engine::Color Clear(engine::Color c) {
    c.a = 0.0f;
    return c;
}

}  // namespace

void CharacterVision::Awake() {
    SetupColors();
    // The flash material is copied because FlashOpaque recolours it; the template's shared
    // material keeps its own tint.
    if (engine::SceneObject* flash = engine::TemplateLoader::Load(kFlashTemplate)) {
        auto* render = flash->GetComponent<engine::Renderer>();
        if (render && render->sharedMaterial())
            flashOpaqueMaterial = std::make_shared<engine::Material>(*render->sharedMaterial());
    }
    if (!flashOpaqueMaterial)
        flashOpaqueMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Transparent);
    // The same mesh object is kept for the component's life and refilled by RebuildMesh, so the
    // filter is assigned just once.
    visiblityMesh = std::make_shared<engine::Mesh>();
    visiblityMesh->name = "VisibilityMesh";
    if (auto* filter = GetComponent<engine::MeshFilter>()) filter->SetMesh(visiblityMesh);
    m_Renderer = GetComponent<engine::MeshRenderer>();
    if (VQZColors* colours = VQZColors::instance()) {
        // staticMeshColorDelta keeps the palette's colour untouched, for the tutorial to restore
        // after it has changed staticMeshColor.
        staticMeshColor = staticMeshColorDelta = colours->visionColorStatic;
        staticMeshColorLocked = colours->visionColorStaticLocked;
    }
    // Derived after the palette is read, otherwise the clear colours would carry the wrong red,
    // green and blue into the fades.
    staticMeshColorClear = Clear(staticMeshColor);
    staticMeshColorLockedClear = Clear(staticMeshColorLocked);
    scrollingUVs = GetComponent<ScrollingUVs>();
    if (ScrollingUVs* scroll = scrollingUVs.get()) {
        scrollingUVSpeed = scroll->uvAnimationRate;
        // A pinned area scrolls backwards at half speed: a rate of 0.4 becomes -0.2.
        scrollingUVSpeedLocked = scrollingUVSpeed * -0.5f;
    }
    // Without a quad, staticMeshObject and staticMeshRender stay empty; the methods that use them
    // test for that.
    if (DrawsQuad()) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load(kQuadTemplate);
        engine::SceneObject* quad = tpl ? engine::Instantiate(tpl) : nullptr;
        if (quad) {
            Utilities::CopyValuesBetweenTransforms(transform(), quad->transform(), false);
            // Read before parenting and written back after it, so the local scale is the same
            // whatever SetParent does to it.
            const engine::Vec3 scale = quad->transform().localScale();
            quad->transform().SetParent(gameObject(), true);
            quad->transform().SetLocalScale(scale);
            staticMeshObject = quad;
            staticMeshRender = quad->GetComponent<engine::Renderer>();
        }
    }
    // Matches the initial inactive state; activation turns the renderers on.
    SetRenderersEnabled(false);
}

void CharacterVision::SetupColors() {
    const VQZColors* colours = VQZColors::instance();
    // Without a palette the gradients keep their present values.
    if (!colours) return;
    colorBorderGradient = colours->visionColorBorderGradient;
    colorTileEdgeGradient = colours->visionColorTileEdgeGradient;
    colorTileInteriorGradient = colours->visionColorTileInteriorGradient;
    colorOccludedTile = colours->visionColorOccludedTile;
    colorLockedBorderGradient = colours->visionColorLockedBorderGradient;
    colorLockedTileEdgeGradient = colours->visionColorLockedTileEdgeGradient;
    colorLockedTileInteriorGradient = colours->visionColorLockedTileInteriorGradient;
    flashOpaqueGradient = colours->visionColorOpaqueFlashGradient;
    colorActivateGradient = colours->visionColorActivateGradient;
}

void CharacterVision::DebugRebuildColors() {
    // Covers the ramps and the occluded tile colour. The quad's colours are read in Awake alone
    // and stay as they are.
    SetupColors();
    if (isActive()) ShowVisibleArea(OwnTile(), viewDistance);
}

FieldElement* CharacterVision::OwnTile() const {
    return characterStateControl ? characterStateControl->characterFieldElement.get() : nullptr;
}

// Gives 0 when there is no quad, else the side length last set by ShowVisibleArea.
float CharacterVision::quadScale() const {
    const engine::SceneObject* quad = staticMeshObject.get();
    return quad ? quad->transform().localScale().x : 0.0f;
}

void CharacterVision::SetRenderersEnabled(bool on) {
    if (engine::MeshRenderer* mesh = m_Renderer.get()) mesh->SetEnabled(on);
    if (engine::Renderer* quad = staticMeshRender.get()) quad->SetEnabled(on);
}

void CharacterVision::SetMeshTint(engine::Color c) {
    if (engine::MeshRenderer* mesh = m_Renderer.get())
        for (engine::Material* material : mesh->instanceMaterials()) material->SetColor(kTint, c);
}

void CharacterVision::SetQuadTint(engine::Color c) {
    if (engine::Renderer* quad = staticMeshRender.get()) quad->material()->SetColor(kTint, c);
}

void CharacterVision::ApplyPinnedLook(bool pinned) {
    if (engine::MeshRenderer* mesh = m_Renderer.get()) mesh->sortingOrder = pinned ? kPinnedSortingOrder : 0;
    if (ScrollingUVs* scroll = scrollingUVs.get())
        scroll->uvAnimationRate = pinned ? scrollingUVSpeedLocked : scrollingUVSpeed;
}

engine::Color CharacterVision::GetBorderColor(float position) const {
    // The flag is read at each call, so a colour already written into the mesh keeps its old ramp
    // until the area is redrawn.
    return (forceKeepActive ? colorLockedBorderGradient : colorBorderGradient).Evaluate(position);
}

engine::Color CharacterVision::GetEdgeColor(float position) const {
    return (forceKeepActive ? colorLockedTileEdgeGradient : colorTileEdgeGradient).Evaluate(position);
}

engine::Color CharacterVision::GetInteriorColor(float position) const {
    return (forceKeepActive ? colorLockedTileInteriorGradient : colorTileInteriorGradient).Evaluate(position);
}

void CharacterVision::ShowVisibleArea(FieldElement* viewPosition, float customViewDistance) {
    // Comes first for two reasons: BuildOccludedTiles reads the lists it fills, and the tile lists
    // must be current even when visuals are disabled.
    BuildVisibleLists(viewPosition, customViewDistance);
    if (disableVisuals) {
        SetRenderersEnabled(false);
        return;
    }
    if (engine::SceneObject* quad = staticMeshObject.get()) {
        // The reach extends to both sides of the centre tile, which adds one more: a reach of 2.5
        // gives a side of 6, a reach of 2 gives 5.
        const float side = 2.0f * customViewDistance + 1.0f;
        quad->transform().SetLocalScale({side, side, side});
    }
    // The buffers and meshFaceOffset are reset together, because AppendPiece relies on the offset
    // being equal to the number of vertices gathered so far.
    meshVectors.clear();
    meshFaces.clear();
    meshBorderFaces.clear();
    meshOccludedFaces.clear();
    meshUVs.clear();
    meshColors.clear();
    meshFaceOffset = 0;
    BuildOccludedTiles(viewPosition);
    RebuildMesh();
}

void CharacterVision::AppendPiece(const engine::Mesh& piece, engine::Vec3 offset, std::vector<int>& faces,
                                  engine::Color colour, engine::Vec2 uvShift) {
    for (const engine::Vec3& v : piece.vertices()) meshVectors.push_back(v + offset);
    // A piece numbers its vertices from 0, so its indices are shifted past those already stored:
    // after one piece of four vertices, 0, 1, 2 become 4, 5, 6. The offset may advance only after
    // this loop.
    for (int index : piece.triangles()) faces.push_back(index + meshFaceOffset);
    meshFaceOffset += piece.vertexCount();
    const auto& uv = piece.uv();
    // Runs over the vertices, not the UVs: a piece with too few is padded with zeros, which keeps
    // meshUVs as long as meshVectors.
    for (int k = 0; k < piece.vertexCount(); ++k)
        meshUVs.push_back(k < static_cast<int>(uv.size()) ? uv[k] - uvShift : engine::Vec2{});
    meshColors.insert(meshColors.end(), piece.vertexCount(), colour);
}

void CharacterVision::BuildOccludedTiles(FieldElement* viewPosition) {
    // With no piece or no centre tile nothing is appended, and RebuildMesh then leaves the mesh
    // empty.
    if (!meshReference || !viewPosition) return;
    for (const auto& ref : occludedTiles) {
        const FieldElement* tile = ref.get();
        if (!tile) continue;
        // Offsets are relative to the centre tile, columns along x and rows along z. Seen from row
        // 3, column 4, a tile at row 5, column 3 lies at (-1, 0, 2).
        const engine::Vec3 offset(
            static_cast<float>(tile->FieldElementCol() - viewPosition->FieldElementCol()), 0.0f,
            static_cast<float>(tile->FieldElementRow() - viewPosition->FieldElementRow()));
        AppendPiece(*meshReference, offset, meshOccludedFaces, colorOccludedTile, {});
    }
}

void CharacterVision::RebuildMesh() {
    engine::Mesh* mesh = visiblityMesh.get();
    if (!mesh) return;
    // Emptied before refilling, so no old triangle can point past the end of a shorter vertex
    // list.
    mesh->Clear();
    mesh->SetSubMeshCount(3);
    mesh->SetVertices(meshVectors);
    // Three index lists share one vertex list: submesh 0 takes meshFaces, 1 the borders and 2 the
    // occluded tiles. The standard area fills only the last, in BuildOccludedTiles.
    mesh->SetTriangles(meshFaces, 0);
    mesh->SetTriangles(meshBorderFaces, 1);
    mesh->SetTriangles(meshOccludedFaces, 2);
    mesh->SetUVs(0, meshUVs);
    mesh->SetColors(meshColors);
    mesh->RecalculateBounds();
}

// Runs in three phases: the normal material fades out in 0.2 seconds, the opaque one plays its
// gradient for 2 seconds, then the normal one fades back in 0.2 seconds.
engine::Routine CharacterVision::FlashOpaque() {
    engine::Ref<CharacterVision> self(this);
    engine::MeshRenderer* render = m_Renderer.get();
    if (!render || render->materials.empty()) co_return;
    engine::Material* base = render->material();
    const engine::Color baseColour = base->GetColor(kTint);
    const engine::Color faded = Clear(baseColour);
    // Holding the pointer keeps the normal material alive while the flash material occupies its
    // slot.
    std::shared_ptr<engine::Material> remembered = render->materials[0];
    float progress = 0.0f;
    while (progress < 1.0f) {
        co_await engine::NextFrame{};
        // The component or its renderer may go away between frames, so both are tested after each
        // wait, before a member is touched.
        if (!self || !m_Renderer) co_return;
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * kFlashFadeSpeed);
        remembered->SetColor(kTint, engine::Color::Lerp(baseColour, faded, progress));
    }
    // Swapped when the normal material has reached alpha 0, so it doesn't vanish abruptly.
    if (flashOpaqueMaterial) m_Renderer->materials[0] = flashOpaqueMaterial;
    progress = 0.0f;
    while (progress < 1.0f) {
        co_await engine::NextFrame{};
        if (!self || !m_Renderer) co_return;
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * kFlashHoldSpeed);
        if (flashOpaqueMaterial) flashOpaqueMaterial->SetColor(kTint, flashOpaqueGradient.Evaluate(progress));
    }
    // The normal material still has the clear tint from the first phase, so it returns unseen and
    // the last loop brings it up.
    m_Renderer->materials[0] = remembered;
    progress = 0.0f;
    while (progress < 1.0f) {
        co_await engine::NextFrame{};
        if (!self || !m_Renderer) co_return;
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * kFlashFadeSpeed);
        // Progress is capped at exactly 1, so the last step restores the original tint in full.
        remembered->SetColor(kTint, engine::Color::Lerp(faded, baseColour, progress));
    }
}

void CharacterVision::TutorialCharacterVisionColorBright(bool doMakeBright) {
    if (doMakeBright)
        staticMeshColor.a = 0.5f;
    else
        staticMeshColor = staticMeshColorDelta;
    if (staticMeshRender) SetQuadTint(staticMeshColor);
}

}  // namespace game
