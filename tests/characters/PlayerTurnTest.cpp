// PlayerStateControl: the path step rule, the evaluate phase driven by scripted pointer input through the
// real tracker, selection and board (a dragged path, a click on a hostile, ending the turn, the end-turn or
// wait button), and the set-up from the save or the template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ExitPoint.h"
#include "board/triggers/Target.h"
#include "board/triggers/TriggerNoAttack.h"
#include "characters/CharacterVision.h"
#include "characters/PlayerTurnFixture.h"
#include "combat/Weapon.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "hud/CharacterHudListeners.h"
#include "hud/UITransitionGame.h"
#include "level/EnvironmentControl.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "support/EffectKinds.h"

namespace player_turn_test {
// A player avatar that keeps the floating texts shown over it.
class TextPlayer : public game::Player {
public:
    std::vector<std::string> shown;
    void DisplayUIInfo(const std::string& info, bool) override { shown.push_back(info); }
};

// A justice power that counts its activations and takes a frame to run.
class CountingPower : public game::SpecialPower {
public:
    int activations = 0;
    game::SpecialType GetPowerType() override { return game::SpecialType::Justice; }
    engine::Routine CharacterPowerActivated() override {
        // Counting comes before the first wait, so the number is up in the frame the routine
        // starts; the wait below then keeps the power running into the following frame.
        ++activations;
        co_await engine::NextFrame{};
    }
};
}  // namespace player_turn_test
using player_turn_test::CountingPower;
using player_turn_test::TextPlayer;
VQZ_COMPONENT(CountingPower, game::SpecialPower) {}
VQZ_COMPONENT(TextPlayer, game::Player) {}

using game::CollectibleType;
using game::FieldElement;
using game::PlayerStateControl;
using InputState = game::PlayerStateControl::EvaluateTurnInputState;
using Active = game::SelectionControl::ActiveState;

namespace {

// The tests share one small board and run the evaluate phase as a routine on the player. Cells are
// written as (column, row), with row 0 at the bottom.
class PlayerTurnTest : public testing_support::PlayerInputFixture {
protected:
    //  row 2:  X  R  R  M  X     X: exits, the left one locked
    //  row 1:  M  P  M  M  M     P: the player
    //  row 0:  Q  E  .  .  F     Q: another player; E, F: enemies
    void SetUp() override {
        PlayerInputFixture::SetUp();
        // The string lists the top row first, so its two exits land on (0, 2) and (4, 2).
        board = CreateBoard("X...X\n.....\n.....\n");
        player = MakePlayer<TextPlayer>("Hero", 1, 1);
        player->SetupSelection();
        ally = MakePlayer("Ally", 0, 0);
        enemy = MakeEnemy("Near", 1, 0);
        farEnemy = MakeEnemy("Far", 4, 0);
        // Melee tiles run along row 1 and reach (3, 2), right beside the open exit. Cells (2, 0)
        // and (3, 0) get no collectible, which leaves an empty tile next to the player for the
        // step rule to refuse.
        for (auto [col, row] : {std::pair{0, 1}, {2, 1}, {3, 1}, {4, 1}, {3, 2}})
            Colour(col, row, CollectibleType::Melee);
        for (auto [col, row] : {std::pair{1, 2}, {2, 2}}) Colour(col, row, CollectibleType::Ranged);
        // Only the left exit is locked, so one board offers both an exit that ends a path and one
        // that refuses it.
        dynamic_cast<game::ExitPoint*>(Tile(0, 2)->GetObject())->Lock();

        auto* vision = engine::SceneObject::Create("Vision", player->gameObject())
                           ->AddComponent<game::CharacterVision>();
        vision->InitForCharacter(player);
        player->characterVision = vision;
        Step();
    }

    // Starts the phase as a routine and gives it two frames to arm the input before a test touches
    // the pointer. The default of 2 leaves actions to spend; passing 0 makes the phase finish by
    // itself.
    void BeginEvaluate(int actions = 2) {
        player->numActionsRemainThisTurn = actions;
        phase = player->StartRoutine(player->EvaluateTurnPhaseCoroutine(), "Evaluate");
        Step(2);
    }
    // The order of the cells is kept, so comparing with this list checks the sequence of a path as
    // well as its members.
    std::vector<FieldElement*> Tiles(std::initializer_list<std::pair<int, int>> cells) const {
        std::vector<FieldElement*> tiles;
        for (auto [col, row] : cells) tiles.push_back(Tile(col, row));
        return tiles;
    }
    // Unwraps the stored references into plain pointers, so the result can be compared directly
    // with Tiles.
    std::vector<FieldElement*> MovementPath() const {
        std::vector<FieldElement*> tiles;
        for (const auto& tile : player->GetMovementPath()) tiles.push_back(tile.get());
        return tiles;
    }
    game::SelectionControl* selection() const { return player->selectionControlRef.get(); }

    PlayerStateControl* player = nullptr;
    PlayerStateControl* ally = nullptr;
    game::EnemyStateControl* enemy = nullptr;
    game::EnemyStateControl* farEnemy = nullptr;
    // Replaced by each BeginEvaluate, so IsRunning speaks for the latest phase only.
    engine::RoutineHandle phase;
};

}  // namespace

// The rule is called directly, without a phase or a pointer. Wherever the path is not empty, the
// candidate is a neighbour of its last tile, so distance cannot be the reason for a refusal.
TEST_F(PlayerTurnTest, TheStepRuleChainsOneColourToAnUnlockedExitAndNeverOntoCharacters) {
    struct Case {
        // The path begins with the character's own tile, as a dragged one does; a path of length
        // one therefore means that no step has been taken yet.
        std::vector<std::pair<int, int>> path;
        std::pair<int, int> candidate;
        bool accepted;
        const char* what;
    };
    // Each refusal has a single cause. For example, (3, 2) is Melee like the path leading to (4,
    // 2), so only the exit at the path's end can refuse it, and the empty path is tried with the
    // same open exit that another case accepts.
    const std::vector<Case> cases = {
        {{{1, 1}}, {1, 2}, true, "the first step takes any colour"},
        {{{1, 1}}, {2, 1}, true, "the first step takes any colour"},
        {{{1, 1}, {2, 1}}, {3, 1}, true, "later steps keep the colour"},
        {{{1, 1}, {2, 1}}, {2, 2}, false, "later steps must match the colour"},
        {{{1, 1}}, {1, 0}, false, "never an enemy"},
        {{{1, 1}}, {0, 0}, false, "never another player"},
        {{{1, 1}}, {2, 0}, false, "never an empty tile"},
        {{{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {4, 2}, true, "an unlocked exit"},
        {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}}, {3, 2}, false, "nothing after an exit"},
        {{{1, 1}, {0, 1}}, {0, 2}, false, "a locked exit"},
        {{}, {4, 2}, false, "an empty path"},
    };
    for (const Case& c : cases) {
        std::vector<FieldElement*> path;
        for (auto [col, row] : c.path) path.push_back(Tile(col, row));
        EXPECT_EQ(player->HandleValidateNewSelection(path, Tile(c.candidate.first, c.candidate.second)),
                  c.accepted)
            << c.what;
    }
}

TEST_F(PlayerTurnTest, AReleasedPathBecomesTheMovementPathAndEndsThePhase) {
    BeginEvaluate();
    EXPECT_EQ(player->currInputState, InputState::WaitingForInput);
    EXPECT_EQ(selection()->activeState(), Active::ClickingAndDraging);
    Drag({{1, 1}, {2, 1}, {3, 1}});
    // The phase picks up the released path in its own routine, so it needs frames before the
    // results can be read.
    Step(2);
    EXPECT_FALSE(phase.IsRunning());
    EXPECT_EQ(MovementPath(), Tiles({{2, 1}, {3, 1}})) << "the character's own tile is not walked";
    EXPECT_TRUE(player->hasMadeActionThisTurn);
    // Ending the phase and ending the turn are separate: a path finishes the phase and counts as
    // an action, while the turn stays open.
    EXPECT_FALSE(player->turnEnded);
    EXPECT_EQ(selection()->activeState(), Active::Disabled);
}

// A path holding only the character's own tile contains no step, so it must be dropped without
// ending the phase. The drag that follows runs in the same phase, which proves that the input was
// armed again and not merely left waiting.
TEST_F(PlayerTurnTest, ADragReleasedOnTheCharactersOwnTileArmsTheDragAgain) {
    BeginEvaluate();
    Press(1, 1, 3);
    Release(1, 1, 2);
    EXPECT_TRUE(phase.IsRunning());
    EXPECT_EQ(player->currInputState, InputState::WaitingForInput);
    EXPECT_TRUE(selection()->currSelection().empty());
    Drag({{1, 1}, {1, 2}});
    Step(2);
    EXPECT_EQ(MovementPath(), Tiles({{1, 2}}));
}

TEST_F(PlayerTurnTest, AClickOnAHostileInRangeAttacksAndTheInputIsArmedAgain) {
    BeginEvaluate();
    Press(4, 0, 3);  // a hostile out of range: nothing
    Release(4, 0, 2);
    // The ally on (0, 0) is a direct neighbour, so it is being on the same side, not the distance,
    // that makes this click do nothing.
    Press(0, 0, 3);  // a friend: nothing
    Release(0, 0, 2);
    EXPECT_EQ(player->currInputState, InputState::WaitingForInput);
    EXPECT_FALSE(player->hasMadeActionThisTurn);

    Press(1, 0, 3);
    // Released without extra frames, so the chosen target can be read before the steps below let
    // the phase carry out the attack.
    Release(1, 0);
    EXPECT_EQ(player->attackThisFieldElement.get(), Tile(1, 0));
    // The target is the avatar standing on the tile, not the enemy's control object, hence the
    // comparison with the model reference.
    EXPECT_EQ(player->attackThisCharacter.get(), enemy->characterModelRef.get());
    Step(3);
    EXPECT_TRUE(player->hasMadeActionThisTurn);
    EXPECT_TRUE(phase.IsRunning()) << "an attack does not end the phase";
    EXPECT_EQ(player->currInputState, InputState::WaitingForInput);
}

TEST_F(PlayerTurnTest, AClickWhileAttackingIsForbiddenShowsTheNoAttackMarkerOnceWithTheReason) {
    testing_support::TemplateOverride stun(
        game::PersistentStateControl::EffectResource(game::PersistentEffectType::Stun),
        testing_support::JournalTemplate(game::PersistentEffectType::Stun));
    ASSERT_TRUE(
        player->persistentStateControl->AddEffectToCharacter(game::PersistentEffectType::Stun, false));
    // Set on the live effect, so the attack is blocked whatever the template says about it.
    player->persistentStateControl->GetEffect(game::PersistentEffectType::Stun)->blocksAttacking = true;
    auto* environment = engine::SceneObject::Create("Environment")->AddComponent<game::EnvironmentControl>();
    // The marker's effect stays on until the marker hides it again.
    engine::SceneObject* markerObject = engine::SceneObject::Create("NoAttack");
    auto* glow = engine::SceneObject::Create("Glow", markerObject)->AddComponent<game::Target>();
    auto* marker = markerObject->AddComponent<game::TriggerNoAttack>();
    marker->timeActivated = 1.0f;
    // The scene is put together in code, so the target is nominated first and then gathered by
    // hand; the environment gets the marker only once it is complete.
    marker->nominateTargets = {glow};
    marker->GatherTargets();
    environment->noAttackFX = marker;
    auto* avatar = dynamic_cast<TextPlayer*>(player->characterModelRef.get());
    BeginEvaluate();

    Press(1, 0, 3);
    Release(1, 0, 2);
    EXPECT_TRUE(marker->isActivated);
    // This has to stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(avatar->shown.size(), 1u);
    // Compared with the text the effects themselves report, so a change of wording does not break
    // the test.
    EXPECT_EQ(avatar->shown[0], player->persistentStateControl->GetUIStringOfEffectsPreventingAttacks());
    Press(1, 0, 3);
    Release(1, 0, 2);
    EXPECT_EQ(avatar->shown.size(), 1u) << "not again while the marker shows";
    EXPECT_EQ(player->currInputState, InputState::WaitingForInput) << "no attack";
    EXPECT_FALSE(player->hasMadeActionThisTurn);
    // The marker is set to last 1 second. The limit keeps a marker that never hides from stalling
    // the run, and the test stops here in that case.
    ASSERT_TRUE(StepUntil([&] { return !marker->isActivated; }, 200));
    Press(1, 0, 3);
    Release(1, 0, 2);
    EXPECT_EQ(avatar->shown.size(), 2u) << "shown again once the marker is gone";
}

TEST_F(PlayerTurnTest, ThePhaseEndsTheTurnWhenAskedOrWhenNoActionRemains) {
    // With no action left the phase ends within the two frames that BeginEvaluate steps, without
    // any input.
    BeginEvaluate(0);
    EXPECT_FALSE(phase.IsRunning());
    EXPECT_TRUE(player->turnEnded);

    // Cleared by hand, as the first half left it set; otherwise the check after EndTurnClicked
    // would pass without proving anything.
    player->turnEnded = false;
    BeginEvaluate();
    EXPECT_TRUE(phase.IsRunning());
    player->EndTurnClicked();
    Step(2);
    EXPECT_FALSE(phase.IsRunning());
    EXPECT_TRUE(player->turnEnded);
    EXPECT_EQ(selection()->activeState(), Active::Disabled);
}

TEST_F(PlayerTurnTest, TheWaitButtonIsOfferedOnlyBeforeTheFirstActionOfAFreshTurn) {
    auto* hud = engine::SceneObject::Create("HUD")->AddComponent<game::UITransitionGame>();
    game::CharacterHudListeners::ListenTo(*player);  // as the level does when it places the character
    struct Case {
        bool acted;
        bool resumed;
        bool waitOffered;
    };
    // Wait needs both flags to be false; either one alone brings up the end-turn button instead.
    // The two are checked as opposites, so exactly one button shows in each case.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        player->hasMadeActionThisTurn = c.acted;
        player->previouslyDelayedTurnTillLater = c.resumed;
        BeginEvaluate();
        EXPECT_EQ(hud->waitButtonShown, c.waitOffered) << c.acted << c.resumed;
        EXPECT_EQ(hud->endTurnButtonShown, !c.waitOffered);
        // Ends this round's phase, so that the next case starts a new one and does not run beside
        // the old one.
        player->RequestEndTurn();
        Step(2);
        // The request would otherwise still be pending when the next round's phase begins.
        player->endTurnRequested = false;
    }
    // The last case left this false. An action already made selects the end-turn button, which is
    // the one clicked below.
    player->hasMadeActionThisTurn = true;
    BeginEvaluate();
    hud->EndTurnButtonClicked();
    Step(2);
    EXPECT_FALSE(phase.IsRunning()) << "the end-turn button ends the turn";
}

TEST_F(PlayerTurnTest, AnAcceptedPowerDisablesTheDragAtOnceAndRunsInTheNextFrame) {
    auto* powers = engine::SceneObject::Create("Powers", player->gameObject())
                       ->AddComponent<game::SpecialPowerControl>();
    auto* power = engine::SceneObject::Create("Justice", powers->gameObject())->AddComponent<CountingPower>();
    // The power sits below the control and in one of its slots. The stranger created later has
    // neither, and its activation is refused.
    powers->specialPowers[4] = power;
    player->specialPowerControl = powers;
    player->hasPowerSwapToken = true;
    int used = 0;
    // The comparison adds 1 only when the event hands over this very power, so the total also
    // checks the argument.
    player->powerUsedEvents.Add([&](PlayerStateControl*, game::SpecialPower* p) { used += p == power; });
    BeginEvaluate();

    auto* stranger = engine::SceneObject::Create("NotOwned")->AddComponent<CountingPower>();
    EXPECT_FALSE(player->ActivateSpecialPower(stranger));
    EXPECT_EQ(selection()->activeState(), Active::ClickingAndDraging) << "a refused power changes nothing";

    EXPECT_TRUE(player->ActivateSpecialPower(power));
    EXPECT_EQ(selection()->activeState(), Active::Disabled);
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(player->hasPowerSwapToken) << "a justice power spends the swap token";
    // Accepting a power and running it are two steps: the drag is off, the event raised and the
    // token spent at once, but the routine has not started yet.
    EXPECT_EQ(power->activations, 0);
    Step();
    EXPECT_EQ(power->activations, 1);
    // The power waits one frame itself, and the phase then needs time to arm the input again.
    Step(3);
    EXPECT_TRUE(phase.IsRunning());
    EXPECT_EQ(player->currInputState, InputState::WaitingForInput) << "the input is armed again afterwards";
    EXPECT_EQ(stranger->activations, 0);
}

namespace {

// Characters are built as templates, instantiated and then initialised, so the tests see the
// values that set-up derives from the template or from the save.
class PlayerSetUpTest : public testing_support::BoardFixture {
protected:
    // A character template with a weapon of its own; returns the live, set-up character.
    PlayerStateControl* Spawn(game::PlayerType type, bool prefabStatsOnly, int health, int hpBoost,
                              bool keepPrefabWeapon = true) {
        // The counter gives each template a path of its own, so a second Spawn in the same test
        // does not reuse the first one's settings. The avatar is shared and registered only if it
        // is absent.
        std::string path = "Prefabs/Test/SetUp/" + std::to_string(templates++);
        if (!engine::TemplateLoader::Exists("Prefabs/Test/SetUp/Avatar")) {
            engine::TemplateBuilder avatar("Avatar");
            avatar.root()->AddComponent<game::Player>();
            avatar.Register("Prefabs/Test/SetUp/Avatar");
        }
        engine::TemplateBuilder b("SetUpPlayer");
        auto* logic = b.root()->AddComponent<PlayerStateControl>();
        logic->playerType = type;
        logic->usePrefabStatsOnly = prefabStatsOnly;
        // All three health values start out equal, so any difference seen after Init comes from
        // the set-up.
        logic->maxHealth = logic->currHealth = logic->BaseMaxHealth = health;
        logic->hpBoostLevel = hpBoost;
        logic->createCharacterVisionIfNull = false;
        logic->debugUsePrefabWeaponIfNoneSpecified = keepPrefabWeapon;
        logic->characterModelResourcePath = "Prefabs/Test/SetUp/Avatar";
        b.root()->AddComponent<game::PersistentStateControl>();
        // The blade hangs on a child object and gives the character a weapon to keep or lose,
        // depending on the stored name and the flag above.
        b.AddChild(b.root(), "TemplateBlade")->AddComponent<game::Weapon>();
        b.Register(path);
        auto* made =
            engine::Instantiate(engine::TemplateLoader::Load(path))->GetComponent<PlayerStateControl>();
        // Everything the tests read is settled here, so difficulty and stored stats must be in
        // place before Spawn is called.
        made->Init(nullptr);
        return made;
    }
    game::SaveControl& save() { return *game::SaveControl::instance(); }
    void StoreStats(game::PlayerType type, int health, const std::string& weaponName) {
        game::CharacterInfo info;
        info.playerType = type;
        info.maxHealth = info.currentHealth = health;
        info.weaponName = weaponName;
        game::CharacterKeys::SavePlayerStats(save(), info, false);
        // Written in addition to the stats themselves, to mark this type as having a saved record.
        save().SetBool(game::CharacterKeys::HasStatsKey(type), true);
    }
    int templates = 0;
};

}  // namespace

TEST_F(PlayerSetUpTest, OnEasyATemplateCharacterGetsTheEasyHealthAndASavedOneDoesNot) {
    save().SetDifficulty(game::SaveControl::Difficulty::Easy);
    PlayerStateControl* servitor = Spawn(game::PlayerType::Servitor, true, 100, 2);
    EXPECT_EQ(servitor->maxHealth, 185) << "100 + 15 + 2 x 20 + 30";
    EXPECT_EQ(servitor->currHealth, 185);
    // The same sum without the last term: 100 + 15 + 2 x 20 = 155.
    EXPECT_EQ(Spawn(game::PlayerType::Rose, true, 100, 2)->maxHealth, 155) << "no guest bonus for Rose";

    StoreStats(game::PlayerType::Wolf, 120, "");
    // The saved 120 replaces the template's 100 and stays as it is, with neither the easy bonus
    // nor the two boost levels added.
    EXPECT_EQ(Spawn(game::PlayerType::Wolf, false, 100, 2)->maxHealth, 120);

    save().SetDifficulty(game::SaveControl::Difficulty::Normal);
    // On normal the boost levels add nothing either, so the template's 100 comes through
    // unchanged.
    EXPECT_EQ(Spawn(game::PlayerType::Servitor, true, 100, 2)->maxHealth, 100);
}

TEST_F(PlayerSetUpTest, TheStoredWeaponNameDecidesTheWeapon) {
    struct Case {
        std::string stored;
        bool keepPrefabWeapon;
        bool armed;
    };
    // The name NONE disarms the character even though the flag would keep the template's blade. An
    // empty name leaves the decision to the flag.
    for (const Case& c : {Case{"NONE", true, false}, Case{"", true, true}, Case{"", false, false}}) {
        StoreStats(game::PlayerType::Doc, 90, c.stored);
        PlayerStateControl* doc = Spawn(game::PlayerType::Doc, false, 90, 0, c.keepPrefabWeapon);
        EXPECT_EQ(static_cast<bool>(doc->weapon), c.armed) << "'" << c.stored << "' " << c.keepPrefabWeapon;
        EXPECT_EQ(doc->currHealth, 90);
    }
}
