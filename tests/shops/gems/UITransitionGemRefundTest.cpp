// The gem meltdown headless: the price, the shards coming back, the recipe found whatever the letter case,
// No changing nothing, too few credits, and gem, shards and credits written together before the result.
#include <gtest/gtest.h>

#include "board/triggers/TriggerStandard.h"
#include "shops/TalentGemScreensFixture.h"

using namespace game;
using talent_gem_screens_test::TalentGemScreensFixture;

namespace {

class UITransitionGemRefundTest : public TalentGemScreensFixture {
protected:
    void OpenMeltdown() {
        meltdown->Activate();
        Step(30);
    }
    int Money() { return InventoryKeys::GetMoney(save()); }
    // Answers the confirmation once it is up.
    void Answer(bool yes) {
        ASSERT_TRUE(StepUntil([this] { return confirm->isActivated(); }, 60));
        if (yes)
            confirm->ClickedYes();
        else
            confirm->ClickedNo();
    }
};

TEST_F(UITransitionGemRefundTest, ExactCreditsMeltAGemAndItsShardsComeBackBeforeTheResultShows) {
    InventoryKeys::AddCraftedItem(save(), "KineticBoost1", false);
    InventoryKeys::AddCraftedItem(save(), "KineticBoost1", false);
    InventoryKeys::SetMoney(save(), 500);
    OpenMeltdown();
    UIItem* tile = inventory->GetUIItemFor("KineticBoost1");
    ASSERT_TRUE(tile);
    tile->Click();
    Answer(true);
    ASSERT_TRUE(StepUntil([this] { return melted->isActivated(); }, 240));
    // What the result shows has happened already: one save holds the gem, the shards and the credits.
    EXPECT_EQ(Held("KineticBoost1"), 1);
    EXPECT_EQ(Shards(GemColour::Yellow), 3);
    EXPECT_EQ(Shards(GemColour::Red), 1);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Text(melted->reclaimObjects[0]->quantityLabel), "3");
    EXPECT_FALSE(melted->reclaimObjects[2]->gameObject()->activeSelf());
    // The shown credits count down only after the result is closed.
    EXPECT_EQ(Text(meltdown->playerCreditsLabel), "500");
    melted->ClickedOK();
    ASSERT_TRUE(StepUntil([this] { return !meltdown->currentlyDestroyingGem(); }, 240));
    EXPECT_TRUE(StepUntil([this] { return Text(meltdown->playerCreditsLabel) == "0"; }, 64));
    EXPECT_EQ(inventory->GetUIItemFor("KineticBoost1")->currentQuantity(), 1);
}

TEST_F(UITransitionGemRefundTest, NoChangesNothingAndTooFewCreditsAskNothing) {
    InventoryKeys::AddCraftedItem(save(), "KineticBoost1", false);
    InventoryKeys::SetMoney(save(), 500);
    OpenMeltdown();
    inventory->GetUIItemFor("KineticBoost1")->Click();
    // A second pick while the question stands is ignored.
    inventory->GetUIItemFor("KineticBoost1")->Click();
    Answer(false);
    ASSERT_TRUE(StepUntil([this] { return !meltdown->currentlyDestroyingGem(); }, 60));
    EXPECT_EQ(Held("KineticBoost1"), 1);
    EXPECT_EQ(Shards(GemColour::Yellow), 0);
    EXPECT_EQ(Money(), 500);

    InventoryKeys::SetMoney(save(), 499);
    const int flashes = meltdown->cashDisplayTrigger->activationSteps();
    inventory->GetUIItemFor("KineticBoost1")->Click();
    Step(5);
    EXPECT_FALSE(confirm->isActivated());
    EXPECT_GT(meltdown->cashDisplayTrigger->activationSteps(), flashes) << "the credits display flashes";
    EXPECT_EQ(Held("KineticBoost1"), 1);
    EXPECT_EQ(Money(), 499);
}

TEST_F(UITransitionGemRefundTest, TheRecipeIsFoundWhateverTheLetterCaseOfTheGem) {
    InventoryKeys::AddCraftedItem(save(), "KINETICBOOST1", false);
    InventoryKeys::SetMoney(save(), 600);
    OpenMeltdown();
    meltdown->MeltItem("KINETICBOOST1", 1, nullptr);
    Answer(true);
    ASSERT_TRUE(StepUntil([this] { return melted->isActivated(); }, 240));
    melted->ClickedOK();
    ASSERT_TRUE(StepUntil([this] { return !meltdown->currentlyDestroyingGem(); }, 240));
    EXPECT_EQ(Held("KINETICBOOST1"), 0);
    EXPECT_EQ(Shards(GemColour::Yellow), 3);
    EXPECT_EQ(Money(), 100);

    // A gem no recipe makes is refused with the log's word.
    InventoryKeys::SetMoney(save(), 700);
    meltdown->MeltItem("NoSuchGem", 1, nullptr);
    Step(3);
    EXPECT_TRUE(log.Contains("Couldn't find a gem recipe for: NoSuchGem"));
    EXPECT_FALSE(confirm->isActivated());
    EXPECT_EQ(Money(), 700);
}

}  // namespace
