// UIBattlePadLinks: the HUD's panels as the battle gamepad sees them.
#include "hud/UIBattlePadLinks.h"

#include "board/FieldElement.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "hud/HudLevel.h"
#include "hud/OptionsScreen.h"
#include "hud/UIEnemyStatus.h"
#include "hud/UIMoveConfirm.h"
#include "hud/UIOpenOptions.h"
#include "hud/UISpecialInfo.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPlayerStatusEffects.h"
#include "hud/UITransitionPower.h"
#include "hud/UITransitionSpecialCancel.h"

namespace game {

namespace {
// Looks the level up afresh on each call, so no character pointer is held from one turn or level
// to the next. It gives null without a level, and the two methods below test for that before they
// use the result.
CharacterStateControl* Current() {
    HudLevel* level = HudLevel::Current();
    return level ? level->CurrentCharacter() : nullptr;
}
}  // namespace

// The cast gives null both for no character and for one that is not a player, so the caller gets
// null during an enemy's turn as well as outside a level.
InputSelection* UIBattlePadLinks::CurrentPlayerSelection() {
    auto* player = dynamic_cast<PlayerStateControl*>(Current());
    return player ? player->selectionControlRef.get() : nullptr;
}

// There is no player cast here: an enemy whose turn it is has its avatar returned too, while
// CurrentPlayerSelection gives null for it.
FieldElementObject* UIBattlePadLinks::CurrentAvatar() {
    CharacterStateControl* character = Current();
    return character ? character->characterModelRef.get() : nullptr;
}

// Being open is not enough: the panel must also hold no answer yet. Once its result leaves WAITING
// this turns false, even if the panel still counts as activated.
bool UIBattlePadLinks::MoveConfirmWaiting() {
    const UIMoveConfirm* confirm = UIMoveConfirm::instance();
    return confirm && confirm->isActivated() && confirm->result == UIMoveConfirm::MoveConfirmResult::WAITING;
}

void UIBattlePadLinks::AnswerMoveConfirm(bool yes) {
    UIMoveConfirm* confirm = UIMoveConfirm::instance();
    if (!confirm) return;
    if (yes)
        confirm->ClickYes();
    else
        confirm->ClickNo();
}

bool UIBattlePadLinks::PowerPanelOpen() {
    const UITransitionPower* panel = UITransitionPower::instance();
    return panel && panel->isActivated();
}

void UIBattlePadLinks::LaunchPanelPower() {
    if (UITransitionPower* panel = UITransitionPower::instance()) panel->ClickActivatePowerButton();
}

void UIBattlePadLinks::ClosePowerPanel() {
    if (UITransitionPower* panel = UITransitionPower::instance()) panel->Close();
}

// The options screen is found by a search of the world and kept in a Ref, so the search runs again
// just while that Ref is empty. The power panel and the move confirmation are not counted here;
// they have their own queries.
bool UIBattlePadLinks::ModalPanelOpen() {
    if (!options) options = engine::World::Current().FindObjectOfType<OptionsScreen>();
    const OptionsScreen* screen = options.get();
    const UITransitionPlayerStatusEffects* effects = UITransitionPlayerStatusEffects::instance();
    return (screen && screen->isActivated()) || EnemyStatusOpen() || (effects && effects->isActivated());
}

bool UIBattlePadLinks::EnemyStatusOpen() {
    const UIEnemyStatus* status = UIEnemyStatus::instance();
    return status && status->isActivated();
}

bool UIBattlePadLinks::WaitButtonShown() {
    const UITransitionGame* hud = UITransitionGame::instance();
    return hud && hud->isActivated() && hud->waitButtonShown;
}

void UIBattlePadLinks::PressWait() {
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->WaitButtonClicked();
}

// Tests the whole parent chain, so a button that is itself on but sits under a hidden parent
// counts as not shown.
bool UIBattlePadLinks::OptionsButtonShown() {
    const UIOpenOptions* button = UIOpenOptions::instance();
    return button && button->gameObject()->activeInHierarchy();
}

void UIBattlePadLinks::OpenOptions() {
    if (UIOpenOptions* button = UIOpenOptions::instance()) button->OpenOptions();
}

bool UIBattlePadLinks::SpecialCancelOpen() {
    const UITransitionSpecialCancel* cancel = UITransitionSpecialCancel::instance();
    return cancel && cancel->isActivated();
}

void UIBattlePadLinks::PressSpecialCancel() {
    if (UITransitionSpecialCancel* cancel = UITransitionSpecialCancel::instance()) cancel->CancelClicked();
}

void UIBattlePadLinks::ShowBanner(const std::string& text, float seconds) {
    if (UISpecialInfo* info = UISpecialInfo::instance())
        info->ActivateThenHide(text, seconds, UISpecialInfo::Position::Bottom);
}

// The targets keep the order of the turn list. They hold plain pointers, which do not keep the
// avatars alive, so ask for a new list rather than storing one.
std::vector<PadTarget> UIBattlePadLinks::TurnOrderTargets() {
    std::vector<PadTarget> out;
    LevelSession* session = LevelSession::instance();
    if (!session) return out;
    for (const auto& character : session->characterTurnList) {
        CharacterStateControl* c = character.get();
        // A target needs both an avatar and a field element, and its character must be spawned and
        // alive. With four characters in the list, one dead and one not yet spawned, two targets
        // come out.
        if (!c || !c->isSpawned || !c->IsAlive() || !c->characterModelRef || !c->characterFieldElement)
            continue;
        out.push_back({c->characterModelRef.get(), c->characterFieldElement.get()});
    }
    return out;
}

void UIBattlePadLinks::ShowCharacterStatus(FieldElementObject* avatar) {
    UIEnemyStatus* status = UIEnemyStatus::instance();
    // An avatar without character logic gives null, and the panel is then left as it is.
    CharacterStateControl* character = avatar ? avatar->CharacterLogic() : nullptr;
    if (status && character) status->Activate(character);
}

VQZ_COMPONENT(UIBattlePadLinks, game::BattlePadLinks) {}

}  // namespace game
