// The map after the yard is won, played headless by pointer: the justice tutorial walks through the loadout
// one school at a time (a conversation for each first power), the engine room flashes white, and the save
// holds Rose's powers and both completions; then the comms menu lists the bulletins the yard brought and one
// is read. The armoury lesson opens the shop by itself and the armoury for good once it is left; the
// refinery lesson at its place refines a gem from the shards it gives and sets it into Doc's socket, and Doc
// gets his default talents; the talent lesson tops Rose's tokens up and ends with a talent bought. The
// world map picks a chapter; the chapter-2 prologue runs on the fixed clock; the demo map's
// attract video starts after its idle time and a click ends it.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapChapterGroupDemoAttractMode.h"
#include "campaign/graph/WorldMap.h"
#include "campaign/graph/WorldMapControl.h"
#include "campaign/hub/BulletinControl.h"
#include "campaign/hub/UIBulletinScreens.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/UIButtonSimpleMapCharacter.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "campaign/hub/UITransitionPartyObjectives.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/StartUpDriver.h"
#include "engine/anim/Animator.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/UITransitionLevelLoad.h"
#include "items/Perk.h"
#include "items/PerkControl.h"
#include "items/Recipe.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "shops/gems/UIGemCrafting2.h"
#include "shops/gems/UIRecipe.h"
#include "shops/powers/UIPowerWidgets.h"
#include "shops/powers/UISelectPowers.h"
#include "shops/talents/UITransitionPerks.h"
#include "shops/weapons/UIItemInventory.h"
#include "shops/weapons/UIItemSocket.h"
#include "shops/weapons/UIWeaponInfo.h"
#include "shops/weapons/UIWeaponShop.h"
#include "ui/screens/UIButtonRectAnim.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

using namespace game;
using testing_support::BootIntroDriver;

namespace {

// Plays the map scenes by scripted clicks and key taps, then checks the screens, conversations and
// save keys that result. Each test seeds the save before it loads a scene, so the map comes up at
// the lesson under test. From there Click presses a control, ReadConversations turns pages until
// the dialogue falls quiet, and WaitOn or StepUntil lets a screen settle before the next press.
// The order of clicks matters, since several lessons count as complete only once their screens are
// left.
class MapTutorialsAndCommsPlaythroughTest : public testing_support::StartUpFixture {
protected:
    SaveControl& save() { return *SaveControl::instance(); }
    // The asserts return from Click alone, not from the test that called it, so after a failed
    // click the caller still runs on to its own checks. A target that is hidden by any parent
    // fails here by name instead of being pressed at a place where something else may lie.
    void Click(engine::SceneObject* object) {
        ASSERT_TRUE(object);
        ASSERT_TRUE(object->activeInHierarchy()) << object->name;
        pointer.Click(BootIntroDriver::CentreOf(object));
        Step(2);
    }
    // Reads every conversation that plays within the next frames, page by page; the names read.
    std::vector<std::string> ReadConversations(int frames = 64 * 3) {
        // Two counters bound the loop. frame counts quiet frames in a row and is reset while a
        // conversation plays, so the call ends after 192 quiet frames by default. total counts
        // passes and is not reset, so a dialogue that never ends stops the loop after 64 * 120 =
        // 7680 passes.
        std::vector<std::string> read;
        int total = 0;
        for (int frame = 0; frame < frames && ++total < 64 * 120; ++frame) {
            DialogueController2* dialogue = DialogueController2::instance();
            if (dialogue && dialogue->dialoguePlaying) {
                // A name is added only when it differs from the last one, so a conversation of
                // many pages is listed once. One that comes back after another is listed again: A,
                // B, A gives three entries.
                if (read.empty() || read.back() != dialogue->currentDialogue())
                    read.push_back(dialogue->currentDialogue());
                frame = 0;
                // While the passage can't be skipped yet, the loop falls through to a single Step
                // and looks again. Return is tapped only when it can turn a page.
                if (dialogue->skipPassageAllowed) {
                    // Submit turns the page: the loadout's canvas lies over the passage panel.
                    engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
                    Step(4);
                    continue;
                }
            }
            Step();
        }
        return read;
    }
    // Only buttons active in the hierarchy count, so a power whose page is hidden gives null even
    // when a button for it exists. Callers open the right school first.
    static UIPower* ShownPower(const std::string& name) {
        for (const auto& ref : UISelectPowers::instance()->powerButtons)
            if (UIPower* b = ref.get(); b && b->gameObject()->activeInHierarchy() && b->powerRef() &&
                                        b->powerRef()->transformName == name)
                return b;
        return nullptr;
    }
    static UIPowerSchoolButton* School(SpecialType type) {
        for (const auto& ref : UISelectPowers::instance()->powerSchoolButtons)
            if (ref && ref->powerType == type) return ref.get();
        return nullptr;
    }
    // Reads the save afresh on each call, so a check sees what was stored and not what a button
    // shows. In the first test slots 0 to 3 take the melee, ranged, health and will picks, and
    // slot 4 the justice power.
    std::string Slot(int n) { return CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Rose, n); }
    // Waits for the state On, which is stricter than isActivated: clicks sent after it meet a
    // screen that has finished arriving. The pointer is captured by value and tested, so a null
    // screen runs out the frames and gives false.
    template <typename T>
    bool WaitOn(T* screen, int frames = 64 * 5) {
        return StepUntil([screen] { return screen && screen->currentState() == UITransition::State::On; },
                         frames);
    }
    // The map place of that name once its lesson's icon takes clicks and the hub is back; null until then.
    static MapLocation* Place(const std::string& name) {
        MapMissionSequence* sequence = MapMasterControl::instance()->chapterSequence.get();
        const UITransitionMapNavigation* hub = UITransitionMapNavigation::instance();
        for (const auto& ref : sequence->mapLocations)
            if (MapLocation* place = ref.get(); place && place->gameObject()->name == name) {
                // The first place with the name decides the answer. If any of the conditions
                // fails, the result is null, just as for an unknown name, so callers poll this
                // until it gives a place.
                auto* icon = place->buttonCharacterIcon.get();
                const bool ready = icon && icon->gameObject()->activeInHierarchy() && icon->interactable() &&
                                   !place->locationInTransition() && hub &&
                                   hub->currentState() == UITransition::State::On;
                return ready ? place : nullptr;
            }
        return nullptr;
    }
    // Takes the bare activity name: Done("GemTutorial") reads
    // Outskirts_ActivityCompleted_GemTutorial. It covers the Completed keys only; the Granted keys
    // are read by their full names.
    bool Done(const std::string& activity) { return save().GetBool("Outskirts_ActivityCompleted_" + activity); }

    // The driver moves time through the fixture's own Step, so its presses and the test's waits
    // run on the same frames.
    BootIntroDriver pointer{[this] { Step(); }};
};

// Takes one save through three stages that build on each other: the loadout filled school by
// school, the engine room after both screens are left, and the comms menu once the map is back.
// The conversations read between clicks show that each pick was noticed before the next one is
// made.
TEST_F(MapTutorialsAndCommsPlaythroughTest, TheJusticeTutorialThenABulletinReadFromTheComms) {
    // Opened before anything loads, so the check at the end of the test also covers errors logged
    // while the scene comes up.
    engine::LogCapture log;
    save().SetBool("Outskirts_ActivityCompleted_Intro", true);
    BootIntroDriver::TakeTheTutorialLevels();
    save().SetLevelComplete("Level0", true);
    // The armoury lesson that follows has its own playthrough below.
    save().SetBool("Outskirts_ActivityCompleted_ArmouryTutorial", true);
    // Rose comes to the terminal with no power chosen, school by school.
    save().SetupDefaultCharacterStatsIfNecessary();
    // Slots 0 to 3 are emptied after the default stats are set up, so what the later checks find
    // there comes from the clicks. Slot 4 is left alone; the check after the loadout opens expects
    // the justice power in it.
    for (int slot = 0; slot < 4; ++slot)
        CharacterKeys::SetPlayerSpecialPower(save(), PlayerType::Rose, slot, "", true);
    ASSERT_TRUE(world().LoadScene("Map"));
    ASSERT_TRUE(pointer.ClickThroughPages());
    UISelectPowers* loadout = UISelectPowers::instance();
    ASSERT_TRUE(loadout);
    ASSERT_TRUE(StepUntil([&] { return loadout->isActivated(); }, 64 * 20))
        << "the tutorial opens the loadout";
    EXPECT_EQ(Slot(4), "SpecialBladesOfJustice");

    std::vector<std::string> read = ReadConversations();
    // The whole list is compared, so an extra conversation fails the test just as a missing one
    // does.
    EXPECT_EQ(read, std::vector<std::string>{"Comic/Ch1/1.03.C2"});
    // The school buttons wait for the melee pick.
    EXPECT_FALSE(School(SpecialType::Ranged)->interactable);
    Click(ShownPower("SpecialCoreStrike")->gameObject());
    read = ReadConversations();
    EXPECT_EQ(read, std::vector<std::string>{"Comic/Ch1/1.03.D"});
    EXPECT_TRUE(School(SpecialType::Ranged)->interactable);

    // Each row holds the school to open, the power to pick and the conversation that must answer
    // that pick. The rows follow the order of the save slots 1 to 3; the melee pick above fills
    // slot 0.
    const std::tuple<SpecialType, const char*, const char*> schools[] = {
        {SpecialType::Ranged, "SpecialShockDart", "Comic/Ch1/1.03.E"},
        {SpecialType::Health, "SpecialHealMyself", "Comic/Ch1/1.03.F"},
        {SpecialType::Will, "SpecialEnergyChain", "Comic/Ch1/1.03.G"}};
    for (const auto& [school, power, conversation] : schools) {
        Click(School(school)->gameObject());
        // The school's page needs some frames to come up, and ShownPower finds only buttons that
        // are already active.
        Step(20);
        UIPower* button = ShownPower(power);
        ASSERT_TRUE(button) << power;
        Click(button->gameObject());
        read = ReadConversations();
        ASSERT_FALSE(read.empty()) << conversation;
        // Only the first name is compared, because the last pick brings two conversations in a
        // row: 1.03.G for the will power, then 1.03.H for the full set. read keeps that last list
        // for the check after the loop.
        EXPECT_EQ(read.front(), conversation);
    }
    EXPECT_EQ(read.back(), "Comic/Ch1/1.03.H") << "all four schools filled";
    EXPECT_FALSE(save().GetBool("Outskirts_ActivityCompleted_JusticeTutorial"))
        << "not before leaving the screens";

    // Done leaves the loadout, then back on the switcher leaves it; then the engine room plays and flashes.
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
    Step(30);
    Click(loadout->doneButton->gameObject());
    ASSERT_TRUE(StepUntil([&] { return !loadout->isActivated(); }, 64 * 3));
    Step(10);
    EXPECT_FALSE(save().GetBool("Outskirts_ActivityCompleted_JusticeTutorial"))
        << "the switcher is still open";
    // The loadout being gone doesn't mean the switcher has settled, so the test waits for On
    // before it presses back.
    ASSERT_TRUE(StepUntil([&] { return switcher->currentState() == UITransition::State::On; }, 64 * 3));
    Click(switcher->backButton->gameObject());
    ASSERT_TRUE(
        StepUntil([&] { return save().GetBool("Outskirts_ActivityCompleted_JusticeTutorial"); }, 64 * 5));
    // Allows 64 * 5 = 320 quiet frames instead of the usual 192, because the engine room has to
    // come up before anyone speaks in it.
    read = ReadConversations(64 * 5);
    EXPECT_EQ(read, std::vector<std::string>{"Comic/Ch1/1.03.I"});
    ASSERT_TRUE(
        StepUntil([&] { return save().GetBool("Outskirts_ActivityCompleted_InsideJusticeEngine"); }, 64 * 5));
    // The picks are read back from the save only now, after both screens have closed, so they must
    // have outlived the loadout.
    EXPECT_EQ(Slot(0), "SpecialCoreStrike");
    EXPECT_EQ(Slot(1), "SpecialShockDart");
    EXPECT_EQ(Slot(2), "SpecialHealMyself");
    EXPECT_EQ(Slot(3), "SpecialEnergyChain");
    EXPECT_EQ(Slot(4), "SpecialBladesOfJustice");

    // The yard brought two bulletins; the comms menu lists the Justice one and shows it.
    Step(64);
    BulletinControl* store = BulletinControl::Instance();
    ASSERT_TRUE(store);
    ASSERT_EQ(store->GetBulletins().size(), 2u);
    // The opener isn't below the menu's own object but below a sibling of it, so the path starts
    // from their common parent.
    engine::SceneObject* opener =
        world().FindObjectOfType<UICommsButtons>()->transform().parent()->gameObject()->FindChild(
            "Opener/Panel/Comms");
    Click(opener);
    UICommsButtons* menu = UICommsButtons::instance();
    ASSERT_TRUE(StepUntil([&] { return menu->currentState() == UITransition::State::On; }, 64));
    Click(menu->buttonCat1->gameObject());
    UIBulletinInbox* inbox = UIBulletinInbox::instance();
    ASSERT_TRUE(StepUntil([&] { return inbox->currentState() == UITransition::State::On; }, 64));
    UIBulletinItem* row = inbox->inboxBulletinItems[0].get();
    ASSERT_TRUE(row->gameObject()->activeSelf());
    // The store holds two bulletins and this category lists one, so a second visible row would
    // mean that the list isn't filtered.
    EXPECT_FALSE(inbox->inboxBulletinItems[1]->gameObject()->activeSelf());
    EXPECT_EQ(row->title->text(), "Wanted: the Pump Thief");
    EXPECT_TRUE(row->unreadImage->gameObject()->activeSelf());
    Click(row->gameObject());
    UIBulletin* viewer = UIBulletin::instance();
    ASSERT_TRUE(StepUntil([&] { return viewer->currentState() == UITransition::State::On; }, 64));
    Step(30);
    engine::SceneObject* wanted = viewer->gameObject()->FindChild("Panel/Frame/Wanted");
    ASSERT_TRUE(wanted && wanted->activeSelf());
    EXPECT_EQ(wanted->FindChild("Name")->GetComponent<engine::Text>()->text(), "Orrin Vane");
    EXPECT_FALSE(wanted->FindChild("BodyMore")->GetComponent<engine::Text>()->text().empty())
        << "the body flows on";
    // Searches the stored text itself, which shows that the read mark reached the save and not
    // just the screen. One match anywhere in the text is enough.
    EXPECT_NE(save().GetString("BulletinData").find(R"("isUnread":false)"), std::string::npos);
    Click(menu->buttonBack->gameObject());
    ASSERT_TRUE(StepUntil([&] { return inbox->currentState() == UITransition::State::On; }, 64));
    // The inbox is looked at again after the viewer closes: the same row that showed its unread
    // mark before must now have lost it.
    EXPECT_FALSE(inbox->inboxBulletinItems[0]->unreadImage->gameObject()->activeSelf());
    for (const auto& m : log.Messages()) EXPECT_NE(m.level, engine::LogLevel::Error) << m.text;
}

// Follows three lessons in a row on one save, each opened from the state the last one left. For
// the armoury, the refinery and the talents alike, some rewards are checked twice: absent while
// the lesson's screens are open, present after back is pressed.
TEST_F(MapTutorialsAndCommsPlaythroughTest, TheArmouryRefineryAndTalentLessonsByPointer) {
    engine::LogCapture log;
    // The yard won and the justice lessons taken; Rose holds 1 talent token, Doc the yard's 7.
    save().SetBool("Outskirts_ActivityCompleted_Intro", true);
    BootIntroDriver::TakeTheTutorialLevels();
    save().SetLevelComplete("Level0", true);
    save().SetBool("Outskirts_ActivityCompleted_JusticeTutorial", true);
    save().SetBool("Outskirts_ActivityCompleted_InsideJusticeEngine", true);
    save().SetupDefaultCharacterStatsIfNecessary();
    // The sums further down rest on these counts. Doc's 7 tokens fall to 1 once he gets his
    // default talents. Rose's 1 is raised to 4 by her lesson and falls back to 1 when she buys a
    // talent, which therefore costs 3.
    CharacterKeys::SetTokenCount(save(), PlayerType::Rose, 1, false);
    CharacterKeys::SetTokenCount(save(), PlayerType::Doc, 7, false);
    save().Save();
    ASSERT_TRUE(world().LoadScene("Map"));
    ASSERT_TRUE(pointer.ClickThroughPages());
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();

    // The armoury: it opens by itself, explains itself, and opens for good once the player leaves it.
    UIWeaponShop* armoury = UIWeaponShop::instance();
    // The longer limit of 64 * 20 = 1280 frames covers the map's own arrival, as nothing is
    // clicked to open this shop.
    ASSERT_TRUE(WaitOn(armoury, 64 * 20)) << "the armoury lesson starts without a click";
    EXPECT_FALSE(save().GetArmouryUnlocked());
    EXPECT_EQ(ReadConversations(), std::vector<std::string>{"Comic/Ch1/1.04.A"});
    Step(30);
    EXPECT_FALSE(save().GetArmouryUnlocked()) << "not while the shop is open";
    // Click asserts that its target is active, and the back button may still be hidden just after
    // the lesson talk, so the test waits for it to show.
    ASSERT_TRUE(StepUntil([&] { return switcher->backButton->gameObject()->activeInHierarchy(); }, 64));
    Click(switcher->backButton->gameObject());
    ASSERT_TRUE(StepUntil([&] { return Done("ArmouryTutorial"); }, 64 * 3));
    EXPECT_TRUE(save().GetArmouryUnlocked());
    EXPECT_FALSE(armoury->isActivated());

    // The refinery lesson at its place: five red shards, the refine button waits for the lesson.
    const int redBefore = InventoryKeys::GetGemShards(save(), GemColour::Red);
    ASSERT_TRUE(StepUntil([] { return Place("Refinery") != nullptr; }, 64 * 10));
    // Place is called a second time without a null check. No frame is stepped between the
    // successful wait and this call, so the place found ready is still ready.
    Click(Place("Refinery")->buttonCharacterIcon->gameObject());
    const std::vector<std::string> refineryTalk{"Comic/Ch1/1.05.A", "Comic/Ch1/1.05.B", "Comic/Ch1/1.05.C"};
    // One call gathers all three conversations, because each starts before 192 quiet frames have
    // passed since the one before.
    EXPECT_EQ(ReadConversations(), refineryTalk);
    EXPECT_EQ(InventoryKeys::GetGemShards(save(), GemColour::Red), redBefore + 5);
    UIGemCrafting2* refinery = UIGemCrafting2::instance();
    ASSERT_TRUE(refinery->isActivated());
    UIRecipe* row = nullptr;
    // Rows may have no recipe set, so both links are tested before the name is read. The resource
    // name picked here is the same id that later finds the inventory tile and appears in the
    // glove's sockets.
    for (const auto& ref : refinery->uiRecipes())
        if (ref && ref->recipeRef() && ref->recipeRef()->gemResourceName == "CoagulantBoost1") row = ref.get();
    ASSERT_TRUE(row && row->refineButton->interactable());
    Click(row->refineButton->gameObject());
    UIGemCraftingResult2* result = UIGemCraftingResult2::instance();
    ASSERT_TRUE(WaitOn(result));
    // These 128 frames give the lesson time to move on by itself, so the two checks below show
    // that it really waits for the click.
    Step(64 * 2);
    EXPECT_TRUE(refinery->isActivated()) << "the lesson waits for OK on the result";
    EXPECT_FALSE(save().GetIsPlayerKnownToUser(PlayerType::Doc));
    Click(result->okButton->gameObject());

    // Doc's weapon tab: the gem goes into the gloves' socket from the inventory.
    UIWeaponInfo* weapons = UIWeaponInfo::instance();
    // The OK click sets off a chain: the refinery closes, Doc becomes known, weapon sockets are
    // enabled and the switcher turns to Doc. The weapon screen arrives last, so waiting for it
    // lets the checks below look at all of these at once.
    ASSERT_TRUE(WaitOn(weapons, 64 * 4));
    EXPECT_FALSE(refinery->isActivated());
    EXPECT_TRUE(save().GetIsPlayerKnownToUser(PlayerType::Doc));
    EXPECT_TRUE(CharacterKeys::GetWeaponSocketsEnabled(save()));
    EXPECT_EQ(switcher->currentPlayerType, PlayerType::Doc);
    EXPECT_EQ(ReadConversations(), std::vector<std::string>{"Comic/Ch1/1.05.D"});
    Click(weapons->itemSockets[0]->gameObject());
    UIItemInventory* inventory = UIItemInventory::instance();
    ASSERT_TRUE(WaitOn(inventory));
    UIItem* tile = inventory->GetUIItemFor("CoagulantBoost1");
    ASSERT_TRUE(tile);
    Click(tile->gameObject());
    // Choosing the tile closes the inventory without a further click, and the closing talk is read
    // only after that.
    ASSERT_TRUE(StepUntil([&] { return !inventory->isActivated(); }, 64 * 2));
    EXPECT_EQ(ReadConversations(), std::vector<std::string>{"Comic/Ch1/1.05.E"});
    ASSERT_TRUE(StepUntil([&] { return Done("GemTutorial"); }, 64 * 2));
    const auto gloves = CharacterKeys::GetWeaponInfoFor(save(), PlayerType::Doc, "DocTuffGloves");
    ASSERT_TRUE(gloves);
    // The gem is looked for among the item ids stored for the gloves, so the socket must be filled
    // in the save and not only on the screen.
    EXPECT_NE(std::find(gloves->itemIDs.begin(), gloves->itemIDs.end(), "CoagulantBoost1"), gloves->itemIDs.end());
    EXPECT_FALSE(InventoryKeys::GetGemMeltdownUnlocked(save())) << "not before the lesson is left";
    ASSERT_TRUE(StepUntil([&] { return switcher->backButton->gameObject()->activeInHierarchy(); }, 64));
    Click(switcher->backButton->gameObject());
    // Leaving the screens does two things at once: it unlocks the gem meltdown and gives Doc his
    // talents. DocTalents is waited for first, so the perk list and token count below are final.
    ASSERT_TRUE(StepUntil([&] { return Done("DocTalents"); }, 64 * 3));
    EXPECT_TRUE(InventoryKeys::GetGemMeltdownUnlocked(save()));
    const std::string docTalents = CharacterKeys::GetPlayerPurchasedPerks(save(), PlayerType::Doc);
    // Perks are stored as one string with a star after each name. Two were bought for 7 - 1 = 6
    // tokens together.
    EXPECT_EQ(docTalents, "GRID HEALING I*HP BOOST I*") << "the third costs more than the 1 token left";
    EXPECT_EQ(CharacterKeys::GetTokenCount(save(), PlayerType::Doc), 1);

    // The talent lesson: Rose topped up to 4 tokens, one talent bought through the screen.
    ASSERT_TRUE(StepUntil([] { return Place("TalentHall") != nullptr; }, 64 * 10));
    Click(Place("TalentHall")->buttonCharacterIcon->gameObject());
    const std::vector<std::string> talentTalk{"Comic/Ch1/1.07.C", "Comic/Ch1/1.07.D", "Comic/Ch1/1.07.P1",
                                              "Comic/Ch1/1.07.P2"};
    EXPECT_EQ(ReadConversations(), talentTalk);
    // The top-up happens during the lesson talk: the 1 token set at the start has become 4 before
    // anything is bought.
    EXPECT_EQ(CharacterKeys::GetTokenCount(save(), PlayerType::Rose), 4);
    UITransitionPerks* perks = UITransitionPerks::instance();
    ASSERT_TRUE(perks->isActivated());
    Perk* hp = perks->GetPerkControl(PlayerType::Rose)->GetPerk(Perk::PerkType::HP, 1);
    ASSERT_TRUE(hp);
    // Buying takes two presses: the first selects the talent in the tree, the second goes to the
    // shared purchase button, which acts on the selection.
    Click(hp->gameObject());
    Click(perks->purchaseButton->gameObject());
    EXPECT_TRUE(hp->purchased);
    EXPECT_EQ(ReadConversations(), std::vector<std::string>{"Comic/Ch1/1.07.E"});
    EXPECT_FALSE(Done("TalentTutorial")) << "not before the screens are left";
    ASSERT_TRUE(StepUntil([&] { return switcher->backButton->gameObject()->activeInHierarchy(); }, 64));
    Click(switcher->backButton->gameObject());
    ASSERT_TRUE(StepUntil([&] { return Done("TalentTutorial"); }, 64 * 3));
    EXPECT_EQ(CharacterKeys::GetTokenCount(save(), PlayerType::Rose), 1);
    EXPECT_EQ(CharacterKeys::GetPlayerPurchasedPerks(save(), PlayerType::Rose), "HP BOOST I*");
    // Granted is stored under its own key beside Completed, so Done doesn't cover it and both
    // lessons are checked here.
    EXPECT_TRUE(save().GetBool("Outskirts_ActivityGranted_GemTutorial"));
    EXPECT_TRUE(save().GetBool("Outskirts_ActivityGranted_TalentTutorial"));
    for (const auto& m : log.Messages()) EXPECT_NE(m.level, engine::LogLevel::Error) << m.text;
}

// Covers three scenes in turn: the prologue with its clock, the world map it leads to, and the map
// of the chapter picked there. The prologue is steered by two presses, one to start the journey
// and one to leave it, and the checks between them follow the clock text, the ship and the
// animator state.
TEST_F(MapTutorialsAndCommsPlaythroughTest, TheWorldMapPicksAChapterAndThePrologueRunsOnTheClock) {
    engine::LogCapture log;
    // Set before the first scene loads, because the world map at the end must show chapter 2 as
    // unlocked before its pin can be clicked.
    save().SetChapterUnlocked(Chapter::Chapter2);
    ASSERT_TRUE(world().LoadScene("CutScene-Ch2-0-WorldMap"));
    Step(10);
    EXPECT_EQ(ZQPlayerPrefs::GetString("START_SCENE_CHAPTER"), "Chapter2");
    WorldMapControl* control = world().FindObjectOfType<WorldMapControl>();
    ASSERT_TRUE(control);
    // Presses during the intro conversation only read it.
    std::vector<std::string> read = ReadConversations();
    EXPECT_EQ(read, std::vector<std::string>{"Comic/Ch2/2.00.A"});
    engine::Animator* animator = control->animator.get();
    // The animator has to reach this state after the talk before the clock's starting text can be
    // relied on.
    ASSERT_TRUE(StepUntil(
        [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("WorldMapCutscenePre"); }, 64));
    EXPECT_EQ(control->timeText->text(), "10:47");
    // The marker travels the route while the clock runs, and rests at its end.
    engine::SceneObject* ship = world().Find("PrologueUI/Ship");
    ASSERT_TRUE(ship);
    // The component is read anew on each call, so the same lambda gives the position before,
    // during and after the journey.
    auto shipX = [ship] { return ship->GetComponent<engine::RectTransform>()->anchoredPosition().x; };
    const float before = shipX();
    // With the conversation read, this press starts the journey. The clock stood at 10:47 until
    // now and must change within 64 * 3 = 192 frames.
    pointer.Click({640, 360});
    ASSERT_TRUE(StepUntil([&] { return control->timeText->text() != "10:47"; }, 64 * 3));
    Step(64 * 2);
    EXPECT_GT(shipX(), before + 50.0f) << "half way along the route";
    ASSERT_TRUE(StepUntil(
        [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("WorldMapCutsceneIdle"); }, 64 * 8));
    Step(64);
    // The 64 frames stepped after the idle state is reached let the ship come to rest, so its
    // position can be held to within 1 unit of 120.
    EXPECT_NEAR(shipX(), 120.0f, 1.0f) << "at the route's end";
    EXPECT_EQ(control->hoursText->text(), "7 hrs");
    EXPECT_NE(control->timeText->text(), "21:19") << "the clock never shows its last value";
    pointer.Click({640, 360});
    ASSERT_TRUE(WaitForScene("WorldMap", 64 * 5));
    Step(20);

    UITransitionWorldMap* map = UITransitionWorldMap::instance();
    ASSERT_TRUE(map);
    WorldMapElement* chapter2 = nullptr;
    for (const auto& ref : map->worldMapElements)
        if (ref->chapter == Chapter::Chapter2) chapter2 = ref.get();
    ASSERT_TRUE(chapter2 && chapter2->unlocked());
    // The press goes to the Pin child, not to the map element itself.
    Click(chapter2->gameObject()->FindChild("Pin"));
    // Checked before waiting for the scene, so the choice must already be in the session when the
    // map starts to load.
    EXPECT_EQ(SessionSettings::instance()->currentChapter, Chapter::Chapter2);
    ASSERT_TRUE(WaitForScene("Map", 64 * 5));
    for (const auto& m : log.Messages()) {
        EXPECT_NE(m.level, engine::LogLevel::Error) << m.text;
        // This text is looked for in messages of every level, so a mere warning about it fails the
        // test too.
        EXPECT_EQ(m.text.find("moves a bone"), std::string::npos) << m.text;
    }
}

// Runs the demo chapter from idle map to loaded level. The video is started by waiting alone and
// ended by a press, and only then is the party screen opened, so the launch also shows that the
// map still takes clicks after the video.
TEST_F(MapTutorialsAndCommsPlaythroughTest, TheDemoMapPlaysItsAttractVideoAndLaunchesFromThePartyScreen) {
    engine::LogCapture log;
    // Both session values are set before the map loads, so the scene comes up as the demo's map.
    SessionSettings::instance()->demoBuild = true;
    SessionSettings::instance()->currentChapter = Chapter::Demo;
    save().SetBool("Demo_ActivityCompleted_Intro", true);
    ASSERT_TRUE(world().LoadScene("Map"));
    ASSERT_TRUE(pointer.ClickThroughPages());
    auto* group = world().FindObjectOfType<MapChapterGroupDemoAttractMode>();
    ASSERT_TRUE(group && group->doAttractMode());
    // The limit of 64 * 40 = 2560 frames leaves slack beyond the idle time, and no input is sent
    // meanwhile.
    ASSERT_TRUE(StepUntil([&] { return group->currentlyPlayingVideo(); }, 64 * 40))
        << "after 30 idle seconds";
    EXPECT_TRUE(engine::VideoPlayer::FullScreenPlaying());
    pointer.Click({640, 360});
    // Checked without another Step, so the press itself must end the video, for the map group and
    // for the player alike.
    EXPECT_FALSE(group->currentlyPlayingVideo());
    EXPECT_FALSE(engine::VideoPlayer::FullScreenPlaying());

    Click(group->gameObject()->FindChild("Play"));
    UITransitionPartyObjectives* party = UITransitionPartyObjectives::instance();
    ASSERT_TRUE(StepUntil([&] { return party->currentState() == UITransition::State::On; }, 64));
    EXPECT_EQ(party->teamSize->text(), "Ready to launch");
    Step(20);
    // The button grows while hovered and shrinks while pressed, yet stays under the pointer for the release.
    Click(party->launchButton->gameObject());
    // The launch is only counting down at this point; the level's scene is waited for separately
    // below.
    EXPECT_TRUE(party->loadingLevel()) << "the launch counts down";
    ASSERT_TRUE(WaitForScene("Puzzle", 64 * 5));
    // The save names the level to be played, which ties the loaded scene to the demo's choice of
    // Level0.
    EXPECT_EQ(save().currentLevelControlResource(), "Prefabs/LevelData/Level0");
}

}  // namespace
