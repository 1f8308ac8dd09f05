// The talent reset headless: five justice coins pay for it, the question's wording per character, too few
// coins, and a respec that cannot happen charging nothing.
#include <gtest/gtest.h>

#include "board/PlayerTypeText.h"
#include "engine/loc/Localization.h"
#include "shops/TalentGemScreensFixture.h"

using namespace game;
using talent_gem_screens_test::TalentGemScreensFixture;

namespace {

// The coin balance is set directly in the save, then the reset popup is opened from the talent
// screen or on its own and answered. Results are read from the save, the rebuilt tree and the
// second popup, resetDone, which reports success and failure alike.
class UIResetPerksTest : public TalentGemScreensFixture {
protected:
    int Coins(PlayerType p) { return CharacterKeys::GetJusticeCoins(save(), p); }
    // Writes the same per-character balance that Coins reads, so a test can stand exactly on the
    // price of 5 or one below it.
    void SetCoins(PlayerType p, int n) { save().SetInt(CharacterKeys::JusticeKey(p), n); }
};

TEST_F(UIResetPerksTest, FiveCoinsResetTheTalentsAndGiveTheTokensBack) {
    OpenTalentsOn(PlayerType::Rose);
    Perk* hp = Node(PlayerType::Rose, Perk::PerkType::HP, 1);
    // Just enough tokens for the first HP level, so the purchase below goes through the normal
    // path.
    SetTokens(PlayerType::Rose, hp->GetPurchaseCost(Stats(PlayerType::Rose)));
    hp->Clicked();
    perks->UpgradeClicked();
    // Without a real purchase the empty list and the zero boost level further down would prove
    // nothing.
    ASSERT_TRUE(hp->purchased);
    // Five is the smallest balance that pays, and it must end at 0.
    SetCoins(PlayerType::Rose, 5);

    perks->ResetClicked();
    ASSERT_TRUE(reset->isActivated());
    ASSERT_TRUE(reset->playerCanAfford());
    EXPECT_TRUE(reset->resetGroup->activeSelf());
    EXPECT_FALSE(reset->notEnoughJusticeGroup->activeSelf());
    reset->ClickedYes();
    EXPECT_EQ(Coins(PlayerType::Rose), 0);
    // A purchase leaves its mark in the list of bought perks and in the character's stats; the
    // reset has to clear both.
    EXPECT_EQ(CharacterKeys::GetPlayerPurchasedPerks(save(), PlayerType::Rose), "");
    EXPECT_EQ(Stats(PlayerType::Rose).hpBoostLevel, 0);
    // The node is looked up again instead of using hp, which was taken from the tree before the
    // rebuild.
    EXPECT_FALSE(perks->GetPerkControl(PlayerType::Rose)->GetPerk(Perk::PerkType::HP, 1)->purchased)
        << "the shown tree is rebuilt from the save";
    ASSERT_TRUE(resetDone->isActivated());
    EXPECT_EQ(Text(resetDone->infoText), "Rose's talents have been reset.");
}

TEST_F(UIResetPerksTest, TheQuestionIsWordedForTheCharacterWithThePrice) {
    // Four characters share two wordings: Rose and Seven take the female term, Wolf and Doc the
    // male one.
    const struct {
        PlayerType player;
        const char* term;
    } cases[] = {{PlayerType::Rose, "Perk/ResetMessageFemale"},
                 {PlayerType::Seven, "Perk/ResetMessageFemale"},
                 {PlayerType::Wolf, "Perk/ResetMessageMale"},
                 {PlayerType::Doc, "Perk/ResetMessageMale"}};
    for (const auto& c : cases) {
        // The popup words its question for the switcher's character when it opens, so the
        // character is set before Activate and the popup is closed before the next round.
        switcher->currentPlayerType = c.player;
        reset->Activate();
        std::string expected = engine::Localization::Get(c.term);
        // 4 and 7 are the lengths of "@num" and "@player". Each term must hold both marks: a
        // failed find gives npos, and replace then throws std::out_of_range.
        expected.replace(expected.find("@num"), 4, "5");
        expected.replace(expected.find("@player"), 7, PlayerTypeText::GetPlayerName(c.player));
        EXPECT_EQ(Text(reset->infoText), expected) << engine::EnumName(c.player);
        reset->Deactivate();
    }
}

TEST_F(UIResetPerksTest, TooFewCoinsOfferOnlyOkAndChangeNothing) {
    OpenTalentsOn(PlayerType::Wolf);
    // One coin below the price of 5.
    SetCoins(PlayerType::Wolf, 4);
    // Gives the reset something it could destroy; the same string must still be there at the end.
    CharacterKeys::SetPlayerPurchasedPerks(save(), PlayerType::Wolf, "HP BOOST I*", false);
    perks->ResetClicked();
    EXPECT_FALSE(reset->playerCanAfford());
    EXPECT_FALSE(reset->resetGroup->activeSelf());
    EXPECT_TRUE(reset->notEnoughJusticeGroup->activeSelf());
    // The text names the 4 coins held; the shortfall would be 1.
    EXPECT_NE(Text(reset->needMoreTalentsText).find('4'), std::string::npos);
    pad->submitEvent.Invoke();  // the pad's submit is OK here
    EXPECT_FALSE(reset->isActivated());
    EXPECT_EQ(Coins(PlayerType::Wolf), 4);
    EXPECT_EQ(CharacterKeys::GetPlayerPurchasedPerks(save(), PlayerType::Wolf), "HP BOOST I*");
}

TEST_F(UIResetPerksTest, AResetThatCannotHappenChargesNothingAndSaysSo) {
    // A character without a template to reset from.
    switcher->currentPlayerType = PlayerType::Undefined;
    // Enough coins, so the price cannot be what stops the reset.
    SetCoins(PlayerType::Undefined, 5);
    reset->Activate();
    ASSERT_TRUE(reset->playerCanAfford());
    reset->ClickedYes();
    // Coins may be taken only for a reset that worked, so the balance stays 5.
    EXPECT_EQ(Coins(PlayerType::Undefined), 5);
    EXPECT_TRUE(log.ContainsSubstring("could not initialise default player stats"));
    // The result popup opens on failure too, with a different text.
    ASSERT_TRUE(resetDone->isActivated());
    EXPECT_EQ(Text(resetDone->infoText), engine::Localization::Get("Perk/ResetFailed"));
}

}  // namespace
