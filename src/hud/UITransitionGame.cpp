// UITransitionGame: the HUD root's reactions to the level flow.
#include "hud/UITransitionGame.h"

#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/HudLevel.h"
#include "hud/UIActiveCharacter.h"
#include "hud/UISpecialPower.h"
#include "hud/UITurnListPortraits.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

void UITransitionGame::Awake() {
    if (UIButtonSimple* b = endTurnButton.get())
        b->clickEvents.Add(this, &UITransitionGame::EndTurnButtonClicked);
    if (UIButtonSimple* b = waitButton.get()) b->clickEvents.Add(this, &UITransitionGame::WaitButtonClicked);
    Update();
    ShowDrawnParts();
}

void UITransitionGame::ShowDrawnParts() {
    if (engine::SceneObject* root = hudRoot.get(); root && root->activeSelf() != activated)
        root->SetActive(activated);
    bool list = activated && !turnInfoHeld;
    if (engine::SceneObject* root = turnListRoot.get(); root && root->activeSelf() != list)
        root->SetActive(list);
}

void UITransitionGame::InitGame() {
    if (!uiTurnListPortraits) uiTurnListPortraits = GetComponentInChildren<UITurnListPortraits>(true);
    if (uiTurnListPortraits) uiTurnListPortraits->InitializeAndSync();
    DeactivateEndTurnButton();
    HideWaitButton();
    const HudLevel* level = HudLevel::Current();
    if (level && level->GameUIDisabled()) Disable();
    ShowDrawnParts();
}

void UITransitionGame::Activate() {
    if (disableActivation) return;
    activated = true;
    ShowDrawnParts();
}

void UITransitionGame::Deactivate() {
    activated = false;
    ShowDrawnParts();
}

void UITransitionGame::Disable() {
    disableActivation = true;
    if (activated) Deactivate();
}

void UITransitionGame::Enable(bool activate) {
    disableActivation = false;
    if (activate) Activate();
}

void UITransitionGame::DisablePlayerInfo() {
    if (activated)
        if (UIActiveCharacter* panel = uiActiveCharacter.get()) panel->Deactivate();
    disableActiveCharacterUI = true;
}

void UITransitionGame::EnablePlayerInfo() {
    disableActiveCharacterUI = false;
    if (!activated) return;
    if (HudLevel* level = HudLevel::Current()) ActivatePlayerCharacterUI(level->CurrentCharacter());
}

void UITransitionGame::DisableTurnInfo() {
    turnInfoHeld = true;
    ShowDrawnParts();
}

void UITransitionGame::EnableTurnInfo() {
    turnInfoHeld = false;
    ShowDrawnParts();
    if (activated && uiTurnListPortraits) uiTurnListPortraits->InitializeAndSync();
}

void UITransitionGame::CharacterTurnBegins(CharacterStateControl* whichCharacter) {
    active = whichCharacter;
    auto* player = dynamic_cast<PlayerStateControl*>(whichCharacter);
    if (player && player->isSpawned) ActivatePlayerCharacterUI(player);
}

void UITransitionGame::CloseCharacterUI() {
    if (UIActiveCharacter* panel = uiActiveCharacter.get(); panel && panel->isActive()) panel->Deactivate();
    for (const auto& button : uiSpecialPowers)
        if (UISpecialPower* b = button.get(); b && b->isActive()) b->Deactivate();
}

void UITransitionGame::CharacterTurnComplete() {
    CloseCharacterUI();
    active.Reset();
    playerPanel.Reset();
    ++turns;
    if (uiTurnListPortraits) uiTurnListPortraits->InitializeAndSync();
}

void UITransitionGame::RoundComplete() {
    ++rounds;
    if (uiTurnListPortraits) uiTurnListPortraits->InitializeAndSync();
}

void UITransitionGame::CharacterKilled(CharacterStateControl*) {
    if (uiTurnListPortraits) uiTurnListPortraits->InitializeAndSync();
}

void UITransitionGame::CharacterAddedToTurnList(CharacterStateControl*) {
    if (uiTurnListPortraits) uiTurnListPortraits->InitializeAndSync();
}

void UITransitionGame::ActivatePlayerCharacterUI(CharacterStateControl* character) {
    if (disableActiveCharacterUI || disableActivation) return;
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    if (!player || !player->isSpawned) return;
    playerPanel = character;
    if (UIActiveCharacter* panel = uiActiveCharacter.get()) panel->Activate(character);
    for (const auto& button : uiSpecialPowers)
        if (UISpecialPower* b = button.get()) b->Activate(character);
}

void UITransitionGame::UISpecialPowerSwapped(PlayerStateControl* player, int slot) {
    ++powerSwaps;
    if (slot >= 0 && slot < static_cast<int>(uiSpecialPowers.size()))
        if (UISpecialPower* b = uiSpecialPowers[slot].get()) b->Activate(player);
}

VQZ_COMPONENT(UITransitionGame, engine::Component) {
    VQZ_FIELDS(r, uiTurnListPortraits, uiActiveCharacter, uiSpecialPowers, endTurnButton, waitButton, hudRoot,
               turnListRoot);
    r.Operation("EndTurnButtonClicked", &UITransitionGame::EndTurnButtonClicked);
    r.Operation("WaitButtonClicked", &UITransitionGame::WaitButtonClicked);
}

}  // namespace game
