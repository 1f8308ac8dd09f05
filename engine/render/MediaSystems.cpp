// Adds the input, render and audio systems together, input first so its frame start comes first.
#include "engine/render/MediaSystems.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void EnsureMediaSystems(World& world) {
    if (!world.GetSystem<InputSystem>()) world.AddSystem<InputSystem>();
    if (!world.GetSystem<RenderSystem>()) world.AddSystem<RenderSystem>();
    if (!world.GetSystem<AudioSystem>()) world.AddSystem<AudioSystem>();
}

}  // namespace engine
