// UIPerkSummary: listing the bought talent lines by category, the rows and their harvester toggle, the tabs
// and the pad.
#include "shops/talents/UIPerkSummary.h"

#include <algorithm>
#include <set>

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "items/PerkControl.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterInfo.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/talents/UITransitionPerks.h"
#include "ui/input/GamepadInputManagerMap.h"

namespace game {

namespace {
using Switcher = UITransitionCharacterSwitcher;

// Falls back to Rose when the scene has no switcher, so callers get a usable player without
// testing for one.
PlayerType SwitcherPlayer() {
    const Switcher* s = Switcher::instance();
    return s ? s->currentPlayerType : PlayerType::Rose;
}

// A missing switcher counts as an unknown character, so Activate then raises the unavailable
// overlay even though SwitcherPlayer still answers Rose.
bool SwitcherKnown() {
    const Switcher* s = Switcher::instance();
    return s && s->characterIsKnown;
}

// Brings the overlay to the wanted state and does nothing when it is there already, so callers may
// repeat the same request without activating or closing it twice.
void ShowUnavailable(bool on) {
    UITransitionUnavailable* overlay = UITransitionUnavailable::instance();
    if (!overlay) return;
    if (on && !overlay->isActivated()) overlay->Activate();
    if (!on && overlay->isActivated()) overlay->Deactivate();
}
}  // namespace

// ---- UIPerkSummaryEntry ----

void UIPerkSummaryEntry::Awake() {
    // The wired flag keeps a second Awake from adding the listener again, which would handle one
    // flip twice. The listener drops its argument because HandleToggle reads isOn from the toggle
    // itself.
    if (engine::Toggle* toggle = toggleRef.get(); toggle && !wired) {
        toggle->onValueChanged.AddListener(this, [this](bool) { HandleToggle(); });
        wired = true;
    }
}

// Fills the row from one talent and the character's stats. Rows are reused for other talents and
// characters, so each call must also set or hide the toggle left by the previous use.
void UIPerkSummaryEntry::SetupPerk(Perk* perk, const CharacterInfo& info) {
    if (!perk) return;
    // Of the three strings only more reaches the row, as the details; the heading is built from
    // the localised name and the level.
    std::string title, text, more;
    Perk::GetPerkDescription(*perk, info, title, text, more);
    if (engine::Text* t = description.get())
        t->SetText(Perk::GetPerkLocalisedName(perk->perkType, Perk::GetPerkLevel(*perk, info), false));
    if (engine::Text* t = details.get()) t->SetText(more);
    // The row copies its icon and background colour from the perk's own images, so the perk sets
    // its sprite before they are read.
    perk->SetSprite();
    if (engine::Image* icon = iconSprite.get())
        if (const engine::Image* source = perk->imageIcon.get()) icon->SetSprite(source->sprite());
    if (engine::Image* back = iconBackground.get())
        if (const engine::Image* source = perk->imageBackground.get()) back->SetColor(source->color());
    // HandleToggle runs long after this call and relies on these two fields to know which talent
    // and whose setting was flipped.
    perkType = perk->perkType;
    playerType = info.playerType;
    if (perkType == Perk::PerkType::Harvester) {
        SetToggleVisible(true);
        const SaveControl* save = SaveControl::instance();
        // With no save to ask, the harvester is shown as enabled.
        SetToggleState(!save || CharacterKeys::GetPlayerHarvestEnabled(*save, playerType));
    } else {
        SetToggleVisible(false);
    }
}

void UIPerkSummaryEntry::SetToggleVisible(bool visible) {
    engine::SceneObject* group = toggleGroup.get();
    if (!group) return;
    group->SetActive(visible);
    // Hiding the group is enough, but showing it also switches on every Graphic beneath it, since
    // one disabled by itself would stay unseen in an active group.
    if (!visible) return;
    for (engine::Graphic* graphic : group->GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetEnabled(true);
}

void UIPerkSummaryEntry::SetToggleState(bool isOn) {
    // Set without notifying: a normal change would call HandleToggle, so merely filling the row
    // would write the setting and send an analytics event as if the player had flipped it.
    if (engine::Toggle* toggle = toggleRef.get()) toggle->SetIsOnWithoutNotify(isOn);
    if (engine::Text* t = toggleText.get())
        t->SetText(engine::Localization::Get(isOn ? "UI/ENABLED" : "UI/DISABLED"));
}

// Answers the player's flip: the label follows the toggle first, then the choice goes to the save
// under the row's stored player. Without a save the event is still sent.
void UIPerkSummaryEntry::HandleToggle() {
    const engine::Toggle* toggle = toggleRef.get();
    if (!toggle) return;
    const bool on = toggle->isOn;
    SetToggleState(on);
    // The toggle belongs to the harvester alone, so a row holding another talent must not touch
    // that setting.
    if (perkType != Perk::PerkType::Harvester) return;
    if (SaveControl* save = SaveControl::instance())
        CharacterKeys::SetPlayerHarvestEnabled(*save, playerType, on);
    engine::Analytics::Send("mapInfoTalentHarvest",
                            {{"player", engine::EnumName(playerType)}, {"on", on ? "True" : "False"}});
}

// ---- UIButtonPerkTypeTab ----

void UIButtonPerkTypeTab::SetInteractable(bool on) {
    // The selected tab is the one that can't be clicked, so the colours look reversed: on == false
    // means selected and gives onColor, on == true gives offColor.
    if (engine::Text* t = descriptionText.get()) t->SetColor(on ? offColor : onColor);
    UIButtonSimpleTintSwap::SetInteractable(on);
}

void UIButtonPerkTypeTab::ButtonClicked() {
    if (UIPerkSummary* summary = UIPerkSummary::instance()) summary->ClickedButton(this);
}

// ---- UIPerkSummary ----

void UIPerkSummary::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    // The template itself becomes row 0 and starts hidden; CheckSummaryCount later adds its clones
    // behind it.
    rows.clear();
    if (UIPerkSummaryEntry* row = uiPerkSummaryTemplate.get()) {
        rows.emplace_back(row);
        row->gameObject()->SetActive(false);
    }
}

PerkControl* UIPerkSummary::GetPerkControl(PlayerType type) const {
    switch (type) {
        case PlayerType::Rose:
            return rosePerks.get();
        case PlayerType::Wolf:
            return wolfPerks.get();
        case PlayerType::Doc:
            return docPerks.get();
        case PlayerType::Seven:
            return sevenPerks.get();
        default:
            return nullptr;
    }
}

// The summary's own tree wins; otherwise the talent screen's is borrowed. Null when neither has
// one, which UpdatePerks must handle.
PerkControl* UIPerkSummary::TreeFor(PlayerType type) const {
    if (PerkControl* own = GetPerkControl(type)) return own;
    const UITransitionPerks* perks = UITransitionPerks::instance();
    return perks ? perks->GetPerkControl(type) : nullptr;
}

void UIPerkSummary::Listen(bool on) {
    Switcher* switcher = Switcher::instance();
    // The flag makes repeated calls harmless: two Activates in a row add one handler. Without a
    // switcher the flag stays as it was, so a later Activate can still subscribe.
    if (!switcher || on == listening) return;
    if (on)
        switcher->onCharacterPicked.Add(this, &UIPerkSummary::CharacterChanged);
    else
        switcher->onCharacterPicked.Remove(this, &UIPerkSummary::CharacterChanged);
    listening = on;
}

void UIPerkSummary::Activate() {
    UITransition::Activate();
    Listen(true);
    ShowUnavailable(!SwitcherKnown());
    // Clicking the remembered category's tab both marks it and fills the rows, so the screen
    // reopens on the tab it was left on. ClickedButton writes currentCategory during the loop, but
    // with the value it already has.
    for (const auto& ref : tabButtons)
        if (UIButtonPerkTypeTab* tab = ref.get(); tab && tab->perkCategory == currentCategory)
            ClickedButton(tab);
    engine::Analytics::Send("mapInfoTalents", {{"player", engine::EnumName(SwitcherPlayer())},
                                               {"known", SwitcherKnown() ? "True" : "False"}});
    TakeGamepadFocus();
}

void UIPerkSummary::Deactivate() {
    UITransition::Deactivate();
    LoseGamepadFocus();
    Listen(false);
    for (const auto& ref : rows)
        if (UIPerkSummaryEntry* row = ref.get()) row->gameObject()->SetActive(false);
}

// Ignores the player passed in and asks the switcher instead, so the switcher must have updated
// its current player and known state before it raises the event.
void UIPerkSummary::CharacterChanged(PlayerType) {
    UIInfoNavBar* bar = UIInfoNavBar::instance();
    if (SwitcherKnown()) {
        UpdatePerks();
        if (bar && !bar->isActivated()) bar->Activate(UIInfoNavBar::Button::Perks);
        ShowUnavailable(false);
    } else {
        // An unknown character gets the overlay and no navigation bar. The rows are not rebuilt;
        // they keep their content until a known character is picked.
        if (bar && bar->isActivated()) bar->Deactivate();
        ShowUnavailable(true);
    }
}

void UIPerkSummary::ClickedButton(UIButtonPerkTypeTab* tab) {
    if (!tab) return;
    // Exactly the clicked tab becomes non-interactable, which frees the one selected before.
    for (const auto& ref : tabButtons)
        if (UIButtonPerkTypeTab* t = ref.get()) t->SetInteractable(t != tab);
    // Must be set before UpdatePerks, which filters by it.
    currentCategory = tab->perkCategory;
    UpdatePerks();
}

// Selects by category for the pad. If no tab carries the category, nothing changes and
// currentCategory keeps its value.
void UIPerkSummary::ClickButton(PerkCategory category) {
    for (const auto& ref : tabButtons)
        if (UIButtonPerkTypeTab* tab = ref.get(); tab && tab->perkCategory == category) {
            ClickedButton(tab);
            return;
        }
}

void UIPerkSummary::CheckSummaryCount(int count) {
    UIPerkSummaryEntry* tpl = uiPerkSummaryTemplate.get();
    // The pool grows and never shrinks: with 1 row and a count of 4 it makes 3 clones, and a later
    // count of 2 makes none. If cloning fails the loop stops short, so callers must check
    // rows.size().
    while (tpl && static_cast<int>(rows.size()) < count) {
        UIPerkSummaryEntry* row = engine::Instantiate(tpl, tpl->gameObject()->parent());
        if (!row) break;
        // The clone takes the template's local placement under the same parent.
        row->transform().SetLocalPosition(tpl->transform().localPosition());
        row->transform().SetLocalRotation(tpl->transform().localRotation());
        row->transform().SetLocalScale(tpl->transform().localScale());
        rows.emplace_back(row);
    }
}

// Rebuilds the list for the switcher's character and currentCategory: collect bought talents, grow
// the pool, load the stats, then hide all rows and show those needed.
void UIPerkSummary::UpdatePerks() {
    const PlayerType player = SwitcherPlayer();
    PerkControl* tree = TreeFor(player);
    if (!tree) {
        if (engine::SceneObject* none = noPerksInfo.get()) none->SetActive(true);
        return;
    }
    std::vector<Perk*> kept;
    std::set<Perk::PerkType> seen;
    // One row per talent type, held by the first bought perk found. The purchased test comes
    // first, so an unbought perk doesn't claim its type: unbought HP, bought HP, bought HP keeps
    // just the second.
    for (Perk* perk : tree->GetPerksForCategory(currentCategory))
        if (perk->purchased && seen.insert(perk->perkType).second) kept.push_back(perk);
    CheckSummaryCount(static_cast<int>(kept.size()));
    CharacterInfo info;
    // If there is no save or no stats load, the rows are described from a default CharacterInfo
    // that has just the player set.
    info.playerType = player;
    if (SaveControl* save = SaveControl::instance()) {
        CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(*save);
        if (auto loaded = CharacterKeys::LoadPlayerStats(*save, player)) info = *loaded;
    }
    // Hide everything first: going from 5 talents to 2 would otherwise leave three rows of the
    // former list on show.
    for (const auto& ref : rows)
        if (UIPerkSummaryEntry* row = ref.get()) row->gameObject()->SetActive(false);
    int filled = 0;
    // Bounded by both sizes because CheckSummaryCount may have made fewer rows than asked.
    for (size_t i = 0; i < kept.size() && i < rows.size(); ++i) {
        Perk* perk = kept[i];
        UIPerkSummaryEntry* row = rows[i].get();
        // A perk filed under another category than its type reports is skipped; its row stays
        // hidden and isn't counted.
        if (!row || !perk->purchased || Perk::GetCategory(perk->perkType) != currentCategory) continue;
        row->gameObject()->SetActive(true);
        row->SetupPerk(perk, info);
        ++filled;
    }
    // Judged by rows really shown, not by kept, so the notice also appears when every kept perk
    // was skipped.
    if (engine::SceneObject* none = noPerksInfo.get()) none->SetActive(filled == 0);
}

// The tabs run Stats, Health, Combat, Grid and stop at both ends.
void UIPerkSummary::NextPerkButton() {
    // The default covers Combat and Grid, so pressing on at the last tab clicks Grid again and
    // just refreshes it.
    switch (currentCategory) {
        case PerkCategory::Stats:
            ClickButton(PerkCategory::Health);
            break;
        case PerkCategory::Health:
            ClickButton(PerkCategory::Combat);
            break;
        default:
            ClickButton(PerkCategory::Grid);
            break;
    }
}

void UIPerkSummary::PrevPerkButton() {
    // The default covers Health and Stats, so the first tab is likewise clicked again.
    switch (currentCategory) {
        case PerkCategory::Grid:
            ClickButton(PerkCategory::Combat);
            break;
        case PerkCategory::Combat:
            ClickButton(PerkCategory::Health);
            break;
        default:
            ClickButton(PerkCategory::Stats);
            break;
    }
}

// Sets a direction only; Update does the moving each frame until KeyNone clears it.
void UIPerkSummary::KeyUp() {
    if (scrollRect) scrolling = 1;
}

void UIPerkSummary::KeyDown() {
    if (scrollRect) scrolling = -1;
}

void UIPerkSummary::Update() {
    engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll || scrolling == 0) return;
    // At speed 1 the whole range takes one second: from 0.5, holding down for 0.25 s ends at 0.25,
    // and holding up from 0.9 for as long stops at 1.0. Unscaled time keeps the speed independent
    // of the game's time scale.
    scroll->SetVerticalNormalizedPosition(std::clamp(
        scroll->verticalNormalizedPosition() + SCROLL_SPEED *
                                                   static_cast<float>(engine::Time::unscaledDeltaTime()) *
                                                   static_cast<float>(scrolling),
        0.0f, 1.0f));
}

void UIPerkSummary::TakeGamepadFocus() {
    // Dropping the handlers first keeps a repeated call from registering them twice, which would
    // make one press skip a tab.
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    pad->leftEvent.Add(this, &UIPerkSummary::PrevPerkButton);
    pad->rightEvent.Add(this, &UIPerkSummary::NextPerkButton);
    pad->upEvent.Add(this, &UIPerkSummary::KeyUp);
    pad->downEvent.Add(this, &UIPerkSummary::KeyDown);
    pad->noInputEvent.Add(this, &UIPerkSummary::KeyNone);
}

// Must mirror TakeGamepadFocus: a handler added there and not removed here would keep answering
// the pad after the screen closes.
void UIPerkSummary::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    pad->leftEvent.Remove(this, &UIPerkSummary::PrevPerkButton);
    pad->rightEvent.Remove(this, &UIPerkSummary::NextPerkButton);
    pad->upEvent.Remove(this, &UIPerkSummary::KeyUp);
    pad->downEvent.Remove(this, &UIPerkSummary::KeyDown);
    pad->noInputEvent.Remove(this, &UIPerkSummary::KeyNone);
}

// perkType and playerType are not listed, as SetupPerk sets them for each talent.
VQZ_COMPONENT(UIPerkSummaryEntry, engine::Component) {
    VQZ_FIELDS(r, iconBackground, iconSprite, description, details, toggleGroup, toggleRef, toggleText);
}

VQZ_COMPONENT(UIButtonPerkTypeTab, UIButtonSimpleTintSwap) {
    VQZ_FIELDS(r, perkCategory, descriptionText, offColor, onColor);
}

// The row pool, scroll direction and listening flag are left out: they are state built up while
// running.
VQZ_COMPONENT(UIPerkSummary, UITransition) {
    VQZ_FIELDS(r, tabButtons, currentCategory, rosePerks, wolfPerks, docPerks, sevenPerks,
               uiPerkSummaryTemplate, noPerksInfo, scrollRect);
}

}  // namespace game
