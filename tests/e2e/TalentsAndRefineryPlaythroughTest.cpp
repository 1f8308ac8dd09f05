// On the chapter-1 map, from a seeded save, a player refines a gem through the hub's refinery button, melts
// one back into shards, buys a talent for Rose through the hub's talent button and resets it, all by
// pointer clicks.
#include <gtest/gtest.h>

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "e2e/BootIntroDriver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "items/Perk.h"
#include "items/PerkControl.h"
#include "items/Recipe.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/gems/UIGemCrafting2.h"
#include "shops/gems/UIRecipe.h"
#include "shops/gems/UITransitionGemRefund.h"
#include "shops/talents/UIResetPerks.h"
#include "shops/talents/UITransitionPerks.h"
#include "shops/weapons/UIItemInventory.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UIMapMessages.h"

using namespace game;
using testing_support::BootIntroDriver;

namespace {

// Drives the map's shop screens by simulated pointer clicks and checks what each purchase leaves
// in the save. Click presses the centre of a visible object and steps the world, WaitOn steps
// until the screen it opened is fully on, and Shards and Held read the balances back from the
// save. The single test runs as one chain: the refinery's gems feed the meltdown, and the talent
// bought is the one reset. The seeded amounts are therefore spent to zero, and changing one seed
// or step shifts the later expectations.
class TalentsAndRefineryPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // ASSERT macros need a function returning void, and a failed one leaves only this helper: the
    // test is marked failed, but the caller carries on with its next line.
    void Click(engine::SceneObject* object) {
        ASSERT_TRUE(object);
        ASSERT_TRUE(object->activeInHierarchy()) << object->name;
        pointer.Click(BootIntroDriver::CentreOf(object));
        Step(2);
    }
    template <typename T>
    void Click(const engine::Ref<T>& component) {
        // Checked here because gameObject() is called through the reference before the other
        // overload can test its result for null.
        ASSERT_TRUE(component.get());
        Click(component->gameObject());
    }
    // A null screen never meets the condition, so it ends in false like a screen that doesn't
    // reach On within the given frames.
    template <typename T>
    bool WaitOn(T* screen, int frames = 120) {
        return StepUntil([screen] { return screen && screen->currentState() == UITransition::State::On; },
                         frames);
    }
    SaveControl& save() { return *SaveControl::instance(); }
    int Shards(GemColour c) { return InventoryKeys::GetGemShards(save(), c); }
    // An id missing from the inventory counts as zero. The inventory is kept in a local because
    // Find returns a pointer that is read afterwards.
    int Held(const std::string& id) {
        const auto inventory = InventoryKeys::GetCraftedItemsInInventory(save());
        const int* n = inventory.Find(id);
        return n ? *n : 0;
    }

    BootIntroDriver pointer{[this] { Step(); }};
};

TEST_F(TalentsAndRefineryPlaythroughTest, RefineMeltBuyAndResetFromTheHub) {
    // Created before the scene loads, so the error count at the end covers the whole run.
    engine::LogCapture log;
    // The seeded save: the chapter's intro read, shards for two gems, credits for one meltdown, tokens and
    // justice coins for Rose, the meltdown unlocked.
    save().SetBool("Outskirts_ActivityCompleted_Intro", true);
    // Each gem takes 3 yellow shards and 1 red, so 6 and 2 pay for exactly two.
    InventoryKeys::AddGemShards(save(), GemColour::Yellow, 6, false);
    InventoryKeys::AddGemShards(save(), GemColour::Red, 2, false);
    InventoryKeys::SetMoney(save(), 500);
    InventoryKeys::SetGemMeltdownUnlocked(save(), true);
    ASSERT_TRUE(world().LoadScene("Map"));
    ASSERT_TRUE(pointer.ClickThroughPages());
    UITransitionMapNavigation* hub = UITransitionMapNavigation::instance();
    ASSERT_TRUE(hub);
    // The hub takes a click only once it is on, its click timer has run out and no message box is
    // open; a box that doesn't exist counts as closed. Each return to the map waits on this again.
    auto hubReady = [hub] {
        UIMapMessages* box = BootIntroDriver::Box();
        return hub->currentState() == UITransition::State::On && hub->clickTimerLeft() <= 0 &&
               !(box && box->currentState() != UITransition::State::Off);
    };
    ASSERT_TRUE(StepUntil(hubReady, 64 * 10));
    // Rose's 3 tokens go on the talent and her 5 justice coins on the reset.
    CharacterKeys::SetTokenCount(save(), PlayerType::Rose, 3, false);
    save().SetInt(CharacterKeys::JusticeKey(PlayerType::Rose), 5);

    // The refinery: two gems of the yellow recipe.
    Click(hub->refineryButton);
    UIGemCrafting2* refinery = UIGemCrafting2::instance();
    ASSERT_TRUE(WaitOn(refinery));
    UIRecipe* row = nullptr;
    // The row is found by the gem it makes, not by its place in the list, so reordering the
    // recipes doesn't matter.
    for (const auto& ref : refinery->uiRecipes())
        if (ref && ref->recipeRef() && ref->recipeRef()->gemResourceName == "KineticBoost1") row = ref.get();
    ASSERT_TRUE(row);
    UIGemCraftingResult2* result = UIGemCraftingResult2::instance();
    for (int i = 0; i < 2; ++i) {
        // On the second pass 3 yellow and 1 red are left, just enough to keep the button usable.
        ASSERT_TRUE(row->refineButton->interactable());
        Click(row->refineButton);
        ASSERT_TRUE(WaitOn(result));
        Click(result->okButton);
        // The result has to close before the next round clicks the recipe row again.
        ASSERT_TRUE(StepUntil([result] { return !result->isActivated(); }, 120));
        Step(10);
    }
    EXPECT_EQ(Held("KineticBoost1"), 2);
    EXPECT_EQ(Shards(GemColour::Yellow), 0);
    EXPECT_EQ(Shards(GemColour::Red), 0);

    // The meltdown: one of them goes back into its shards for 500 credits.
    Click(refinery->gemMeltdownButton);
    UIItemInventory* inventory = UIItemInventory::instance();
    ASSERT_TRUE(WaitOn(inventory));
    UIItem* tile = inventory->GetUIItemFor("KineticBoost1");
    ASSERT_TRUE(tile);
    Click(tile->gameObject());
    auto* confirm = UITransitionGemRefundConfirm::instance();
    ASSERT_TRUE(WaitOn(confirm));
    Click(confirm->buttonYes);
    auto* melted = UITransitionGemRefundResult::instance();
    ASSERT_TRUE(WaitOn(melted, 240));
    // One gem of two is left, its 3 yellow and 1 red shards return to the emptied balances, and
    // the 500 credits are used up.
    EXPECT_EQ(Held("KineticBoost1"), 1);
    EXPECT_EQ(Shards(GemColour::Yellow), 3);
    EXPECT_EQ(Shards(GemColour::Red), 1);
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 0);
    Click(melted->buttonOK);
    auto* meltdown = UITransitionGemRefund::instance();
    // The melting must have finished before the test goes on to leave the inventory.
    ASSERT_TRUE(StepUntil([meltdown] { return !meltdown->currentlyDestroyingGem(); }, 240));
    // The inventory's cover fades away before its dismiss button takes a click again.
    ASSERT_TRUE(
        StepUntil([inventory] { return !inventory->fadeScreenElement->gameObject()->activeSelf(); }, 64));
    Click(inventory->dismissButton);
    ASSERT_TRUE(WaitOn(refinery)) << "the inventory's dismissal returns to the refinery";
    ASSERT_TRUE(
        StepUntil([inventory] { return inventory->currentState() == UITransition::State::Off; }, 120));
    // The same switcher's back button leads to the map from both the refinery and the talent
    // screen.
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
    Click(switcher->backButton);
    ASSERT_TRUE(StepUntil(hubReady, 64 * 3));

    // The talent screen: Rose's first hit-point talent with exactly its tokens, then the reset.
    Click(hub->talentButton);
    UITransitionPerks* perks = UITransitionPerks::instance();
    ASSERT_TRUE(WaitOn(perks));
    // The tokens were seeded for Rose alone, so the screen must be showing her before anything is
    // bought.
    ASSERT_EQ(switcher->currentPlayerType, PlayerType::Rose);
    Perk* hp = perks->GetPerkControl(PlayerType::Rose)->GetPerk(Perk::PerkType::HP, 1);
    ASSERT_TRUE(hp);
    // Clicking the talent only selects it; the purchase button then buys whichever one is active.
    Click(hp->gameObject());
    ASSERT_EQ(perks->activePerkControl()->currentActivePerk(), hp);
    Click(perks->purchaseButton);
    EXPECT_TRUE(hp->purchased);
    EXPECT_EQ(CharacterKeys::GetTokenCount(save(), PlayerType::Rose), 0);
    // Buying must also record an analytics event under this name.
    ASSERT_TRUE(engine::Analytics::Recording()->Find("mapTalentPurchase"));

    Click(perks->resetButton);
    UIResetPerks* reset = UIResetPerks::instance();
    ASSERT_TRUE(WaitOn(reset));
    Click(reset->buttonYes);
    UIResetPerksDone* done = UIResetPerksDone::instance();
    ASSERT_TRUE(WaitOn(done));
    // The reset uses up all 5 coins and empties the saved list of talents.
    EXPECT_EQ(CharacterKeys::GetJusticeCoins(save(), PlayerType::Rose), 0);
    EXPECT_EQ(CharacterKeys::GetPlayerPurchasedPerks(save(), PlayerType::Rose), "");
    // The talent is looked up afresh, so the check doesn't depend on the pointer taken before the
    // reset.
    EXPECT_FALSE(perks->GetPerkControl(PlayerType::Rose)->GetPerk(Perk::PerkType::HP, 1)->purchased);
    Click(done->buttonOK);
    ASSERT_TRUE(StepUntil([done] { return done->currentState() == UITransition::State::Off; }, 120));
    Click(switcher->backButton);
    ASSERT_TRUE(StepUntil(hubReady, 64 * 3));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
