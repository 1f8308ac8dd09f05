// A whole level played headless through the turn loop: a player character walks a path and charges an
// enemy at its end; the kill reaches the killer's powers, the objectives and the level's activities.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponMelee.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "items/Collectible.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "powers/SpecialPower.h"
#include "save/SaveControl.h"
#include "scripting/LevelActivity.h"
#include "scripting/MissionObjective.h"
#include "support/LevelHarness.h"
#include "support/WorldFixture.h"

using namespace game;

// A player character whose evaluate phase walks one planned path, then ends its turns as the base does.
class PathHero : public PlayerStateControl {
public:
    // Column and row pairs in walking order, without the tile the hero already stands on. The
    // tests fill it once the level is up, because the tiles are looked up only when the evaluate
    // phase runs.
    std::vector<std::pair<int, int>> plan;
    // A non-empty plan is used once: the method sets phase and state itself, because the base
    // routine is not entered on this path, queues the tiles and returns. The plan is cleared so
    // that the next evaluate phase goes to the base instead of walking the same tiles again.
    engine::Routine EvaluateTurnPhaseCoroutine() override {
        GameField* board = GameField::instance();
        if (!plan.empty() && board) {
            currTurnPhase = TurnPhase::EvaluateTurn;
            state = State::EvaluateTurn;
            for (auto [col, row] : plan) movementPath.emplace_back(board->GetElement(col, row));
            plan.clear();
            co_return;
        }
        co_await CharacterStateControl::EvaluateTurnPhaseCoroutine();
    }
};
VQZ_COMPONENT(PathHero, game::PlayerStateControl) {}

class IdleFoe : public EnemyStateControl {
public:
    // Names the CharacterStateControl version outright, so nothing that EnemyStateControl adds to
    // this phase can run and the foe makes no move of its own that could upset the expected
    // positions.
    engine::Routine EvaluateTurnPhaseCoroutine() override {
        co_await CharacterStateControl::EvaluateTurnPhaseCoroutine();
    }
};
VQZ_COMPONENT(IdleFoe, game::EnemyStateControl) {}

class KillTally : public SpecialPower {
public:
    int kills = 0;
    engine::Routine CharacterKilled(CharacterStateControl*) override {
        ++kills;
        co_return;
    }
};
VQZ_COMPONENT(KillTally, game::SpecialPower) {}

class AttackObjective : public MissionObjective {
public:
    // One entry per reported attack, in order, so the size proves how many blows fell and the
    // entry how hard each was.
    std::vector<int> attacks;
    int kills = 0;
    void MadeAttack(int damage, CharacterStateControl*, engine::Component*) override {
        attacks.push_back(damage);
    }
    void CharacterKilled(CharacterStateControl*) override { ++kills; }
};
VQZ_COMPONENT(AttackObjective, game::MissionObjective) {}

class KillActivity : public LevelActivity {
public:
    std::vector<std::string> killsSeen;
    int damageSeen = 0;  // hits on enemies; the walk may cross a hurting tile
    // Refusing activation here leaves the activity a pure listener; the test enters it in the
    // level's list only to see which notifications arrive.
    bool CheckMidLevelActivation() override { return false; }
    // Joins killer and victim as "Hero>Foe", so a single comparison checks who killed whom and
    // that it was reported once.
    void PlayerKilledCharacter(PlayerStateControl* player, CharacterStateControl* victim) override {
        killsSeen.push_back(player->gameObject()->name + ">" + victim->gameObject()->name);
    }
    void CharacterDamaged(CharacterStateControl* character, engine::Component*) override {
        if (dynamic_cast<EnemyStateControl*>(character)) ++damageSeen;
    }
};
VQZ_COMPONENT(KillActivity, game::LevelActivity) {}

// A player avatar that counts how often a run of steps begins.
class StepCountingPlayer : public Player {
public:
    int movementBegins = 0;
    engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) override {
        // Counted before the base routine is awaited, so a walk that is interrupted part way still
        // counts as begun.
        ++movementBegins;
        co_await Player::MovementBegin(std::move(path));
    }
};
VQZ_COMPONENT(StepCountingPlayer, game::Player) {}

// Reacts once to a hostile that is walking: the reaction notes the walker's state and hits it for 1.
class WatchPower : public SpecialPower {
public:
    bool used = false;
    std::vector<CharacterStateControl::State> statesSeen;
    bool IsActive() override { return true; }
    // An empty action means no reaction. The flag is set when the action is handed out, not when
    // it runs, so a second check made before React starts already gets nothing.
    OverwatchAction CheckForOverwatchAction(CharacterStateControl* target) override {
        if (used || !target || target->state != CharacterStateControl::State::Movement) return {};
        used = true;
        return
            [this](CharacterStateControl* mover) { return React(engine::Ref<CharacterStateControl>(mover)); };
    }
    // This is a member coroutine rather than a coroutine lambda: its frame keeps its own copy of
    // the reference, so the function object that started it may be gone while the routine waits.
    engine::Routine React(engine::Ref<CharacterStateControl> mover) {
        if (!mover) co_return;
        statesSeen.push_back(mover->state);
        // Makes the reaction span a frame instead of finishing at once, so the walk has something
        // to wait for.
        co_await engine::NextFrame{};
    }
};
VQZ_COMPONENT(WatchPower, game::SpecialPower) {}

namespace {

// Registers two templates, the avatar under path + "Avatar" and the character under path, and
// links them by resource path. The name is the key: if the path exists, the first registration is
// returned and the other arguments are ignored, so each combination of types, health and strength
// needs its own name.
template <typename Logic, typename Avatar>
std::string RegisterCharacter(const std::string& name, int health, int weaponStrength) {
    std::string path = "Prefabs/Test/TurnLevel/" + name;
    if (engine::TemplateLoader::Exists(path)) return path;
    engine::TemplateBuilder avatar(name + "Avatar");
    avatar.root()->AddComponent<Avatar>();
    avatar.Register(path + "Avatar");
    engine::TemplateBuilder b(name);
    Logic* logic = b.root()->template AddComponent<Logic>();
    logic->maxHealth = health;
    logic->createCharacterVisionIfNull = false;
    logic->characterModelResourcePath = path + "Avatar";
    // Without critical hits the damage is a plain sum that the test can predict.
    logic->canDoCriticalHit = false;
    b.root()->AddComponent<PersistentStateControl>();
    engine::SceneObject* weaponObject = b.AddChild(b.root(), "Fists");
    auto* weapon = weaponObject->AddComponent<WeaponMelee>();
    weapon->baseAttackStength = weaponStrength;
    weapon->weaponImpactDelay = 0.1f;
    // The branch is discarded at compile time for enemy logic, so the player fields used inside
    // need not exist on that type.
    if constexpr (std::is_base_of_v<PlayerStateControl, Logic>) {
        logic->characterType = CharacterType::Player_Char;
        logic->playerType = PlayerType::Rose;
        logic->usePrefabStatsOnly = true;
        logic->BaseMaxHealth = health;
    }
    b.Register(path);
    return path;
}

class CharacterTurnLevelTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Built after the base SetUp, from the save folder that the fixture supplies.
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
        engine::Analytics::SetSink(nullptr);
    }
    void TearDown() override {
        // The world goes first, while the harness still exists, and the base fixture is torn down
        // last. Keep this order when adding members that refer to either of them.
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }
    template <typename T>
    T* Find(const std::string& name) {
        // Matches by object name, so the first of several equal names wins. The avatar template is
        // named "HeroAvatar" and cannot be mistaken for "Hero".
        for (T* c : world().FindObjectsOfType<T>(true))
            if (c->gameObject()->name == name) return c;
        return nullptr;
    }
    std::unique_ptr<testing_support::LevelHarness> harness;
};

TEST_F(CharacterTurnLevelTest, AChargeAttackKillsAndTheKillReachesPowersObjectivesAndActivities) {
    std::string hero = RegisterCharacter<PathHero, Player>("Hero", 20, 5);
    std::string foe = RegisterCharacter<IdleFoe, Enemy>("Foe", 5, 1);
    MasterControl* m = harness->LoadPuzzle("......\n......\n", {{hero, 0, 0}, {foe, 3, 0}});
    ASSERT_NE(m, nullptr);
    m->uiTransitionGameBegins->displaySeconds = 0;
    // The objective and the activity are components on the level's object and are also entered in
    // the level's own lists, both before the first Step.
    auto* objective = harness->level->gameObject()->AddComponent<AttackObjective>();
    harness->level->missionObjectives.emplace_back(objective);
    auto* activity = harness->level->gameObject()->AddComponent<KillActivity>();
    harness->level->midLevelActivities.emplace_back(activity);
    Step();

    auto* heroLogic = Find<PathHero>("Hero");
    auto* foeLogic = Find<IdleFoe>("Foe");
    ASSERT_NE(heroLogic, nullptr);
    ASSERT_NE(foeLogic, nullptr);
    SaveControl::instance()->FudgedCritical();  // no fudged critical today: the blow stays as dealt
    int picked = 0;
    heroLogic->collectiblePickedUpEvents.Add([&picked](Collectible*) { ++picked; });
    // The last cell is the foe's own tile. The hero is expected to halt at column 2 and turn the
    // final step into the attack.
    heroLogic->plan = {{1, 0}, {2, 0}, {3, 0}};
    // The board is filled once the level has started: make the walked tiles melee when the turn begins.
    heroLogic->turnBeginsEvents.Add([](CharacterStateControl*) {
        for (int col : {1, 2})
            if (auto* c = dynamic_cast<Collectible*>(GameField::instance()->GetElement(col, 0)->GetObject()))
                c->type = CollectibleType::Melee;
    });
    auto* tally = heroLogic->gameObject()->AddComponent<KillTally>();
    heroLogic->specialPowers()[0] = tally;

    ASSERT_TRUE(StepUntil([&] { return foeLogic->state == CharacterStateControl::State::Killed; }, 3000));
    // A few more frames let the reports that follow the kill arrive before they are counted.
    Step(5);
    EXPECT_EQ(heroLogic->characterFieldElement.get(), GameField::instance()->GetElement(2, 0));
    EXPECT_EQ(m->IndexInTurnList(foeLogic), -1);
    // Asserted rather than expected, because the first entry is read below.
    ASSERT_EQ(objective->attacks.size(), 1u);
    // Weapon 5, Rose's strength bonus and the two melee tiles collected on the way.
    EXPECT_EQ(picked, 2);
    // With a bonus of 0 this is 5 + 0 + 2 = 7, more than the foe's 5 health: the objective hears
    // the full blow, not the health that was left to take.
    EXPECT_EQ(objective->attacks[0], 5 + CharacterStateControl::StatToBonus(heroLogic->modSTR) + 2);
    EXPECT_EQ(objective->kills, 1);
    EXPECT_EQ(activity->killsSeen, (std::vector<std::string>{"Hero>Foe"}));
    EXPECT_EQ(activity->damageSeen, 1);
    EXPECT_EQ(tally->kills, 1);
}

// The foe stands at (5, 1), off the walked row, so only its power takes part. The power answers a
// walker in state Movement, the walk pauses for the reaction, then resumes and reaches column 3.
TEST_F(CharacterTurnLevelTest, AnOverwatchReactionBetweenStepsSetsCustomAndReplaysTheMovementBegin) {
    std::string hero = RegisterCharacter<PathHero, StepCountingPlayer>("Walker", 20, 2);
    std::string foe = RegisterCharacter<IdleFoe, Enemy>("Watcher", 20, 1);
    MasterControl* m = harness->LoadPuzzle("......\n......\n", {{hero, 0, 0}, {foe, 5, 1}});
    ASSERT_NE(m, nullptr);
    m->uiTransitionGameBegins->displaySeconds = 0;
    Step();
    auto* walker = Find<PathHero>("Walker");
    auto* watcher = Find<IdleFoe>("Watcher");
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(watcher, nullptr);
    auto* watch = watcher->gameObject()->AddComponent<WatchPower>();
    watcher->specialPowers()[1] = watch;
    walker->plan = {{1, 0}, {2, 0}, {3, 0}};
    int completed = 0;
    // Starts at a value other than the expected one, so the later check passes only if the event
    // really delivered the state.
    CharacterStateControl::State stateAtEnd = CharacterStateControl::State::Disabled;
    walker->movementCompletedEvents.Add([&](CharacterStateControl* who) {
        ++completed;
        stateAtEnd = who->state;
    });

    ASSERT_TRUE(StepUntil([&] { return completed > 0; }, 3000));
    // The power accepts only a walker in Movement, yet the reaction sees Custom: the state changes
    // between the check and the reaction. The single entry also shows that it ran once.
    EXPECT_EQ(watch->statesSeen,
              (std::vector<CharacterStateControl::State>{CharacterStateControl::State::Custom}));
    EXPECT_EQ(walker->characterFieldElement.get(), GameField::instance()->GetElement(3, 0));
    EXPECT_EQ(stateAtEnd, CharacterStateControl::State::Movement);
    // The unchecked cast holds because RegisterCharacter was given StepCountingPlayer as this
    // character's avatar type.
    auto* avatar = static_cast<StepCountingPlayer*>(walker->characterModelRef.get());
    EXPECT_EQ(avatar->movementBegins, 2) << "the walk starts again after the reaction";
}

}  // namespace
