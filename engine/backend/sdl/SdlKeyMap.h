// Maps SDL key codes to the engine's key names.
#pragma once

#include <SDL2/SDL.h>

#include "engine/input/KeyCode.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine
