// UITransitionGameBeginsTokens: the mission start card; it shows, then hands the level over to play.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class UITransitionGameBeginsTokens : public engine::Component {
public:
    using Callback = std::function<void()>;

    // How long the card stays up, in game seconds.
    float displaySeconds = 2.0f;

    void Activate(Callback callback);
    bool isActivated() const { return activated; }

private:
    engine::Routine ShowThenComplete(Callback callback);
    bool activated = false;
};

}  // namespace game
