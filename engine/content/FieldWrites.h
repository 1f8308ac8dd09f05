// The count of writes the template reader made behind the setters' backs: component fields (reads and
// copies), enabled flags and the links of the trees it builds. Code that keeps what it worked out from such
// values notices the writes when this count moves.
#pragma once

#include <cstdint>

namespace engine {
uint64_t LastFieldWrite();
}  // namespace engine
