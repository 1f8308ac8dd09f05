// Adds the input, render and audio systems to a world that lacks them; each system's Of() calls this, so
// the first use of any of them sets up all three (and the backend calls it before its first frame).
#pragma once

namespace engine {

class World;
void EnsureMediaSystems(World& world);

}  // namespace engine
