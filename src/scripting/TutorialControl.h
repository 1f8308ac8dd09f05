// TutorialControl: the level scene's tutorial director; walks the guided paths that the level layout marks
// on tiles (gathered by its board-side base), gates the player's paths and attacks while a tutorial waits
// for them, dims the board, runs the level's tutorial script and offers live help.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/TutorialPathRegistry.h"
#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "scripting/TutorialStage.h"

namespace game {

class CharacterStateControl;
class FieldElement;

namespace tutorial_detail {
VQZ_ENUM(CustomTurnOrder, None = 0, FirstTurnBiasPlayers = 1)
VQZ_ENUM(TutorialState, DISABLED = 0, AWAITING_PATH = 1, AWAITING_ATTACK = 2, AWAITING_COLLECT_ITEM = 3)
}  // namespace tutorial_detail

class TutorialControl : public TutorialPathRegistry, public engine::SceneSingleton<TutorialControl> {
public:
    using CustomTurnOrder = tutorial_detail::CustomTurnOrder;
    using TutorialState = tutorial_detail::TutorialState;
    using Selection = std::vector<FieldElement*>;
    using TextBox = TutorialStage::TextBox;

    // The path length that earns a justice coin, named in the power tutorial's last text.
    static constexpr int kJusticeCoinPathLength = 8;

    bool liveHelpEnabled = false;
    // A custom order for the turn list's first sort.
    CustomTurnOrder customTurnOrder = CustomTurnOrder::None;
    engine::Color fadeColor{0.0f, 0.0f, 0.0f, 0.6f};
    TutorialState currentState = TutorialState::DISABLED;
    std::string currentTutorialPath;
    std::string currentTutorial;
    engine::Ref<CharacterStateControl> currentTutorialTarget;
    bool hasInit = false;
    bool tutorialCompleted = false;
    bool canAdvanceTutorial = false;
    bool hasAlreadyDoneLiveHelp = false;
    int numTimesHasMovedOneTile = 0;
    PathTiles liveHelpPath;
    bool showLiveHelp = false;

    static TutorialControl* instance() { return engine::SceneSingleton<TutorialControl>::instance(); }
    void OnEnable() override;
    void OnDisable() override;

    // Live help is on when the save enables it and the level does not forbid it.
    void Init();
    // The first call begins the level's tutorial, when it names one; later calls do nothing.
    void TurnBegins();
    // Starts the routine named by `currentTutorial`; its first step runs before this returns.
    void BeginTutorial();
    bool tutorialBegun() const { return hasInit && !currentTutorial.empty(); }
    bool GetTutorialCompleted() const { return tutorialCompleted; }
    CustomTurnOrder CheckForCustomRoundSort() const { return customTurnOrder; }

    // ---- Guided paths ----
    // The tiles of the named guided path, or none while the level names no such path.
    const PathTiles* GetTutorialPath(const std::string& name) const { return GetPath(name); }
    bool SelectionRoughlyMatchesPath(const Selection& selection, const std::string& pathName) const;
    bool SelectionMatchesPath(const Selection& selection, const std::string& pathName) const;
    // The first path, in the order of `pathInfo`, as long as the selection with every selected tile on it.
    std::string GetValidPath(const Selection& selection) const;
    void ActivateTutorialPath(const std::string& pathName);
    void ActivateTutorialPath(const PathTiles& tiles);
    void DeactivateCurrentPath();
    void DeactivateAllPaths();

    // ---- Gates ----
    // Asked for each dragged path (the character's own tile first) and before each attack of a player.
    bool AcceptSelection(const Selection& selection);
    bool AcceptAttack(CharacterStateControl* character);
    void ActivateTutorialTarget(CharacterStateControl* target);
    void DeactivateTarget();

    // ---- The board and the players ----
    void FadeGrid(bool on);
    void FadeGridAll(bool on);
    void FadeGridAllExcept(const std::vector<engine::SceneObject*>& exceptions);
    void SetHealthBarVisibility(bool visible);
    void DisablePlayerInput();
    void EnablePlayerInput();

    // ---- Live help ----
    // Asked after an accepted path while live help is enabled: notes whether the hint is due.
    void TestSelectionForLiveHelpActivate(const Selection& selection);
    // Every character's turn waits for it between its evaluate and movement phases.
    engine::Routine TestForLiveHelpYield();

    // ---- The scripts, started by name ----
    engine::Routine FirstTutorial();
    engine::Routine RangedTutorial();
    engine::Routine PowerTutorial();
    engine::Routine CoverTutorial();
    engine::Routine JusticeTerminalTutorial();
    engine::Routine SevenTutorial();
    engine::Routine LiveHelp();

    void Test();

private:
    enum class FramedScript { JusticeTerminal, Cover, Seven };
    engine::Routine FramedTutorial(FramedScript which);
    // Shows a localisation term in a box; the returned flag turns true once a tap closed it (at once when the
    // level shows no boxes).
    std::shared_ptr<bool> ShowClosing(TextBox box, const std::string& term, const std::string& titleTerm);
    void ShowStaying(TextBox box, const std::string& term, const std::string& titleTerm);
    void Skip(bool restoreOptionsButton);
    CharacterStateControl* CurrentCharacter() const;
    bool CurrentIsPlayer() const;
    engine::Routine WaitForEvaluate();
    engine::Routine WaitForNextPlayerTurn();
    engine::Routine WaitForFlag(std::shared_ptr<bool> flag);
    engine::Routine WaitToAdvance();
    engine::Routine WaitToAdvanceOrDeath(int tutorialEnemy);

    bool turnBeginsCalled = false;
};

}  // namespace game
