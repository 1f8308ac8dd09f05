// TutorialControl: the tutorial scripts a level names, each a routine that dims the board, holds back the
// HUD and the player's input, shows its texts and waits for the guided paths and attacks it asks for.
#include <algorithm>

#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerActiveObject.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "items/CollectibleControl.h"
#include "save/SaveControl.h"
#include "scripting/TutorialControl.h"

namespace game {

namespace {
// Runs a level's tutorial lesson as a coroutine that alternates between holding the player back
// and asking for one guided action. The lessons with a saved flag test it first, and a finished
// one only gives back the HUD parts a level may hold. The other steps show a text, open a gate
// through a guided path or target, then poll canAdvanceTutorial once a frame until the player has
// done what was asked. That flag is shared by all steps, so it is cleared before each gate is
// waited on. Since the director, the stage and characters can vanish during a wait, each is
// checked or looked up again afterwards.
constexpr const char* kRangedFlag = "RangedTutorialComplete";
constexpr const char* kPowerFlag = "PowerTutorialComplete";
constexpr const char* kCoverFlag = "CoverTutorialComplete";
constexpr const char* kJusticeTerminalFlag = "JusticeTerminalComplete";
constexpr const char* kSevenFlag = "SevenTutorialComplete";

// Without a save system the flag reads as unset, so the lesson plays instead of being skipped.
bool SavedFlag(const char* key) {
    SaveControl* save = SaveControl::instance();
    return save && save->GetBool(key);
}

// Writes the save out at once, so the lesson counts as seen even if the level is left right
// afterwards. Without a save system nothing is recorded.
void SetSavedFlag(const char* key) {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    save->SetBool(key, true);
    save->Save();
}

// Can return null, so callers test it. The scripts ask again after a wait instead of keeping the
// pointer, because the current stage may have changed or gone in the meantime.
TutorialStage* Stage() {
    return TutorialStage::Current();
}

// A destroyed character counts as dead: the wait for it must end.
bool Dead(const engine::Ref<CharacterStateControl>& character) {
    return !character || !character->IsAlive();
}
}  // namespace

// With no current character the cast of a null pointer gives null, so the gap between turns counts
// as not a player's turn.
bool TutorialControl::CurrentIsPlayer() const {
    return dynamic_cast<PlayerStateControl*>(CurrentCharacter()) != nullptr;
}

// Reads the current character anew each frame, so if the turn passes on, the wait follows whoever
// is current then. It returns without waiting when there is no character or the state is already
// EvaluateTurn.
engine::Routine TutorialControl::WaitForEvaluate() {
    engine::Ref<TutorialControl> self(this);
    while (self) {
        CharacterStateControl* character = CurrentCharacter();
        if (!character || character->state == CharacterStateControl::State::EvaluateTurn) co_return;
        co_await engine::NextFrame{};
    }
}

// Works in two phases: first it lets the running player turn end, then it waits for a player to
// come up. In an order of player A, player B, enemy, player A, a call during A's turn passes over
// B as well and returns at A's second turn, unless some frame between A and B has no current
// character. It can also return with no player turn at all, so callers can't assume that a player
// is current.
engine::Routine TutorialControl::WaitForNextPlayerTurn() {
    engine::Ref<TutorialControl> self(this);
    while (self && CurrentIsPlayer()) co_await engine::NextFrame{};
    while (self && !CurrentIsPlayer()) {
        LevelSession* session = LevelSession::instance();
        // A level that has ended sees no more player turns.
        if (!session || session->LevelCompletedOrFailed() || !session->TurnListHoldsPlayer()) co_return;
        co_await engine::NextFrame{};
    }
}

// Does not clear canAdvanceTutorial itself. The caller must set it to false before opening a gate,
// or a true value left from an earlier step ends this wait at once.
engine::Routine TutorialControl::WaitToAdvance() {
    engine::Ref<TutorialControl> self(this);
    while (self && !canAdvanceTutorial) co_await engine::NextFrame{};
}

// Also ends when the enemy of that index dies, since an attack on it could then never come. With
// no stage or no such enemy the Ref is empty, which Dead() counts as dead, so the wait is over
// immediately instead of hanging the lesson.
engine::Routine TutorialControl::WaitToAdvanceOrDeath(int tutorialEnemy) {
    engine::Ref<TutorialControl> self(this);
    TutorialStage* stage = Stage();
    engine::Ref<CharacterStateControl> target(stage ? stage->TutorialEnemy(tutorialEnemy) : nullptr);
    while (self && !canAdvanceTutorial && !Dead(target)) co_await engine::NextFrame{};
}

// Gives back what a level may hold for its lesson when that lesson is already completed. It
// neither touches player input nor the turn order, because the scripts call it before they change
// either. The argument is true for the scripts that would otherwise hide the options button
// themselves.
void TutorialControl::Skip(bool restoreOptionsButton) {
    if (TutorialStage* stage = Stage()) {
        stage->EnablePanelAndTurnList();
        stage->ReleaseManualPlayerInfo();
        if (restoreOptionsButton) stage->RestoreOptionsButton();
    }
}

// The melee lesson, in numbered steps that each depend on the one before. Unlike the other lessons
// it tests no saved flag, so it plays in full each time it is started.
engine::Routine TutorialControl::FirstTutorial() {
    engine::Ref<TutorialControl> self(this);
    // 1: nothing moves until the first conversation is over.
    if (TutorialStage* stage = Stage()) stage->BlockEnemyStatusPanel(true);
    // Set before the first co_await. The routine runs up to that point while it is being started,
    // so the order is already in place when BeginTutorial returns and the first sort of the turn
    // list can use it.
    customTurnOrder = CustomTurnOrder::FirstTurnBiasPlayers;
    DisablePlayerInput();
    if (TutorialStage* stage = Stage()) stage->DisableTutorialHud();
    co_await engine::WaitSeconds{0.75};
    // The director can be destroyed during any wait, which empties this Ref. Each wait is
    // therefore followed by this test before a member is touched again, and a new wait needs the
    // same.
    if (!self) co_return;

    // 2
    auto ended = std::make_shared<bool>(false);
    LevelSession* session = LevelSession::instance();
    // The callback holds its own share of the flag, so it may fire even after this routine is
    // gone. If there is no session or the conversation doesn't start, no callback is expected and
    // the flag is set by hand, or the lesson would wait forever.
    if (!session ||
        !session->PlayConversation("Comic/Tutorial-RoseRemembers", 0.0f, [ended] { *ended = true; }))
        *ended = true;
    co_await WaitForFlag(ended);
    if (!self) co_return;
    if (TutorialStage* stage = Stage()) stage->EnableTutorialHud(false);
    co_await engine::WaitSeconds{1.0};
    if (!self) co_return;

    // 3: the board fills only now.
    if (TutorialStage* stage = Stage()) stage->ReleaseManualCollectibleGrid();
    auto filled = std::make_shared<bool>(false);
    if (CollectibleControl* collectibles = CollectibleControl::instance())
        collectibles->SpawnCollectibles([filled] { *filled = true; });
    else
        *filled = true;
    // Waits until the spawn reports that it is done, so the next conversation, which is about the
    // grid, does not start over a half-filled board. Without a collectible control the flag is
    // already true.
    co_await WaitForFlag(filled);
    if (!self) co_return;

    // 4
    if (TutorialStage* stage = Stage()) stage->DisableTutorialHud();
    // A fresh flag is needed here: the one from the first conversation is already true and would
    // end the wait at once.
    ended = std::make_shared<bool>(false);
    session = LevelSession::instance();
    if (!session ||
        !session->PlayConversation("Comic/Tutorial-RoseSeesGrid", 0.0f, [ended] { *ended = true; }))
        *ended = true;
    co_await WaitForFlag(ended);
    if (!self) co_return;
    if (TutorialStage* stage = Stage()) stage->EnableTutorialHud(true);
    co_await engine::WaitSeconds{0.5};
    if (!self) co_return;

    // 5
    co_await WaitForFlag(ShowClosing(TextBox::High, "Tutorial/Melee_1", "Tutorial/Title_Actions"));
    if (!self) co_return;
    co_await engine::WaitSeconds{0.2};
    if (!self) co_return;

    // 6: the first guided path.
    canAdvanceTutorial = false;
    // The gate and its text are in place before input comes back, so the first drag the player can
    // make is already held against this path.
    ActivateTutorialPath("Tutorial1");
    ShowStaying(TextBox::High, "Tutorial/Melee_2", "");
    EnablePlayerInput();
    co_await WaitToAdvance();
    if (!self) co_return;

    // 7
    if (TutorialStage* stage = Stage()) stage->HideTutorialTexts();
    DisablePlayerInput();
    if (TutorialStage* stage = Stage()) stage->DisableTutorialHud();
    co_await engine::WaitSeconds{0.1};
    if (!self) co_return;
    // The accepted path still has to be played out. The next path is offered only once the current
    // character is back in its evaluate state.
    co_await WaitForEvaluate();
    if (!self) co_return;
    co_await engine::WaitSeconds{0.4};
    if (!self) co_return;

    // 8
    canAdvanceTutorial = false;
    ActivateTutorialPath("Tutorial2");
    ShowStaying(TextBox::High, "Tutorial/Melee_3", "");
    EnablePlayerInput();
    if (TutorialStage* stage = Stage()) stage->EnableTutorialHud(true);
    co_await WaitToAdvance();
    if (!self) co_return;
    if (TutorialStage* stage = Stage()) stage->HideTutorialTexts();

    // 9
    co_await WaitForNextPlayerTurn();
    if (!self) co_return;
    DisablePlayerInput();
    co_await engine::WaitSeconds{0.5};
    if (!self) co_return;

    // 10
    ShowStaying(TextBox::Low, "Tutorial/Melee_4", "Tutorial/Title_MeleeCombat");
    canAdvanceTutorial = false;
    ActivateTutorialPath("Tutorial3");
    EnablePlayerInput();
    co_await WaitToAdvance();
    if (!self) co_return;
    if (TutorialStage* stage = Stage()) stage->HideTutorialTexts();
    co_await engine::WaitSeconds{0.1};
    if (!self) co_return;
    co_await WaitForEvaluate();
    if (!self) co_return;
    co_await engine::WaitSeconds{0.2};
    if (!self) co_return;

    // 11: the first attack; the roach dying any other way also moves the lesson on.
    ShowStaying(TextBox::Low, "Tutorial/Melee_5", "Tutorial/Title_MeleeCombat");
    canAdvanceTutorial = false;
    // The enemy is looked up by its index in the stage: 0 here, 1 for the second attack and 2 for
    // the last one the lesson waits for.
    if (TutorialStage* stage = Stage()) ActivateTutorialTarget(stage->TutorialEnemy(0));
    co_await WaitToAdvanceOrDeath(0);
    if (!self) co_return;
    if (TutorialStage* stage = Stage()) stage->HideTutorialTexts();

    // 12
    co_await WaitForNextPlayerTurn();
    if (!self) co_return;
    DisablePlayerInput();
    co_await engine::WaitSeconds{1.0};
    if (!self) co_return;

    // 13
    ShowStaying(TextBox::MidLeft, "Tutorial/Melee_6", "");
    canAdvanceTutorial = false;
    ActivateTutorialPath("Tutorial4");
    EnablePlayerInput();
    co_await WaitToAdvance();
    if (!self) co_return;
    if (TutorialStage* stage = Stage()) stage->HideTutorialTexts();
    co_await WaitForEvaluate();
    if (!self) co_return;
    co_await engine::WaitSeconds{0.75};
    if (!self) co_return;

    // 14
    if (TutorialStage* stage = Stage()) {
        stage->EnableTutorialHud(false);
        stage->EnablePanelAndTurnList();
    }
    co_await engine::WaitSeconds{2.0};
    if (!self) co_return;

    // 15
    if (TutorialStage* stage = Stage()) stage->ShowAttackScoreCallout(true);
    ShowStaying(TextBox::MidLeft, "Tutorial/Melee_7", "");
    canAdvanceTutorial = false;
    if (TutorialStage* stage = Stage()) ActivateTutorialTarget(stage->TutorialEnemy(1));
    co_await WaitToAdvanceOrDeath(1);
    if (!self) co_return;

    // 16
    if (TutorialStage* stage = Stage()) {
        stage->ShowAttackScoreCallout(false);
        stage->HideTutorialTexts();
    }
    DeactivateTarget();
    co_await WaitForNextPlayerTurn();
    if (!self) co_return;
    co_await engine::WaitSeconds{1.0};
    if (!self) co_return;

    // 17: a hint on spending the second action; using it moves on without a tap.
    auto* player = dynamic_cast<PlayerStateControl*>(CurrentCharacter());
    if (player && player->numActionsRemainThisTurn > 1) {
        // The raw pointer must not be kept across frames. The Ref turns empty if the character is
        // destroyed, which ends the loop below.
        engine::Ref<PlayerStateControl> hinted(player);
        std::shared_ptr<bool> closed = ShowClosing(TextBox::Mid, "Tutorial/Melee_8", "");
        // Three things end the hint: a tap, the loss of the character, or a spent action. With 2
        // actions left the loop runs; once one is used the count is 1 and it stops. The text is
        // then still up, so it is taken down below unless a tap has closed it.
        while (self && !*closed && hinted && hinted->numActionsRemainThisTurn > 1)
            co_await engine::NextFrame{};
        if (!self) co_return;
        if (!*closed)
            if (TutorialStage* stage = Stage()) stage->HideTutorialTexts();
    }

    // 18: the lesson ends with the last roach; a level whose last roach never came still ends it.
    if (TutorialStage* stage = Stage()) stage->BlockEnemyStatusPanel(false);
    while (self) {
        TutorialStage* stage = Stage();
        if (!stage) break;
        CharacterStateControl* last = stage->TutorialEnemy(2);
        // An enemy that exists is waited on until it is dead. A missing one means either that it
        // has yet to spawn, so the wait goes on, or that all have spawned and it is gone, so the
        // lesson ends.
        if (last ? !last->IsAlive() : stage->TutorialEnemiesAllSpawned()) break;
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    tutorialCompleted = true;
}

engine::Routine TutorialControl::RangedTutorial() {
    engine::Ref<TutorialControl> self(this);
    // Tested before customTurnOrder is set, so a lesson already completed leaves the turn order
    // alone.
    if (SavedFlag(kRangedFlag)) {
        Skip(false);
        co_return;
    }
    if (TutorialStage* stage = Stage()) stage->BlockEnemyStatusPanel(true);
    customTurnOrder = CustomTurnOrder::FirstTurnBiasPlayers;
    DisablePlayerInput();
    co_await engine::WaitSeconds{0.2};
    if (!self) co_return;

    co_await WaitForFlag(ShowClosing(TextBox::High, "Tutorial/Ranged_1", "Tutorial/Title_RangedCombat"));
    if (!self) co_return;
    co_await engine::WaitSeconds{0.2};
    if (!self) co_return;

    // Captures nothing and walks the turn list on each call, so no character pointer is held
    // between switching the bright ranges on and off.
    auto highlightRanges = [](bool on) {
        LevelSession* session = LevelSession::instance();
        if (!session) return;
        for (const auto& character : session->characterTurnList)
            if (auto* player = dynamic_cast<PlayerStateControl*>(character.get());
                player && player->characterVision)
                player->characterVision->TutorialCharacterVisionColorBright(on);
    };
    highlightRanges(true);
    canAdvanceTutorial = false;
    ActivateTutorialPath("RangedPath");
    ShowStaying(TextBox::High, "Tutorial/Ranged_2", "Tutorial/Title_RangedCombat");
    EnablePlayerInput();
    co_await WaitToAdvance();
    if (!self) co_return;

    if (TutorialStage* stage = Stage()) stage->HideTutorialTexts();
    DisablePlayerInput();
    // Must pair with the call that switched the ranges on, or the bright colour would outlast the
    // step it illustrates.
    highlightRanges(false);
    co_await WaitForEvaluate();
    if (!self) co_return;
    co_await engine::WaitSeconds{0.2};
    if (!self) co_return;

    co_await WaitForFlag(ShowClosing(TextBox::Low, "Tutorial/Ranged_3", "Tutorial/Title_RangedCombat"));
    if (!self) co_return;

    EnablePlayerInput();
    if (TutorialStage* stage = Stage()) stage->EnablePanelAndTurnList();
    // Written only after the last text is closed. A run that is cut short before this leaves the
    // flag unset, and the lesson plays again next time.
    SetSavedFlag(kRangedFlag);
    if (TutorialStage* stage = Stage()) {
        stage->BlockEnemyStatusPanel(false);
        stage->ReleaseManualPlayerInfo();
    }
}

engine::Routine TutorialControl::PowerTutorial() {
    engine::Ref<TutorialControl> self(this);
    if (SavedFlag(kPowerFlag)) {
        Skip(true);
        co_return;
    }
    // Whatever is held here is given back at the end of the routine, so a new hold needs its
    // release there and, if the level itself can set it, in Skip as well.
    if (TutorialStage* stage = Stage()) {
        stage->HideOptionsButton();
        stage->BlockEnemyStatusPanel(true);
    }
    customTurnOrder = CustomTurnOrder::FirstTurnBiasPlayers;
    DisablePlayerInput();
    co_await engine::WaitSeconds{0.2};
    if (!self) co_return;

    co_await WaitForFlag(
        ShowClosing(TextBox::ActivePlayer, "Tutorial/Power_1", "Tutorial/Title_CombatPowers"));
    if (!self) co_return;

    // The four school buttons come up and light one after another.
    FadeGridAll(true);
    CharacterStateControl* character = CurrentCharacter();
    if (TutorialStage* stage = Stage())
        for (int slot = 0; slot < 4; ++slot) stage->ShowPowerButton(slot, character);
    // Timed from one start, so the frames' rounding does not add up from button to button.
    const double shownAt = engine::Time::time();
    for (int slot = 0; slot < 4; ++slot) {
        // The buttons light at 0.5, 0.7, 0.9 and 1.1 seconds after the start, and the next text
        // follows at 1.5. The tiny tolerance keeps a frame that lands a rounding error short of
        // the due time from costing one more frame.
        const double due = shownAt + 0.5 + 0.2 * slot;
        while (self && engine::Time::time() < due - 1e-6) co_await engine::NextFrame{};
        if (!self) co_return;
        if (TutorialStage* stage = Stage()) stage->FirePowerButtonEffect(slot);
    }
    while (self && engine::Time::time() < shownAt + 1.5 - 1e-6) co_await engine::NextFrame{};
    if (!self) co_return;

    co_await WaitForFlag(ShowClosing(TextBox::ActivePlayer, "Tutorial/Power_2", ""));
    if (!self) co_return;
    // The fifth button, slot 4, is held back until the text about the first four is closed. The
    // current character is asked for again because taps and waits lie in between.
    if (TutorialStage* stage = Stage()) stage->ShowPowerButton(4, CurrentCharacter());
    co_await engine::WaitSeconds{0.5};
    if (!self) co_return;
    if (TutorialStage* stage = Stage()) stage->FirePowerButtonEffect(4);
    co_await engine::WaitSeconds{0.5};
    if (!self) co_return;

    co_await WaitForFlag(
        ShowClosing(TextBox::ActivePlayer, "Tutorial/Power_3", "Tutorial/Title_JusticePowers"));
    if (!self) co_return;
    co_await engine::WaitSeconds{0.2};
    if (!self) co_return;

    // Goes to the stage directly because ShowClosing takes a term and looks up the text itself,
    // which leaves no place to fill in the number.
    std::string coinText = engine::Localization::Get("Tutorial/Power_4");
    const std::string length = std::to_string(kJusticeCoinPathLength);
    // Replaces every '#' with the path length, so "# tiles" becomes "8 tiles". The search resumes
    // behind the inserted digits, which also holds for a length of more than one digit.
    for (size_t at = coinText.find('#'); at != std::string::npos; at = coinText.find('#', at + length.size()))
        coinText.replace(at, 1, length);
    auto closed = std::make_shared<bool>(false);
    TutorialStage* stage = Stage();
    if (!stage || !stage->ShowTutorialText(TextBox::ActivePlayer, coinText, "", [closed] { *closed = true; }))
        *closed = true;
    co_await WaitForFlag(closed);
    if (!self) co_return;
    if (TutorialStage* now = Stage()) now->EnablePanelAndTurnList();
    co_await engine::WaitSeconds{1.0};
    if (!self) co_return;

    // From here on the holds are undone: the dimming, the input, the power buttons, then the
    // status panel, options button and player info.
    FadeGridAll(false);
    EnablePlayerInput();
    if (TutorialStage* now = Stage()) now->ReleasePowerButtons();
    SetSavedFlag(kPowerFlag);
    if (TutorialStage* now = Stage()) {
        now->BlockEnemyStatusPanel(false);
        now->RestoreOptionsButton();
        now->ReleaseManualPlayerInfo();
    }
}

// Not a coroutine itself: this and the two functions below only hand on the routine that
// FramedTutorial returns, so that each script has a name to be started by.
engine::Routine TutorialControl::CoverTutorial() {
    return FramedTutorial(FramedScript::Cover);
}

engine::Routine TutorialControl::JusticeTerminalTutorial() {
    return FramedTutorial(FramedScript::JusticeTerminal);
}

engine::Routine TutorialControl::SevenTutorial() {
    return FramedTutorial(FramedScript::Seven);
}

// One routine for three lessons that share the same frame: two texts that close on a tap, between
// hiding and restoring the HUD. What differs is in the table or in the tests on `which`.
engine::Routine TutorialControl::FramedTutorial(FramedScript which) {
    struct Script {
        const char* flag;
        TextBox box;
        const char* first;
        const char* second;
        const char* title;
    };
    // The rows must stay in the order of the FramedScript enum, whose value is the index: Cover is
    // 1 and so takes the second row. A new script needs its enum value and its row at the same
    // position.
    static constexpr Script kScripts[] = {
        {kJusticeTerminalFlag, TextBox::MidLeft, "Tutorial/JusticeTerminal_1", "Tutorial/JusticeTerminal_2",
         "Tutorial/Title_JusticeTerminal"},
        {kCoverFlag, TextBox::MidLeft, "Tutorial/Cover_1", "Tutorial/Cover_2", "Tutorial/Title_TakeCover"},
        {kSevenFlag, TextBox::Mid, "Tutorial/Seven_1", "Tutorial/Seven_2", "Tutorial/Title_Seven"},
    };
    const Script& script = kScripts[static_cast<int>(which)];
    engine::Ref<TutorialControl> self(this);
    if (SavedFlag(script.flag)) {
        Skip(true);
        co_return;
    }
    // Holds nothing back until a player character is up, so enemies that move first play their
    // turns with the normal HUD.
    while (self) {
        CharacterStateControl* character = CurrentCharacter();
        if (character && character->characterType == CharacterType::Player_Char) break;
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    if (TutorialStage* stage = Stage()) {
        stage->HideOptionsButton();
        stage->DisableTutorialHud();
        stage->BlockEnemyStatusPanel(true);
    }
    DisablePlayerInput();
    if (which == FramedScript::Seven) {
        // Collects the models of the characters in the turn list that are not players, so that
        // they stay lit while the rest of the board is dimmed. Characters without a model are left
        // out.
        std::vector<engine::SceneObject*> lit;
        if (LevelSession* session = LevelSession::instance())
            for (const auto& character : session->characterTurnList)
                if (character && !dynamic_cast<PlayerStateControl*>(character.get()) &&
                    character->characterModelRef)
                    lit.push_back(character->characterModelRef->gameObject());
        FadeGridAllExcept(lit);
    }
    co_await engine::WaitSeconds{0.2};
    if (!self) co_return;

    co_await WaitForFlag(ShowClosing(script.box, script.first, script.title));
    if (!self) co_return;
    // The flag is kept instead of being waited on here, because the cover path is to light up
    // while this text is still open. If the player taps within the 0.3 seconds, the flag is
    // already true and the later wait returns at once.
    std::shared_ptr<bool> closed = ShowClosing(script.box, script.second, script.title);
    co_await engine::WaitSeconds{0.3};
    if (!self) co_return;
    if (which == FramedScript::Cover) ActivateTutorialPath("cover");
    co_await WaitForFlag(closed);
    if (!self) co_return;

    // The cover path is only shown, not walked, so no accepted selection takes it down and the
    // script does it.
    if (which == FramedScript::Cover) DeactivateAllPaths();
    if (TutorialStage* stage = Stage()) {
        stage->EnableTutorialHud(true);
        stage->EnablePanelAndTurnList();
    }
    co_await engine::WaitSeconds{0.5};
    if (!self) co_return;

    FadeGridAll(false);
    EnablePlayerInput();
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        if (TriggerActiveObject* marker = environment->activeObjectFX.get()) marker->Activate();
    if (which != FramedScript::JusticeTerminal) SetSavedFlag(script.flag);
    if (TutorialStage* stage = Stage()) {
        stage->BlockEnemyStatusPanel(false);
        stage->RestoreOptionsButton();
        stage->ReleaseManualPlayerInfo();
    }
    // Leaves no gate behind: after the script neither a path nor an attack is awaited.
    currentState = TutorialState::DISABLED;
    tutorialCompleted = true;
    co_await engine::NextFrame{};
}

}  // namespace game
