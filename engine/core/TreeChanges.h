// The version the newest change of any object tree got (SceneObject::TreeChanged): while it holds, no object
// anywhere was switched on or off, moved, added or given a component, so what was worked out about activity
// still stands. For the world's lifecycle walks; other code asks an object's own treeVersion().
#pragma once

#include <cstdint>

namespace engine {
uint64_t LastTreeChange();
// The count of components switched on or off (Component::SetEnabled): with LastTreeChange, what was found by
// asking which components are enabled (the canvas a rectangle belongs to, the root canvases) still stands
// while neither moves.
uint64_t LastEnableChange();
}  // namespace engine
