// Patterns: stored rows land flipped on the board, only collectibles under a colour value change, and the
// board is refilled whatever the pattern.
#include <gtest/gtest.h>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"
#include "items/CollectibleSwitcher.h"
#include "support/BoardFixture.h"

using namespace game;

namespace {

class CollectibleSwitcherTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        std::string text;
        // Eight lines of eight dots make a board of 64 tiles, the size that the flip of stored
        // rows relies on.
        for (int i = 0; i < 8; ++i) text += "........\n";
        board = CreateBoard(text);
        control = engine::SceneObject::Create("Collectibles")->AddComponent<CollectibleControl>();
        control->CollectiblePrefabResource = "Prefabs/Collectibles/Collectible";
        // With a single colour in the bag, a tile showing another colour can only have got it from
        // the pattern.
        control->meleeWeighting = 64;  // every bag colour is Melee
        control->Init();
        control->RespawnCollectibles(nullptr);
        switcher = engine::SceneObject::Create("Switcher")->AddComponent<CollectibleSwitcher>();
        // The new pattern has index 0 and holds zeros, which stand for no colour.
        switcher->AddNewPatternData();
    }

    // The tile must hold a collectible, as the pointer is not checked.
    CollectibleType At(int col, int row) { return board->GetElement(col, row)->GetCollectible()->type; }

    GameField* board = nullptr;
    CollectibleControl* control = nullptr;
    CollectibleSwitcher* switcher = nullptr;
};

TEST_F(CollectibleSwitcherTest, StoredRowsLandFlippedAndMapToTheirColours) {
    switcher->SetPatternValue(3, 0, 2, 0);  // stored row 0 → board row 7
    switcher->SetPatternValue(5, 0, 4, 7);  // stored row 7 → board row 0
    // The arguments are value, pattern, column and stored row. The board row is 7 minus the stored
    // row, so row 3 lands on row 4; the values 3, 4 and 5 give Health, Will and Zeridid.
    switcher->SetPatternValue(4, 0, 6, 3);
    switcher->SetPatternValue(9, 0, 1, 1);  // not a colour: the tile keeps its collectible
    // The pointer is kept because a replacement would be Melee again, and the colour alone could
    // not tell the two apart.
    Collectible* kept = board->GetElement(1, 6)->GetCollectible();
    switcher->SwitchBoardToPattern(0);
    EXPECT_EQ(At(2, 7), CollectibleType::Health);
    EXPECT_EQ(At(4, 0), CollectibleType::Zeridid);
    EXPECT_EQ(At(6, 4), CollectibleType::Will);
    EXPECT_EQ(board->GetElement(1, 6)->GetCollectible(), kept);
    EXPECT_EQ(At(1, 6), CollectibleType::Melee);
    // The forced colour serves the switch only; left on, it would still apply to later spawns on
    // this tile.
    EXPECT_EQ(board->GetElement(2, 7)->forceCollectibleType, FieldElement::ForceCollectible::Off);
    EXPECT_EQ(control->numRandomizedItemsRemaining, 64 - 3) << "each recoloured tile used a bag element";
}

TEST_F(CollectibleSwitcherTest, EmptyOrMissingPatternsChangeNothingButStillRefill) {
    // The emptied tile is a probe: a collectible on it afterwards shows that the board was
    // refilled although the pattern changed nothing.
    board->GetElement(0, 0)->RemoveObject();
    switcher->SwitchBoardToPattern(0);  // all zeros
    ASSERT_NE(board->GetElement(0, 0)->GetCollectible(), nullptr) << "the refill ran";
    board->GetElement(7, 7)->RemoveObject();
    switcher->SwitchBoardToPattern(5);  // no such pattern
    EXPECT_NE(board->GetElement(7, 7)->GetCollectible(), nullptr);

    // A tile without a collectible keeps its state under a colour value.
    board->GetElement(3, 3)->RemoveObject();
    // Spawning is barred so that the refill leaves the tile empty. Stored row 4 is board row 3, so
    // the colour value does point at this tile.
    board->GetElement(3, 3)->allowCollectibleSpawn = false;
    switcher->SetPatternValue(1, 0, 3, 4);
    switcher->SwitchBoardToPattern(0);
    EXPECT_EQ(board->GetElement(3, 3)->GetObject(), nullptr);
    EXPECT_EQ(board->GetElement(3, 3)->forceCollectibleType, FieldElement::ForceCollectible::Off);
}

TEST_F(CollectibleSwitcherTest, PatternEditingKeepsToValidIndices) {
    EXPECT_EQ(switcher->GetPatternValue(3, 0, 0), 0);
    // Pattern 3 and column 8 do not exist, so these two writes are dropped; the third is valid and
    // is checked below.
    switcher->SetPatternValue(2, 3, 0, 0);
    switcher->SetPatternValue(2, 0, 8, 0);
    switcher->SetPatternValue(2, 0, 1, 1);
    // The storage is read directly here, without a flip. GetPatternValue takes board row 6 and
    // finds the same entry, since 7 - 6 = 1.
    EXPECT_EQ(switcher->patterns[0].patternDataCols[1].patternDataRows[1], 2);
    EXPECT_EQ(switcher->GetPatternValue(0, 1, 6), 2) << "reads flip the row";
    switcher->ResetPatternData(0);
    EXPECT_EQ(switcher->GetPatternValue(0, 1, 6), 0);
    // The variable starts as Will so that the Health written beside the false result can be seen.
    CollectibleType type = CollectibleType::Will;
    EXPECT_FALSE(CollectibleSwitcher::GetCollectibleType(0, type));
    EXPECT_EQ(type, CollectibleType::Health);
    switcher->DeletePatternData(0);
    EXPECT_TRUE(switcher->patterns.empty());
}

}  // namespace
