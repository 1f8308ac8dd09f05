// TutorialControl: the turn loop's calls at level start and at each new round, the start of the level's
// tutorial script, and live help.
#include "board/BoardContext.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "save/SaveControl.h"
#include "scripting/TutorialControl.h"
#include "ui/input/InputWording.h"

namespace game {

namespace {
// Starts the level's tutorial script once and decides when a player who keeps making short moves
// gets a hint. After an accepted path its length is compared with a move generated for the same
// character, and the result is left in showLiveHelp and liveHelpPath. The character's turn later
// runs TestForLiveHelpYield, which uses up that result and shows the hint at most once. The text
// helpers at the end serve these routines and the tutorial scripts alike.
EnemyPathFinder* MoveGeneratorOf(CharacterStateControl* character) {
    return character ? character->GetComponent<EnemyPathFinder>() : nullptr;
}
}  // namespace

// Without a save, live help stays off. The level's veto wins over the player's setting.
void TutorialControl::Init() {
    SaveControl* save = SaveControl::instance();
    liveHelpEnabled = save && save->LiveHelpEnabled() && !BoardContext::Current().neverAllowLiveHelp;
}

void TutorialControl::TurnBegins() {
    if (turnBeginsCalled) return;
    turnBeginsCalled = true;
    hasInit = true;
    // Must be set before BeginTutorial, which starts the routine by this name. An empty name means
    // that the level has no script, and tutorialBegun() then stays false.
    currentTutorial = BoardContext::Current().tutorialName;
    if (!currentTutorial.empty()) BeginTutorial();
}

void TutorialControl::BeginTutorial() {
    // A name the director has no routine for is reported by the engine.
    StartRoutine(currentTutorial);
}

CharacterStateControl* TutorialControl::CurrentCharacter() const {
    LevelSession* session = LevelSession::instance();
    return session ? session->CurrentTurnCharacter() : nullptr;
}

// The selection includes the character's own tile, so 2 tiles are a single step. If the generated
// move has 5 tiles or more, one such short path makes the hint due at once. If it has 3 or 4, it
// takes three short paths: the counter goes 1, 2, 3 and the third sets showLiveHelp. A path of 3
// or 4 tiles sets the counter back to 0.
void TutorialControl::TestSelectionForLiveHelpActivate(const Selection& selection) {
    if (hasAlreadyDoneLiveHelp) return;
    showLiveHelp = false;
    const size_t tiles = selection.size();
    // A path this long shows that the player knows how to move, so the hint is given up for good.
    if (tiles >= 5) {
        hasAlreadyDoneLiveHelp = true;
        return;
    }
    EnemyPathFinder* generator = MoveGeneratorOf(CurrentCharacter());
    if (!generator) return;
    liveHelpPath = generator->GenerateMove();
    const size_t suggested = liveHelpPath.size();
    if (suggested >= 5) {
        if (tiles <= 2)
            showLiveHelp = true;
        else
            numTimesHasMovedOneTile = 0;
    } else if (suggested >= 3) {
        if (tiles <= 2) {
            if (++numTimesHasMovedOneTile >= 3) showLiveHelp = true;
        } else {
            numTimesHasMovedOneTile = 0;
        }
    } else if (tiles >= 3) {
        numTimesHasMovedOneTile = 0;
    }
}

engine::Routine TutorialControl::TestForLiveHelpYield() {
    if (!showLiveHelp) co_return;
    engine::Ref<TutorialControl> self(this);
    // Both flags change before the first wait, so a turn that asks meanwhile returns at once and
    // the hint can't start twice.
    hasAlreadyDoneLiveHelp = true;
    showLiveHelp = false;
    if (TutorialStage* stage = TutorialStage::Current()) stage->DisableTutorialHud();
    co_await engine::WaitSeconds{0.2};
    if (!self) co_return;

    TutorialStage* stage = TutorialStage::Current();
    CharacterStateControl* character = CurrentCharacter();
    // The box goes to the half of the screen the character is not in.
    TextBox box = !stage || stage->CharacterInLowerHalfOfView(character) ? TextBox::High : TextBox::Low;
    std::shared_ptr<bool> closed = ShowClosing(box, "Tutorial/LiveHelp_1", "Tutorial/Title_Movement");
    co_await WaitForFlag(closed);
    if (!self) co_return;
    co_await engine::WaitSeconds{0.1};
    if (!self) co_return;
    // Shows the move stored when the player's path was tested, not a new one. With none stored,
    // the first text stands alone.
    if (!liveHelpPath.empty()) {
        ActivateTutorialPath(liveHelpPath);
        closed = ShowClosing(box, "Tutorial/LiveHelp_2", "Tutorial/Title_Movement");
        co_await WaitForFlag(closed);
        if (!self) co_return;
        DeactivateAllPaths();
        FadeGrid(false);
    }
    co_await engine::WaitSeconds{0.75};
    if (!self) co_return;
    if (TutorialStage* now = TutorialStage::Current()) {
        now->EnableTutorialHud(true);
        now->EnablePanelAndTurnList();
    }
}

// Runs on fixed times with no taps, about 11 seconds in all. It leaves before hiding anything if
// the current character has no move generator.
engine::Routine TutorialControl::LiveHelp() {
    engine::Ref<TutorialControl> self(this);
    EnemyPathFinder* generator = MoveGeneratorOf(CurrentCharacter());
    if (!generator) co_return;
    if (TutorialStage* stage = TutorialStage::Current()) stage->DisableTutorialHud();
    co_await engine::WaitSeconds{1.0};
    if (!self) co_return;
    ShowStaying(TextBox::High, "Tutorial/LiveHelp_Need", "");
    co_await engine::WaitSeconds{2.5};
    if (!self) co_return;
    if (TutorialStage* stage = TutorialStage::Current()) stage->HideTutorialTexts();
    co_await engine::WaitSeconds{1.0};
    if (!self) co_return;
    // The character may have changed meanwhile; the hint is for whoever plays now.
    if (EnemyPathFinder* now = MoveGeneratorOf(CurrentCharacter())) {
        PathTiles move = now->GenerateMove();
        if (!move.empty()) ActivateTutorialPath(move);
    }
    co_await engine::WaitSeconds{2.5};
    if (!self) co_return;
    DeactivateAllPaths();
    FadeGrid(false);
    co_await engine::WaitSeconds{0.5};
    if (!self) co_return;
    ShowStaying(TextBox::High, "Tutorial/LiveHelp_Longer", "");
    co_await engine::WaitSeconds{2.5};
    if (!self) co_return;
    if (TutorialStage* stage = TutorialStage::Current()) stage->HideTutorialTexts();
    co_await engine::WaitSeconds{1.0};
    if (!self) co_return;
    if (TutorialStage* stage = TutorialStage::Current()) stage->EnableTutorialHud(true);
}

// The flag is shared between the stage's callback and the waiting script, so either may outlive
// the other. If nothing could be shown it is set here, as no tap would ever come.
std::shared_ptr<bool> TutorialControl::ShowClosing(TextBox box, const std::string& term,
                                                   const std::string& titleTerm) {
    auto closed = std::make_shared<bool>(false);
    TutorialStage* stage = TutorialStage::Current();
    std::string title = titleTerm.empty() ? std::string() : engine::Localization::Get(titleTerm);
    if (!stage || !stage->ShowTutorialText(box, InputWording::Get(term), title, [closed] { *closed = true; }))
        *closed = true;
    return closed;
}

// Passes an empty callback, so nobody learns of a closing. The scripts take the text down with
// HideTutorialTexts once their step is done.
void TutorialControl::ShowStaying(TextBox box, const std::string& term, const std::string& titleTerm) {
    TutorialStage* stage = TutorialStage::Current();
    if (!stage) return;
    std::string title = titleTerm.empty() ? std::string() : engine::Localization::Get(titleTerm);
    stage->ShowTutorialText(box, InputWording::Get(term), title, {});
}

// Takes the pointer by value so that the flag lives as long as the wait. It touches no member and
// so needs no Ref to the director; callers test theirs afterwards.
engine::Routine TutorialControl::WaitForFlag(std::shared_ptr<bool> flag) {
    while (!*flag) co_await engine::NextFrame{};
}

}  // namespace game
