// The enemy status panel and the status-effects screen: pages are the effects in the holder's order, then
// the timed immunities, then what it takes nothing from for good; paging wraps both ways and does nothing without pages; the duration texts; the layout
// by page count; opening outside a player's turn touches no player; the immunity icon table; the
// status-effects screen shows the current player only; the help line's coming and going.
#include "hud/UIEnemyStatus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "enemies/DamageImmunities.h"
#include "hud/HudLevel.h"
#include "hud/ImmunityIconHelper.h"
#include "hud/StatusEffectPages.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPlayerStatusEffects.h"
#include "support/EffectKinds.h"
#include "support/WorldFixture.h"

namespace enemy_status_test {
// Stands in for a level and drives the enemy panel, the player's status screen and the help line
// against it. The panel turns a character into pages, and the tests read the labels by their path
// in the real template or count pages and pauses. Whose turn it is comes from the level's current
// character, which a test sets by hand. Opening a screen pauses the level and closing it must undo
// exactly that. The help line is watched over frames, since it depends on the turn, the HUD, the
// hero's actions and the list of kills.
class StatusLevel : public game::LevelSession, public game::HudLevel {
public:
    // Answers both for the current character and for the one whose turn it is. Null, the starting
    // value, means it is nobody's turn.
    game::CharacterStateControl* current = nullptr;
    // Goes up on a pause and down on its release, so 0 means balanced and a release too many would
    // show as -1.
    int pauses = 0;
    std::string LevelDisplayName() const override { return {}; }
    std::string ObjectiveLine() const override { return {}; }
    bool GameUIDisabled() const override { return false; }
    bool IsDarkVictory() const override { return false; }
    bool TurnMayBeDelayed(game::CharacterStateControl*) const override { return true; }
    int BankVictoryRewards() override { return 0; }
    void DelayTurn() override {}
    void OpenOptions() override {}
    void PauseGame() override { ++pauses; }
    void UnPauseGame() override { --pauses; }
    game::CharacterStateControl* CurrentCharacter() const override { return current; }
    game::CharacterStateControl* CurrentTurnCharacter() const override { return current; }
};
}  // namespace enemy_status_test
using enemy_status_test::StatusLevel;
// Uses the plain name StatusLevel, which resolves here through the using-declaration above.
VQZ_COMPONENT(StatusLevel, game::LevelSession) {}

using namespace game;
using Type = PersistentEffectType;

namespace {

class UIEnemyStatusTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        if (!engine::Localization::HasTerm("Effect/1RoundRemaining"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        engine::Localization::SetLanguage("English");
        engine::EnsureMediaSystems(world());
        // The level exists before the panel is instantiated, so the panel can find it from its
        // first frame.
        level = engine::SceneObject::Create("Level")->AddComponent<StatusLevel>();
        panelObject = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/EnemyStatus"));
        panel = panelObject->GetComponent<UIEnemyStatus>();
        Step();
    }
    // Reads a label by its path below the panel's frame. The path must name an existing child with
    // a Text on it, since the result is used unchecked.
    std::string Text(const char* path) {
        return panelObject->FindChild(std::string("Panel/Frame/") + path)
            ->GetComponent<engine::Text>()
            ->text();
    }

    StatusLevel* level = nullptr;
    engine::SceneObject* panelObject = nullptr;
    UIEnemyStatus* panel = nullptr;
};

TEST(StatusEffectPages, DurationTexts) {
    // This test has no fixture, so it loads the terms itself if they are not there yet.
    if (!engine::Localization::HasTerm("Effect/1RoundRemaining"))
        engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
    engine::Localization::SetLanguage("English");
    struct Case {
        int rounds;
        const char* text;
    };
    // -1 stands for no time limit and gives no text. 0 and 1 both read as one round, in the
    // singular.
    for (const Case& k : {Case{-1, ""}, Case{0, "1 round remaining"}, Case{1, "1 round remaining"},
                          Case{3, "3 rounds remaining"}, Case{12, "12 rounds remaining"}})
        EXPECT_EQ(StatusEffectPages::DurationText(k.rounds), k.text) << k.rounds;
    // Going on from the last of three pages: index 2 becomes 3, which wraps to 0. Going back from
    // 0 wraps to 2.
    EXPECT_EQ(StatusEffectPages::Next(2, 3), 0);
    EXPECT_EQ(StatusEffectPages::Prev(0, 3), 2);
    EXPECT_EQ(StatusEffectPages::Next(0, 0), 0) << "no pages: no modulo by zero";
    EXPECT_EQ(StatusEffectPages::Prev(0, 0), 0);
}

TEST_F(UIEnemyStatusTest, EffectsPrecedeImmunitiesAndPagingWrapsBothWays) {
    EnemyStateControl* thug = testing_support::MakeCarrier("Thug");
    PersistentStateControl* holder = thug->persistentStateControl.get();
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Sleep, 3, false));
    ASSERT_TRUE(holder->AddEffectToCharacter(Type::Stun, 1, false));
    holder->AddTemporaryImmunity(Type::Poison, 2);
    auto* icons = panelObject->GetComponent<ImmunityIconHelper>();
    // Any picture will do here; it just has to be recognised again on the immunity's page.
    icons->poisonImmunitySprite = engine::Sprite::Load("Portraits/RoseFullBody");

    panel->Activate(thug);
    Step();
    EXPECT_TRUE(panel->isActivated());
    EXPECT_EQ(level->pauses, 1) << "the level is paused while the panel is open";
    // Two effects and one timed immunity, one page each.
    EXPECT_EQ(panel->numEffectsAndImmunities(), 3);
    const std::string first = Text("Effects/Name");
    // Compared with the holder's own list and not with a fixed name, so the test asks for the same
    // order without saying which effect comes first.
    EXPECT_EQ(first, holder->GetEffectsAsList()[0]->GetEffectName()) << "the holder's order";
    EXPECT_EQ(Text("Effects/Paging/Count"), "1 of 3");
    panel->ClickPrev();
    EXPECT_EQ(panel->currentEffectIndex(), 2) << "previous from the first shows the last";
    // Index 2 is the immunity, behind both effects, so this also proves the order of the two
    // groups.
    EXPECT_EQ(Text("Effects/Name"), PersistentStateControl::GetTemporaryImmunityName({Type::Poison, 2}));
    EXPECT_EQ(Text("Effects/Duration"), "2 rounds remaining");
    EXPECT_EQ(panelObject->FindChild("Panel/Frame/Effects/Icon")->GetComponent<engine::Image>()->sprite(),
              icons->poisonImmunitySprite);
    panel->ClickNext();
    EXPECT_EQ(panel->currentEffectIndex(), 0) << "next from the last shows the first";
    EXPECT_EQ(Text("Effects/Name"), first);
    panel->Deactivate();
    EXPECT_FALSE(panel->isActivated());
    // Closing takes back the one pause made on opening.
    EXPECT_EQ(level->pauses, 0);
}

// What a character takes nothing from for good follows its timed immunities, each page with how to beat it and
// the immunity pictures of the panel's own template.
TEST_F(UIEnemyStatusTest, KindsOfAttackTakenForNothingFollowTheTimedImmunitiesWithHowToBeatThem) {
    EnemyStateControl* thug = testing_support::MakeCarrier("Thug");
    // A lasting immunity is a plain flag on the character, while a timed one is held by its
    // persistentStateControl. The pages join the two sources.
    thug->immuneToPowers = true;
    thug->persistentStateControl->AddTemporaryImmunity(Type::Stun, 2);
    auto* icons = panelObject->GetComponent<ImmunityIconHelper>();
    // Nothing assigns these sprites in this test, so they have to come from the template. Without
    // this check the icon comparisons below could pass with null on both sides.
    ASSERT_TRUE(icons->stunnedImmunitySprite && icons->defaultImmunitySprite) << "the template names the pictures";

    panel->Activate(thug);
    Step();
    ASSERT_EQ(panel->numEffectsAndImmunities(), 2);
    // Looks the icon up anew at each call, so it gives the picture of the page open at that
    // moment.
    auto icon = [this] {
        return panelObject->FindChild("Panel/Frame/Effects/Icon")->GetComponent<engine::Image>()->sprite();
    };
    EXPECT_EQ(Text("Effects/Name"), PersistentStateControl::GetTemporaryImmunityName({Type::Stun, 2}));
    EXPECT_EQ(icon(), icons->stunnedImmunitySprite);
    panel->ClickNext();
    EXPECT_EQ(Text("Effects/Name"), "Immune to powers");
    EXPECT_EQ(Text("Effects/Description"),
              engine::Localization::Get(DamageImmunityTipTerm(DamageImmunity::Powers)));
    // The line above accepts whatever the term holds; this one makes sure the words really say
    // what helps.
    EXPECT_NE(Text("Effects/Description").find("stunned"), std::string::npos) << "how to beat it";
    EXPECT_EQ(Text("Effects/Duration"), "") << "for good";
    EXPECT_EQ(icon(), icons->defaultImmunitySprite);
    EXPECT_EQ(Text("Effects/Paging/Count"), "2 of 2");
    panel->Deactivate();

    // Justice powers alone, and a guard that takes the heroes' blows and shots to nothing.
    EnemyStateControl* warded = testing_support::MakeCarrier("Warded");
    warded->immuneToJusticePowers = true;
    EXPECT_EQ(LastingDamageImmunities(warded), std::vector<DamageImmunity>{DamageImmunity::JusticePowers});
    // The thug's timed immunity to Stun is not in the list; only the flag counts as lasting.
    EXPECT_TRUE(LastingDamageImmunities(thug) == std::vector<DamageImmunity>{DamageImmunity::Powers});
    EXPECT_TRUE(LastingDamageImmunities(nullptr).empty());
}

TEST_F(UIEnemyStatusTest, ACharacterWithoutPagesHidesTheGroupsAndMovesThePanelDown) {
    EnemyStateControl* thug = testing_support::MakeCarrier("Thug");
    auto* rect = panelObject->GetComponent<engine::RectTransform>();
    // Taken before the panel opens, as the shift is measured from here. A template without a
    // RectTransform falls back to the local position, both here and below.
    const float y = rect ? rect->anchoredPosition().y : panelObject->transform().localPosition().y;
    // Outside a player's turn: no player's input is touched.
    panel->Activate(thug);
    EXPECT_TRUE(panel->isActivated());
    // The level has no current character in this test, so there is no player whose input could be
    // set aside.
    EXPECT_EQ(panel->storedPlayer(), nullptr);
    EXPECT_FALSE(panelObject->FindChild("Panel/Frame/Effects")->activeSelf());
    const float moved = (rect ? rect->anchoredPosition().y : panelObject->transform().localPosition().y) - y;
    // The shift is half of the height lost: a background going from 600 to 400 would move by -100.
    EXPECT_FLOAT_EQ(moved, -(panel->backgroundHeightAll - panel->backgroundHeightNoStatus) * 0.5f);
    EXPECT_EQ(Text("Tip/Text"), "Nothing more is known about this one.") << "no tip of its own";
    panel->ClickNext();
    panel->ClickPrev();
    EXPECT_EQ(panel->currentEffectIndex(), 0) << "paging without pages does nothing";
    panel->Deactivate();

    // A single page: the group shows, the paging controls do not.
    ASSERT_TRUE(thug->persistentStateControl->AddEffectToCharacter(Type::Stun, -1, false));
    // The same character now has one effect without a time limit. The pages are gathered again on
    // opening, so the group comes back.
    panel->Activate(thug);
    EXPECT_TRUE(panelObject->FindChild("Panel/Frame/Effects")->activeSelf());
    EXPECT_FALSE(panelObject->FindChild("Panel/Frame/Effects/Paging")->activeSelf());
    panel->Deactivate();
    // The second call finds the panel closed. If it released the pause again, the count would end
    // at -1.
    panel->Deactivate();
    EXPECT_EQ(level->pauses, 0) << "closing a closed panel does nothing";
}

TEST_F(UIEnemyStatusTest, ImmunityIconsFollowTheirEffectTypeWithADefaultForTheRest) {
    auto* icons = panelObject->GetComponent<ImmunityIconHelper>();
    // Three different pictures, so a mix-up between two entries of the table cannot go unnoticed.
    icons->stunnedImmunitySprite = engine::Sprite::Load("Portraits/RoseFullBody");
    icons->burnImmunitySprite = engine::Sprite::Load("Portraits/DocFullBody");
    icons->defaultImmunitySprite = engine::Sprite::Load("Portraits/SevenFullBody");
    EXPECT_EQ(icons->getImmunityIcon(Type::Stun), icons->stunnedImmunitySprite);
    EXPECT_EQ(icons->getImmunityIcon(Type::Fire), icons->burnImmunitySprite);
    // Types without a picture of their own get the default, Undefined included, so a lookup never
    // comes back without an icon.
    for (Type other : {Type::Virus, Type::Regen, Type::Undefined})
        EXPECT_EQ(icons->getImmunityIcon(other), icons->defaultImmunitySprite);
}

TEST_F(UIEnemyStatusTest, TheStatusEffectsScreenShowsTheCurrentPlayerOnly) {
    auto* screen = engine::SceneObject::Create("Status")->AddComponent<UITransitionPlayerStatusEffects>();
    auto* name = engine::SceneObject::Create("Name", screen->gameObject())->AddComponent<engine::Text>();
    auto* count = engine::SceneObject::Create("Count", screen->gameObject())->AddComponent<engine::Text>();
    // Only these two labels are assigned; the screen has to cope without its others.
    screen->effectNameLabel = name;
    screen->pageCountLabel = count;
    EnemyStateControl* thug = testing_support::MakeCarrier("Thug");
    // Gives the enemy something that could fill a page, so an empty screen proves that it was
    // turned away and not just that it had nothing to show.
    thug->persistentStateControl->AddTemporaryImmunity(Type::Sleep, 2);
    level->current = thug;
    screen->Activate();
    Step();
    EXPECT_TRUE(screen->isActivated());
    EXPECT_EQ(screen->currentPlayer(), nullptr) << "an enemy's turn: the screen opens empty";
    EXPECT_EQ(name->text(), "");
    // The level is paused even though the screen has nothing to show, and closing has to release
    // it all the same.
    EXPECT_EQ(level->pauses, 1);
    screen->ClickNext();
    // Paging without a player writes the placeholder count and stays on no page.
    EXPECT_EQ(count->text(), "- of -");
    screen->Deactivate();
    EXPECT_EQ(level->pauses, 0);
}

// The help line: shown from a hero's turn with the HUD up, gone with the hero's first action, a kill or the
// opened panel, and back after the HUD was hidden.
TEST_F(UIEnemyStatusTest, TheHelpLineWaitsForAHerosTurnAndGoesWhenItIsNoLongerNeeded) {
    engine::SceneObject* box = panelObject->FindChild("TutorialHint/Box");
    ASSERT_TRUE(box && panel->tutorialGroup);
    // The line counts as visible only when its group is active, parents included, and the image of
    // the box is enabled. Either one switched off hides it.
    auto visible = [&] {
        return panel->tutorialGroup->gameObject()->activeInHierarchy() &&
               box->GetComponent<engine::Image>()->enabled();
    };
    EXPECT_FALSE(visible()) << "hidden until a tutorial asks for it";
    auto* hud = engine::SceneObject::Create("Hud")->AddComponent<UITransitionGame>();
    auto* hero = engine::SceneObject::Create("Hero")->AddComponent<PlayerStateControl>();
    EnemyStateControl* thug = testing_support::MakeCarrier("Thug");
    Step();

    struct Case {
        const char* what;
        std::function<void()> takeDown;
        // True for the hidden HUD alone: the other three events end the hint for good, while
        // hiding the HUD merely interrupts it.
        bool comesBack;  // once the HUD is up again
    };
    const Case cases[] = {
        {"the hero's first action", [&] { hero->numActionsRemainThisTurn = 1; }, false},
        {"a kill", [&] { level->charactersKilled.emplace_back(thug); }, false},
        {"the panel opened", [&] { panel->Activate(thug); }, false},
        {"the HUD hidden", [&] { hud->Deactivate(); }, true},
    };
    for (const Case& c : cases) {
        // Undoes what the case before left behind. A kill still in the list or a spent action
        // would blur what takes the line down this time.
        level->charactersKilled.clear();
        hero->numActionsRemainThisTurn = 2;
        // Starts in an enemy's turn, so the line first has to wait.
        level->current = thug;
        hud->Activate();
        panel->ShowTutorial();
        // 20 steps are about 0.31 s, longer than the fade of a fifth of a second, so later
        // showings are complete as well.
        Step(20);
        // Shown at once (later showings fade in over a fifth of a second), but it waits for a hero's turn
        // before it watches the hero.
        EXPECT_TRUE(visible()) << c.what;
        EXPECT_NE(panelObject->FindChild("TutorialHint/Box/Text")->GetComponent<engine::Text>()->text(), "")
            << "worded for the device";
        level->current = hero;
        // Lets the line see the hero's turn with its actions and the kills as they stand, before
        // takeDown changes one of them.
        Step(20);
        EXPECT_TRUE(visible()) << c.what;
        c.takeDown();
        Step(20);
        EXPECT_FALSE(visible()) << c.what;
        // Closes the panel for the case that opened it; in the others it is already closed and
        // nothing happens.
        panel->Deactivate();
        hud->Activate();
        Step(20);
        // The HUD is up again in all four cases, so what differs is whether the hint had ended or
        // was only interrupted.
        EXPECT_EQ(visible(), c.comesBack) << c.what;
        if (c.comesBack) {
            // The line that came back must still be watching the hero, so his first action takes
            // it down now.
            hero->numActionsRemainThisTurn = 1;
            Step(20);
            EXPECT_FALSE(visible()) << c.what;
        }
    }
}

}  // namespace
