// MeshFilter: holds the mesh a MeshRenderer on the same object draws.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    // A primitive name ("Cube") or a data mesh ({"asset": "Meshes/X"}) in templates; shared with copies.
    std::shared_ptr<Mesh> sharedMesh;

    // The mesh as an own copy, made on first use, so run-time changes reach this object only. A filter
    // without a mesh gets a new empty one, ready to be filled in code.
    Mesh* mesh();
    void SetMesh(std::shared_ptr<Mesh> m);

private:
    bool ownsMesh = false;
};

}  // namespace engine
