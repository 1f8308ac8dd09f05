// BoardCameraFraming: places the level camera (its own or the one its rig carries) so that it shows the whole
// board at the window's aspect, steep enough that no wall hides more than a little of a tile behind it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {
class Camera;
}

namespace game {

class GameField;

class BoardCameraFraming : public engine::Component {
public:
    // Share of the view's half width and half height left free around the board.
    float margin = 0.04f;
    // The framed space reaches this high over every tile, so characters on the far row keep their heads.
    float characterHeight = 1.8f;
    // The camera tilts down no further than this to look over walls.
    float maxPitch = 80.0f;
    // Share of a tile's depth, from its far edge, that a wall in front of it may not hide.
    float seenTileShare = 0.6f;

    void Start() override;
    void LateUpdate() override;

    // Frames the board with the camera on this object; false without a camera or a board.
    bool Frame();
    float pitch() const { return framedPitch; }

private:
    struct Tile {
        engine::Vec3 floor;     // the centre of the tile on its floor
        bool occluder = false;  // something on it rises over the floor
        engine::Bounds drawn;   // what is drawn on it, when it is an occluder
        int col = 0, row = 0;
    };
    void GatherTiles(const GameField& board);
    // The camera position that fits the framed box at this rotation.
    engine::Vec3 FitPosition(const engine::Camera& camera, engine::Quat rotation) const;
    // Whether a neighbouring occluder hides more of some tile than seenTileShare allows from this position.
    bool HidesATile(engine::Vec3 position) const;

    float authoredPitch = 0.0f;
    float yaw = 0.0f;
    float framedPitch = 0.0f;
    float tileSize = 1.0f;
    bool started = false;
    int framedCols = -1, framedRows = -1;
    float framedAspect = 0.0f;
    engine::Vec3 framedBoardPosition;
    std::vector<Tile> tiles;
    engine::Bounds box;
};

}  // namespace game
