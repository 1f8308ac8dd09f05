// The world map's party chat: one portrait button (ConversationCharacter) per partner; a click plays the
// first conversation of the partner's queue. Queues, "new" marks and known partners live in the save, so
// map activities can add conversations with no screen in the scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/EventHandlers.h"
#include "save/ConversationCharacterType.h"
#include "ui/screens/UITransition.h"

namespace engine {
// Two cooperating components: a button that holds a partner's look and reacts to the pointer, and
// a screen that holds the data and decides what a click plays. The screen passes itself to each
// button through Init; from then on the button asks it for queue and mark state and hands clicks
// back. Init has to come before Activate on a button, which otherwise cannot refresh its
// conversation state. They refer to each other through engine::Ref handles that are tested before
// use.
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class ButtonNavigationHelper;
class UIButtonSimple;
class UIPartyConversation;

class ConversationCharacter : public engine::Component,
                              public engine::PointerEnterHandler,
                              public engine::PointerExitHandler,
                              public engine::PointerClickHandler {
public:
    // Null means no partner is assigned; the AnyPlayer checks skip such a button.
    ConversationCharacterType character = ConversationCharacterType::Null;
    engine::Ref<engine::Image> rollOverImage;
    engine::Color backgroundColorUnknown{0.2f, 0.2f, 0.2f, 1.0f};
    engine::Ref<engine::Image> backgroundImage;
    std::shared_ptr<engine::Sprite> portraitSpriteUnknown;
    engine::Ref<engine::Image> portraitImage;
    engine::Ref<engine::Image> portraitImageNull;
    // Played when the queue is empty; may be empty.
    std::string noConversationDialogue;
    engine::Ref<engine::Image> hasConversationIcon;
    engine::Ref<engine::Image> newConversationIcon;
    // Gates hover, click and gamepad submit alike. Refreshed from the save by Activate.
    bool characterKnown = false;
    // Refreshed only while the partner is known. It gates the hover highlight but not the click,
    // since a partner with an empty queue can still play noConversationDialogue.
    bool hasSomethingToSay = false;

    void Init(UIPartyConversation* screen);
    void Activate();
    void SetCharacterKnown(bool setKnown);
    void UpdateHasConversations();

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

private:
    engine::Ref<UIPartyConversation> uiPartyConversation;
    // The scene's own sprite, taken in Init and put back once the partner is known.
    std::shared_ptr<engine::Sprite> portrait;
    engine::Color backgroundColor = engine::Color::white();
};

class UIPartyConversation : public UITransition, public engine::SceneSingleton<UIPartyConversation> {
public:
    using ConversationCharacterType = game::ConversationCharacterType;

    static constexpr const char* kChatTutorial = "Comic/Ch1/1.00.CHAT";

    engine::Color colNothingToSay{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color colNothingToSayBackground = engine::Color::black();
    engine::Ref<engine::SceneObject> currentCharacterIndicator;
    engine::Ref<UIButtonSimple> backButton;

    static UIPartyConversation* instance() { return engine::SceneSingleton<UIPartyConversation>::instance(); }
    // The instance is tied to being enabled, so callers must expect null from instance() while no
    // screen is enabled.
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    // Queues a conversation with a partner and marks the partner new; works through the save alone.
    static void AddConversation(ConversationCharacterType character, std::string_view dialogueFileName,
                                bool persistent);

    // Looks only at partners that have a button on this screen; a mark for anyone else does not
    // count.
    bool AnyPlayerHasNewConversations() const;
    bool AnyPlayerHasConversations() const;
    bool CharacterHasNewConversation(ConversationCharacterType characterType) const;
    bool CharacterHasConversations(ConversationCharacterType character) const;
    static bool IsCharacterKnown(ConversationCharacterType character);

    void CharacterClicked(ConversationCharacter* character);
    void DialogueComplete();
    void SessionComplete();

    void CharacterTakeFocusGamepad(engine::SceneObject* charRoot);
    void KeyUp();
    void KeyDown();
    void KeyLeft();
    void KeyRight();
    void KeySubmit();
    void KeyCancel();

    const std::vector<engine::Ref<ConversationCharacter>>& characters() const {
        return conversationCharacters;
    }
    // Null until a portrait has first taken the gamepad focus.
    ConversationCharacter* focusedCharacter() const { return currentConversationCharacter.get(); }

private:
    engine::Routine ChatTutorial();
    void LoadFromSave();
    void FocusNeighbour(int direction);

    engine::Ref<ConversationCharacter> currentConversationCharacter;
    engine::Ref<ButtonNavigationHelper> currentNavHelper;
    // Copy of the save's queues, in playing order. AddConversation changes the save, not this map,
    // and then has the open screen reload it.
    std::map<ConversationCharacterType, std::vector<std::string>> conversations;
    // Partners marked new. CharacterClicked removes an entry here and writes the whole list back
    // to the save.
    std::vector<ConversationCharacterType> hasNewConversations;
    std::vector<engine::Ref<ConversationCharacter>> conversationCharacters;
    // Belongs to this instance and is not saved; it is never set back to false.
    bool tutorialDone = false;
};

}  // namespace game
