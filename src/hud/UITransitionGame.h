// UITransitionGame: the in-level HUD root: opened and closed by the turn loop, told of turns, rounds,
// kills and newcomers, which it forwards to its turn list.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class CharacterStateControl;
class PlayerStateControl;
class UITurnListPortraits;

class UITransitionGame : public engine::Component, public engine::SceneSingleton<UITransitionGame> {
public:
    engine::Ref<UITurnListPortraits> uiTurnListPortraits;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    // The "End Turn" input presses whichever of the two buttons is offered.
    void Update() override;

    void InitGame();
    void Activate();
    void Deactivate();
    bool isActivated() const { return activated; }

    void CharacterTurnBegins(CharacterStateControl* whichCharacter);
    void CharacterTurnComplete();
    void RoundComplete();
    void CharacterKilled(CharacterStateControl* character);
    void CharacterAddedToTurnList(CharacterStateControl* character);
    void ActivatePlayerCharacterUI(CharacterStateControl* character);
    // A power of the player was swapped in the middle of the level; the slot's button (once the HUD draws
    // power buttons) shows the new one.
    void UISpecialPowerSwapped(PlayerStateControl* player, int slot);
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

    // Shows the end-turn button bound to the callback, or the wait button while the player may still wait
    // (UITransitionGameButtons.cpp); the clicks are the two buttons' own.
    void ActivateEndTurnButton(std::function<void()> callback, PlayerStateControl* player);
    void EndTurnButtonClicked();
    void WaitButtonClicked();

private:
    std::function<void()> endTurnCallback;
    // A level with its game UI switched off keeps the HUD closed for good.
    bool disabledForLevel = false;
    bool activated = false;
    engine::Ref<CharacterStateControl> active;
    engine::Ref<CharacterStateControl> playerPanel;
    int rounds = 0;
    int turns = 0;
    int powerSwaps = 0;
};

}  // namespace game
