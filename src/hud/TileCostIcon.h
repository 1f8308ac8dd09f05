// TileCostIcon: the picture of the tiles a power is charged from, set just after the text that counts them,
// so a cost reads as the board shows its tiles.
#pragma once

#include <memory>

#include "board/SpecialType.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class TileCostIcon {
public:
    // The tile picture of a school; none for justice, which is paid in coins.
    static std::shared_ptr<engine::Sprite> PictureFor(SpecialType type);
    // Shows `icon` (made a child of `text` when it is not one) with the school's picture after the end of
    // the text's first line; hides it when `shown` is false or the school has no tile.
    static void PlaceAfter(engine::Image* icon, engine::Text* text, SpecialType type, bool shown = true);
};

}  // namespace game
