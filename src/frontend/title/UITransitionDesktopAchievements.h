// The game's own achievements screen on desktop, where the game service has none: every achievement of the
// registry with whether the service holds it as earned, and the steps sent for the counted ones.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonSimple;

class UITransitionDesktopAchievements : public UITransition,
                                        public engine::SceneSingleton<UITransitionDesktopAchievements> {
public:
    // One text per line; lines beyond the registry's achievements stay empty.
    std::vector<engine::Ref<engine::Text>> lines;
    engine::Ref<UIButtonSimple> closeButton;
    engine::Color earnedColour{0.55f, 0.9f, 0.55f, 1.0f};
    engine::Color openColour{0.75f, 0.78f, 0.85f, 1.0f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Present(const std::vector<std::string>& unlockedIds, const std::map<std::string, int>& steps,
                 std::function<void()> closed);
    void Close();
    // "+ First night out" when earned, else "- First night out", with " (12)" for the steps sent so far.
    static std::string LineText(const std::string& title, bool earned, int steps);

private:
    std::function<void()> onClosed;
};

}  // namespace game
