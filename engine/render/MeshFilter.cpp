// MeshFilter: own copies of shared meshes on first change.
#include "engine/render/MeshFilter.h"

#include "engine/content/Reflection.h"

namespace engine {

Mesh* MeshFilter::mesh() {
    if (!sharedMesh) {
        sharedMesh = std::make_shared<Mesh>();
        ownsMesh = true;
    } else if (!ownsMesh) {
        auto copy = std::make_shared<Mesh>(*sharedMesh);
        copy->gpu.Reset();
        sharedMesh = std::move(copy);
        ownsMesh = true;
    }
    return sharedMesh.get();
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    ownsMesh = true;  // a mesh handed over in code belongs to its caller and this filter
}

VQZ_COMPONENT(MeshFilter, engine::Component) {
    r.Field("mesh", &MeshFilter::sharedMesh);
}

}  // namespace engine
