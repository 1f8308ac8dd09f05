// UITransitionGame: the HUD root's reactions to the level flow.
#include "hud/UITransitionGame.h"

#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/HudLevel.h"
#include "hud/UIActiveCharacter.h"
#include "hud/UIMoveConfirm.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionPlayerStatusEffects.h"
#include "hud/UITurnList.h"
#include "hud/UITurnListPortraits.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

// Keeps the HUD's drawn objects, turn list, hero panel and power buttons in step with the level
// flow. What is drawn follows from drawnOpen and turnInfoHeld, which ShowDrawnParts applies to the
// two root objects; Activate sets drawnOpen before the slide in, and OnCompleteOff clears it after
// the slide out. Turn, round and kill events go to the turn list when there is one, otherwise
// straight to the portraits. The hero panel and power buttons open through
// ActivatePlayerCharacterUI, which two hold-back flags can stop, and close together when a turn
// completes.
void UITransitionGame::Awake() {
    UITransition::Awake();
    // The drawn parts are switched on and off as a whole, so the screen's graphics stay enabled.
    SetGraphicsEnabled(true);
    if (!uiTurnList) uiTurnList = GetComponentInChildren<UITurnList>(true);
    // Portraits set in the content win; the list's own are taken only when none were given.
    if (UITurnList* list = uiTurnList.get(); list && !uiTurnListPortraits)
        uiTurnListPortraits = list->uiTurnListPortraits;
    if (UIButtonSimple* b = endTurnButton.get())
        b->clickEvents.Add(this, &UITransitionGame::EndTurnButtonClicked);
    if (UIButtonSimple* b = waitButton.get()) b->clickEvents.Add(this, &UITransitionGame::WaitButtonClicked);
    // Both offered flags start false, so this first pass hides the two buttons right away instead
    // of leaving them as the scene had them until the next update.
    Update();
    ShowDrawnParts();
}

void UITransitionGame::ShowDrawnParts() {
    // The state is compared first, so repeated calls do not switch an object that is already
    // right.
    if (engine::SceneObject* root = hudRoot.get(); root && root->activeSelf() != drawnOpen)
        root->SetActive(drawnOpen);
    // The list needs both conditions: with the HUD open and turn info held back, hudRoot stays on
    // while turnListRoot goes off.
    bool list = drawnOpen && !turnInfoHeld;
    if (engine::SceneObject* root = turnListRoot.get(); root && root->activeSelf() != list)
        root->SetActive(list);
}

void UITransitionGame::InitGame() {
    if (!uiTurnListPortraits) uiTurnListPortraits = GetComponentInChildren<UITurnListPortraits>(true);
    // The list takes precedence and the portraits are driven directly only without one; the turn,
    // round and kill handlers follow the same rule.
    if (UITurnList* list = uiTurnList.get())
        list->InitGame();
    else if (UITurnListPortraits* portraits = uiTurnListPortraits.get())
        portraits->InitGame();
    // These two calls only clear the offered flags; the button objects are switched off by the
    // next Update.
    DeactivateEndTurnButton();
    HideWaitButton();
    if (UIButtonSimple* b = persistentEffectsButton.get()) {
        // A level started again in the same scene must not open the screen twice per click.
        b->clickEvents.Remove(this, &UITransitionGame::ClickPersistentEffectsButton);
        b->clickEvents.Add(this, &UITransitionGame::ClickPersistentEffectsButton);
    }
    const HudLevel* level = HudLevel::Current();
    // A level that wants no HUD closes it here if it is already open, and later Activate calls are
    // ignored until Enable.
    if (level && level->GameUIDisabled()) Disable();
    ShowDrawnParts();
}

void UITransitionGame::Activate() {
    if (disableActivation) return;
    // Drawn at once; the parts slide in from where they were.
    drawnOpen = true;
    // The roots must be on before the base class starts the slide, or the parts would move inside
    // an inactive object.
    ShowDrawnParts();
    UITransition::Activate();
}

void UITransitionGame::Deactivate() {
    // The parts slide out; the drawing goes when they are gone.
    UITransition::Deactivate();
}

void UITransitionGame::OnCompleteOff() {
    UITransition::OnCompleteOff();
    SetGraphicsEnabled(true);
    // Clearing this any earlier, for example in Deactivate, would switch the roots off and cut the
    // slide out short.
    drawnOpen = false;
    ShowDrawnParts();
}

void UITransitionGame::Disable() {
    disableActivation = true;
    // Only opening is blocked by the flag, so the HUD can still be closed after it is set.
    if (isActivated()) Deactivate();
}

void UITransitionGame::Enable(bool activate) {
    disableActivation = false;
    // Without activate the HUD is merely allowed to open again; it stays closed until someone
    // calls Activate.
    if (activate) Activate();
}

void UITransitionGame::DisablePlayerInfo() {
    if (isActivated())
        if (UIActiveCharacter* panel = uiActiveCharacter.get()) panel->Deactivate();
    disableActiveCharacterUI = true;
}

void UITransitionGame::EnablePlayerInfo() {
    disableActiveCharacterUI = false;
    if (!isActivated()) return;
    // CurrentCharacter may be null or not a player; ActivatePlayerCharacterUI turns both away
    // through its cast.
    if (HudLevel* level = HudLevel::Current()) ActivatePlayerCharacterUI(level->CurrentCharacter());
}

void UITransitionGame::DisableTurnInfo() {
    turnInfoHeld = true;
    if (UITurnList* list = uiTurnList.get()) {
        if (isActivated()) list->Deactivate();
        list->skipActivate = true;
    }
    ShowDrawnParts();
}

void UITransitionGame::EnableTurnInfo() {
    turnInfoHeld = false;
    ShowDrawnParts();
    if (UITurnList* list = uiTurnList.get()) {
        if (isActivated()) list->Activate();
        list->skipActivate = false;
    }
    if (isActivated() && uiTurnListPortraits) uiTurnListPortraits->InitializeAndSync();
}

void UITransitionGame::CharacterTurnBegins(CharacterStateControl* whichCharacter) {
    // Recorded for every character, enemies included, while the panel below opens only for a
    // spawned player.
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
    // Cleared after the panels are closed, so between turns activeCharacter and
    // playerPanelCharacter both return null.
    active.Reset();
    playerPanel.Reset();
    ++turns;
    if (UITurnList* list = uiTurnList.get())
        list->CharacterTurnTurnTaken();
    else if (UITurnListPortraits* portraits = uiTurnListPortraits.get())
        portraits->TurnTaken();
}

void UITransitionGame::RoundComplete() {
    ++rounds;
    if (UITurnList* list = uiTurnList.get())
        list->RoundComplete();
    else if (UITurnListPortraits* portraits = uiTurnListPortraits.get())
        portraits->InitializeList();
}

void UITransitionGame::CharacterKilled(CharacterStateControl* character) {
    if (UITurnList* list = uiTurnList.get())
        list->CharacterKilled(character);
    else if (UITurnListPortraits* portraits = uiTurnListPortraits.get())
        portraits->RemoveCharacter(character);
}

void UITransitionGame::CharacterAddedToTurnList(CharacterStateControl* character) {
    // Unlike the other turn events this goes to the portraits even when a turn list exists.
    if (UITurnListPortraits* portraits = uiTurnListPortraits.get())
        portraits->CharacterAddedToTurnList(character);
}

void UITransitionGame::ActivatePlayerCharacterUI(CharacterStateControl* character) {
    if (disableActiveCharacterUI || disableActivation) return;
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    if (!player || !player->isSpawned) return;
    // Set only after all the checks, so playerPanel names the last character actually accepted for
    // the panel, not one that was held back.
    playerPanel = character;
    if (UIActiveCharacter* panel = uiActiveCharacter.get()) panel->Activate(character);
    for (const auto& button : uiSpecialPowers)
        if (UISpecialPower* b = button.get()) b->Activate(character);
}

void UITransitionGame::UISpecialPowerSwapped(PlayerStateControl* player, int slot) {
    ++powerSwaps;
    // With five buttons, slots 0 to 4 pass and -1 or 5 touches no button; the swap is counted
    // either way.
    if (slot >= 0 && slot < static_cast<int>(uiSpecialPowers.size()))
        if (UISpecialPower* b = uiSpecialPowers[slot].get()) b->Activate(player);
}

void UITransitionGame::ExpandedUiOpened() {
    for (const auto& element : deactivateWhenExpandingPlayerUi)
        if (UITransitionElement* e = element.get()) e->Deactivate();
}

void UITransitionGame::ExpandedUiClosed() {
    for (const auto& element : deactivateWhenExpandingPlayerUi)
        if (UITransitionElement* e = element.get()) e->Activate();
}

void UITransitionGame::ClickPersistentEffectsButton() {
    if (const UIMoveConfirm* confirm = UIMoveConfirm::instance(); confirm && confirm->IsWaitingForInput())
        return;
    const UIActiveCharacter* panel = uiActiveCharacter.get();
    if (!panel || !panel->isActive()) return;
    HudLevel* level = HudLevel::Current();
    UITransitionPlayerStatusEffects* screen = UITransitionPlayerStatusEffects::instance();
    // Everything the other screen needs is checked before the HUD closes; closing first could
    // leave the player with neither the HUD nor the effects screen.
    if (!level || !level->CurrentCharacter() || !screen) return;
    Deactivate();
    screen->Activate();
}

VQZ_COMPONENT(UITransitionGame, UITransition) {
    VQZ_FIELDS(r, uiTurnList, uiTurnListPortraits, uiActiveCharacter, uiSpecialPowers, endTurnButton,
               waitButton, hudRoot, turnListRoot, deactivateWhenExpandingPlayerUi, persistentEffectsButton);
    r.Operation("EndTurnButtonClicked", &UITransitionGame::EndTurnButtonClicked);
    r.Operation("WaitButtonClicked", &UITransitionGame::WaitButtonClicked);
    r.Operation("ClickPersistentEffectsButton", &UITransitionGame::ClickPersistentEffectsButton);
}

}  // namespace game
