// ExpandedPlayerInfo: the card's growth and shrink in real time, its statistics and the release that
// closes it.
#include "hud/ExpandedPlayerInfo.h"

#include <algorithm>
#include <string>

#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UIExpandedSpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionStatus.h"
#include "hud/UITransitionWeapon.h"
#include "powers/SpecialPower.h"
#include "ui/screens/PrimaryPointer.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {
// Runs the card through a cycle of opening, growing, shrinking and closing. A tab click leads to
// Expand, which pauses the level, fills in the texts and starts the growing routine; a pointer
// release seen in Update leads to Contract, which stops that routine and starts the shrinking one.
// isExpanded and contracting hold the phase, and ShowTab reads both to keep the background visible
// until the shrink is over. The two routines move the background between a start size, taken once
// at the first enable, and an end size that differs only in height.
engine::RectTransform* RectOf(engine::Image* image) {
    return image ? image->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// The colour compares the modified value with the base one: with a base of 10, 8 takes the penalty
// colour, 12 the bonus colour and 10 the normal one.
void ShowStat(engine::Text* text, int value, int base, const ExpandedPlayerInfo& card) {
    if (!text) return;
    text->SetText(std::to_string(value));
    text->SetColor(value < base ? card.colPenalty : value > base ? card.colBonus : card.colNormal);
}

// Unscaled time keeps the animation moving while the level is paused. The cap at 1 makes the last
// step land exactly on the target size and lets the loops end: at 0.2 seconds in all, a frame of
// 0.05 seconds adds 0.25, so four frames finish it.
float Advance(float t, float seconds) {
    return std::min(1.0f, t + static_cast<float>(engine::Time::unscaledDeltaTime()) / seconds);
}
}  // namespace

void ExpandedPlayerInfo::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* tab = tabButton.get()) tab->clickEvents.Add(this, &ExpandedPlayerInfo::TabClicked);
}

void ExpandedPlayerInfo::OnEnable() {
    RegisterInstance(this);
    // The start size is measured once. A later enable could find the background part-way through
    // its growth and would take that height for the resting one.
    if (firstEnabled) return;
    firstEnabled = true;
    if (engine::RectTransform* rect = RectOf(background.get())) backgroundStartSize = rect->sizeDelta();
    backgroundEndSize = {backgroundStartSize.x, expandedBackgroundHeight};
    gameTransition = UITransitionGame::instance();
    isExpanded = false;
}

void ExpandedPlayerInfo::OnDisable() {
    ClearInstance(this);
}

void ExpandedPlayerInfo::Update() {
    ShowTab();
    // A release counts only once the transition has reached On; one that comes while the card is
    // still on its way there does not close it.
    if (isExpanded && state == State::On && primary_pointer::Released()) Contract();
}

void ExpandedPlayerInfo::ShowTab() {
    const UITransitionGame* hud = gameTransition.get();
    // The cast gives null both for an empty panel and for a character that is not a player, so
    // either case hides the strip.
    const bool playerShown = hud && hud->isActivated() &&
                             dynamic_cast<PlayerStateControl*>(hud->playerPanelCharacter()) != nullptr;
    // Contract clears isExpanded before the shrink begins, so contracting has to keep the
    // background shown until the routine ends.
    const bool show = playerShown || isExpanded || contracting;
    if (engine::Image* back = background.get())
        if (back->gameObject()->activeSelf() != show) back->gameObject()->SetActive(show);
}

// A click during the shrink is accepted too, as isExpanded is already false by then; Expand then
// cancels the shrink.
void ExpandedPlayerInfo::TabClicked() {
    const UITransitionGame* hud = gameTransition.get();
    if (!hud || !hud->isActivated()) return;
    if (auto* player = dynamic_cast<PlayerStateControl*>(hud->playerPanelCharacter()))
        ExpandButtonClicked(player);
}

void ExpandedPlayerInfo::ExpandButtonClicked(PlayerStateControl* activePlayer) {
    if (!isExpanded && activePlayer) Expand(activePlayer);
}

// Does not look at isExpanded itself; ExpandButtonClicked makes that check and the one for a null
// player.
void ExpandedPlayerInfo::Expand(PlayerStateControl* player) {
    if (engine::Image* arrow = tabArrow.get()) arrow->gameObject()->SetActive(false);
    isExpanded = true;
    if (HudLevel* level = HudLevel::Current()) level->PauseGame();
    // Listeners run before playerControl is replaced, so during the event it still names the
    // player of the previous expansion.
    expandEvents.Invoke();
    playerControl = player;
    SetPlayerData();
    // A shrink still running would fight the growth over the background size. Once stopped it
    // never reaches its own last line, so contracting is cleared here by hand.
    StopAllRoutines();
    contracting = false;
    StartRoutine(ExpandRoutine(), "ExpandRoutine");
}

// Reads playerControl, which must be set first; without a player the texts and rows keep what they
// last showed.
void ExpandedPlayerInfo::SetPlayerData() {
    PlayerStateControl* player = playerControl.get();
    if (!player) return;
    if (engine::Text* name = playerName.get()) name->SetText(player->characterNameForDisplay());
    // The class is kept as a term; an untranslated one shows as it stands.
    if (engine::Text* cls = classText.get()) {
        const std::string& term = player->playerClassName;
        cls->SetText(engine::Localization::HasTerm(term) ? engine::Localization::Get(term) : term);
    }
    ShowStat(strengthText.get(), player->modSTR, player->baseSTR, *this);
    ShowStat(agilityText.get(), player->modAGL, player->baseAGL, *this);
    ShowStat(vitalityText.get(), player->modVIT, player->baseVIT, *this);
    ShowStat(willText.get(), player->modWILL, player->baseWILL, *this);
    auto& powers = player->specialPowers();
    for (size_t i = 0; i < powerRows.size(); ++i) {
        UIExpandedSpecialPower* row = powerRows[i].get();
        if (!row) continue;
        // A row past the end of the power list and a row whose slot is empty are both hidden. With
        // three powers and four rows, row 3 goes; powers beyond the last row are not shown.
        SpecialPower* power = i < powers.size() ? powers[i].get() : nullptr;
        if (!power) {
            row->Hide();
            continue;
        }
        // The row may have been hidden for an earlier hero, so it is switched on before it is
        // filled.
        row->gameObject()->SetActive(true);
        row->SetUpForPower(power);
    }
}

engine::Routine ExpandedPlayerInfo::ExpandRoutine() {
    if (UITransitionGame* hud = gameTransition.get()) hud->ExpandedUiOpened();
    Activate();
    // The size is set before the wait and the end is tested after it, so the full size gets a
    // frame of its own before the loop is left.
    for (float t = 0.0f;;) {
        t = Advance(t, ExpandingTime);
        SetBackgroundSize(engine::Vec2::Lerp(backgroundStartSize, backgroundEndSize, t));
        co_await engine::NextFrame{};
        if (t >= 1.0f) break;
    }
    // Frames have passed since Expand, so the player is read again from its Ref instead of being
    // held across the waits. The weapon and status cards open last; a contraction during the
    // growth stops the routine before it gets here.
    PlayerStateControl* player = playerControl.get();
    if (UITransitionWeapon* weapon = weaponTransition.get()) weapon->Activate(player);
    if (UITransitionStatus* status = statusTransition.get()) status->Activate(player);
}

// isExpanded falls first so that Update does not ask for a second contraction, and contracting
// rises before the routine starts because the routine's end clears it.
void ExpandedPlayerInfo::Contract() {
    isExpanded = false;
    StopAllRoutines();
    contracting = true;
    StartRoutine(ContractRoutine(), "ContractRoutine");
}

engine::Routine ExpandedPlayerInfo::ContractRoutine() {
    Deactivate();
    if (HudLevel* level = HudLevel::Current()) level->UnPauseGame();
    if (UITransitionGame* hud = gameTransition.get()) hud->ExpandedUiClosed();
    // The card can be closed before its growth finished, when the status and weapon cards were not
    // yet opened, hence the isActivated checks.
    if (UITransitionStatus* status = statusTransition.get(); status && status->isActivated())
        status->Deactivate();
    if (UITransitionWeapon* weapon = weaponTransition.get(); weapon && weapon->isActivated())
        weapon->Deactivate();
    // With this pause of 0.05 seconds and a shrink of 0.1, closing takes about 0.15 real seconds.
    co_await engine::WaitRealSeconds{ContractPause};
    for (float t = 0.0f;;) {
        t = Advance(t, ContractTime);
        SetBackgroundSize(engine::Vec2::Lerp(backgroundEndSize, backgroundStartSize, t));
        co_await engine::NextFrame{};
        if (t >= 1.0f) break;
    }
    // The arrow returns only at the resting size. Clearing contracting lets the next ShowTab hide
    // the background if the HUD no longer shows a player.
    if (engine::Image* arrow = tabArrow.get()) arrow->gameObject()->SetActive(true);
    contracting = false;
}

void ExpandedPlayerInfo::SetBackgroundSize(engine::Vec2 size) {
    if (engine::RectTransform* rect = RectOf(background.get())) rect->SetSizeDelta(size);
}

// Gives a default Vec2 when there is no background or it has no RectTransform.
engine::Vec2 ExpandedPlayerInfo::backgroundSize() const {
    const engine::RectTransform* rect = RectOf(background.get());
    return rect ? rect->sizeDelta() : engine::Vec2{};
}

VQZ_COMPONENT(ExpandedPlayerInfo, UITransition) {
    VQZ_FIELDS(r, background, statusTransition, weaponTransition, playerName, classText, strengthText,
               agilityText, vitalityText, willText, colPenalty, colBonus, colNormal, expandedBackgroundHeight,
               tabArrow, tabButton, powerRows);
    r.Operation("TabClicked", &ExpandedPlayerInfo::TabClicked);
    r.Operation("Contract", &ExpandedPlayerInfo::Contract);
}

}  // namespace game
