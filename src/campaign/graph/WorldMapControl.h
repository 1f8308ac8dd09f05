// WorldMapControl: the chapter-2 prologue over the world map. It records that the game continues in
// chapter 2, plays the intro conversation, then the journey cutscene with its travel clock, and leaves for
// the next scene on the player's presses.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class WorldMapControl : public engine::Component {
public:
    // The clock: 10:47 plus up to 632 minutes; the hours text up to 7, over 4.5 game seconds.
    static constexpr int kStartMinutes = 10 * 60 + 47;
    static constexpr float kProgressPerSecond = 0.22222222f;

    engine::Ref<engine::SceneObject> dialogueDisplay;
    engine::Ref<engine::Text> hoursText;
    engine::Ref<engine::Text> timeText;
    std::string introDialogue;
    std::string nextSceneName;
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void Start() override;
    // Called by the cutscene's animation.
    void BeginTextUpdate();
    void FormatHours(float) {}
    void FormatTime(float) {}
    engine::Routine HandleInteraction();
    engine::Routine UpdateText();

    // What the clock shows at a progress between 0 and 1.
    static std::string TimeAt(float progress);
    static std::string HoursAt(float progress);

private:
    static bool Pressed();
    bool conversationDone = false;
};

}  // namespace game
