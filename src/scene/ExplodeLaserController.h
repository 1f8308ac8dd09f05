// ExplodeLaserController: the laser death shown on a killed character's avatar: the body freezes in its
// shot pose facing the killer, burns away, and is gone once the burn has run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class Character;
class CharacterStateControl;

class ExplodeLaserController : public engine::Component {
public:
    // Seconds before the body starts to burn away, and how long that takes.
    float delayBeforeDistort = 0.2f;
    float distortTime = 0.5f;

    virtual void Activate(engine::Vec3 positionOfKiller, CharacterStateControl* target);
    CharacterStateControl* lastTarget() const { return target.get(); }

private:
    engine::Routine DistortRoutine(engine::Ref<Character> avatar);
    engine::Ref<CharacterStateControl> target;
};

}  // namespace game
