// ExplodeLaserController: the laser death shown on a killed character's avatar.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterStateControl;

class ExplodeLaserController : public engine::Component {
public:
    virtual void Activate(engine::Vec3 positionOfKiller, CharacterStateControl* target);
    CharacterStateControl* lastTarget() const { return target.get(); }

private:
    engine::Ref<CharacterStateControl> target;
};

}  // namespace game
