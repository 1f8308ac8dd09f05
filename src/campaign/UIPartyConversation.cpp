// The party chat: its portrait buttons, the queues kept in the save, the first-opening tutorial and the
// gamepad focus.
#include "campaign/UIPartyConversation.h"

#include <algorithm>
#include <string>

#include "campaign/hub/MapShopScreens.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "dialogue/DialogueController2.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "save/SaveControl.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransitionElement.h"
#include "ui/input/FocusFrame.h"

namespace game {

namespace {

// The screen keeps copies of the save's conversation queues and new marks, and the portrait
// buttons draw themselves from those copies. Awake collects and initialises the buttons; Activate
// reloads the copies before it refreshes the buttons, so that order must stay. A pointer click or
// a gamepad submit ends in CharacterClicked, which clears the partner's new mark, starts the
// dialogue and closes the screen; the dialogue's end callback opens it again. AddConversation is
// the writing side and goes straight to the save.
void SetImageEnabled(const engine::Ref<engine::Image>& ref, bool on) {
    if (engine::Image* image = ref.get()) image->SetEnabled(on);
}

// The hub's chat button opens the scene's chat screen.
[[maybe_unused]] const bool kRegistered = [] {
    // Runs during static initialisation, before a scene has a screen, so it registers a lambda
    // that looks the instance up when called rather than a pointer.
    MapShopScreens::Register(ShopType::Conversation,
                             []() -> UITransition* { return UIPartyConversation::instance(); });
    return true;
}();

}  // namespace

// ---- ConversationCharacter ----

void ConversationCharacter::Init(UIPartyConversation* screen) {
    uiPartyConversation = screen;
    // The scene's own colour and sprite are kept because SetCharacterKnown overwrites both. Init
    // has to run before that, or the placeholder look would be stored as the real one.
    if (engine::Image* background = backgroundImage.get()) backgroundColor = background->color();
    if (engine::Image* image = portraitImage.get()) portrait = image->sprite();
    SetImageEnabled(rollOverImage, false);
    SetImageEnabled(hasConversationIcon, false);
    SetImageEnabled(newConversationIcon, false);
}

void ConversationCharacter::Activate() {
    // Known state goes first: UpdateHasConversations returns early for an unknown partner, and for
    // a known one it tints over the background colour set here.
    SetCharacterKnown(UIPartyConversation::IsCharacterKnown(character));
    UpdateHasConversations();
}

void ConversationCharacter::SetCharacterKnown(bool setKnown) {
    characterKnown = setKnown;
    SetImageEnabled(portraitImage, setKnown);
    SetImageEnabled(portraitImageNull, !setKnown);
    if (engine::Image* background = backgroundImage.get())
        background->SetColor(setKnown ? backgroundColor : backgroundColorUnknown);
    if (engine::Image* image = portraitImage.get())
        image->SetSprite(setKnown ? portrait : portraitSpriteUnknown);
}

void ConversationCharacter::UpdateHasConversations() {
    UIPartyConversation* screen = uiPartyConversation.get();
    if (!screen) return;
    // Set before the known check, so the new mark follows the save's list for unknown partners
    // too.
    SetImageEnabled(newConversationIcon, screen->CharacterHasNewConversation(character));
    // An unknown partner keeps the placeholder colours from SetCharacterKnown, and
    // hasSomethingToSay keeps its earlier value.
    if (!characterKnown) return;
    hasSomethingToSay = screen->CharacterHasConversations(character);
    if (engine::Image* image = portraitImage.get())
        image->SetColor(hasSomethingToSay ? engine::Color::white() : screen->colNothingToSay);
    if (engine::Image* background = backgroundImage.get())
        background->SetColor(hasSomethingToSay ? backgroundColor : screen->colNothingToSayBackground);
}

void ConversationCharacter::OnPointerEnter(engine::PointerEventData&) {
    if (characterKnown && hasSomethingToSay) SetImageEnabled(rollOverImage, true);
}

void ConversationCharacter::OnPointerExit(engine::PointerEventData&) {
    // Does not test hasSomethingToSay, unlike the enter handler, so a highlight already showing
    // still goes away if the queue emptied while the pointer was over the button.
    if (characterKnown) SetImageEnabled(rollOverImage, false);
}

void ConversationCharacter::OnPointerClick(engine::PointerEventData&) {
    if (!characterKnown) return;
    if (UIPartyConversation* screen = uiPartyConversation.get()) screen->CharacterClicked(this);
}

// ---- UIPartyConversation ----

void UIPartyConversation::Awake() {
    UITransition::Awake();
    // Cleared so that a repeated Awake does not list the buttons twice. The order found below
    // matters later: TakeGamepadFocus gives the focus to the first live entry.
    conversationCharacters.clear();
    for (ConversationCharacter* button : GetComponentsInChildren<ConversationCharacter>(false)) {
        conversationCharacters.emplace_back(button);
        button->Init(this);
    }
    if (UIButtonSimple* back = backButton.get())
        back->clickEvents.Add(this, &UIPartyConversation::SessionComplete);
    LoadFromSave();
}

// Replaces both copies as a whole. Without a save the earlier contents stay.
void UIPartyConversation::LoadFromSave() {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    conversations = save->GetMapConversations();
    hasNewConversations = save->GetNewConversationData();
}

void UIPartyConversation::Activate() {
    SaveControl* save = SaveControl::instance();
    if (save && !save->GetDisplayedChatTutorial() && !tutorialDone) {
        // Held for this opening only: a second opening while the tutorial still plays must not queue it
        // again.
        tutorialDone = true;
        StartRoutine(ChatTutorial(), "ChatTutorial");
    }
    UITransition::Activate();
    // Conversations may have been added or marks cleared since the last opening, and both the icon
    // check and the buttons below read these copies.
    LoadFromSave();
    // The map menu icon that AddConversation switched on goes off only when no partner with a
    // button here is marked new. With one partner marked, this opening leaves it on; after a click
    // on that partner, the next Activate clears it.
    if (save && !AnyPlayerHasNewConversations()) save->SetShowNewConvoIconInMapMenu(false);
    for (const auto& ref : conversationCharacters)
        if (ConversationCharacter* button = ref.get()) button->Activate();
    TakeGamepadFocus();
}

void UIPartyConversation::Deactivate() {
    LoseGamepadFocus();
    UITransition::Deactivate();
}

// Reads the queues from the save, changes them and writes them back. Adding the same file twice
// leaves one queue entry, but the partner is marked new again if the mark had been cleared in
// between. Without a save nothing happens.
void UIPartyConversation::AddConversation(ConversationCharacterType character,
                                          std::string_view dialogueFileName, bool persistent) {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    if (persistent) save->SetConversationPersistent(dialogueFileName);
    SaveControl::ConversationQueues queues = save->GetMapConversations();
    // Indexing creates an empty queue for a partner's first conversation.
    std::vector<std::string>& queue = queues[character];
    if (std::find(queue.begin(), queue.end(), dialogueFileName) == queue.end())
        queue.emplace_back(dialogueFileName);
    // Getting a conversation is what makes a partner known here. Without this flag the button
    // would stay on its placeholder and refuse clicks, leaving the queue out of reach.
    save->SetConversationCharacterKnown(character, true);
    save->SaveMapConversations(queues);
    save->Save();
    save->SetShowNewConvoIconInMapMenu(true);
    std::vector<ConversationCharacterType> fresh = save->GetNewConversationData();
    if (std::find(fresh.begin(), fresh.end(), character) == fresh.end()) {
        fresh.push_back(character);
        save->SaveHasNewConversationData(fresh);
    }
    // An open screen shows the new entry at once instead of at its next opening.
    if (UIPartyConversation* screen = instance()) screen->LoadFromSave();
}

bool UIPartyConversation::CharacterHasNewConversation(ConversationCharacterType characterType) const {
    return std::find(hasNewConversations.begin(), hasNewConversations.end(), characterType) !=
           hasNewConversations.end();
}

bool UIPartyConversation::CharacterHasConversations(ConversationCharacterType character) const {
    auto it = conversations.find(character);
    // A partner whose queue exists but is empty counts as having none, the same as a partner with
    // no entry.
    return it != conversations.end() && !it->second.empty();
}

bool UIPartyConversation::AnyPlayerHasNewConversations() const {
    return std::any_of(conversationCharacters.begin(), conversationCharacters.end(), [this](const auto& ref) {
        ConversationCharacter* button = ref.get();
        // Null is the default of a button with no partner assigned, so such buttons are passed
        // over.
        return button && button->character != ConversationCharacterType::Null &&
               CharacterHasNewConversation(button->character);
    });
}

bool UIPartyConversation::AnyPlayerHasConversations() const {
    return std::any_of(conversationCharacters.begin(), conversationCharacters.end(), [this](const auto& ref) {
        ConversationCharacter* button = ref.get();
        return button && button->character != ConversationCharacterType::Null &&
               CharacterHasConversations(button->character);
    });
}

// Asks the save directly instead of the loaded copies. With no save, nobody is known.
bool UIPartyConversation::IsCharacterKnown(ConversationCharacterType character) {
    SaveControl* save = SaveControl::instance();
    return save && save->GetConversationCharacterKnown(character);
}

// Picks what to play in order: the front of the queue, else the button's noConversationDialogue,
// else nothing. A queue of A and B gives A, and this method does not remove it from the queue.
void UIPartyConversation::CharacterClicked(ConversationCharacter* button) {
    if (!button) return;
    DialogueController2* dialogue = DialogueController2::instance();
    // One dialogue at a time. Returning this early also leaves the new mark in place.
    if (dialogue && dialogue->dialoguePlaying) return;
    const ConversationCharacterType type = button->character;
    // A copy, not a reference into conversations, because LoadFromSave replaces that map when the
    // screen reopens.
    std::string name = button->noConversationDialogue;
    if (auto it = conversations.find(type); it != conversations.end() && !it->second.empty())
        name = it->second.front();
    if (auto it = std::find(hasNewConversations.begin(), hasNewConversations.end(), type);
        it != hasNewConversations.end()) {
        // The mark is cleared before the name is checked, so a click counts as seen even when
        // there is nothing to play.
        hasNewConversations.erase(it);
        if (SaveControl* save = SaveControl::instance()) {
            save->SaveHasNewConversationData(hasNewConversations);
            save->Save();
        }
    }
    if (name.empty()) return;
    if (!dialogue) {
        engine::Log::Error("UIPartyConversation: no conversation player in the scene for '{}'", name);
        return;
    }
    // The dialogue can outlast this screen, for example across a scene change. The callback
    // therefore holds a Ref and tests it instead of capturing this.
    engine::Ref<UIPartyConversation> self(this);
    dialogue->LoadDialogue(
        name,
        [self] {
            if (UIPartyConversation* screen = self.get()) screen->DialogueComplete();
        },
        nullptr, 0.0f, false, false, true, "");
    // Closing also unbinds the gamepad handlers, so key presses during the dialogue do not move
    // the focus or submit here.
    Deactivate();
    engine::Analytics::Send("mapChatlink", {{"char", engine::EnumName(type)}, {"convo", name}});
}

void UIPartyConversation::DialogueComplete() {
    // A full Activate, so queue and mark changes made while the dialogue played show on the
    // buttons.
    Activate();
}

void UIPartyConversation::SessionComplete() {
    Deactivate();
}

engine::Routine UIPartyConversation::ChatTutorial() {
    DialogueController2* dialogue = DialogueController2::instance();
    if (!dialogue) co_return;
    // Shared between this routine and the dialogue's callback, so the flag stays valid whichever
    // of the two goes first.
    auto done = std::make_shared<bool>(false);
    dialogue->LoadDialogue(
        kChatTutorial, [done] { *done = true; }, nullptr, 0.0f, false, false, false, "");
    // A named awaiter: a temporary one holding a capturing lambda is destroyed twice by the compiler.
    engine::WaitUntil ended{[done] { return *done; }};
    co_await ended;
    // Written only after the dialogue has ended. If the routine stops earlier, the flag stays
    // unset and a new instance of the screen plays the tutorial again.
    if (SaveControl* save = SaveControl::instance()) save->SetDisplayedChatTutorial();
    // The switcher's back button shows again on its next opening.
    if (UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance())
        if (UITransitionElement* back = switcher->backButtonTransition.get()) back->skipActivate = false;
}

// ---- Gamepad ----

void UIPartyConversation::TakeGamepadFocus() {
    // Unbinds first, because Activate may run again without a Deactivate in between and the
    // handlers would then be added a second time.
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    using Self = UIPartyConversation;
    pad->upEvent.Add(this, &Self::KeyUp);
    pad->downEvent.Add(this, &Self::KeyDown);
    pad->leftEvent.Add(this, &Self::KeyLeft);
    pad->rightEvent.Add(this, &Self::KeyRight);
    pad->submitEvent.Add(this, &Self::KeySubmit);
    pad->cancelEvent.Add(this, &Self::KeyCancel);
    engine::SceneObject* indicator = currentCharacterIndicator.get();
    // The handlers are bound either way; only an enabled gamepad gets a focused portrait and a
    // visible indicator.
    if (pad->gamepadInputEnabled) {
        if (indicator) indicator->SetActive(true);
        for (const auto& ref : conversationCharacters)
            if (ConversationCharacter* button = ref.get()) {
                CharacterTakeFocusGamepad(button->gameObject());
                break;
            }
    } else if (indicator) {
        indicator->SetActive(false);
    }
}

// Only the handlers go. The focused portrait and its links stay stored until the next focus
// change.
void UIPartyConversation::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    using Self = UIPartyConversation;
    pad->upEvent.Remove(this, &Self::KeyUp);
    pad->downEvent.Remove(this, &Self::KeyDown);
    pad->leftEvent.Remove(this, &Self::KeyLeft);
    pad->rightEvent.Remove(this, &Self::KeyRight);
    pad->submitEvent.Remove(this, &Self::KeySubmit);
    pad->cancelEvent.Remove(this, &Self::KeyCancel);
}

void UIPartyConversation::CharacterTakeFocusGamepad(engine::SceneObject* charRoot) {
    if (!charRoot) return;
    if (auto* button = charRoot->GetComponent<ConversationCharacter>()) {
        if (engine::SceneObject* indicator = currentCharacterIndicator.get())
            indicator->transform().SetPosition(charRoot->transform().position());
        // Skipped when the same portrait is focused again, so its frame is not hidden just before
        // being shown.
        if (ConversationCharacter* old = currentConversationCharacter.get(); old && old != button)
            FocusFrame::Hide(old->gameObject());
        currentConversationCharacter = button;
        FocusFrame::Show(charRoot);
    }
    // Independent of the portrait check above: an object with links but no ConversationCharacter
    // still becomes the starting point for the next move. An object without links leaves the
    // previous ones in use.
    if (auto* links = charRoot->GetComponent<ButtonNavigationHelper>()) currentNavHelper = links;
}

void UIPartyConversation::FocusNeighbour(int direction) {
    // Indexed by the numbers the four key handlers pass: 0 up, 1 down, 2 left, 3 right. KeyLeft
    // passes 2 and gets CENTRE_LEFT. The index is not checked, so callers must stay within 0 to 3.
    static constexpr Position kDirections[] = {Position::TOP_CENTRE, Position::BOTTOM_CENTRE,
                                               Position::CENTRE_LEFT, Position::CENTRE_RIGHT};
    ButtonNavigationHelper* links = currentNavHelper.get();
    if (!links) return;
    // With no neighbour on that side the focus stays where it is.
    if (engine::SceneObject* next = links->GetButton(kDirections[direction])) CharacterTakeFocusGamepad(next);
}

void UIPartyConversation::KeyUp() {
    FocusNeighbour(0);
}
void UIPartyConversation::KeyDown() {
    FocusNeighbour(1);
}
void UIPartyConversation::KeyLeft() {
    FocusNeighbour(2);
}
void UIPartyConversation::KeyRight() {
    FocusNeighbour(3);
}

void UIPartyConversation::KeySubmit() {
    // A partner the player has not met stays closed to the pad as it is to the pointer: submitting would
    // play a conversation with someone the story has not introduced yet.
    ConversationCharacter* button = currentConversationCharacter.get();
    if (button && button->characterKnown) CharacterClicked(button);
}

void UIPartyConversation::KeyCancel() {
    Deactivate();
}

VQZ_COMPONENT(ConversationCharacter, engine::Component) {
    // characterKnown is listed as well, but Activate overwrites it from the save.
    VQZ_FIELDS(r, character, rollOverImage, backgroundColorUnknown, backgroundImage, portraitSpriteUnknown,
               portraitImage, portraitImageNull, noConversationDialogue, hasConversationIcon,
               newConversationIcon, characterKnown, hasSomethingToSay);
}

VQZ_COMPONENT(UIPartyConversation, UITransition) {
    VQZ_FIELDS(r, colNothingToSay, colNothingToSayBackground, currentCharacterIndicator, backButton);
    r.Operation("SessionComplete", &UIPartyConversation::SessionComplete);
}

}  // namespace game
