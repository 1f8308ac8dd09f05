// The version the newest change of any object tree got (SceneObject::TreeChanged): while it holds, no object
// anywhere was switched on or off, moved, added or given a component, so what was worked out about activity
// still stands. For the world's lifecycle walks; other code asks an object's own treeVersion().
#pragma once

#include <cstdint>

namespace engine {
uint64_t LastTreeChange();
}  // namespace engine
