// The target tracker: hostiles in the player's reach are marked during its turn, measured from the end of
// the path being dragged, frozen while an effect forbids attacking, and cleared when the turn or the
// actions end.
#include <gtest/gtest.h>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerPool.h"
#include "characters/CharacterVision.h"
#include "characters/EnemyStateControl.h"
#include "characters/FieldElementTracker.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "combat/Weapon.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "level/EnvironmentControl.h"
#include "support/BoardFixture.h"
#include "ui/input/InputTracker.h"

using namespace game;

namespace {

// Sets up a player at (1, 1) with an ally and an enemy beside it and a second enemy four columns
// away. The tests raise the turn events themselves and then step far enough for the tracker to
// make a pass.
class TargetTrackerTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard("..........\n..........\n..........\n");
        loop = engine::SceneObject::Create("Loop")->AddComponent<LevelSession>();
        // Built as a template first, so the live environment already has its indicator pool and
        // marker path when it is created.
        engine::TemplateBuilder env("Environment");
        auto* pool = env.AddChild(env.root(), "Indicators")->AddComponent<TriggerPool>();
        pool->triggerResourcePath = "Prefabs/Markers/TargetIndicator";
        env.root()->AddComponent<EnvironmentControl>()->targetIndicatorPool = pool;
        env.Register("Prefabs/Test/TrackerEnvironment");
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Test/TrackerEnvironment"));

        rose = Place<PlayerStateControl, Player>("Rose", 1, 1);
        rose->playerType = PlayerType::Rose;
        auto* weapon = engine::SceneObject::Create("Weapon", rose->gameObject())->AddComponent<Weapon>();
        // Long enough to reach a diagonal neighbour, as the drag test needs from (4, 2) to (5, 1),
        // but far too short for the enemy at (5, 1) from the player's start.
        weapon->weaponRange = 1.5f;
        rose->weapon = weapon;
        rose->characterVision =
            engine::SceneObject::Create("Vision", rose->gameObject())->AddComponent<CharacterVision>();
        rose->characterVision->InitForCharacter(rose);
        rose->numActionsRemainThisTurn = 2;
        rose->gameObject()->AddComponent<InputTracker>();
        selection = rose->gameObject()->AddComponent<SelectionControl>();
        rose->selectionControlRef = selection;
        // Added last, once the weapon, the vision and the selection are in place on the player.
        tracker = rose->gameObject()->AddComponent<FieldElementTracker>();

        wolf = Place<PlayerStateControl, Player>("Wolf", 1, 0);
        near = Place<EnemyStateControl, Enemy>("Near", 0, 1);
        far = Place<EnemyStateControl, Enemy>("Far", 5, 1);
    }

    template <typename Logic, typename Avatar>
    Logic* Place(const std::string& name, int col, int row) {
        Logic* logic = CreateCharacter<Logic, Avatar>(name);
        FieldElement* tile = board->GetElement(col, row);
        // The tile holds the avatar, while the control object records the tile. These are two
        // separate links, and both must be set to the same place whenever a character is put down
        // or moved.
        tile->StartRoutine(
            tile->PlaceObject(engine::Ref<FieldElementObject>(logic->characterModelRef.get()), true, false));
        logic->characterFieldElement = tile;
        loop->characterTurnList.emplace_back(logic);
        return logic;
    }
    // Puts a Melee collectible on the tile, so that tiles prepared this way form a chain of one
    // colour.
    FieldElement* Melee(int col, int row) {
        FieldElement* tile = board->GetElement(col, row);
        auto* c = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
        c->type = CollectibleType::Melee;
        tile->StartRoutine(tile->PlaceObject(engine::Ref<FieldElementObject>(c), true, false));
        return tile;
    }
    // Looks at the tile the character is recorded on, so the answer follows the character when
    // that record changes.
    static bool Marked(CharacterStateControl* c) {
        return c->characterFieldElement->IsShowingTargetIndicator();
    }
    // One pass comes every 0.1 s plus a frame; this is safely more than one.
    void Pass() { Step(10); }
    // Raises the event only; no turn routine runs, and a test that depends on the player's state
    // has to set it itself.
    void BeginTurn() { rose->turnBeginsEvents.Invoke(rose); }

    GameField* board = nullptr;
    LevelSession* loop = nullptr;
    PlayerStateControl* rose = nullptr;
    PlayerStateControl* wolf = nullptr;
    EnemyStateControl* near = nullptr;
    EnemyStateControl* far = nullptr;
    SelectionControl* selection = nullptr;
    FieldElementTracker* tracker = nullptr;
};

TEST_F(TargetTrackerTest, HostilesInReachAreMarkedDuringTheTurnAndAllMarksGoWhenItCompletes) {
    Pass();
    EXPECT_FALSE(Marked(near)) << "nothing before the turn begins";
    BeginTurn();
    EXPECT_TRUE(tracker->isActive());
    Pass();
    EXPECT_TRUE(Marked(near));
    EXPECT_FALSE(Marked(far));
    EXPECT_FALSE(Marked(wolf)) << "an ally in reach is never marked";
    EXPECT_TRUE(tracker->haveValidTargets());

    // The tracker switches off within the event, so the two checks below need no frames; the marks
    // are checked after a further pass.
    rose->turnCompleteEvents.Invoke(rose);
    EXPECT_FALSE(tracker->isActive());
    EXPECT_FALSE(tracker->haveValidTargets());
    Pass();
    EXPECT_FALSE(Marked(near));
}

TEST_F(TargetTrackerTest, DraggingTowardsAnEnemyMarksItBeforeTheMoveIsMade) {
    rose->state = CharacterStateControl::State::EvaluateTurn;
    BeginTurn();
    Pass();
    ASSERT_FALSE(Marked(far));

    selection->SetSelectionInProgress(true);
    selection->AddToSelection(rose->characterFieldElement.get());
    // The path climbs diagonally from (1, 1) to (2, 2) and runs on to (4, 2), one column and one
    // row from the far enemy at (5, 1). The near enemy at (0, 1) is then four columns behind.
    for (int col : {2, 3, 4}) selection->AddToSelection(Melee(col, 2));
    // Four is the character's own tile plus three steps; a refused step would leave the path short
    // and make the marks below meaningless.
    ASSERT_EQ(selection->GetSelectionLength(), 4);
    Pass();
    EXPECT_TRUE(Marked(far)) << "reach is measured from the path's last tile";
    EXPECT_FALSE(Marked(near));

    // Without a path the reach is measured from the character's own tile again, so the two marks
    // swap back.
    selection->ClearSelection();
    Pass();
    EXPECT_FALSE(Marked(far));
    EXPECT_TRUE(Marked(near));
}

TEST_F(TargetTrackerTest, APlayerWithoutAWeaponOrWithoutActionsShowsNoMarks) {
    // Only the reference is dropped. The weapon stays on its child object, which is how it is
    // found again further down.
    rose->weapon.Reset();
    BeginTurn();
    Pass();
    EXPECT_FALSE(Marked(near));
    EXPECT_FALSE(tracker->haveValidTargets());

    rose->weapon = rose->GetComponentInChildren<Weapon>();
    BeginTurn();
    Pass();
    ASSERT_TRUE(Marked(near));
    // Changed without any event, so the tracker has to notice the count by itself on its next
    // pass.
    rose->numActionsRemainThisTurn = 0;
    Pass();
    EXPECT_FALSE(Marked(near)) << "the last action used clears every mark within one pass";
}

TEST_F(TargetTrackerTest, WhileAttackingIsForbiddenTheMarksStayAsTheyWereAndNoTargetIsValid) {
    auto* holder = rose->gameObject()->AddComponent<PersistentStateControl>();
    rose->persistentStateControl = holder;
    holder->Init(rose);
    BeginTurn();
    Pass();
    ASSERT_TRUE(Marked(near));

    ASSERT_TRUE(holder->AddEffectToCharacter(PersistentEffectType::Stun, 2, false));
    ASSERT_FALSE(holder->CanAttack());
    // Another enemy walks into reach: it is not marked, and the mark already shown stays.
    FieldElement* from = far->characterFieldElement.get();
    // Cell (2, 2) touches the player's tile diagonally, so this enemy would be marked if attacking
    // were allowed.
    FieldElement* to = board->GetElement(2, 2);
    // The avatar is taken off its old tile and placed on the new one in a single step; the control
    // object's record is then updated to match, since Marked relies on it.
    to->StartRoutine(to->PlaceObject(engine::Ref<FieldElementObject>(from->RemoveObject()), true, false));
    far->characterFieldElement = to;
    Pass();
    EXPECT_FALSE(Marked(far));
    EXPECT_TRUE(Marked(near));
    // A visible mark does not mean a usable target: the near enemy keeps its mark while this
    // reports none.
    EXPECT_FALSE(tracker->haveValidTargets());
}

TEST_F(TargetTrackerTest, DeactivatingImmediatelyClearsEveryMarkAndAnUnspawnedPlayerIsNotTracked) {
    BeginTurn();
    Pass();
    ASSERT_TRUE(Marked(near));
    tracker->DeactivateImmediately();
    // Checked without stepping a frame, unlike the end of a turn, where the marks are read after a
    // pass. The later pass shows that they do not come back.
    EXPECT_FALSE(Marked(near));
    EXPECT_FALSE(tracker->isActive());
    Pass();
    EXPECT_FALSE(Marked(near));

    // Activation is refused for a player that is not spawned, so the tracker stays off even though
    // it is called directly.
    rose->isSpawned = false;
    tracker->Activate(rose);
    EXPECT_FALSE(tracker->isActive());
}

}  // namespace
