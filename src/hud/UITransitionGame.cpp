// UITransitionGame: the HUD root's reactions to the level flow.
#include "hud/UITransitionGame.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "hud/HudLevel.h"
#include "hud/UITurnListPortraits.h"

namespace game {

void UITransitionGame::InitGame() {
    const HudLevel* level = HudLevel::Current();
    disabledForLevel = level && level->GameUIDisabled();
    if (!uiTurnListPortraits) uiTurnListPortraits = GetComponentInChildren<UITurnListPortraits>(true);
    if (uiTurnListPortraits) uiTurnListPortraits->InitializeAndSync();
}

void UITransitionGame::Activate() {
    if (disabledForLevel) return;
    activated = true;
}

void UITransitionGame::Deactivate() {
    activated = false;
}

void UITransitionGame::CharacterTurnBegins(CharacterStateControl* whichCharacter) {
    active = whichCharacter;
}

void UITransitionGame::CharacterTurnComplete() {
    active.Reset();
    playerPanel.Reset();
    ++turns;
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
    playerPanel = character;
}

void UITransitionGame::UISpecialPowerSwapped(PlayerStateControl*, int) {
    ++powerSwaps;
}

VQZ_COMPONENT(UITransitionGame, engine::Component) {
    VQZ_FIELDS(r, uiTurnListPortraits);
}

}  // namespace game
