// A player's whole turn in a headless level from the scene "Puzzle", played with scripted pointer input
// through the real tracker, selection, player logic, turn loop and board: drag a path, release it, walk it,
// click the enemy to attack, and end or delay the turn with the HUD's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "items/Collectible.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "scripting/MissionObjective.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"
#include "ui/input/InputTracker.h"

namespace player_turn_level_test {
// An optional objective that notes the steps of every accepted path.
class StepCounter : public game::MissionObjective {
public:
    // One entry per reported move, so the number of entries also tells how often the objective was
    // called.
    std::vector<int> moves;
    void MadeMove(int tileCount) override { moves.push_back(tileCount); }
};
}  // namespace player_turn_level_test
using player_turn_level_test::StepCounter;
VQZ_COMPONENT(StepCounter, game::MissionObjective) {}

using engine::ScriptedInput;
using engine::Vec2;
using game::CharacterStateControl;
using game::FieldElement;
using game::PlayerStateControl;
using InputState = game::PlayerStateControl::EvaluateTurnInputState;

namespace {

// Two rows of six open tiles; the characters and the path used by the tests all lie in row 0.
constexpr const char* kBoard =
    "......\n"
    "......\n";

class PlayerTurnLevelTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::EnsureMediaSystems(world());
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
    }
    // The world goes first, so its objects are destroyed while the harness still exists. The base
    // tear-down then finds the world pointer already empty.
    void TearDown() override {
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }

    // The real Rose (whose template carries her pointer tracker and path selection) against a scripted
    // enemy. She arrives on the board on her first turn, as a party does, and plays from her second.
    void StartLevel() {
        std::string grunt = testing_support::RegisterScriptedEnemy("Grunt", 1);
        // Rose stands at column 1 and the enemy at column 4 of the same row, which leaves tiles 2
        // and 3 for a path ending next to the enemy.
        master = harness->LoadPuzzle(
            kBoard, {{"Prefabs/PlayerControl/RosePlayerControl", 1, 0, false}, {grunt, 4, 0}});
        ASSERT_TRUE(master);
        steps = harness->level->gameObject()->AddComponent<StepCounter>();
        // Set to zero so that the opening display does not use up the steps allowed for the wait
        // below.
        master->uiTransitionGameBegins->displaySeconds = 0;
        camera = engine::Camera::allCameras().front();
        camera->gameObject()->tag = "MainCamera";
        // Player() is tested first because the turn list may hold no player yet. On return the
        // level waits for input, so a test can start its gesture at once.
        ASSERT_TRUE(
            StepUntil([&] { return Player() && Player()->currInputState == InputState::WaitingForInput; }));
        // The enemy is the last entry of the turn list, behind Rose. The waiting test depends on
        // that order.
        enemy = master->characterTurnList.back().get();
        hud = game::UITransitionGame::instance();
    }
    // Returns the first player character in turn order, or null when the list has none.
    PlayerStateControl* Player() const {
        for (const auto& c : master->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get())) return p;
        return nullptr;
    }
    FieldElement* Tile(int col, int row) const { return game::GameField::instance()->GetElement(col, row); }
    // The tile's position is projected through the camera, so a scripted click has to find its
    // tile the way a real pointer does.
    Vec2 At(int col, int row) const {
        engine::Vec3 s = camera->WorldToScreenPoint(Tile(col, row)->transform().position());
        return {s.x, s.y};
    }
    void Colour(int col, int row, game::CollectibleType type) {
        FieldElement* tile = Tile(col, row);
        // A collectible already on the tile is changed in place, so the tile does not end up with
        // two.
        if (game::Collectible* standing = tile->GetCollectible()) {
            standing->type = type;
            return;
        }
        auto* collectible = engine::SceneObject::Create("Collectible")->AddComponent<game::Collectible>();
        collectible->type = type;
        tile->StartRoutine(tile->PlaceObject(collectible, true, true));
        Step();
    }
    // Presses and releases a tile, held for `frames` frames; 0 is a click shorter than a frame.
    void Click(int col, int row, int frames = 3) {
        ScriptedInput::MouseDown(0, At(col, row));
        // With 0 frames the press and the release are both queued before the next step, so the
        // game meets them in the same frame.
        Step(frames);
        ScriptedInput::MouseUp(0, At(col, row));
        Step();
    }

    // The fixture owns the harness. The raw pointers below refer to objects of the loaded level
    // and must not be used once it is gone.
    std::unique_ptr<testing_support::LevelHarness> harness;
    game::MasterControl* master = nullptr;
    engine::Camera* camera = nullptr;
    CharacterStateControl* enemy = nullptr;
    game::UITransitionGame* hud = nullptr;
    StepCounter* steps = nullptr;
};

}  // namespace

TEST_F(PlayerTurnLevelTest, ThePlayerTemplatesCarryTheirTrackerBeforeTheirPathSelection) {
    for (const char* name : {"Rose", "Wolf", "Doc", "Seven"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* tpl =
            engine::TemplateLoader::Load(std::string("Prefabs/PlayerControl/") + name + "PlayerControl");
        ASSERT_TRUE(tpl);
        // -1 means not found. The index counts components in the order in which the template lists
        // them.
        int tracker = -1, selection = -1, index = 0;
        for (const auto& component : tpl->Components()) {
            if (dynamic_cast<game::InputTracker*>(component.get())) tracker = index;
            if (dynamic_cast<game::SelectionControl*>(component.get())) selection = index;
            ++index;
        }
        EXPECT_GE(tracker, 0);
        // This also catches a missing selection, because -1 cannot be greater than a tracker index
        // of 0 or more.
        EXPECT_GT(selection, tracker) << "the selection takes the tracker when it is created";
    }
    // Started before the level, so that messages logged during the set-up are captured.
    engine::LogCapture log;
    StartLevel();
    // Exactly one of each: a second tracker or selection would mean that the set-up added its own
    // beside the one from the template.
    EXPECT_EQ(Player()->GetComponents<game::InputTracker>().size(), 1u);
    EXPECT_EQ(Player()->GetComponents<game::SelectionControl>().size(), 1u);
    EXPECT_EQ(Player()->selectionControlRef.get(), Player()->GetComponent<game::SelectionControl>());
    EXPECT_FALSE(log.ContainsSubstring("has no path selection")) << "the set-up adds nothing";
}

TEST_F(PlayerTurnLevelTest, DragReleaseWalkAttackAndTheTurnPassesOn) {
    StartLevel();
    PlayerStateControl* rose = Player();
    ASSERT_EQ(master->currCharacter(), rose);
    Colour(2, 0, game::CollectibleType::Melee);
    Colour(3, 0, game::CollectibleType::Melee);
    // Read before the drag, because the tiles collected on the walk raise the score.
    int strengthBefore = rose->attackScore();

    // The drag starts on Rose's own tile and gets one frame per tile, so each position is reported
    // separately.
    ScriptedInput::MouseDown(0, At(1, 0));
    Step();
    for (int col : {2, 3}) {
        ScriptedInput::MouseMove(At(col, 0));
        Step();
    }
    ScriptedInput::MouseUp(0, At(3, 0));
    // Both conditions are needed: she can already stand on the last tile while the walk is still
    // being finished and input is not yet accepted.
    ASSERT_TRUE(StepUntil([&] {
        return rose->characterFieldElement.get() == Tile(3, 0) &&
               rose->currInputState == InputState::WaitingForInput;
    }));
    EXPECT_EQ(rose->numActionsRemainThisTurn, 1) << "the walk took one action";
    // The path covers tiles 1, 2 and 3, but the starting tile is not a step, so the objective
    // hears 2.
    EXPECT_EQ(steps->moves, (std::vector<int>{2})) << "objectives hear of the two steps";
    EXPECT_GT(rose->attackScore(), strengthBefore) << "the collected tiles raise the attack";

    // Health and round are noted before the click, since the attack spends the last action and the
    // turn then ends without further input.
    int enemyHealth = enemy->currHealth;
    int round = master->roundCount;
    Click(4, 0);
    ASSERT_TRUE(StepUntil([&] { return master->roundCount > round; })) << "with no action left the turn ends";
    EXPECT_LT(enemy->currHealth, enemyHealth);
    // With the enemy still in the order it would be its turn next, so this check also shows that
    // it has left the fight.
    EXPECT_EQ(master->currCharacter(), rose) << "the enemy fell, so the next round is Rose's again";
}

TEST_F(PlayerTurnLevelTest, AClickShorterThanAFrameOnAnEnemyInReachAttacksIt) {
    StartLevel();
    PlayerStateControl* rose = Player();
    Colour(2, 0, game::CollectibleType::Melee);
    Colour(3, 0, game::CollectibleType::Melee);
    ScriptedInput::MouseDown(0, At(1, 0));
    Step();
    for (int col : {2, 3}) {
        ScriptedInput::MouseMove(At(col, 0));
        Step();
    }
    // The walk first brings Rose to tile 3, beside the enemy, so that the short click meets a
    // target within reach.
    ScriptedInput::MouseUp(0, At(3, 0));
    ASSERT_TRUE(StepUntil([&] {
        return rose->characterFieldElement.get() == Tile(3, 0) &&
               rose->currInputState == InputState::WaitingForInput;
    }));
    int enemyHealth = enemy->currHealth;
    int actions = rose->numActionsRemainThisTurn;
    // Zero frames between press and release: a tracker that looked at the button's state once per
    // frame would see it up both times.
    Click(4, 0, 0);
    ASSERT_TRUE(StepUntil([&] { return enemy->currHealth < enemyHealth; }, 400))
        << "the click reached the enemy";
    // Compared with the count from before the click, so the attack has to cost an action as a
    // longer click does.
    EXPECT_LT(rose->numActionsRemainThisTurn, actions);
}

TEST_F(PlayerTurnLevelTest, WaitingMovesThePlayerBehindTheEnemyAndTheResumedTurnEndsByItsButton) {
    StartLevel();
    PlayerStateControl* rose = Player();
    ASSERT_TRUE(hud->waitButtonShown) << "a fresh turn that is not last offers waiting";
    EXPECT_FALSE(hud->endTurnButtonShown);
    // The button's handler is called directly; the pointer plays no part in this test.
    hud->WaitButtonClicked();
    // Waiting for the enemy's turn first is necessary: until the turn has passed on, the next
    // condition could hold at once from the turn Rose is giving up.
    ASSERT_TRUE(StepUntil([&] { return master->currCharacter() == enemy; }));
    ASSERT_TRUE(StepUntil([&] {
        return master->currCharacter() == rose && rose->currInputState == InputState::WaitingForInput;
    }));
    EXPECT_FALSE(hud->waitButtonShown) << "a resumed turn cannot wait again";
    ASSERT_TRUE(hud->endTurnButtonShown);
    // The enemy has had its turn by now, so ending Rose's resumed turn completes the round and the
    // counter must rise.
    int round = master->roundCount;
    hud->EndTurnButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return master->roundCount > round; }));
}
