// UIActiveCharacter: the attack strength in two digits, a pulse on a rise, and one attack-score
// subscription however often the panel is opened.
#include "hud/UIActiveCharacter.h"

#include "characters/PersistentStateControl.h"
#include "combat/Weapon.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "hud/FadeOutline.h"

#include <gtest/gtest.h>

#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/Text.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

using namespace game;

namespace {

// Runs the panel against a real hero with no visible body, so a SetAttackScore on the hero reaches
// the panel through its subscription. Tests read the result from the text, outline, icon and flag.
// Frames are advanced by hand at 64 steps a second, so Step(32) is half a second. Activate binds
// the panel to a hero and Deactivate must release it; a change of score is judged against the
// value shown before it.
class UIActiveCharacterTest : public testing_support::BoardFixture {};

TEST_F(UIActiveCharacterTest, FormatAttackScoreShowsTwoDigitsCappedAt99) {
    // 7 needs the leading zero, and 150 stands for any value above the two-digit limit.
    const std::pair<int, const char*> cases[] = {{0, "00"}, {7, "07"}, {42, "42"}, {99, "99"}, {150, "99"}};
    for (auto [score, shown] : cases) EXPECT_EQ(UIActiveCharacter::FormatAttackScore(score), shown) << score;
}

TEST_F(UIActiveCharacterTest, ARisePulsesAndReopeningKeepsOneSubscription) {
    engine::EnsureMediaSystems(world());
    auto* hero = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Hero");
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<UIActiveCharacter>();
    panel->attackScoreText =
        engine::SceneObject::Create("Score", panel->gameObject())->AddComponent<engine::Text>();
    Step();
    hero->SetAttackScore(3);
    // Opened three times with no Deactivate in between. If each opening added a subscription, the
    // single Deactivate below would leave two behind and the later score of 40 would still reach
    // the text.
    for (int i = 0; i < 3; ++i) panel->Activate(hero);
    EXPECT_EQ(panel->attackScoreText->text(), "03");
    hero->SetAttackScore(12);
    EXPECT_EQ(panel->attackScoreText->text(), "12");
    EXPECT_TRUE(panel->pulsing()) << "a rise pulses";
    // 64 steps are a full second, twice the length of the pulse.
    Step(64);
    EXPECT_FALSE(panel->pulsing()) << "for half a second";
    hero->SetAttackScore(5);
    EXPECT_FALSE(panel->pulsing()) << "a fall does not";

    panel->Deactivate();
    hero->SetAttackScore(40);
    // The text keeps the last score shown while the panel was open, 5, and not the hero's 40.
    EXPECT_EQ(panel->attackScoreText->text(), "05") << "no subscription is left behind by the reopenings";
}

TEST_F(UIActiveCharacterTest, ARiseFlashesTheOutlineAndAResetCountsDownInRedIgnoringChangesMeanwhile) {
    engine::EnsureMediaSystems(world());
    auto* hero = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Hero");
    engine::SceneObject* object = engine::SceneObject::Create("Panel");
    engine::SceneObject* score = engine::SceneObject::Create("Score", object);
    score->AddComponent<engine::Text>();
    auto* panel = object->AddComponent<UIActiveCharacter>();
    panel->attackScoreText = score->GetComponent<engine::Text>();
    // The text is assigned after AddComponent, so Awake is called by hand with the text in place.
    // The outline must exist right after it, before any Step.
    panel->Awake();
    ASSERT_TRUE(panel->outline());
    Step();
    // Set before the panel opens, so 5 is the value that the following 8 is compared with.
    hero->SetAttackScore(5);
    panel->Activate(hero);
    hero->SetAttackScore(8);
    EXPECT_EQ(panel->outline()->color(), panel->outlineColorGainedAttack) << "blue on a rise";
    Step(32);  // the 0.5 s hold
    EXPECT_FLOAT_EQ(panel->outline()->color().a, 1.0f);
    // 46 steps after the rise, about 0.72 s. Some fading is enough here; full transparency is
    // asked for at 66 steps.
    Step(14);
    EXPECT_LT(panel->outline()->color().a, 1.0f) << "then it fades";
    Step(20);
    EXPECT_FLOAT_EQ(panel->outline()->color().a, 0.0f) << "over 0.2 s";

    // A reset from 12 to 3: half a second of counting in red, halves rounded to even.
    panel->CharacterAttackReset(hero, 12, 3, 3);
    ASSERT_TRUE(panel->resetShowing());
    EXPECT_EQ(panel->attackScoreText->color(), panel->lostAttackScoreColor);
    Step(16);  // t = 0.5: 7.5 rounds to 8
    EXPECT_EQ(panel->attackScoreText->text(), "08");
    hero->SetAttackScore(30);
    EXPECT_EQ(panel->attackScoreText->text(), "08") << "changes meanwhile leave the number alone";
    // Steps 17 to 32 finish the half second, and the count ends on the 3 passed to the reset, not
    // on the hero's 30.
    Step(16);
    EXPECT_EQ(panel->attackScoreText->text(), "03");
    Step(64);  // the colour settles in 1 s
    EXPECT_TRUE(panel->resetShowing());
    // Half a second is 32 steps, so a limit of 40 leaves a small margin.
    ASSERT_TRUE(StepUntil([&] { return !panel->resetShowing(); }, 40)) << "then half a second home";
    // The score set during the countdown was held back, not lost: the hero's current value appears
    // once the reset is over.
    EXPECT_EQ(panel->attackScoreText->text(), "30");
    panel->CharacterAttackReset(hero, 4, 4, 4);
    EXPECT_FALSE(panel->resetShowing()) << "equal values show nothing";
}

TEST_F(UIActiveCharacterTest, TheStatusIconFirstChangesAfterTwoSecondsThenEveryTwoOfRealTime) {
    engine::EnsureMediaSystems(world());
    auto* hero = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Hero");
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<UIActiveCharacter>();
    hero->persistentStateControl = hero->gameObject()->AddComponent<PersistentStateControl>();
    // Two immunities give the icon two pictures to change between. With one, the check for a
    // different picture at the end could not hold.
    hero->persistentStateControl->AddTemporaryImmunity(PersistentEffectType::Poison, 3);
    hero->persistentStateControl->AddTemporaryImmunity(PersistentEffectType::Fire, 3);
    panel->Activate(hero);
    engine::Time::SetTimeScale(0.0f);  // real time: also while paused
    // Two seconds are 128 steps. The checks stand on both sides of each change: 127 and 129 for
    // the first, then 254 and 258 around step 256 for the second.
    Step(127);
    EXPECT_TRUE(panel->shownStatusIcon().empty()) << "the previous picture for 2 s";
    Step(2);
    const std::string first = panel->shownStatusIcon();
    EXPECT_FALSE(first.empty());
    Step(125);
    EXPECT_EQ(panel->shownStatusIcon(), first);
    Step(4);
    EXPECT_NE(panel->shownStatusIcon(), first) << "the next one 2 s later";
    EXPECT_FALSE(panel->shownStatusIcon().empty());
    // The time scale is set through a static call, so it is put back here. The checks above are
    // EXPECTs, which do not leave the test early, so this line is reached even when one fails.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UIActiveCharacterTest, ThePanelShowsHealthAndActionsAndFlagsTheWeaponsMaximumForFourSeconds) {
    engine::EnsureMediaSystems(world());
    auto* hero = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Hero");
    hero->numActionsAllowedPerTurn = 3;
    hero->numActionsRemainThisTurn = 1;
    hero->maxHealth = 20;
    // The total shown is 20 + 5 = 25, and a bonus above zero selects the charged colour.
    hero->maxHealthBonus = 5;
    hero->currHealth = 12;
    hero->weapon = engine::SceneObject::Create("Blade", hero->gameObject())->AddComponent<Weapon>();
    hero->weapon->maxDamage = 10;
    engine::SceneObject* object = engine::SceneObject::Create("Panel");
    auto* panel = object->AddComponent<UIActiveCharacter>();
    // Five pips for a hero with three actions a turn: the first three are shown, and the one
    // remaining action lights the first of them.
    for (int i = 0; i < 5; ++i)
        panel->actionsImages.emplace_back(
            engine::SceneObject::Create("Pip", object)->AddComponent<engine::Image>());
    panel->healthCurrent = engine::SceneObject::Create("Now", object)->AddComponent<engine::Text>();
    panel->healthTotal = engine::SceneObject::Create("Of", object)->AddComponent<engine::Text>();
    panel->damageMaxTrigger = engine::SceneObject::Create("Max", object);
    panel->Activate(hero);
    const engine::Color expected[] = {panel->actionImageColorOn, panel->actionImageColorOff,
                                      panel->actionImageColorOff};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(panel->actionsImages[i]->gameObject()->activeSelf(), i < 3) << i;
        // expected has three entries, so the colour is compared for the shown pips and never read
        // past the end.
        if (i < 3) {
            EXPECT_EQ(panel->actionsImages[i]->color(), expected[i]) << i;
        }
    }
    EXPECT_EQ(panel->healthCurrent->text(), "12");
    EXPECT_EQ(panel->healthTotal->text(), "25");
    EXPECT_EQ(panel->healthTotal->color(), panel->healthTotalColorCharged) << "bonus health";

    // Exactly the weapon's maxDamage of 10 already counts as the maximum.
    hero->SetAttackScore(10);
    EXPECT_TRUE(panel->maxDamageShown());
    // 258 steps, two more than 4 s.
    Step(4 * 64 + 2);
    EXPECT_FALSE(panel->maxDamageShown()) << "it hides by itself after 4 s";
    // Dropping to 9 first makes the 12 a new arrival at the maximum. It also shows that a score
    // above 10 is flagged like 10 itself.
    hero->SetAttackScore(9);
    hero->SetAttackScore(12);
    EXPECT_TRUE(panel->maxDamageShown());
    hero->SetAttackScore(4);
    EXPECT_FALSE(panel->maxDamageShown()) << "at once below the maximum";
}

}  // namespace
