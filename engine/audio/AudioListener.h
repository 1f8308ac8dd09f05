// AudioListener: where positional sounds are heard from (else the main camera, else the world origin).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {};

}  // namespace engine
