// The pull-down character card: it grows and shrinks in real time while the level is paused, colours each
// statistic against its base, fills the weapon and status cards, contracts on a release only once it is
// open; and the tip that invites the pull shows at most five player turns, never after the first pull.
#include "hud/ExpandedPlayerInfo.h"

#include <gtest/gtest.h>

#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/TriggerTouchExpandToolTip.h"
#include "hud/UITransitionStatus.h"
#include "hud/UITransitionWeapon.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

namespace expanded_card_test {
// Runs the card prefab against a minimal level that counts pauses and really sets the time scale.
// Expanding pauses the level, grows the background and then activates the weapon and status cards;
// contracting unpauses at once, waits briefly and shrinks. Because the time scale is 0 while the
// card grows, the timing checks fail if that animation runs on scaled time. The same prefab holds
// the tip, which follows the level's turn events until the card is first expanded.
class CardLevel : public game::LevelSession, public game::HudLevel {
public:
    int pauses = 0, unpauses = 0;
    std::string LevelDisplayName() const override { return {}; }
    std::string ObjectiveLine() const override { return {}; }
    bool GameUIDisabled() const override { return false; }
    bool IsDarkVictory() const override { return false; }
    bool TurnMayBeDelayed(game::CharacterStateControl*) const override { return false; }
    int BankVictoryRewards() override { return 0; }
    void DelayTurn() override {}
    void OpenOptions() override {}
    // Stopping the clock is essential to the tests: with a counter alone, an animation driven by
    // game time would still finish and pass.
    void PauseGame() override {
        ++pauses;
        engine::Time::SetTimeScale(0.0f);
    }
    void UnPauseGame() override {
        ++unpauses;
        engine::Time::SetTimeScale(1.0f);
    }
};
}  // namespace expanded_card_test
using expanded_card_test::CardLevel;
VQZ_COMPONENT(CardLevel, game::LevelSession) {}

using namespace game;

namespace {

class ExpandedPlayerInfoTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::EnsureMediaSystems(world());
        // The level exists before the card is instantiated, so the card and its tip can find a
        // session from their first frame.
        level = engine::SceneObject::Create("Level")->AddComponent<CardLevel>();
        made = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/ExpandedPlayerInfo"));
        // A fatal failure here leaves SetUp early and the test body is not run, so the tests use
        // card and hero without checking them.
        ASSERT_TRUE(made);
        card = made->GetComponentInChildren<ExpandedPlayerInfo>(true);
        ASSERT_TRUE(card);
        hero = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Rose");
        hero->playerClassName = "Scout";
        Step();
    }
    // The time scale is static and some tests end with the card still expanded, which would leave
    // the next test running at scale 0.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        BoardFixture::TearDown();
    }
    CardLevel* level = nullptr;
    engine::SceneObject* made = nullptr;
    ExpandedPlayerInfo* card = nullptr;
    PlayerStateControl* hero = nullptr;
};

TEST_F(ExpandedPlayerInfoTest, GrowsInRealTimeWhilePausedAndShrinksAfterItsPause) {
    const engine::Vec2 start = card->backgroundSize();
    // Only the height changes: the end size keeps the starting width and takes the expanded
    // height.
    EXPECT_EQ(card->backgroundEndSize, (engine::Vec2{start.x, card->expandedBackgroundHeight}));
    int expansions = 0;
    card->expandEvents.Add([&] { ++expansions; });
    card->ExpandButtonClicked(hero);
    card->ExpandButtonClicked(hero);
    EXPECT_EQ(expansions, 1) << "a second click while expanded does nothing";
    EXPECT_EQ(level->pauses, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // 0.2 s of real time is 12.8 headless frames: grown by frame 13, not before frame 12.
    Step(11);
    EXPECT_LT(card->backgroundSize().y, card->expandedBackgroundHeight);
    Step(3);
    EXPECT_FLOAT_EQ(card->backgroundSize().y, card->expandedBackgroundHeight);
    // The sub-cards are activated after the background has reached full size, so a couple more
    // frames are allowed before they are checked.
    Step(2);
    EXPECT_TRUE(card->weaponTransition->isActivated());
    EXPECT_TRUE(card->statusTransition->isActivated());

    card->Contract();
    // Unpausing and hiding the sub-cards happen inside Contract itself, with no frame stepped
    // between; only the background waits.
    EXPECT_EQ(level->unpauses, 1);
    EXPECT_FALSE(card->weaponTransition->isActivated());
    // 0.05 s of waiting (3.2 frames), then 0.1 s of shrinking (6.4 frames).
    Step(3);
    EXPECT_FLOAT_EQ(card->backgroundSize().y, card->expandedBackgroundHeight) << "still waiting";
    // This makes 15 frames since Contract, beyond the 9.6 that the wait and the shrinking take
    // together.
    Step(12);
    EXPECT_FLOAT_EQ(card->backgroundSize().y, start.y);
    EXPECT_TRUE(card->tabArrow->gameObject()->activeSelf());
}

TEST_F(ExpandedPlayerInfoTest, AReleaseContractsOnlyOnceTheCardIsOn) {
    card->Expand(hero);
    Step();
    engine::ScriptedInput::MouseDown(0, {5, 5});
    // Press and release are put in separate frames, so that each is seen as its own input change.
    Step();
    engine::ScriptedInput::MouseUp(0, {5, 5});
    Step();
    EXPECT_TRUE(card->isExpanded) << "a release while it grows leaves it growing";
    // The card reacts to a release only in the On state, so the test waits for that state, for 64
    // frames at most, instead of assuming how long growing takes.
    ASSERT_TRUE(StepUntil([&] { return card->state == UITransition::State::On; }, 64));
    engine::ScriptedInput::MouseDown(0, {5, 5});
    Step();
    engine::ScriptedInput::MouseUp(0, {5, 5});
    Step();
    EXPECT_FALSE(card->isExpanded);
    EXPECT_EQ(level->unpauses, 1);
}

TEST_F(ExpandedPlayerInfoTest, StatisticsAreColouredAgainstTheirBaseAndTheSubCardsShowWeaponAndStatus) {
    // Each pair covers one outcome: 8 against 10 is a penalty, 12 against 10 a bonus, and 10
    // against 10 or 5 against 5 is normal.
    hero->baseSTR = 10, hero->modSTR = 8;
    hero->baseAGL = 10, hero->modAGL = 12;
    hero->baseVIT = 10, hero->modVIT = 10;
    hero->baseWILL = 5, hero->modWILL = 5;
    auto* weapon = engine::SceneObject::Create("Stick", hero->gameObject())->AddComponent<Weapon>();
    weapon->weaponName = "Stick";
    // Neither this key nor the sprite path below leads to anything, which forces the two
    // fallbacks: the generic weapon name and a hidden icon.
    weapon->weaponLocalizedNameKey = "Weapon/Name/NoSuchStick";
    weapon->weaponSprite = "Sprites/NoSuchStick";
    hero->weapon = weapon;
    card->Expand(hero);
    // The texts and colours are filled in during Expand, so they are checked without stepping a
    // frame.
    EXPECT_EQ(card->classText->text(), "Scout");
    struct Row {
        engine::Text* text;
        const char* shown;
        engine::Color colour;
    } rows[] = {{card->strengthText.get(), "8", card->colPenalty},
                {card->agilityText.get(), "12", card->colBonus},
                {card->vitalityText.get(), "10", card->colNormal},
                {card->willText.get(), "5", card->colNormal}};
    for (const Row& row : rows) {
        EXPECT_EQ(row.text->text(), row.shown);
        EXPECT_EQ(row.text->color(), row.colour) << row.shown;
    }
    // The weapon and status cards are filled later than the statistics, when they are activated at
    // the end of the growth.
    ASSERT_TRUE(StepUntil([&] { return card->statusTransition->isActivated(); }, 64));
    UITransitionWeapon* weaponCard = card->weaponTransition.get();
    EXPECT_EQ(weaponCard->weaponNameText->text(), engine::Localization::Get("Things/Weapon"))
        << "a weapon without a name of its own reads as a weapon, never by its template's id";
    EXPECT_EQ(weaponCard->weaponDamageText->text(), std::to_string(weapon->GetWeaponAttackStrength()));
    EXPECT_FALSE(weaponCard->weaponIcon->gameObject()->activeSelf()) << "no picture, no icon";
    weapon->weaponSprite = "Sprites/Weapons/RoseRivetSabre";
    // Changing the sprite path does not alter the card by itself; activating it again reads the
    // weapon anew and brings back the icon hidden before.
    weaponCard->Activate(hero);
    EXPECT_TRUE(weaponCard->weaponIcon->gameObject()->activeSelf()) << "a party weapon's picture shows";
    EXPECT_TRUE(weaponCard->weaponIcon->sprite());
    UITransitionStatus* status = card->statusTransition.get();
    EXPECT_EQ(status->statusAreaStatusText->text(), "Normal");
    EXPECT_EQ(status->statusAreaEffectText->text(), "No status effects.");
    // With no effect active, the duration is blank, while the status and effect lines still carry
    // text.
    EXPECT_EQ(status->statusAreaDurationText->text(), "");
}

TEST_F(ExpandedPlayerInfoTest, TheTipShowsForFivePlayerTurnsAndNeverAfterThePull) {
    auto* tip = made->GetComponentInChildren<TriggerTouchExpandToolTip>(true);
    ASSERT_TRUE(tip);
    engine::SceneObject* text = tip->tipText.get();
    ASSERT_TRUE(text);
    auto* unspawned = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Late", false);
    // This turn start comes before the count begins and shows nothing, and the five showings
    // counted below are still all available afterwards.
    level->turnStartedEvents.Invoke(unspawned);
    EXPECT_FALSE(text->activeSelf()) << "only spawned players see it";
    int shown = 0;
    // Seven turns run past the limit of five: the tip shows in five of them and stays hidden in
    // the other two, so the sum is 5. Each turn is completed before the next, so text left over
    // from an earlier turn cannot be counted.
    for (int turn = 0; turn < 7; ++turn) {
        level->turnStartedEvents.Invoke(hero);
        shown += text->activeSelf() ? 1 : 0;
        level->turnCompletedEvents.Invoke(hero);
        EXPECT_FALSE(text->activeSelf()) << "hidden at the turn's end";
    }
    EXPECT_EQ(shown, 5);

    tip->numTimesShown = 5;
    card->Expand(hero);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    level->turnStartedEvents.Invoke(hero);
    // Expanding switched off the tip's own object, so the check covers the whole hierarchy: the
    // text is hidden whatever its own flag says.
    EXPECT_FALSE(text->activeInHierarchy());
    EXPECT_EQ(tip->numTimesShown, 5) << "no longer listening";
}

}  // namespace
