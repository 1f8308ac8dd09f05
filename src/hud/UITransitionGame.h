// UITransitionGame: the in-level HUD root, a screen whose parts slide in and out with it: opened and closed
// by the turn loop and the level's panels, told of turns, rounds, kills and newcomers, which it forwards to
// the turn list, the active character's panel and the power buttons. Two flags let scripted levels hold
// parts of it back.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;
class PlayerStateControl;
class UIActiveCharacter;
class UIButtonSimple;
class UISpecialPower;
class UITurnList;
class UITurnListPortraits;
class UITransitionElement;

class UITransitionGame : public UITransition, public engine::SceneSingleton<UITransitionGame> {
public:
    engine::Ref<UITurnList> uiTurnList;
    engine::Ref<UITurnListPortraits> uiTurnListPortraits;
    engine::Ref<UIActiveCharacter> uiActiveCharacter;
    // One per power slot of the active player: 0 to 3 the schools, 4 justice.
    std::vector<engine::Ref<UISpecialPower>> uiSpecialPowers;
    // The two buttons of the End Turn / Wait choice; the one offered is shown, the other hidden, so the
    // "End Turn" key (mapped to both) presses whichever is there.
    engine::Ref<UIButtonSimple> endTurnButton;
    engine::Ref<UIButtonSimple> waitButton;
    // Drawn while the HUD is open; the turn list's part of it is held back by DisableTurnInfo.
    engine::Ref<engine::SceneObject> hudRoot;
    engine::Ref<engine::SceneObject> turnListRoot;
    // Slid away while the expanded player information is open.
    std::vector<engine::Ref<UITransitionElement>> deactivateWhenExpandingPlayerUi;
    // Opens the status-effects screen of the hero whose turn it is; may be absent.
    engine::Ref<UIButtonSimple> persistentEffectsButton;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;

    void InitGame();
    // Ignored while the HUD is disabled.
    void Activate() override;
    void Deactivate() override;
    void OnCompleteOff() override;
    void Disable();
    void Enable(bool activate);
    void DisablePlayerInfo();
    void EnablePlayerInfo();
    void DisableTurnInfo();
    void EnableTurnInfo();

    void CharacterTurnBegins(CharacterStateControl* whichCharacter);
    void CharacterTurnComplete();
    void RoundComplete();
    void CharacterKilled(CharacterStateControl* character);
    void CharacterAddedToTurnList(CharacterStateControl* character);
    // Opens the panel and the power buttons for a spawned player, unless held back.
    void ActivatePlayerCharacterUI(CharacterStateControl* character);
    // A power of the player was swapped in the middle of the level; the slot's button shows the new one.
    void UISpecialPowerSwapped(PlayerStateControl* player, int slot);
    // The expanded player information opened or closed.
    void ExpandedUiOpened();
    void ExpandedUiClosed();
    // Nothing while the move confirmation waits or no hero's panel is open; otherwise the HUD steps aside
    // for the status-effects screen, which brings it back when it closes.
    void ClickPersistentEffectsButton();
    int powerSwapsShown() const { return powerSwaps; }
    void DeactivateEndTurnButton() { endTurnButtonShown = false; }
    void HideWaitButton() { waitButtonShown = false; }
    bool endTurnButtonShown = false;
    bool waitButtonShown = false;

    // What the HUD shows, for the panels that read it.
    CharacterStateControl* activeCharacter() const { return active.get(); }
    CharacterStateControl* playerPanelCharacter() const { return playerPanel.get(); }
    int roundsShown() const { return rounds; }
    int turnsTaken() const { return turns; }
    bool activationDisabled() const { return disableActivation; }
    bool turnInfoHeldBack() const { return turnInfoHeld; }
    bool playerInfoHeldBack() const { return disableActiveCharacterUI; }

    // Shows the end-turn button bound to the callback, or the wait button while the player may still wait
    // (UITransitionGameButtons.cpp); the clicks are the two buttons' own.
    void ActivateEndTurnButton(std::function<void()> callback, PlayerStateControl* player);
    void EndTurnButtonClicked();
    void WaitButtonClicked();

private:
    void ShowDrawnParts();
    void CloseCharacterUI();

    std::function<void()> endTurnCallback;
    bool drawnOpen = false;
    bool disableActivation = false;
    bool disableActiveCharacterUI = false;
    bool turnInfoHeld = false;
    engine::Ref<CharacterStateControl> active;
    engine::Ref<CharacterStateControl> playerPanel;
    int rounds = 0;
    int turns = 0;
    int powerSwaps = 0;
};

}  // namespace game
