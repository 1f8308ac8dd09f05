// The earlier gem machine headless: two gems that make a new kind leave the gem inventory and the new gem
// joins it (where its button shows it); a single gem does nothing; counts read their labels defensively.
#include <gtest/gtest.h>

#include "items/Gem.h"
#include "shops/TalentGemScreensFixture.h"
#include "shops/gems/UIGem.h"
#include "shops/gems/UIGemCrafting.h"
#include "shops/weapons/UIGemSocket.h"

using namespace game;
using talent_gem_screens_test::TalentGemScreensFixture;

namespace {

// Builds a small gem machine and its inventory panel by hand from bare scene objects, then plays
// them as a user would. Clicking a panel button sends a gem to the machine, CombineClick starts
// the refining, and the outcome is read from the save and from the panel's buttons. Both tests put
// the gems in the save first, then activate the machine and after it the panel. Each later action
// waits for the machine to accept input again.
class UIGemCraftingTest : public TalentGemScreensFixture {
protected:
    void SetUp() override {
        TalentGemScreensFixture::SetUp();
        engine::SceneObject* root = engine::SceneObject::Create("Machine");
        // The root stays inactive while the parts are added and wired, and children are parented
        // before they get components. Nothing should start running until the SetActive(true)
        // below, when the sockets, labels and durations are in place.
        root->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* s = engine::SceneObject::Create("Socket" + std::to_string(i));
            s->transform().SetParent(&root->transform(), false);
            sockets.push_back(s->AddComponent<UIGemSocket>());
        }
        engine::SceneObject* created = engine::SceneObject::Create("Made");
        created->transform().SetParent(&root->transform(), false);
        engine::SceneObject* panel = engine::SceneObject::Create("Inventory");
        panel->transform().SetParent(&root->transform(), false);
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject* b = engine::SceneObject::Create("Gem" + std::to_string(i));
            b->transform().SetParent(&panel->transform(), false);
            engine::SceneObject* count = engine::SceneObject::Create("Count");
            count->transform().SetParent(&b->transform(), false);
            UIGem* gem = b->AddComponent<UIGem>();
            gem->quantityText = count->AddComponent<engine::Text>();
        }
        machine = root->AddComponent<UIGemCrafting>();
        for (UIGemSocket* s : sockets) machine->gemSockets.emplace_back(s);
        machine->createdGemSocket = created->AddComponent<UIGemSocket>();
        // Both durations are cut to a tenth so that a whole refine fits easily in the number of
        // steps the test waits.
        machine->gemRefiningDuration = 0.1f;
        machine->gemRefiningShowResultDuration = 0.1f;
        panelInventory = panel->AddComponent<UIGemInventoryRefinery>();
        root->SetActive(true);
        Step();
    }
    // The mode and both numbers are fixed, so gems made here differ only in colour and size, the
    // two things Count compares.
    static GemInfo MakeGem(GemColour colour, GemSize size) {
        GemInfo gem;
        gem.SetGemInfo(colour, size, GemMode::Inactive, 5, 5);
        return gem;
    }
    int Count(GemColour colour, GemSize size) {
        int n = 0;
        // Counts entries in the save, not on the buttons; each match adds 1 because the comparison
        // converts to 0 or 1.
        for (const GemInfo& g : InventoryKeys::GetAllGems(save()))
            n += g.gemColour == colour && g.gemSize == size;
        return n;
    }
    // Moves one gem per call and waits up to 120 steps for the machine, so that calls can follow
    // one another. A failed ASSERT leaves only this helper, and the calling test runs on.
    void Insert(GemColour colour, GemSize size) {
        const GemInfo wanted = MakeGem(colour, size);
        UIGem* button = panelInventory->FindGemWithInfo(&wanted);
        ASSERT_TRUE(button);
        button->Click();
        ASSERT_TRUE(StepUntil([this] { return machine->readyForInput(); }, 120));
    }

    std::vector<UIGemSocket*> sockets;
    UIGemCrafting* machine = nullptr;
    UIGemInventoryRefinery* panelInventory = nullptr;
};

TEST_F(UIGemCraftingTest, AMadeGemJoinsTheGemInventoryItFliesTo) {
    const GemInfo chip = MakeGem(GemColour::Red, GemSize::Chip);
    InventoryKeys::SetGems(save(), {chip, chip, chip});
    // The crafting rule is asked directly what three red chips make, and the machine's result is
    // then held against that answer.
    const Gem::GemType made = Gem::CraftGem(std::vector<Gem::GemType>(3, {GemColour::Red, GemSize::Chip}));
    ASSERT_EQ(made.gemSize, GemSize::Shard) << "three red chips make a red shard";
    // Taken before the refine because the gem made is itself of shard size: it must join the gem
    // list and leave the shard currency unchanged.
    const int shardsBefore = Shards(made.gemColour);
    machine->Activate();
    panelInventory->Activate();
    Step(5);
    // Three clicks on the chip button fill the three sockets, one each.
    for (int i = 0; i < 3; ++i) Insert(GemColour::Red, GemSize::Chip);
    machine->CombineClick();
    ASSERT_TRUE(StepUntil([this] { return machine->readyForInput(); }, 600));
    EXPECT_EQ(Count(GemColour::Red, GemSize::Chip), 0);
    EXPECT_EQ(Count(made.gemColour, made.gemSize), 1);
    EXPECT_EQ(Shards(made.gemColour), shardsBefore) << "the gem is not turned into shards";
    const GemInfo shown = MakeGem(made.gemColour, made.gemSize);
    ASSERT_TRUE(panelInventory->FindGemWithInfo(&shown));
    EXPECT_EQ(panelInventory->FindGemWithInfo(&shown)->quantity(), 1);
}

TEST_F(UIGemCraftingTest, OneGemRefinesNothingAndACountWithoutANumberStartsFromZero) {
    InventoryKeys::SetGems(save(), {MakeGem(GemColour::Blue, GemSize::Shard)});
    machine->Activate();
    panelInventory->Activate();
    Step(5);
    Insert(GemColour::Blue, GemSize::Shard);
    machine->CombineClick();
    // No result is expected to wait for, so a fixed number of steps gives a wrong refine time to
    // show itself.
    Step(30);
    EXPECT_EQ(Count(GemColour::Blue, GemSize::Shard), 1);
    // A lone gem is turned away without this message being logged.
    EXPECT_FALSE(log.ContainsSubstring("won't craft anything"));

    UIGem* button = panelInventory->uiGems().front().get();
    // ModifyQuantity takes the current count from the label. With no number to read it starts from
    // 0, so adding 2 gives "2"; had the earlier count of 1 been kept somewhere, the result would
    // be 3.
    button->quantityText->SetText("lots");
    button->ModifyQuantity(2);
    EXPECT_EQ(Text(button->quantityText), "2");
    EXPECT_TRUE(log.ContainsSubstring("is not a number"));
}

}  // namespace
