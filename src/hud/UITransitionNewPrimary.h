// UITransitionNewPrimary: the card that announces a new primary objective: it hides the HUD, shows the
// objective's title for three seconds of real time (or until a press), then gives the HUD back to the player
// whose turn it is.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class CharacterStateControl;

class UITransitionNewPrimary : public UITransition, public engine::SceneSingleton<UITransitionNewPrimary> {
public:
    static constexpr float kShowSeconds = 3.0f;
    engine::Ref<engine::Text> objectiveTitleText;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Without a title the card says that one is missing.
    void Activate() override;
    void Activate(const std::string& objectiveTitle);
    const std::string& shownTitle() const { return title; }

private:
    engine::Routine ShowThenClose(engine::Ref<CharacterStateControl> player, bool heldAtStart);

    std::string title;
    engine::RoutineHandle showing;
};

}  // namespace game
