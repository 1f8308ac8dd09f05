// MeshRenderer: draws the mesh of the MeshFilter on the same object with its materials (one per sub-mesh).
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    bool cullable() const override { return true; }
    // The sphere around the mesh's own box as the pose carries it: it holds the box, and is tighter than
    // the one around the world-aligned box.
    void CullingSphere(Vec3& centre, float& radius) const override;
    void Emit(DrawContext& ctx) override;
    int CountItems() override;

private:
    // The filter on the same object, found again only once it is gone.
    MeshFilter* Filter() const;
    mutable MeshFilter* filter = nullptr;
    mutable std::shared_ptr<ObjectLife> filterLife;
    // The world bounds, kept while the pose and the mesh's own bounds stay the same.
    struct BoundsCache {
        uint64_t poseVersion = 0;
        Bounds local;
        Bounds world;
    };
    mutable BoundsCache boundsCache;
    struct SphereCache {
        uint64_t poseVersion = 0;
        Bounds local;
        Vec3 centre;
        float radius = 0;
    };
    mutable SphereCache sphereCache;
};

}  // namespace engine
