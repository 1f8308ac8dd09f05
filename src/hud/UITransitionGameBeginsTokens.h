// UITransitionGameBeginsTokens: the mission start card: the mission type as its title and one row per
// objective, each telling whether it pays talent tokens and whether an earlier play completed it. A
// click closes it and hands the level over to its first round.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "hud/UICardPanel.h"

namespace game {

class HudLevel;
class UIGameBeginsObjective;
class UITransitionElement;

class UITransitionGameBeginsTokens : public UICardPanel,
                                     public engine::SceneSingleton<UITransitionGameBeginsTokens> {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    // The rows, row 0 for the primary objective (at least four).
    std::vector<engine::Ref<UIGameBeginsObjective>> objectives;
    // The note for a level without optional objectives; may be absent.
    engine::Ref<UITransitionElement> noOptionalObjectives;
    engine::Ref<UITransitionElement> lineWithBonusObjectives;
    engine::Ref<UITransitionElement> lineNoBonusObjectives;
    // Game seconds before a click counts, and from the closing click to the callback.
    float clickLockSeconds = 1.0f;
    float closeSeconds = 0.2f;
    // When not negative the card also closes by itself after this many game seconds (attract and test
    // runs); a player's card waits for the click.
    float displaySeconds = -1.0f;

    static UITransitionGameBeginsTokens* instance() {
        return engine::SceneSingleton<UITransitionGameBeginsTokens>::instance();
    }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate(Callback callback);
    // The card's Continue: counts like a click once the first second is over.
    void OnClick() override;

    // The first second is over: a click now closes the card.
    bool acceptsClick() const { return clickCounts; }
    // Fills the title, the dividers and the rows from the running level.
    void Populate();

    // The title of a level's mission type: the localised "MissionObjectiveType/" + the type's name.
    static std::string MissionTypeTitle(MissionObjectiveType type);
    // The objective line of the card: the objective kind and the primary objective's state.
    static std::string ObjectiveLine();

private:
    engine::Routine DismissRoutine(Callback callback);

    engine::RoutineHandle showing;
    bool clickCounts = false;
    bool clicked = false;
};

}  // namespace game
