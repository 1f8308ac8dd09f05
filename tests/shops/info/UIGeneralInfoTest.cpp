// The information hub: the tab bar's bumpers and its unclickable current tab, and the summary's figures,
// sockets and stranger overlay.
#include <gtest/gtest.h>

#include "characters/CharacterStateControl.h"
#include "engine/loc/Localization.h"
#include "shops/PowerScreensFixture.h"
#include "shops/weapons/UIItemSocket.h"

using namespace game;
using power_screens_test::PowerScreensFixture;

namespace {

using UIInfoNavBarTest = PowerScreensFixture;
using Tab = UIInfoNavBar::Button;

// Walks the bar from its left end to its right end and part of the way back, pressing once more at
// each end to prove that the bumpers stop there.
TEST_F(UIInfoNavBarTest, BumpersStepWithoutWrappingAndOnlyTheCurrentTabCannotBeClicked) {
    switcher->Activate(PlayerType::Rose, UITransitionCharacterSwitcher::CharacterBackground::General);
    bar->Activate();
    Step(5);
    // Compares the field and all four buttons on each call, so a step that moved currentButton but
    // left the old tab unclickable, or both tabs clickable, would fail.
    auto check = [&](Tab current) {
        EXPECT_EQ(bar->currentButton, current);
        for (Tab t : {Tab::Summary, Tab::Powers, Tab::Perks, Tab::Weapons})
            EXPECT_EQ(bar->ButtonFor(t)->interactable(), t != current) << engine::EnumName(t);
    };
    // The bar opens on Summary, its leftmost tab. The left bumper pressed next therefore has
    // nowhere to go and must not jump round to Weapons.
    check(Tab::Summary);
    pad->bumperLeftEvent.Invoke();
    check(Tab::Summary);
    for (Tab t : {Tab::Powers, Tab::Perks, Tab::Weapons}) {
        pad->bumperRightEvent.Invoke();
        check(t);
    }
    // Weapons is the right end, so a fourth press to the right must not come round to Summary.
    pad->bumperRightEvent.Invoke();
    check(Tab::Weapons);
    // Two presses without a check between them: Weapons to Perks, then Perks to Powers.
    pad->bumperLeftEvent.Invoke();
    pad->bumperLeftEvent.Invoke();
    check(Tab::Powers);
    EXPECT_TRUE(loadout->isActivated()) << "the Powers tab opens the loadout";
    // No Step follows the press, so the loadout must already count as closed and the summary as
    // open when Invoke returns.
    pad->bumperLeftEvent.Invoke();
    check(Tab::Summary);
    EXPECT_FALSE(loadout->isActivated());
    EXPECT_TRUE(summary->isActivated());
}

using UIGeneralInfoTest = PowerScreensFixture;

TEST_F(UIGeneralInfoTest, EachCharacterShowsItsClassOwnBonusLineAndFormattedFigures) {
    // The member pointer names the one bonus group that should be visible for this character.
    // Keeping it in the table lets the loop below test all four groups against it.
    struct Case {
        PlayerType player;
        const char* className;
        engine::Ref<engine::SceneObject> UIGeneralInfo::*group;
    };
    const Case cases[] = {{PlayerType::Rose, "Fighter", &UIGeneralInfo::strengthAttackBonusGroup},
                          {PlayerType::Wolf, "Hunter", &UIGeneralInfo::agilityAttackBonusGroup},
                          {PlayerType::Doc, "Healer", &UIGeneralInfo::vitalityAttackBonusGroup},
                          {PlayerType::Seven, "Psyker", &UIGeneralInfo::willAttackBonusGroup}};
    switcher->Activate(PlayerType::Rose, true, UITransitionCharacterSwitcher::CharacterBackground::General,
                       true);
    summary->Activate();
    for (const Case& c : cases) {
        switcher->Activate(c.player, true, UITransitionCharacterSwitcher::CharacterBackground::General, true);
        // The labels are read one step after the character changes. The summary stays open
        // throughout, so it has to refresh itself rather than rely on being opened again.
        Step();
        auto stats = CharacterKeys::LoadPlayerStats(save(), c.player);
        ASSERT_TRUE(stats);
        EXPECT_EQ(Text(summary->classLabel), c.className);
        using GroupField = engine::Ref<engine::SceneObject> UIGeneralInfo::*;
        // Comparing member pointers gives the expected visibility. For Wolf only the agility group
        // equals c.group, so the strength group left on from Rose's round would fail here.
        for (GroupField group :
             {&UIGeneralInfo::strengthAttackBonusGroup, &UIGeneralInfo::agilityAttackBonusGroup,
              &UIGeneralInfo::vitalityAttackBonusGroup, &UIGeneralInfo::willAttackBonusGroup})
            EXPECT_EQ((summary->*group)->activeSelf(), group == c.group) << c.className;
        // Picks the stat that belongs to the class: strength for Rose, agility for Wolf, vitality
        // for Doc, and will for Seven through the last branch. The label chosen next follows the
        // same order, and the two must stay in step.
        const int own = c.player == PlayerType::Rose   ? stats->str
                        : c.player == PlayerType::Wolf ? stats->agi
                        : c.player == PlayerType::Doc  ? stats->vit
                                                       : stats->wil;
        const engine::Ref<engine::Text>& bonus =
            c.player == PlayerType::Rose   ? summary->strengthAttackBonusLabel
            : c.player == PlayerType::Wolf ? summary->agilityAttackBonusLabel
            : c.player == PlayerType::Doc  ? summary->vitalityAttackBonusLabel
                                           : summary->willAttackBonusLabel;
        // The label shows what StatToBonus makes of the stat, not the stat itself, with a plus in
        // front: a bonus of 2 reads "+2".
        EXPECT_EQ(Text(bonus), "+" + std::to_string(CharacterStateControl::StatToBonus(own)));
        EXPECT_EQ(Text(summary->hitPointsLabel), std::to_string(stats->maxHealth));
        const std::string crit = Text(summary->critMultiplierLabel);
        // The shortest valid text is like "x1.50", five characters. This has to be fatal, because
        // size() is unsigned and size() - 3 on a shorter string could wrap round to a huge index.
        ASSERT_GE(crit.size(), 5u);
        EXPECT_EQ(crit[0], 'x');
        // In "x1.50" the index is 5 - 3 = 2, which is the point. Counting from the end keeps the
        // check right for a multiplier with more digits before the point.
        EXPECT_EQ(crit[crit.size() - 3], '.') << crit << ": two decimals";
        EXPECT_EQ(Text(summary->critChanceLabel).back(), '%');
        EXPECT_EQ(Text(summary->resistPsychLabel).back(), '%');
    }
    // The formatters are called directly with fixed inputs, since the figures above depend on each
    // character's stats. 1.5, 0.25 and 0 are exact in binary, so no rounding blurs the expected
    // text.
    EXPECT_EQ(UIGeneralInfo::CritMultiplierText(1.5f), "x1.50");
    EXPECT_EQ(UIGeneralInfo::PercentText(0.25f), "25%");
    EXPECT_EQ(UIGeneralInfo::PercentText(0.0f), "0%");
    // The same two values must now follow German habits: a comma for the decimals and a no-break
    // space before the percent sign.
    engine::Localization::SetLanguage("German");
    EXPECT_EQ(UIGeneralInfo::CritMultiplierText(1.5f), "x1,50");
    EXPECT_EQ(UIGeneralInfo::PercentText(0.25f), "25\u00A0%");
    // The language is set through a static call and the earlier expectations need the English
    // forms, so it is put back here. A fatal assertion added between the two calls would skip this
    // line.
    engine::Localization::SetLanguage("English");
}

TEST_F(UIGeneralInfoTest, AStrangerShowsTheOverlayClosesTheBarAndIsStillRecorded) {
    // Doc becomes a stranger before any screen opens, while Rose is the one shown first. The
    // overlay must therefore come from picking Doc, not from opening the summary.
    save().SetPlayerIsKnownToUser(PlayerType::Doc, false, false);
    switcher->Activate(PlayerType::Rose, UITransitionCharacterSwitcher::CharacterBackground::General);
    bar->Activate();
    summary->Activate();
    Step(5);
    // Without this the later check that the bar is closed could pass on a bar that never opened.
    ASSERT_TRUE(bar->isActivated());
    PickCharacter(PlayerType::Doc);
    Step(5);
    EXPECT_TRUE(unavailable->isActivated());
    EXPECT_FALSE(bar->isActivated());
    // The visit is recorded although the overlay hides the figures. The event holds its values as
    // text, so the flag is compared with "False".
    const engine::AnalyticsEvent* event = Event("mapInfoSummary");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Value("player"), "Doc");
    EXPECT_EQ(event->Value("known"), "False");
}

TEST_F(UIGeneralInfoTest, LineIBelongsToSocketIAndDisabledSocketsShowNoSlotWithoutTheHeading) {
    ASSERT_EQ(summary->itemSockets.size(), 3u);
    const std::string none = engine::Localization::Get("UI/NoGemAssigned");
    // Two slots against the summary's three sockets give one case each: index 0 has an ID that
    // names no gem, index 1 is empty, and index 2 lies beyond the weapon.
    WeaponInfo weapon;
    weapon.weaponName = "Test";
    weapon.numItemSlots = 2;
    weapon.itemIDs = {"NoSuchGem", ""};
    CharacterKeys::SetWeaponSocketsEnabled(save(), true, false);
    summary->PopulateGemEffectsSummary(weapon);
    EXPECT_TRUE(summary->gemTitle->gameObject()->activeSelf());
    EXPECT_FALSE(summary->itemSockets[0]->GetIsLocked());
    EXPECT_FALSE(summary->itemSockets[1]->GetIsLocked()) << "inside the weapon's sockets: the empty look";
    EXPECT_TRUE(summary->itemSockets[2]->GetIsLocked()) << "beyond them: the no-slot look";
    // All three lines read the same, so an unknown gem ID has to end up like an empty slot instead
    // of leaving old text or a raw ID.
    for (const auto& line : summary->weaponGemEffects) EXPECT_EQ(Text(line), none);
    // The backgrounds follow the weapon's slot count: index 1 is below 2 and shows, index 2 is not
    // and stays hidden.
    EXPECT_TRUE(summary->weaponGemBackgrounds[1]->gameObject()->activeSelf());
    EXPECT_FALSE(summary->weaponGemBackgrounds[2]->gameObject()->activeSelf());

    CharacterKeys::SetWeaponSocketsEnabled(save(), false, false);
    // The weapon is the same and only the saved flag differs. Sockets 0 and 1, unlocked a moment
    // ago, must now lock as well.
    summary->PopulateGemEffectsSummary(weapon);
    EXPECT_FALSE(summary->gemTitle->gameObject()->activeSelf());
    for (const auto& socket : summary->itemSockets) EXPECT_TRUE(socket->GetIsLocked());
    EXPECT_FALSE(log.ContainsSubstring("without noSlotSprite"));
}

TEST_F(UIGeneralInfoTest, ASocketWithoutItsSpritesWarnsAndNoLongerHoldsAGem) {
    UIItemSocket* socket = summary->itemSockets[0].get();
    socket->noSlotSprite.reset();
    // With false the socket is asked for its no-slot look, which needs the sprite just removed.
    // The gem must be dropped even though the look cannot be changed.
    socket->ShowAsEmptyOrNull(false);
    EXPECT_TRUE(log.ContainsSubstring("without noSlotSprite"));
    EXPECT_TRUE(socket->IsEmpty());
    EXPECT_FALSE(socket->GetIsLocked()) << "the look stays as it was";
}

TEST_F(UIGeneralInfoTest, APowerButtonOpensTheLoadoutOnItsSchoolAndIsIgnoredWhileItIsOpen) {
    switcher->Activate(PlayerType::Rose, UITransitionCharacterSwitcher::CharacterBackground::General);
    bar->Activate();
    summary->Activate();
    Step(5);
    EXPECT_TRUE(summary->PowerIconShowsPower(0)) << "Rose's melee default";
    EXPECT_FALSE(summary->PowerIconShowsPower(1)) << "her ranged slot is empty";
    // One click has to do three things: open the loadout on Will, move the bar to Powers and close
    // the summary.
    summary->PowerClickedWill();
    Step(5);
    EXPECT_TRUE(loadout->isActivated());
    EXPECT_EQ(loadout->currentPowerType(), SpecialType::Will);
    EXPECT_EQ(bar->currentButton, Tab::Powers);
    EXPECT_FALSE(summary->isActivated());
    // Called directly although the summary is closed. If the click were not ignored, the open
    // loadout would jump from Will to Melee.
    summary->PowerClickedMelee();
    EXPECT_EQ(loadout->currentPowerType(), SpecialType::Will);
}

}  // namespace
