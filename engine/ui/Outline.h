// Outline: a mesh effect that draws four shadow copies on the diagonals around the graphic.
#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
