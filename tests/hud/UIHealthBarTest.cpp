// UIHealthBar: the fill against the full maximum, the large bar switching both ways, and the action pips:
// lit for the actions left, pending for those a dragged path would spend, never for an enemy.
#include "hud/UIHealthBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/core/SceneObject.h"
#include "support/BoardFixture.h"

using namespace game;
using Pip = UIHealthBar::ActionImage;

namespace {

class UIHealthBarTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard(".....\n.....\n.....\n");
        engine::SceneObject::Create("Loop")->AddComponent<LevelSession>();
        hero = Place<PlayerStateControl, Player>("Hero", 0, 1);
        foe = Place<EnemyStateControl, Enemy>("Foe", 3, 1);
        hero->numActionsAllowedPerTurn = 2;
        hero->numActionsRemainThisTurn = 2;
        if (!hero->selectionControlRef)
            hero->selectionControlRef = engine::SceneObject::Create("Selection", hero->gameObject())
                                            ->AddComponent<SelectionControl>();
        bar = NewBar(hero);
    }

    template <typename Logic, typename Avatar>
    Logic* Place(const std::string& name, int col, int row) {
        Logic* logic = CreateCharacter<Logic, Avatar>(name);
        FieldElement* tile = board->GetElement(col, row);
        tile->StartRoutine(
            tile->PlaceObject(engine::Ref<FieldElementObject>(logic->characterModelRef.get()), true, false));
        logic->characterFieldElement = tile;
        return logic;
    }

    UIHealthBar* NewBar(CharacterStateControl* owner) {
        auto* b = engine::SceneObject::Create("Bar")->AddComponent<UIHealthBar>();
        b->Init(owner);
        return b;
    }

    std::vector<FieldElement*> Path(int toCol) {
        std::vector<FieldElement*> path;
        for (int col = 0; col <= toCol; ++col) path.push_back(board->GetElement(col, 1));
        return path;
    }

    GameField* board = nullptr;
    PlayerStateControl* hero = nullptr;
    EnemyStateControl* foe = nullptr;
    UIHealthBar* bar = nullptr;
};

TEST_F(UIHealthBarTest, TheFillCountsBothBonusesAndTheLargeBarSwitchesBothWays) {
    hero->maxHealth = 40;
    hero->maxHealthBonus = 10;
    hero->currHealth = 30;
    bar->HealthChanged(hero);
    EXPECT_FLOAT_EQ(bar->fill(), 0.6f);

    // Shown while overcharged, the bar is large, and goes back to normal once the health drops.
    hero->currHealth = 55;
    bar->ActivateHealthBar(dynamic_cast<Character*>(hero->characterModelRef.get()));
    EXPECT_TRUE(bar->isLarge());
    hero->currHealth = 50;
    bar->CheckBarSize(hero);
    EXPECT_FALSE(bar->isLarge()) << "the pick made while showing is remembered, so the switch back happens";
}

TEST_F(UIHealthBarTest, PipsLightForActionsLeftAndTurnPendingForThoseThePathWouldSpend) {
    struct Case {
        int remain;
        int pathTo;  // last column of the dragged path on row 1; the foe stands on column 3
        std::vector<Pip> expected;
    };
    const Case cases[] = {
        {2, 3, {Pip::Pending, Pip::Pending}},  // onto the enemy: an attack spends both
        {2, 2, {Pip::Ready, Pip::Pending}},    // onto an empty tile: the last lit pip only
        {2, 0, {Pip::Ready, Pip::Ready}},      // back to the start tile: none
        {1, 3, {Pip::Pending, Pip::Off}},      // one action left, onto the enemy: one
    };
    for (const Case& c : cases) {
        hero->numActionsRemainThisTurn = c.remain;
        bar->ShowActionIndicators(hero);
        ASSERT_TRUE(bar->actionsShown());
        bar->SelectionUpdated(Path(c.pathTo));
        std::vector<Pip> shown(bar->pips().begin(), bar->pips().begin() + 2);
        EXPECT_EQ(shown, c.expected) << c.remain << " left, path to column " << c.pathTo;
        for (size_t i = 2; i < bar->pips().size(); ++i) EXPECT_EQ(bar->pips()[i], Pip::Off);
        bar->HideActionIndicators(hero);
    }
    EXPECT_FALSE(bar->actionsShown());
    for (Pip p : bar->pips()) EXPECT_EQ(p, Pip::Off);
}

TEST_F(UIHealthBarTest, PipsFollowTheActionsSpentAndTheSelectionEventsAndNeverShowForAnEnemy) {
    bar->ShowActionIndicators(hero);
    hero->selectionControlRef->SelectionUpdatedEvent.Invoke(Path(2));
    EXPECT_EQ(bar->pips()[1], Pip::Pending) << "the bar hears its owner's path";
    hero->numActionsRemainThisTurn = 1;
    Step();
    EXPECT_EQ(bar->pips()[0], Pip::Ready);
    EXPECT_EQ(bar->pips()[1], Pip::Off) << "a spent action goes out";
    bar->HideActionIndicators(hero);
    hero->selectionControlRef->SelectionUpdatedEvent.Invoke(Path(2));
    EXPECT_EQ(bar->pips()[0], Pip::Off) << "unsubscribed with the pips";

    UIHealthBar* foeBar = NewBar(foe);
    foe->numActionsRemainThisTurn = 2;
    foeBar->ShowActionIndicators(foe);
    EXPECT_FALSE(foeBar->actionsShown());
    bar->ShowActionIndicators(foe);
    EXPECT_FALSE(bar->actionsShown()) << "a bar acts on its own owner's turn only";
}

}  // namespace
