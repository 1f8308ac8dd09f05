// RectMask: clips every graphic below it (and pointer hits on them) to its own rectangle on screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class RectMask : public Component {
public:
    // The screen-pixel rectangle this mask lets through.
    Rect ScreenRect() const;

    // Intersection of the enabled masks on the object and its ancestors; false when none clips it.
    static bool ClipRectFor(const SceneObject* object, Rect& clip);
};

}  // namespace engine
