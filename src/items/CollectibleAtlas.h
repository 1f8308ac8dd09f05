// CollectibleAtlas: the picture atlas of the tile collectibles, drawn in code: one picture per colour at
// the texture offsets the grid mesh shifts a cell by.
#pragma once

#include <memory>

#include "board/Enumerations.h"

namespace engine {
class Sprite;
class Texture;
}

namespace game {

class CollectibleAtlas {
public:
    static constexpr int kSize = 256;

    // The shared atlas, built on first use.
    static std::shared_ptr<engine::Texture> Get();
    static std::shared_ptr<engine::Texture> Build();
    // The picture a tile of this colour shows on the board, for the interface to name the tile by (a
    // power's cost); the same cell of the shared atlas.
    static std::shared_ptr<engine::Sprite> PictureOf(CollectibleType type);
};

}  // namespace game
