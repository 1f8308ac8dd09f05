// BetterOutlineGeneric: the outline effect of the game's UI graphics, of the shadow-effect family: eight
// copies around the graphic (four on the diagonals at the distance's length, four straight), so thick
// outlines stay round at the corners; the outline-colour button recolours it on hover and press.
#pragma once

#include "engine/ui/Outline.h"

namespace game {

class BetterOutlineGeneric : public engine::Outline {
public:
    void ModifyMesh(engine::VertexHelper& vh) override;
    bool CollectMeshInputs(engine::MeshInputs& in) const override;
};

}  // namespace game
