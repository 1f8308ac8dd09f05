// TriggerPersistentEffectFX: a looping effect attached to a character's object (the changed-sides mark).
#pragma once

#include "board/triggers/TriggerStandard.h"

namespace engine {
class SceneObject;
}

namespace game {

class TriggerPersistentEffectFX : public TriggerStandard {
public:
    using TriggerStandard::Activate;

    void Activate(engine::SceneObject* parentToObject);
};

}  // namespace game
