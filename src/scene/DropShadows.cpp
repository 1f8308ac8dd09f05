// DropShadows: making and updating the shadow copies.
#include "scene/DropShadows.h"

#include <algorithm>
#include <vector>

#include "board/EnvironmentEffects.h"
#include "board/Utilities.h"
#include "engine/content/Reflection.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Makes the copy a child of the mesh object, so it moves with it and goes away with it. Position
// and rotation come from placeFrom, which need not be the mesh's own transform.
engine::SceneObject* DropShadow::MakeShadow(engine::SceneObject& meshObject, engine::Transform& placeFrom,
                                            const std::shared_ptr<engine::Material>& material) {
    auto* filter = meshObject.GetComponent<engine::MeshFilter>();
    auto* renderer = meshObject.GetComponent<engine::MeshRenderer>();
    if (!filter || !renderer) return nullptr;
    engine::SceneObject* shadow = engine::SceneObject::Create(kShadowName, &meshObject);
    Utilities::CopyValuesBetweenTransforms(placeFrom, shadow->transform(), false);
    // Set after the copy so that the shadow keeps a neutral scale of its own and takes its size
    // from the mesh object above it.
    shadow->transform().SetLocalScale(engine::Vec3{1, 1, 1});
    shadow->AddComponent<engine::MeshFilter>()->sharedMesh = filter->sharedMesh;
    auto* shadowRenderer = shadow->AddComponent<engine::MeshRenderer>();
    // One shadow material per slot keeps every part of the mesh covered: three slots give three
    // entries, and a renderer with none still gets one.
    const size_t slots = std::max<size_t>(1, renderer->materials.size());
    shadowRenderer->materials.assign(slots, material);
    return shadow;
}

void DropShadow::Awake() {
    if (!engine::PlatformFlags::isMobileRender()) return;
    MakeShadow(*gameObject(), transform(), shadowMaterial);
}

// Shadows are found by name at any depth, so all copies below this object receive the same mesh,
// including those that belong to other meshes further down.
void DropShadow::UpdateMesh(std::shared_ptr<engine::Mesh> newMesh) {
    for (engine::MeshFilter* filter : gameObject()->GetComponentsInChildren<engine::MeshFilter>(true))
        if (filter->gameObject()->name == kShadowName) filter->sharedMesh = newMesh;
}

void DropShadowChildren::Awake() {
    // Gathered first: the shadows made below would otherwise be found as meshes too.
    std::vector<engine::SceneObject*> meshes;
    for (engine::MeshFilter* filter : gameObject()->GetComponentsInChildren<engine::MeshFilter>(false)) {
        engine::SceneObject* owner = filter->gameObject();
        // Objects tagged "Ignore" and filters without a mesh renderer get no shadow.
        if (owner->tag == "Ignore" || !owner->GetComponent<engine::MeshRenderer>()) continue;
        meshes.push_back(owner);
    }
    // Each copy is placed from this component's transform, not from its own mesh's.
    for (engine::SceneObject* owner : meshes) DropShadow::MakeShadow(*owner, transform(), shadowMaterial);
}

void DropShadowColor::Start() {
    // The environment owns the shared shadow colour; this only makes sure it exists for the level.
    EnvironmentEffects::instance();
}

// The material must be set before Awake, which hands it to the copies; changing the field later
// does not reach shadows already made.
VQZ_COMPONENT(DropShadow, engine::Component) {
    VQZ_FIELDS(r, shadowMaterial);
}

VQZ_COMPONENT(DropShadowChildren, engine::Component) {
    VQZ_FIELDS(r, shadowMaterial);
}

VQZ_COMPONENT(DropShadowColor, engine::Component) {}

}  // namespace game
