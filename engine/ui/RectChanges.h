// The count of writes that changed a rectangle's values (anchors, anchored position, size, pivot, whether a
// canvas drives it): while it holds, every rectangle synced since is still synced, as far as its own values
// and its parents' go.
#pragma once

#include <cstdint>

namespace engine {
uint64_t LastRectChange();
}  // namespace engine
