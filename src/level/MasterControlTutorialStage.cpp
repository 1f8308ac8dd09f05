// MasterControl: the level's side of the tutorial director's calls: text boxes, the HUD parts a script
// holds back, the power buttons, the board's tint and the tutorial enemies.
#include "characters/CharacterView.h"
#include "enemies/StoryEnemyKinds.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "hud/UIActiveCharacter.h"
#include "hud/UIEnemyStatus.h"
#include "hud/UIOpenOptions.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPowerMessage.h"
#include "hud/UITutorial.h"
#include "level/LevelControl.h"
#include "level/LevelControlManageTutorialEnemies.h"
#include "level/MasterControl.h"
#include "scene/FlashFXControl.h"

namespace game {

namespace {
// Carries out a tutorial script's requests by finding the HUD part, tint control or level
// component concerned and changing it directly. Parts are looked up again on each call, through a
// singleton, uiTransitionGame or currLevelControl, and a missing one turns the call into a no-op
// or a default answer. Several calls come in pairs that a script has to close itself:
// ShowPowerButton locks a button until ReleasePowerButtons, and TintBoard holds until
// ResetBoardTint, both fading over the time set here.
constexpr float kTintSeconds = 0.3f;

// Gives null for a missing HUD, for an empty entry and for a slot outside the list, so callers
// test just the result. With five buttons, slot 4 is the last one found and slot 5 gives null.
UISpecialPower* PowerButton(UITransitionGame* hud, int slot) {
    if (!hud || slot < 0 || slot >= static_cast<int>(hud->uiSpecialPowers.size())) return nullptr;
    return hud->uiSpecialPowers[slot].get();
}
}  // namespace

// The box is converted by its number, so TextBox and UITutorial::TextPosition must keep matching
// values. A false result means no text was shown and closed will not be called.
bool MasterControl::ShowTutorialText(TextBox box, const std::string& text, const std::string& title,
                                     Closed closed) {
    UITutorial* boxes = UITutorial::instance();
    if (!boxes) return false;
    // Read before closed is moved into the call below; afterwards its state could no longer tell
    // whether a callback was given.
    const bool onTap = static_cast<bool>(closed);
    boxes->ShowText(static_cast<UITutorial::TextPosition>(static_cast<int>(box)), text, title,
                    std::move(closed), onTap);
    return true;
}

void MasterControl::HideTutorialTexts() {
    if (UITutorial* boxes = UITutorial::instance()) boxes->HideAll();
}

void MasterControl::DisableTutorialHud() {
    if (UITransitionGame* hud = uiTransitionGame.get()) hud->Disable();
}

void MasterControl::EnableTutorialHud(bool open) {
    if (UITransitionGame* hud = uiTransitionGame.get()) hud->Enable(open);
}

void MasterControl::EnablePanelAndTurnList() {
    UITransitionGame* hud = uiTransitionGame.get();
    if (!hud) return;
    hud->EnablePlayerInfo();
    hud->EnableTurnInfo();
}

void MasterControl::BlockEnemyStatusPanel(bool blocked) {
    if (UIEnemyStatus* panel = UIEnemyStatus::instance()) panel->disabled = blocked;
}

void MasterControl::HideOptionsButton() {
    if (UIOpenOptions* options = UIOpenOptions::instance()) options->gameObject()->SetActive(false);
}

// Goes through the world's buttons rather than the one instance, and clears the disable flag too,
// which HideOptionsButton does not set.
void MasterControl::RestoreOptionsButton() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    // Hidden buttons are inactive, so the search takes inactive ones too.
    for (UIOpenOptions* options : world->FindObjectsOfType<UIOpenOptions>(true)) {
        options->disable = false;
        options->gameObject()->SetActive(true);
    }
}

void MasterControl::ShowAttackScoreCallout(bool shown) {
    UITransitionGame* hud = uiTransitionGame.get();
    UIActiveCharacter* panel = hud ? hud->uiActiveCharacter.get() : nullptr;
    if (engine::SceneObject* callout = panel ? panel->attackScoreCallout.get() : nullptr)
        callout->SetActive(shown);
}

// The lock comes after Activate so that it has the last word: the button appears for the character
// but cannot be pressed until ReleasePowerButtons.
void MasterControl::ShowPowerButton(int slot, CharacterStateControl* character) {
    UISpecialPower* button = PowerButton(uiTransitionGame.get(), slot);
    if (!button) return;
    button->Activate(character);
    button->SetButtonInteractable(false);
}

void MasterControl::FirePowerButtonEffect(int slot) {
    UISpecialPower* button = PowerButton(uiTransitionGame.get(), slot);
    if (engine::SceneObject* fx = button ? button->readyFX.get() : nullptr) fx->SetActive(true);
}

void MasterControl::ReleasePowerButtons() {
    // Covers slots 0 to 4; a HUD with fewer buttons is fine because PowerButton gives null for the
    // rest.
    for (int slot = 0; slot < 5; ++slot)
        if (UISpecialPower* button = PowerButton(uiTransitionGame.get(), slot))
            button->SetButtonInteractable(true);
    if (UITutorial* boxes = UITutorial::instance())
        if (UITransitionPowerMessage* hint = boxes->powerMessage.get()) hint->ActivateAsNeeded();
}

void MasterControl::TintBoard(engine::Color colour, bool everything,
                              const std::vector<engine::SceneObject*>& lit) {
    FlashFXControl* tint = FlashFXControl::instance();
    if (!tint) return;
    // Set up before the fade starts, so the lit objects are known when the colour moves. An empty
    // list skips the call and leaves the earlier set-up as it was.
    if (!lit.empty()) tint->SetupSpecialCaseOcclusion(lit, false);
    tint->FadeToColor(colour, kTintSeconds, FlashFXControl::ColorBehaviour::Blend,
                      everything ? FlashFXControl::RenderBehaviour::OverlayAll
                                 : FlashFXControl::RenderBehaviour::LightmappedGeo);
}

void MasterControl::ResetBoardTint() {
    if (FlashFXControl* tint = FlashFXControl::instance()) tint->ResetColor(kTintSeconds);
}

// Without a camera, character or model the answer is true, so callers get a usable side either
// way. A height of 0.3 counts as lower, exactly 0.5 does not.
bool MasterControl::CharacterInLowerHalfOfView(CharacterStateControl* character) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !character || !character->characterModelRef) return true;
    return camera->WorldToViewportPoint(character->characterModelRef->transform().position()).y < 0.5f;
}

void MasterControl::ReleaseManualPlayerInfo() {
    if (LevelControl* level = currLevelControl.get()) level->manualActivatePlayerInfo = false;
}

void MasterControl::ReleaseManualCollectibleGrid() {
    LevelControl* level = currLevelControl.get();
    if (!level) return;
    // Cleared before the hand-down, which would otherwise pass on the old value.
    level->manualSpawnCollectibleGrid = false;
    // The refills read the flag from the board's copy of the level's facts.
    level->HandDownBoardContext();
}

CharacterStateControl* MasterControl::TutorialEnemy(int index) const {
    LevelControl* level = currLevelControl.get();
    auto* enemies = level ? level->GetComponent<LevelControlManageTutorialEnemies>() : nullptr;
    if (!enemies) return nullptr;
    switch (index) {
        case 0:
            return enemies->roach0();
        case 1:
            return enemies->roach1();
        case 2:
            return enemies->roach2();
        default:
            return nullptr;
    }
}

// A level without the tutorial enemy component counts as done, so a script waiting for this answer
// is not held up by enemies that will not come.
bool MasterControl::TutorialEnemiesAllSpawned() const {
    LevelControl* level = currLevelControl.get();
    auto* enemies = level ? level->GetComponent<LevelControlManageTutorialEnemies>() : nullptr;
    return !enemies ||
           enemies->tutorialEnemyPhase == LevelControlManageTutorialEnemies::TutorialEnemyPhase::Complete;
}

}  // namespace game
