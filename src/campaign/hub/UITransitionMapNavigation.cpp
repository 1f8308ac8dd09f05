// UITransitionMapNavigation: the hub bar's buttons, counter, badges, reminders, reopening and gamepad focus.
#include "campaign/hub/UITransitionMapNavigation.h"

#include "board/triggers/TriggerStandard.h"
#include "campaign/MapIntroPages.h"
#include "campaign/MapMasterControl.h"
#include "campaign/hub/MapInfoOverlay.h"
#include "campaign/hub/MapScreens.h"
#include "campaign/hub/MapShopScreens.h"
#include "campaign/hub/UIReplayMissions.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapIconPickerGamepad.h"
#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
#include "dialogue/DialogueController2.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "scene/effects/GameplayEffects.h"
#include "shops/UITransitionCash.h"
#include "ui/SceneChange.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/FocusFrame.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/PrimaryPointer.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

using Self = UITransitionMapNavigation;
using Switcher = UITransitionCharacterSwitcher;

namespace {
// Both the volume read in Start and the writes in FadeAmbience go through this one bus name, so
// the level remembered and the level faded belong to the same bus.
constexpr const char* kAmbienceBus = "Ambience";
}  // namespace

// Binds the click handlers and fills the caches the rest of the class reads. A button missing from
// the scene is passed over, so each reference is optional; its effect slot in fx then stays unset
// and callers of GetShopButtonFX get null.
void UITransitionMapNavigation::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* back = backButton.get()) back->clickEvents.Add(this, &Self::BackClicked);
    const std::pair<UIButtonSimple*, void (Self::*)()> bindings[] = {
        {infoButton.get(), &Self::InfoButtonClicked},
        {justiceButton.get(), &Self::JusticeButtonClicked},
        {armouryButton.get(), &Self::ArmouryClicked},
        {talentButton.get(), &Self::TalentTerminalClicked},
        {refineryButton.get(), &Self::RefineryButtonClicked},
        {conversationButton.get(), &Self::ConversationButtonClicked},
        {replayButton.get(), &Self::ReplayButtonClicked}};
    for (const auto& [button, handler] : bindings)
        if (button) button->clickEvents.Add(this, handler);
    // The slot in fx is the numeric value of the ShopType, the same index GetShopButtonFX uses.
    // The 7 here and the bound there must change together when a type is added, and GetButtonUI
    // needs a case for the new type.
    for (int type = 0; type < 7; ++type)
        if (UIButtonSimple* button = GetButtonUI(static_cast<ShopType>(type)))
            fx[type] = button->GetComponent<ShopIconFX>();
    // Taken before any money animation can tint the text; RefreshMoneyCounterRoutine puts this
    // colour back at its end.
    if (engine::Text* money = moneyText.get()) moneyChangedTextColorDefault = money->color();
}

// Subscribes to the pad being switched on or off and captures the scene values that must be read
// once, before the hub changes them.
void UITransitionMapNavigation::Start() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->gamepadEnabledEvents.Add(this, &Self::GamepadModeOn);
        pad->gamepadDisabledEvents.Add(this, &Self::GamepadModeOff);
    }
    RefreshShopButtons();
    // The screen does not open the reminders; they start closed and pop up one by one.
    for (UITransitionElement* reminder : {powerReminder.get(), weaponReminder.get(), talentsReminder.get(),
                                          replayReminder.get(), gemsReminder.get()})
        if (reminder && !reminder->isActive()) reminder->transform().SetLocalScale({0, 0, 1});
    const MapMasterControl* master = MapMasterControl::instance();
    if (engine::Text* location = locationText.get())
        if (const MapMissionSequence* sequence = master ? master->chapterSequence.get() : nullptr)
            location->SetText(sequence->GetLocalizedName());
    // The flag guards the one reading of the undimmed volume. Until it is set, Deactivate and
    // ResetAmbienceVolume start no fade, so the bus cannot be dimmed before its original level is
    // known.
    if (!hasInitAmbienceVolume) {
        if (engine::AudioSystem* audio = engine::AudioSystem::Current())
            originalAmbienceBusVolume = audio->BusVolume(kAmbienceBus);
        hasInitAmbienceVolume = true;
    }
}

// Shows each shop button according to its unlock in the save. The info button is not in the table,
// so its visibility is left alone, and without a save nothing changes at all.
void UITransitionMapNavigation::RefreshShopButtons() {
    const SaveControl* save = SaveControl::instance();
    if (!save) return;
    const std::pair<UIButtonSimple*, bool> shown[] = {
        {conversationButton.get(), save->GetMapConversationsUnlocked()},
        {justiceButton.get(), save->GetJusticeStationUnlocked()},
        {talentButton.get(), save->GetTalentTerminalUnlocked()},
        {replayButton.get(), save->GetReplayUnlocked()},
        {armouryButton.get(), save->GetArmouryUnlocked()},
        {refineryButton.get(), save->GetRefineryUnlocked()}};
    for (const auto& [button, on] : shown)
        if (button) button->gameObject()->SetActive(on);
}

void UITransitionMapNavigation::Update() {
    // Clamping ends the countdown at exactly 0, which ShopClicked reads as ready. It also caps the
    // remaining wait at 1 second: a timer of 1.5 becomes 1 after an Update of 0.1.
    if (clickTimer > 0.0f)
        clickTimer = engine::Mathf::Clamp01(clickTimer - static_cast<float>(engine::Time::deltaTime()));
    // A conversation over the hub takes the pad's and the keys' presses: its A and B are not the hub's
    // (B would leave the map). The hub gives its focus up meanwhile and takes it back when the talk ends.
    const DialogueController2* dialogue = DialogueController2::instance();
    const bool talking = dialogue && dialogue->dialoguePlaying;
    // Runs once per conversation, because LoseGamepadFocus clears holdsGamepadFocus. The focus
    // must be lost before currentButtonForGamepad is cleared, since LoseGamepadFocus uses that
    // reference to hide the button's frame.
    if (talking && holdsGamepadFocus) {
        LoseGamepadFocus();
        currentButtonForGamepad = nullptr;
        // Remembers that the hub itself held the focus, so that the end of a conversation does not
        // hand it focus it never had.
        focusAfterConversation = true;
    } else if (!talking && focusAfterConversation) {
        // Cleared even when the focus is not taken back: if the hub has closed or the icon picker
        // is up by now, the claim lapses and the next Activate decides again.
        focusAfterConversation = false;
        const UITransitionMapIconPickerGamepad* picker = UITransitionMapIconPickerGamepad::instance();
        if (isActivated() && (!picker || !picker->isActivated())) TakeGamepadFocus();
    }
}

// Gives the lock time after a shop click, never shorter than kClickInterval. When one frame
// already lasts longer than that, three frames are used instead, as a single Update would
// otherwise use up the whole lock: a 0.3 second frame gives 0.9 seconds.
float UITransitionMapNavigation::GetClickInterval() {
    const float frame = static_cast<float>(engine::Time::unscaledDeltaTime());
    return frame <= kClickInterval ? kClickInterval : 3.0f * frame;
}

// Opens the hub and brings everything on it up to date: badges, reminders, money, ambience and pad
// focus. It runs again each time WaitAndReactivateUI brings the hub back, so the steps here must
// bear repeating.
void UITransitionMapNavigation::Activate() {
    UITransition::Activate();
    const MapMasterControl* master = MapMasterControl::instance();
    // In these two chapters the hub opens bare: the shop bar and area name are hidden, and the
    // return skips badges, reminders, the money counter, the ambience fade and taking the pad.
    if (master && (master->currChapter == Chapter::AR || master->currChapter == Chapter::iOSRetailDemo)) {
        if (UITransitionElement* buttons = shopLocationButtons.get()) buttons->gameObject()->SetActive(false);
        if (UITransitionElement* area = areaNameGroup.get()) area->gameObject()->SetActive(false);
        return;
    }
    SaveControl* save = SaveControl::instance();
    // Switching on is unconditional, but switching off is sent only to a trigger that is
    // activated, so a badge that was never shown is not asked to close.
    auto badge = [](TriggerStandard* trigger, bool on) {
        if (!trigger) return;
        if (on)
            trigger->Activate();
        else if (trigger->isActivated)
            trigger->Deactivate();
    };
    if (save) {
        badge(hasUnreadConversations.get(), !save->GetNewConversationData().empty());
        // While the terminal is locked this badge is not touched in either direction.
        if (save->GetTalentTerminalUnlocked())
            badge(hasTalentsToBuy.get(), MapShopScreens::CanAfford(ShopType::Talents));
        // The order of the two tests matters: GetNewConvoIconInMapMenuAndReset is not called while
        // conversations are locked. This badge and the new powers badge are only ever switched on
        // here, unlike the two above.
        if (save->GetMapConversationsUnlocked() && save->GetNewConvoIconInMapMenuAndReset())
            badge(hasNewConversation.get(), true);
        if (CharacterKeys::GetNewPowersIconInMapMenuAndReset(*save)) badge(hasNewPowers.get(), true);
    }
    StartRoutine(CheckForReminderNotifications(), "CheckForReminderNotifications");
    RefreshMoneyCounter();
    StartRoutine(RemindReplayIfChapterFinished(), "RemindReplayIfChapterFinished");
    ResetAmbienceVolume();
    // An open icon picker keeps the pad; taking it here would leave both answering the same
    // presses.
    const UITransitionMapIconPickerGamepad* picker = UITransitionMapIconPickerGamepad::instance();
    if (!picker || !picker->isActivated()) TakeGamepadFocus();
}

// Gives up the pad before closing, then dims the ambience over one second for whichever screen
// follows. The fade is a routine on this object, so it is started only while the object is active
// in the hierarchy.
void UITransitionMapNavigation::Deactivate() {
    LoseGamepadFocus();
    UITransition::Deactivate();
    if (hasInitAmbienceVolume && gameObject()->activeInHierarchy())
        StartRoutine(FadeAmbience(kAmbienceDimmedVolume, 1.0f), "FadeAmbience");
}

void UITransitionMapNavigation::ResetAmbienceVolume() {
    if (hasInitAmbienceVolume && gameObject()->activeInHierarchy())
        StartRoutine(FadeAmbience(originalAmbienceBusVolume, 1.0f), "FadeAmbience");
}

engine::Routine UITransitionMapNavigation::FadeAmbience(float to, float seconds) {
    engine::AudioSystem* audio = engine::AudioSystem::Current();
    if (!audio) co_return;
    const float from = audio->BusVolume(kAmbienceBus);
    for (float t = 0.0f; t < seconds;) {
        co_await engine::NextFrame{};
        t += static_cast<float>(engine::Time::deltaTime());
        // The audio system is looked up again after each wait, because it may have gone while the
        // routine was suspended.
        if (engine::AudioSystem* now = engine::AudioSystem::Current())
            now->SetBusVolume(kAmbienceBus, engine::Mathf::Lerp(from, to, t / seconds));
    }
}

// The path from a shop button to its screen and back. Clicks are dropped while
// buttonInteractionLocked is set or the timer from the last accepted click still runs, so a quick
// double press opens one shop.
void UITransitionMapNavigation::ShopClicked(ShopType type) {
    if (buttonInteractionLocked || clickTimer > 0.0f) return;
    clickTimer = GetClickInterval();
    Deactivate();
    OpenShop(type);
    // Must come after OpenShop: the routine reopens the hub as soon as it finds no screen up, so
    // started earlier it could bring the hub back before the shop appears. The same rule returns
    // the player to the hub if no screen could be opened.
    StartRoutine(WaitAndReactivateUI(), "WaitAndReactivateUI");
}

// Works in two stages: the switch does what is particular to a shop, such as stamping the visit or
// bringing up the character switcher, and the common tail then opens the screen MapShopScreens
// finds for the type.
void UITransitionMapNavigation::OpenShop(ShopType type) {
    SaveControl* save = SaveControl::instance();
    Switcher* switcher = Switcher::instance();
    const bool switcherUp = switcher && switcher->isActivated();
    switch (type) {
        case ShopType::Info:
            if (switcher && !switcherUp)
                switcher->Activate(PlayerType::Undefined, true, Switcher::CharacterBackground::General,
                                   false);
            break;
        case ShopType::Justice:
            // Stamping the visit holds back this shop's reminder, which
            // CheckForReminderNotifications shows only after showReminderAfterMinutes without one.
            // Talents and Armoury do the same with their own stamps.
            if (save) save->SaveTimeDateVisitedPowerShop();
            break;
        case ShopType::Talents:
            if (save) save->SaveTimeDateVisitedUpgrades();
            if (switcher && !switcherUp)
                switcher->Activate(PlayerType::Undefined, true, Switcher::CharacterBackground::Solar, false);
            break;
        case ShopType::Armoury:
            if (save) save->SaveTimeDateVisitedArmoury();
            break;
        case ShopType::Refinery:
            // Unlike the other cases this one does not look at switcherUp, so the refinery's
            // character is requested even when the switcher is already open.
            if (switcher)
                switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::ServitorRefinery,
                                              Switcher::CharacterBackground::Justice, PlayerType::Undefined);
            break;
        case ShopType::Replay:
            if (switcher && !switcherUp)
                switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::Crystal,
                                              Switcher::CharacterBackground::Solar, PlayerType::Undefined);
            // The replay list is its own screen and not looked up through MapShopScreens, hence
            // the return past the common tail below.
            if (UIReplayMissions* replays = UIReplayMissions::instance())
                replays->Activate();
            else
                engine::Log::Warning("Map hub: no replay list in the scene");
            return;
        default:
            break;
    }
    if (UITransition* screen = MapShopScreens::Find(type)) {
        // A screen that is already open is left as it is instead of being activated a second time.
        if (!screen->isActivated()) screen->Activate();
    } else {
        engine::Log::Warning("Map hub: no screen for shop '{}' in the scene", engine::EnumName(type));
    }
}

// Tells whether anything that should keep the hub closed is up, a running conversation included.
// WaitAndReactivateUI and GamepadModeOn both rely on it, so a new screen opened from the hub has
// to be counted here; otherwise the hub reopens on top of it.
bool UITransitionMapNavigation::AnyScreenUp() const {
    if (const Switcher* switcher = Switcher::instance(); switcher && switcher->isActivated()) return true;
    if (MapShopScreens::AnyActivated()) return true;
    if (const UIReplayMissions* replays = UIReplayMissions::instance(); replays && replays->isActivated())
        return true;
    if (const DialogueController2* dialogue = DialogueController2::instance();
        dialogue && dialogue->dialoguePlaying)
        return true;
    if (const auto* summary = UITransitionMapMissionSummary::instance(); summary && summary->isActivated())
        return true;
    if (const auto* party = UITransitionMapSelectParty::instance(); party && party->isActivated())
        return true;
    if (const MapInfoOverlay* overlay = MapInfoOverlay::instance(); overlay && overlay->IsOverlayEnabled())
        return true;
    return false;
}

// Looks once per frame until every screen counted by AnyScreenUp is gone. Screens need not report
// their closing, and one that leads straight to another keeps the hub waiting.
engine::Routine UITransitionMapNavigation::WaitAndReactivateUI() {
    while (AnyScreenUp()) co_await engine::NextFrame{};
    Activate();
}

// Leaves the map for the start scene, or for the session's own start scene in a demo build. A hub
// that is not open ignores the call.
void UITransitionMapNavigation::BackClicked() {
    if (!isActivated()) return;
    const SessionSettings* session = SessionSettings::instance();
    const std::string scene = session && session->demoBuild ? session->demoBuildStartScene : "Start";
    if (!SceneChange::Request(scene, false))
        engine::Log::Warning("Map hub: nothing can change the scene to '{}'", scene);
}

// Toggles the overlay. The overlay's own state decides the direction and the accompanying screen
// follows it, so the two stay in step; that screen may be absent, the overlay may not.
void UITransitionMapNavigation::ClickedMapInfoButton() {
    MapInfoOverlay* overlay = MapInfoOverlay::instance();
    if (!overlay) return;
    UITransitionMapInfoOverlay* screen = UITransitionMapInfoOverlay::instance();
    if (overlay->isShowing()) {
        if (screen) screen->Deactivate();
        overlay->Hide();
    } else {
        if (screen) screen->Activate();
        overlay->Show();
    }
}

// Resets the map's screens when the pad comes into use: the other transitions in the root's list
// lose the focus and close, then the hub takes over.
void UITransitionMapNavigation::GamepadModeOn() {
    if (const UIMasterMap* root = UIMasterMap::instance())
        for (const auto& object : root->enableGameObjectsAtRuntime)
            if (UITransition* screen = object ? object->GetComponent<UITransition>() : nullptr;
                screen && screen != this) {
                // The focus is withdrawn from closed screens too; only the closing itself depends
                // on the screen being open.
                screen->LoseGamepadFocus();
                if (screen->isActivated()) screen->Deactivate();
            }
    if (!isActivated()) {
        // A shop or briefing still up hands the hub back when it closes; opening it now would cover that.
        if (!AnyScreenUp()) Activate();
        return;
    }
    // Already open for the pointer: it takes the pad now, marker and all, rather than at its next opening.
    const UITransitionMapIconPickerGamepad* picker = UITransitionMapIconPickerGamepad::instance();
    if (!picker || !picker->isActivated()) TakeGamepadFocus();
}

// The picker exists for the pad, so it closes with it, while an open hub stays up for the pointer
// and merely drops its handlers, marker and frame.
void UITransitionMapNavigation::GamepadModeOff() {
    if (UITransitionMapIconPickerGamepad* picker = UITransitionMapIconPickerGamepad::instance();
        picker && picker->isActivated())
        picker->Deactivate();
    if (isActivated()) LoseGamepadFocus();
}

void UITransitionMapNavigation::MapInfoOverlayButtonEnabled(bool enabled) {
    UIButtonSimple* button = mapInfoButton.get();
    if (!button) return;
    // Without an overlay in the scene the button would have nothing to toggle, so it is hidden
    // even when the caller asks for it to be enabled.
    if (!MapInfoOverlay::instance()) {
        button->gameObject()->SetActive(false);
        return;
    }
    // This button is bound here, on enabling, and not in Awake's table with the others.
    if (enabled) button->clickEvents.Assign(this, &Self::ClickedMapInfoButton);
    button->gameObject()->SetActive(enabled);
}

void UITransitionMapNavigation::SetupForInfo() {
    // Besides marking the state, this ends the countdown in DismissNotificationRoutine, so
    // reminders still on show close at their next check instead of staying over the information.
    showingInfo = true;
    for (const auto& element : closeDownDuringInfo)
        if (element) element->Deactivate();
}

// Activates each element of the list whether or not it was open before SetupForInfo, so the list
// suits only elements that belong open with the hub.
void UITransitionMapNavigation::ResetFromInfo() {
    showingInfo = false;
    for (const auto& element : closeDownDuringInfo)
        if (element) element->Activate();
}

// Shows the balance, and on the first refresh of this object counts up from the amount last shown
// on the map. With 100 displayed and 150 owned it animates from 100 to 150; with 150 displayed and
// 100 owned it shows 100 at once, as only gains are animated.
void UITransitionMapNavigation::RefreshMoneyCounter() {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    const int current = InventoryKeys::GetMoney(*save);
    if (!didDisplayMoneyUpdate) {
        didDisplayMoneyUpdate = true;
        const int displayed = InventoryKeys::GetMoneyDisplayedInMap(*save);
        // Saved before the animation starts, so a count-up that is cut short is not played again
        // from the old amount.
        InventoryKeys::SetMoneyDisplayedInMap(*save, current, true);
        if (displayed < current && gameObject()->activeInHierarchy()) {
            StartRoutine(RefreshMoneyCounterRoutine(displayed, current), "RefreshMoneyCounterRoutine");
            return;
        }
    }
    ShowMoney(current);
}

// The cash counter takes precedence, and the plain text is written directly only when there is no
// counter.
void UITransitionMapNavigation::ShowMoney(int value) {
    if (UITransitionCash* counter = cashCounter.get())
        counter->SetNewValue(value, true);
    else if (engine::Text* money = moneyText.get())
        money->SetText(std::to_string(value));
}

engine::Routine UITransitionMapNavigation::RefreshMoneyCounterRoutine(int startingVal, int finalVal) {
    ShowMoney(startingVal);
    co_await engine::WaitSeconds{0.2f};
    if (engine::Text* money = moneyText.get()) money->SetColor(moneyChangedTextColor);
    if (TriggerStandard* effect = moneyChangedFX.get()) effect->Activate();
    if (UITransitionCash* counter = cashCounter.get()) {
        // The counter is reached through its reference on each pass, so its destruction during the
        // count ends the wait instead of leaving a stale pointer in use.
        counter->SetNewValue(finalVal, false);
        while (cashCounter && cashCounter->isLerping) co_await engine::NextFrame{};
    }
    // Settles on the exact amount, and is also what shows it when there is no counter to run.
    ShowMoney(finalVal);
    if (TriggerStandard* effect = moneyChangedFX.get()) effect->Deactivate();
    if (engine::Text* money = moneyText.get()) money->SetColor(moneyChangedTextColorDefault);
}

// Pops up one reminder with its button effect, then waits a second, so a caller that awaits
// several of these shows them one after another. The count is a plain pointer into the caller's
// data, which must stay alive until this routine finishes.
engine::Routine UITransitionMapNavigation::ShowReminder(engine::Ref<UITransitionElement> reminder,
                                                        ShopType type, int* count) {
    if (UITransitionElement* element = reminder.get()) element->Activate();
    if (ShopIconFX* effect = GetShopButtonFX(type)) effect->RevealButton();
    ++*count;
    co_await engine::WaitSeconds{1.0f};
}

// Decides which shops to recommend, shows those reminders in turn and schedules their closing.
// Power, talent and armoury reminders are limited to the stretch where chapter 1 is unlocked and
// chapter 2 is not; the refinery reminder has no chapter limit.
engine::Routine UITransitionMapNavigation::CheckForReminderNotifications() {
    SaveControl* save = SaveControl::instance();
    if (!save) co_return;
    const int sinceNag = save->GetMinutesSinceLastNaggedShops();
    // Both ends of the window are included. A negative number of minutes falls outside it and does
    // not hold the reminders back.
    if (sinceNag >= 0 && sinceNag <= kNoReminderWithinMinutes) co_return;
    auto count = std::make_shared<int>(0);
    if (!save->GetChapterUnlocked(Chapter::Chapter2) && save->GetChapterUnlocked(Chapter::Chapter1)) {
        // Read before the pause, so the power reminder judges the balance as it was when the hub
        // opened, while the CanAfford tests run after it.
        const int credits = InventoryKeys::GetMoney(*save);
        co_await engine::WaitSeconds{2.0f};
        // Two seconds have passed, so the save control is fetched anew rather than trusting the
        // earlier pointer.
        save = SaveControl::instance();
        if (!save) co_return;
        if (save->GetJusticeStationUnlocked() && credits >= showReminderMoney &&
            save->GetMinutesSinceLastVisitedPowerShop() >= showReminderAfterMinutes)
            co_await ShowReminder(powerReminder, ShopType::Justice, count.get());
        if (save->GetTalentTerminalUnlocked() && MapShopScreens::CanAfford(ShopType::Talents) &&
            save->GetMinutesSinceLastVisitedUpgrades() >= showReminderAfterMinutes)
            co_await ShowReminder(talentsReminder, ShopType::Talents, count.get());
        if (save->GetArmouryUnlocked() &&
            save->GetMinutesSinceLastVisitedArmoury() >= showReminderAfterMinutes &&
            MapShopScreens::CanAfford(ShopType::Armoury))
            co_await ShowReminder(weaponReminder, ShopType::Armoury, count.get());
    }
    if (save->GetRefineryUnlocked() && MapShopScreens::CanAfford(ShopType::Refinery)) {
        co_await engine::WaitSeconds{1.0f};
        co_await ShowReminder(gemsReminder, ShopType::Refinery, count.get());
    }
    lastReminderCount = *count;
    // Leaving here when nothing was shown also skips the time stamp below, so a check without
    // result does not begin a new quiet period.
    if (*count == 0) co_return;
    if (SaveControl* now = SaveControl::instance()) now->SaveTimeDateNaggedshops();
    // Five seconds of reading time per reminder, shared by all of them: with three shown, each
    // closes after 15 seconds.
    const float delay = 5.0f * static_cast<float>(*count);
    // All four names are scheduled, whichever were shown; for a reminder that is not up, the
    // routine ends without doing anything.
    for (const char* name : {"PowersReminder", "UpgradesReminder", "WeaponsReminder", "GemsReminder"})
        StartRoutine(DismissNotificationRoutine(name, delay), "DismissNotificationRoutine");
}

// A delay of zero skips the countdown, so the reminder closes without waiting for a press.
void UITransitionMapNavigation::DismissNotification(const std::string& name) {
    StartRoutine(DismissNotificationRoutine(name, 0.0f), "DismissNotificationRoutine");
}

// Waits out the delay, then closes the named reminder. A pointer press anywhere, the hub closing
// or the information view opening cuts the wait short, and the reminder closes all the same. The
// name is taken by value because the routine outlives the call that started it, and a reference
// could dangle after the first wait.
engine::Routine UITransitionMapNavigation::DismissNotificationRoutine(std::string name, float delay) {
    float countdown = delay;
    while (countdown > 0.0f && isActivated() && !showingInfo) {
        if (primary_pointer::Pressed()) countdown = 0.0f;
        if (countdown <= 0.0f) break;
        co_await engine::NextFrame{};
        countdown -= static_cast<float>(engine::Time::deltaTime());
    }
    UITransitionElement* element = nullptr;
    if (name == "PowersReminder")
        element = powerReminder.get();
    else if (name == "WeaponsReminder")
        element = weaponReminder.get();
    else if (name == "UpgradesReminder")
        element = talentsReminder.get();
    else if (name == "ReplayReminder")
        element = replayReminder.get();
    else if (name == "GemsReminder")
        element = gemsReminder.get();
    // An unknown name leaves the element null and ends quietly, as does a reminder that is already
    // closed.
    if (element && element->isActiveAndEnabled()) element->Deactivate();
}

engine::Routine UITransitionMapNavigation::RemindReplayIfChapterFinished() {
    // The save and the map control are looked up only after this pause, so no pointer is carried
    // across it.
    co_await engine::WaitSeconds{2.0f};
    const SaveControl* save = SaveControl::instance();
    const MapMasterControl* master = MapMasterControl::instance();
    if (!save || !master || !save->GetChapterCompletedStory(master->currChapter)) co_return;
    if (UITransitionElement* reminder = replayReminder.get()) reminder->Activate();
    // This reminder keeps its own three seconds and takes no part in the count or the quiet period
    // of the shop reminders.
    StartRoutine(DismissNotificationRoutine("ReplayReminder", 3.0f), "DismissNotificationRoutine");
}

// Prepares the bar for the moment a shop button is revealed, and finishes when the bar has stopped
// moving. It leaves the navigation buttons locked, so whoever awaits it has to call
// SetNavButtonsInteractive(true) afterwards.
engine::Routine UITransitionMapNavigation::SetupIconForReveal(ShopType shopType) {
    SetNavButtonsInteractive(false);
    for (ShopType type : {ShopType::Info, ShopType::Justice, ShopType::Armoury, ShopType::Conversation})
        if (ShopIconFX* effect = GetShopButtonFX(type)) effect->SetRendersEnabled(true);
    // The button may still be hidden by RefreshShopButtons, so it is switched on first; its effect
    // is then set up before the bar opens.
    if (UIButtonSimple* button = GetButtonUI(shopType)) button->gameObject()->SetActive(true);
    if (ShopIconFX* effect = GetShopButtonFX(shopType)) effect->SetupForReveal();
    UITransitionElement* buttons = shopLocationButtons.get();
    if (!buttons) co_return;
    buttons->Activate();
    // The reference is read again each frame, so the wait also ends if the bar disappears in the
    // middle of its transition.
    while (UITransitionElement* now = shopLocationButtons.get()) {
        if (!now->inTransition) break;
        co_await engine::NextFrame{};
    }
}

// Covers the six shop buttons named here; the back and replay buttons stay as they are.
void UITransitionMapNavigation::SetNavButtonsInteractive(bool isInteractive) {
    for (UIButtonOutlineColor* button : {infoButton.get(), justiceButton.get(), talentButton.get(),
                                         armouryButton.get(), refineryButton.get(), conversationButton.get()})
        if (button) button->SetInteractable(isInteractive);
}

// Null can mean two things: a known type whose button is not in the scene, which is silent, or a
// type without a case, which is logged.
UIButtonSimple* UITransitionMapNavigation::GetButtonUI(ShopType shopType) const {
    switch (shopType) {
        case ShopType::Info:
            return infoButton.get();
        case ShopType::Justice:
            return justiceButton.get();
        case ShopType::Talents:
            return talentButton.get();
        case ShopType::Armoury:
            return armouryButton.get();
        case ShopType::Refinery:
            return refineryButton.get();
        case ShopType::Conversation:
            return conversationButton.get();
        case ShopType::Replay:
            return replayButton.get();
    }
    engine::Log::Error("Unhandled shopType - new type defined?");
    return nullptr;
}

// The range check keeps an unknown type from reading outside fx. A valid type can still give null,
// when its button is missing or carries no ShopIconFX.
ShopIconFX* UITransitionMapNavigation::GetShopButtonFX(ShopType shopType) const {
    const int index = static_cast<int>(shopType);
    if (index < 0 || index >= 7) {
        engine::Log::Error("Unhandled shopType - new type defined?");
        return nullptr;
    }
    return fx[index].get();
}

// Connects the hub to the pad's events and puts the marker on a button. It begins by losing the
// focus, which removes any earlier handlers, so calling it twice does not make one press act
// twice.
void UITransitionMapNavigation::TakeGamepadFocus() {
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    pad->upEvent.Add(this, &Self::KeyUp);
    pad->downEvent.Add(this, &Self::KeyDown);
    pad->submitEvent.Add(this, &Self::KeySubmit);
    pad->cancelEvent.Add(this, &Self::KeyCancel);
    pad->leftEvent.Add(this, &Self::KeyLeft);
    pad->yEvent.Add(this, &Self::KeyY);
    pad->nextEvent.Add(this, &Self::KeyNext);
    // Set even when pad input is switched off, as the handlers are connected either way; only the
    // marker and the focused button depend on gamepadInputEnabled.
    holdsGamepadFocus = true;
    if (pad->gamepadInputEnabled) {
        if (engine::SceneObject* marker = currentButtonIndicator.get()) marker->SetActive(true);
        // The first shown button of the column: the info button is not there in every chapter.
        UIButtonSimple* first = infoButton.get();
        // If no shown button lies below either, this becomes null and the call that follows clears
        // the focused button.
        if (first && !first->gameObject()->activeInHierarchy()) first = Along(first, Position::BOTTOM_CENTRE);
        ButtonTakeFocusGamepad(first, true);
    } else if (engine::SceneObject* marker = currentButtonIndicator.get()) {
        marker->SetActive(false);
    }
}

// Undoes TakeGamepadFocus, and is also called when the hub holds no focus. The frame and marker
// are hidden even without a pad manager. The focused button is still remembered afterwards; Update
// clears it itself when a conversation starts.
void UITransitionMapNavigation::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (pad) {
        pad->upEvent.Remove(this, &Self::KeyUp);
        pad->downEvent.Remove(this, &Self::KeyDown);
        pad->submitEvent.Remove(this, &Self::KeySubmit);
        pad->cancelEvent.Remove(this, &Self::KeyCancel);
        pad->leftEvent.Remove(this, &Self::KeyLeft);
        pad->yEvent.Remove(this, &Self::KeyY);
        pad->nextEvent.Remove(this, &Self::KeyNext);
    }
    holdsGamepadFocus = false;
    if (engine::SceneObject* marker = currentButtonIndicator.get()) marker->SetActive(false);
    if (UIButtonSimple* focused = currentButtonForGamepad.get()) FocusFrame::Hide(focused->gameObject());
}

// Finds the next usable button in a direction, or null when there is none. If info links down to
// justice, which is hidden, and justice to armoury, which is shown, the answer from info is
// armoury.
UIButtonSimple* UITransitionMapNavigation::Along(UIButtonSimple* from, Position direction) const {
    // Along the links, over the buttons this chapter does not show.
    engine::SceneObject* at = from ? from->gameObject() : nullptr;
    // The limit of 16 steps stops a ring of hidden buttons that never leads back to the start from
    // looping forever.
    for (int steps = 0; at && steps < 16; ++steps) {
        const ButtonNavigationHelper* links = at->GetComponent<ButtonNavigationHelper>();
        at = links ? links->GetButton(direction) : nullptr;
        // Coming back to the starting button means the ring holds no other shown button, so it
        // counts as finding none.
        if (!at || (from && at == from->gameObject())) return nullptr;
        if (at->activeInHierarchy())
            if (UIButtonSimple* button = at->GetComponent<UIButtonSimple>()) return button;
    }
    return nullptr;
}

void UITransitionMapNavigation::ButtonTakeFocusGamepad(UIButtonSimple* newButton, bool instant) {
    if (UIButtonSimple* old = currentButtonForGamepad.get(); old && old != newButton)
        FocusFrame::Hide(old->gameObject());
    // Stored before the null test, so passing null clears the focus rather than keeping the old
    // button.
    currentButtonForGamepad = newButton;
    if (!newButton) return;
    FocusFrame::Show(newButton->gameObject());
    // Whatever listens to the button's enterEvents thereby reacts to pad focus as well.
    newButton->enterEvents.Invoke();
    if (currentButtonIndicator && gameObject()->activeInHierarchy())
        StartRoutine(MoveIndicatorTo(newButton->transform().position(), instant), "MoveIndicatorTo");
}

// Slides the marker to its target in a tenth of a second, setting its place at the end of each
// frame; after 0.05 seconds it is halfway. An instant move starts with the timer already full, so
// the first step lands on the target and the routine ends.
engine::Routine UITransitionMapNavigation::MoveIndicatorTo(engine::Vec3 newPos, bool instant) {
    engine::SceneObject* marker = currentButtonIndicator.get();
    if (!marker) co_return;
    const engine::Vec3 from = marker->transform().position();
    for (float timer = instant ? 0.1f : 0.0f;;) {
        co_await engine::EndOfFrame{};
        if (!instant) timer += static_cast<float>(engine::Time::deltaTime());
        instant = false;
        engine::SceneObject* now = currentButtonIndicator.get();
        if (!now) co_return;
        // The clamp keeps a long last frame from carrying the marker past its target.
        now->transform().SetPosition(engine::Vec3::Lerp(from, newPos, engine::Mathf::Clamp01(timer / 0.1f)));
        if (timer >= 0.1f) co_return;
    }
}

// Moves up one shown button and stays put at the top, as KeyDown does at the bottom; only KeyNext
// goes round.
void UITransitionMapNavigation::KeyUp() {
    if (MapIntroPages::AnyShowing()) return;
    if (UIButtonSimple* next = Along(currentButtonForGamepad.get(), Position::TOP_CENTRE))
        ButtonTakeFocusGamepad(next);
}

void UITransitionMapNavigation::KeyDown() {
    if (MapIntroPages::AnyShowing()) return;
    if (UIButtonSimple* next = Along(currentButtonForGamepad.get(), Position::BOTTOM_CENTRE))
        ButtonTakeFocusGamepad(next);
}

void UITransitionMapNavigation::KeyNext() {
    if (MapIntroPages::AnyShowing()) return;
    // Down the column, then round to its top.
    if (UIButtonSimple* next = Along(currentButtonForGamepad.get(), Position::BOTTOM_CENTRE)) {
        ButtonTakeFocusGamepad(next);
        return;
    }
    UIButtonSimple* top = currentButtonForGamepad.get();
    // Climbs until nothing shown lies above. From the last of info, justice and armoury this ends
    // on info, so repeated presses cycle through the column.
    for (UIButtonSimple* up = Along(top, Position::TOP_CENTRE); up; up = Along(up, Position::TOP_CENTRE)) top = up;
    // With a single button on show, top is the current one and nothing is refocused.
    if (top && top != currentButtonForGamepad.get()) ButtonTakeFocusGamepad(top);
}

void UITransitionMapNavigation::KeySubmit() {
    // The map's intro pages and message take the presses while they are up.
    if (MapIntroPages::AnyShowing()) return;
    // Raises the same click events as the pointer, so a pad press passes through the handlers
    // bound in Awake.
    if (UIButtonSimple* current = currentButtonForGamepad.get()) current->clickEvents.Invoke();
}

void UITransitionMapNavigation::KeyLeft() {
    if (MapIntroPages::AnyShowing()) return;
    // The hub lets go of the pad before the picker opens, so the two do not both listen to it. The
    // hub itself stays open beside the picker.
    LoseGamepadFocus();
    if (UITransitionMapIconPickerGamepad* picker = UITransitionMapIconPickerGamepad::instance())
        picker->Activate();
}

void UITransitionMapNavigation::KeyY() {
    if (MapIntroPages::AnyShowing()) return;
    LoseGamepadFocus();
    ClickedMapInfoButton();
}

// Lists the fields exposed to the engine by name. State such as fx, clickTimer, showingInfo and
// currentButtonForGamepad is left out because the code above sets it while running.
VQZ_COMPONENT(UITransitionMapNavigation, UITransition) {
    VQZ_FIELDS(r, backButton, infoButton, justiceButton, armouryButton, talentButton, refineryButton,
               conversationButton, replayButton, mapInfoButton, hasNewConversation, hasUnreadConversations,
               hasNewPowers, hasTalentsToBuy, shopLocationButtons, locationText, moneyText, cashCounter,
               moneyChangedFX,
               moneyChangedTextColor, showReminderAfterMinutes, showReminderMoney, showReminderStars,
               powerReminder, weaponReminder, talentsReminder, replayReminder, gemsReminder, areaNameGroup,
               currentButtonIndicator, buttonInteractionLocked, closeDownDuringInfo, clickInterval);
}

}  // namespace game
