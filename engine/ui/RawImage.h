// RawImage: a whole texture (or a part of it) drawn over a rectangle; for render targets and pictures.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // Normalised part of the texture shown; moving it scrolls the picture.
    Rect uvRect{0, 0, 1, 1};

    std::shared_ptr<Texture> mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool CollectMeshInputs(MeshInputs& in) override;
};

}  // namespace engine
