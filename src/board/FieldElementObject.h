// FieldElementObject: the base of everything that stands on a tile (avatars, collectibles, exits); the tile
// talks to its standing object only through this base.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class FieldElementObject : public engine::Component {
public:
    bool rotatesWhenMoving = true;
    engine::Vec3 currentLookDirection;
    bool isSelected = false;

    virtual void SetSelected(bool selected) { isSelected = selected; }
    virtual void CleanUpPreDestruction() {}
    virtual void RoundComplete() {}

    // With `instant`, turns at once to look along the direction (world up); otherwise the owner turns over
    // time.
    void SetRotationFromLookDirection(engine::Vec3 lookDirection, bool instant);
    void SetLookDirection(engine::Vec3 dir) { currentLookDirection = dir; }
};

}  // namespace game
