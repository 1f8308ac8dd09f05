// UITransitionGameCompleteTokens: the victory card. It works out which objectives this play completed for
// the first time, pays and saves their rewards and banks the win as it opens, reveals the rows one by
// one, shows one reward pop-up after another and then hands the level over to its post-mission steps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/GemQuantity.h"
#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "hud/UICardPanel.h"

namespace game {

class HudLevel;
class MissionObjective;
class UIGameBeginsObjective;
class UITransitionElement;
class UITransitionRewardCoins;
class UITransitionRewardGems;
class UITransitionRewardPower;

namespace game_complete_detail {
VQZ_ENUM(ObjectiveResultType, NewlyCompleted = 0, DidNotComplete = 1, AlreadyCompleted = 2)
}

class UITransitionGameCompleteTokens : public UICardPanel {
public:
    using Callback = std::function<void()>;
    using ObjectiveResultType = game_complete_detail::ObjectiveResultType;
    using UITransition::Activate;

    std::vector<engine::Ref<UIGameBeginsObjective>> objectives;
    // Closed before the reward pop-ups start.
    std::vector<engine::Ref<UITransitionElement>> rewardPhaseElements;
    engine::Ref<UITransitionRewardPower> rewardPowerTransition;
    engine::Ref<UITransitionRewardGems> rewardGemsTransition;
    engine::Ref<UITransitionRewardCoins> rewardCreditsTransition;
    engine::Ref<UITransitionElement> noOptionalObjectives;
    engine::Ref<UITransitionElement> lineWithBonusObjectives;
    engine::Ref<UITransitionElement> lineNoBonusObjectives;
    std::string victorySong;
    std::string darkVictorySong;
    engine::Color darkVictoryFadeColor{0.25f, 0.1f, 0.3f, 1};
    // A dark victory: game seconds before the tint starts, and the tint's own time before the card.
    float darkVictoryDelay = 1.0f;
    float darkVictoryTintSeconds = 2.0f;
    // Game seconds the card holds after a click during the reveal, before the pop-ups.
    float minimumShowSeconds = 2.0f;
    // Game seconds between a revealed optional row and the next.
    float rowDelay = 0.5f;

    void Awake() override;
    void Activate(Callback callback);
    // The card's Continue counts as the click.
    void OnClick() override;
    void OnCompleteOn() override;

    // What this play earned (filled as the card opens).
    const std::vector<ObjectiveResultType>& objectiveResultStatus() const { return results; }
    const std::vector<MissionObjective*>& newlyCompletedObjectives() const { return newlyCompleted; }
    int numberOfTokensToAward() const { return tokens; }
    int numberOfCreditsToAward() const { return creditsToAward; }
    const std::vector<GemQuantity>& numberOfGemsToAward() const { return gems; }
    const std::vector<std::string>& powerRewards() const { return powers; }
    // Money the level's coins were banked as.
    int creditsAwarded() const { return credits; }
    // The reveal is over and the card waits for the click that starts the pop-ups.
    bool waitingForClick() const { return awaitingClick; }

private:
    engine::Routine DarkVictoryRoutine();
    void ActivateReady(bool darkVictory);
    void Populate(HudLevel& level);
    void FindPopUps();
    engine::Routine VictorySequence();
    engine::Routine ShowCompleteStatus(float delay, int row, bool complete);
    engine::Routine ClickWatcher();
    void StartClickWatcher();

    Callback completeCallback;
    engine::RoutineHandle opening;
    engine::RoutineHandle sequence;
    engine::RoutineHandle watcher;
    std::vector<MissionObjective*> finalMissionList;
    std::vector<ObjectiveResultType> results;
    std::vector<MissionObjective*> newlyCompleted;
    std::vector<std::string> powers;
    std::vector<GemQuantity> gems;
    float templateActivateDelay = 0.0f;
    int tokens = 0;
    int creditsToAward = 0;
    int credits = 0;
    bool userHasClicked = false;
    bool awaitingClick = false;
    bool rewardDone = false;
};

}  // namespace game
