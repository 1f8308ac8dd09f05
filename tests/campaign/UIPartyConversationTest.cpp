// The party chat from its real template: queues and new marks through the save, what a click plays, unknown
// partners, the hub badge, the first-opening tutorial and the gamepad.
#include "campaign/UIPartyConversation.h"

#include <gtest/gtest.h>

#include "dialogue/DialogueController2.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "save/SaveControl.h"
#include "support/GameWorldFixture.h"
#include "ui/input/GamepadInputManagerMap.h"

using namespace game;
using Type = ConversationCharacterType;

namespace {

// Runs the party chat from its real templates, next to a dialogue controller and a gamepad
// manager. Conversations are queued in the save; a click or the pad's Submit then hands the
// partner's first one to the dialogue controller, and the screen stays closed until it has been
// read. The tests reach all of these through the pointers filled in SetUp. The first opening plays
// a tutorial that blocks clicks, so tests about partners mark it as seen before they open the
// screen.
class UIPartyConversationTest : public testing_support::GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        save = SaveControl::instance();
        engine::SceneObject* input = engine::SceneObject::Create("Input");
        pad = input->AddComponent<GamepadInputManagerMap>();
        dialogue = Make("Prefabs/UIObjects/UIDialogue")->GetComponent<DialogueController2>();
        screen = Make("Prefabs/UI/PartyConversation")->GetComponent<UIPartyConversation>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a missing controller or screen.
        ASSERT_TRUE(dialogue && screen);
        Step();
    }

    static engine::SceneObject* Make(const char* path) {
        engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load(path), nullptr);
        // The copy is switched on explicitly, so it does not matter whether the template was
        // stored inactive.
        made->SetActive(true);
        return made;
    }

    ConversationCharacter* Partner(Type type) const {
        // Empty references in the list are passed over; a type without an entry gives null.
        for (const auto& ref : screen->characters())
            if (ref && ref->character == type) return ref.get();
        return nullptr;
    }

    // Opens the screen with the tutorial already seen, so that clicks reach the partners.
    void OpenAfterTutorial() {
        save->SetDisplayedChatTutorial();
        screen->Activate();
        Step();
    }

    // Reads the conversation in progress to its end, pressing Submit now and then (skipping may be off).
    bool ReadToEnd() {
        // The limit is twenty seconds of game time, so a conversation that never ends fails the
        // test instead of hanging it.
        for (int frame = 0; frame < 64 * 20; ++frame) {
            // Both conditions count: nothing is playing and the current name has been cleared.
            if (!dialogue->dialoguePlaying && dialogue->currentDialogue().empty()) return true;
            // The first tap comes after 59 frames and then one every 60, so a conversation has
            // time to appear before it is pushed on.
            if (frame % 60 == 59) engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
            Step();
        }
        return false;
    }

    void Click(ConversationCharacter* partner) {
        engine::PointerEventData data;
        // The handler is called directly, without any hit test, so a refused click has to be
        // refused by the partner or the screen.
        partner->OnPointerClick(data);
    }

    SaveControl* save = nullptr;
    GamepadInputManagerMap* pad = nullptr;
    DialogueController2* dialogue = nullptr;
    UIPartyConversation* screen = nullptr;
};

TEST_F(UIPartyConversationTest, AddingAConversationTwiceQueuesItOnceAndMarksThePartnerNewOnce) {
    EXPECT_FALSE(save->GetConversationCharacterKnown(Type::Doc));
    // With true as the last argument the conversation also enters the persistent list. The
    // repeated call must leave the queue, the new marks and that list as they are.
    UIPartyConversation::AddConversation(Type::Doc, "Comic/Ch1/Chat/DocTower", true);
    UIPartyConversation::AddConversation(Type::Doc, "Comic/Ch1/Chat/DocTower", true);
    EXPECT_EQ(save->GetMapConversations()[Type::Doc], std::vector<std::string>{"Comic/Ch1/Chat/DocTower"});
    EXPECT_EQ(save->GetNewConversationData(), std::vector<Type>{Type::Doc});
    EXPECT_EQ(save->GetPersistentConversations(), std::vector<std::string>{"Comic/Ch1/Chat/DocTower"});
    EXPECT_TRUE(save->GetConversationCharacterKnown(Type::Doc)) << "a partner with something to say is known";
    EXPECT_TRUE(save->GetBool("ShowNewIconInMap"));
    EXPECT_TRUE(screen->CharacterHasNewConversation(Type::Doc)) << "an open screen sees it at once";
    EXPECT_TRUE(screen->AnyPlayerHasNewConversations());
}

TEST_F(UIPartyConversationTest, AClickPlaysTheFirstEntryOfTheQueueWhichStaysAndReportsIt) {
    engine::Analytics::SetSink(nullptr);
    UIPartyConversation::AddConversation(Type::Wolf, "Comic/Ch1/Chat/WolfYard", false);
    UIPartyConversation::AddConversation(Type::Wolf, "Comic/Ch1/Chat/RoseYard", false);
    OpenAfterTutorial();
    ConversationCharacter* wolf = Partner(Type::Wolf);
    ASSERT_TRUE(wolf);
    EXPECT_TRUE(wolf->newConversationIcon->enabled());
    // Playing removes the new mark but takes nothing off the queue: both rounds get WolfYard,
    // RoseYard stays behind it, and each round reports its own event.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Click(wolf);
        EXPECT_EQ(dialogue->currentDialogue(), "Comic/Ch1/Chat/WolfYard");
        EXPECT_FALSE(screen->isActivated()) << "the screen closes while the partner talks";
        ASSERT_TRUE(ReadToEnd());
        // The screen reopens after the conversation has ended, so a frame is needed before looking
        // at it.
        Step();
        EXPECT_TRUE(screen->isActivated()) << "and opens again when the conversation is over";
    }
    EXPECT_EQ(save->GetMapConversations()[Type::Wolf].size(), 2u);
    EXPECT_TRUE(save->GetNewConversationData().empty());
    EXPECT_FALSE(wolf->newConversationIcon->enabled());
    const engine::AnalyticsEvent* sent = engine::Analytics::Recording()->Find("mapChatlink");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Value("char"), "Wolf");
    EXPECT_EQ(sent->Value("convo"), "Comic/Ch1/Chat/WolfYard");
    EXPECT_EQ(engine::Analytics::Recording()->Count("mapChatlink"), 2);
}

TEST_F(UIPartyConversationTest, AKnownPartnerWithNothingQueuedPlaysItsOwnLineInGrey) {
    OpenAfterTutorial();
    ConversationCharacter* rose = Partner(Type::Rose);
    ASSERT_TRUE(rose);
    EXPECT_TRUE(rose->characterKnown) << "Rose is always known";
    EXPECT_FALSE(rose->hasSomethingToSay);
    EXPECT_EQ(rose->portraitImage->color(), screen->colNothingToSay);
    Click(rose);
    EXPECT_EQ(dialogue->currentDialogue(), "Comic/Ch1/Chat/RoseNothing");
    ASSERT_TRUE(ReadToEnd());
    Step();
    // The number of played dialogues is compared because the current name is empty both when
    // nothing started and when a line has finished.
    EXPECT_EQ(dialogue->playedDialogues().size(), 1u);
    Click(Partner(Type::Seven));
    Step();
    EXPECT_EQ(dialogue->playedDialogues().size(), 1u) << "a partner with nothing at all plays nothing";
}

TEST_F(UIPartyConversationTest, AnUnknownPartnerShowsASilhouetteAndTakesNeitherPointerNorPad) {
    save->SetConversationCharacterKnown(Type::Wolf, true);
    OpenAfterTutorial();
    ConversationCharacter* seven = Partner(Type::Seven);
    ASSERT_TRUE(seven);
    EXPECT_FALSE(seven->characterKnown);
    EXPECT_TRUE(seven->portraitImageNull->enabled());
    EXPECT_FALSE(seven->portraitImage->enabled());
    EXPECT_EQ(seven->backgroundImage->color(), seven->backgroundColorUnknown);
    engine::PointerEventData data;
    seven->OnPointerEnter(data);
    EXPECT_FALSE(seven->rollOverImage->enabled());
    Click(seven);
    EXPECT_TRUE(dialogue->currentDialogue().empty());
    // Unknown partners with a line of their own would play it to a pad's Submit: the pad is refused too.
    seven->noConversationDialogue = "Comic/Ch1/Chat/DocNothing";
    // Focus is put on Seven directly, so Submit meets an unknown partner however the pad's links
    // run.
    screen->CharacterTakeFocusGamepad(seven->gameObject());
    screen->KeySubmit();
    EXPECT_TRUE(dialogue->currentDialogue().empty());
    // A line that started would have closed the screen, so its staying open is a second sign of
    // the refusal.
    EXPECT_TRUE(screen->isActivated());
}

TEST_F(UIPartyConversationTest, OpeningWithNoNewPartnerClearsTheHubBadge) {
    // The badge is set with nothing queued, so no partner has news to justify it when the screen
    // opens.
    save->SetShowNewConvoIconInMapMenu(true);
    OpenAfterTutorial();
    EXPECT_FALSE(save->GetBool("ShowNewIconInMap"));
    screen->Deactivate();
    Step(30);
    // Queuing sets the badge again, and the conversation must be in the save before Activate,
    // which decides without waiting for a frame whether the badge stays.
    UIPartyConversation::AddConversation(Type::Wolf, "Comic/Ch1/Chat/WolfYard", false);
    screen->Activate();
    EXPECT_TRUE(save->GetBool("ShowNewIconInMap")) << "a partner with news keeps it";
}

TEST_F(UIPartyConversationTest, TheFirstOpeningPlaysTheChatTutorialOnceWithoutSkipping) {
    // Activate is called directly, since OpenAfterTutorial would mark the tutorial as seen.
    screen->Activate();
    Step();
    EXPECT_EQ(dialogue->currentDialogue(), UIPartyConversation::kChatTutorial);
    EXPECT_FALSE(dialogue->skipAllowed());
    Click(Partner(Type::Rose));
    // The tutorial itself is the one entry; a second would mean that Rose's line had started.
    EXPECT_EQ(dialogue->playedDialogues().size(), 1u) << "a click while it plays is ignored";
    // Skipping is off, so the taps in ReadToEnd cannot cut the tutorial short and it has to reach
    // its end within the limit.
    ASSERT_TRUE(ReadToEnd());
    Step();
    EXPECT_TRUE(save->GetDisplayedChatTutorial());
    screen->Deactivate();
    Step(30);
    screen->Activate();
    Step(5);
    EXPECT_TRUE(dialogue->currentDialogue().empty());
    EXPECT_EQ(dialogue->playedDialogues().size(), 1u);
}

TEST_F(UIPartyConversationTest, ThePadWalksThePartnersByTheirLinksAndPlaysAKnownOne) {
    UIPartyConversation::AddConversation(Type::Wolf, "Comic/Ch1/Chat/WolfYard", false);
    // The pad is enabled before the opening, which then gives the first partner the focus and
    // shows the indicator.
    pad->gamepadInputEnabled = true;
    OpenAfterTutorial();
    EXPECT_EQ(screen->focusedCharacter(), Partner(Type::Rose));
    EXPECT_TRUE(screen->currentCharacterIndicator->activeSelf());
    // A missing link leaves the focus where it is; it does not wrap round to the last partner.
    pad->leftEvent.Invoke();
    EXPECT_EQ(screen->focusedCharacter(), Partner(Type::Rose)) << "nothing left of the first";
    pad->rightEvent.Invoke();
    EXPECT_EQ(screen->focusedCharacter(), Partner(Type::Wolf));
    pad->submitEvent.Invoke();
    EXPECT_EQ(dialogue->currentDialogue(), "Comic/Ch1/Chat/WolfYard");
    // This Submit arrives while WolfYard is playing; if the closed screen still listened, the
    // count would rise to 2.
    pad->submitEvent.Invoke();
    EXPECT_EQ(dialogue->playedDialogues().size(), 1u) << "the closed screen gave up the pad";
    ASSERT_TRUE(ReadToEnd());
    Step();
    // Cancel works here only because the reopened screen has taken the pad back after the
    // conversation.
    pad->cancelEvent.Invoke();
    EXPECT_FALSE(screen->isActivated());
}

}  // namespace
