// UITutorial: the tutorial's text boxes at five places on the screen: one box at a time, an optional title
// line in the title colour, and an optional wait for a click that closes the box and runs its completion
// action. The boxes step aside while the in-level options are open. It also holds the ready-power hint.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Text;
}

namespace game {

class UITransition;
class UITransitionPowerMessage;

namespace ui_tutorial_detail {
VQZ_ENUM(TextPosition, High = 0, Mid = 1, MidLeft = 2, Low = 3, ActivePlayer = 4)
}

class UITutorial : public engine::Component, public engine::SceneSingleton<UITutorial> {
public:
    using TextPosition = ui_tutorial_detail::TextPosition;
    using Action = std::function<void()>;

    engine::Ref<UITransition> textHigh, textLow, textMid, textMidLeft, textActivePlayer;
    engine::Ref<UITransitionPowerMessage> powerMessage;
    engine::Ref<UITransition> activeTransition;
    bool optionsOpened = false;
    engine::Ref<engine::Text> textElementHigh, textElementLow, textElementMid, textElementMidLeft,
        textElementActivePlayer;
    engine::Color titleColor = engine::Color::red();
    std::string titleColorPrefix;
    std::string titleColorSuffix = "</color>\n";
    std::vector<engine::Ref<UITransition>> allChildren;
    Action messageCompleteAction;

    static UITutorial* instance() { return engine::SceneSingleton<UITutorial>::instance(); }
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowTextHigh(const std::string& text, const std::string& title = "", Action action = {},
                      bool dismissOnClick = false);
    void ShowTextMid(const std::string& text, const std::string& title = "", Action action = {},
                     bool dismissOnClick = false);
    void ShowTextLow(const std::string& text, const std::string& title = "", Action action = {},
                     bool dismissOnClick = false);
    void ShowTextMidLeft(const std::string& text, const std::string& title = "", Action action = {},
                         bool dismissOnClick = false);
    void ShowTextActivePlayer(const std::string& text, const std::string& title = "", Action action = {},
                              bool dismissOnClick = false);
    void ShowText(TextPosition position, const std::string& text, const std::string& title, Action action,
                  bool dismissOnClick);
    void HideAll();

    void OptionsOpened();
    void OptionsClosed();
    // The text the box of that position shows now.
    std::string shownText(TextPosition position) const;
    // A box is open that a click closes.
    bool waitingForClick() const { return clickRoutine.IsRunning(); }

private:
    engine::Routine ClickRoutine();

    engine::RoutineHandle clickRoutine;
};

}  // namespace game
