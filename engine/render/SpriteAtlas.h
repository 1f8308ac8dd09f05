// SpriteAtlas: packs small pictures that one screen draws together into one texture, so their draws bind it
// once instead of one texture per picture, while each picture stays its own file on disk.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;
class Texture;

class SpriteAtlas {
public:
    // Larger pictures gain little from sharing a texture and would make the atlas mostly empty space.
    static constexpr int kMaxSide = 256;

    // Gives each sprite a place in one new texture and points the sprite at its place there, in place,
    // so every image already showing it draws from the atlas. Each picture gets a one-pixel border of its
    // own edge pixels, so bilinear sampling at its rim reads what a clamped texture of its own would.
    // Left as they are: missing pictures (the checkered stand-in), repeating textures, pictures larger than
    // kMaxSide, pictures already in an atlas, and those whose filtering differs from the first one packed.
    // Returns the atlas, or none when fewer than two pictures could be packed.
    static std::shared_ptr<Texture> Pack(const std::vector<std::shared_ptr<Sprite>>& sprites,
                                         const std::string& name);
    static bool IsAtlas(const Texture& texture);
};

}  // namespace engine
