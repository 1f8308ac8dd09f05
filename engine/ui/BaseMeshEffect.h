// BaseMeshEffect: a component beside a graphic that rewrites the graphic's vertex stream on each rebuild.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/MeshInputs.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;
template <typename T>
class TypeBuilderFor;

class BaseMeshEffect : public Component {
public:
    // Called with the graphic's mesh on every rebuild, whether or not the effect is active; an effect
    // that is not active leaves the mesh alone.
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    // Adds every value ModifyMesh reads to `in` (as Graphic::CollectMeshInputs does for the graphic); false
    // when the class cannot say, so the graphic is built at every canvas update.
    virtual bool CollectMeshInputs(MeshInputs& in) const { return false; }
    // True when every value ModifyMesh reads is behind a setter that marks the graphic (as
    // Graphic::InputsBehindSetters); each class answers for itself.
    virtual bool InputsBehindSetters() const { return false; }

    Graphic* graphic() const;
    // Enabled and on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }

    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }

protected:
    void MarkGraphicDirty() const;
};

}  // namespace engine
