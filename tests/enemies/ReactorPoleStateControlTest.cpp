// The reactor pole: no blow takes it below 1, each of its turns gives back 5 up to its maximum, the poles
// form a ring by their tiles' tags and power the fields between neighbours at full health, and a character
// knocked into one is shocked.
#include <gtest/gtest.h>

#include "BossBoard.h"
#include "avatars/ReactorPole.h"
#include "board/FieldElementEffectorElectrocute.h"
#include "enemies/ReactorPoleStateControl.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "save/SaveControl.h"

namespace enemy_tests {
namespace {

// Tests a single pole for its health rules and a ring of three for the electric fields between
// neighbours. BuildRing() creates a tagged board, lets it run for a few steps and then collects
// the poles in ring order, so index i in poles is also the ring index. A field belongs to the pole
// it starts from and needs both that pole and the next at full health, so a change to one pole has
// to be checked on its predecessor as well.
class ReactorPoleTest : public BossBoard {
protected:
    // Three poles tagged Reactor1..3, given out of order on the board, and one field tile for each.
    void BuildRing() {
        // The top line of the map is the highest row, and the numbers before the tags count tiles
        // from the top left, row by row, four to a row. Tag Reactor2 on tile 10 is two full rows
        // and two more, which gives column 2, row 0; Tile0 on tile 2 gives column 2, row 2.
        board = CreateBoard(
            ".R.R\n"
            "....\n"
            "..R.\n"
            "FOOTER\n"
            "3,TAG:Reactor1\n"
            "10,TAG:Reactor2\n"
            "1,TAG:Reactor3\n"
            "2,TAG:Tile0\n"
            "6,TAG:Tile1\n"
            "5,TAG:Tile2\n");
        loop = engine::SceneObject::Create("Loop")->AddComponent<TurnLoop>();
        Step(3);
        // The coordinates are listed in tag order, not board order, so the vector matches the ring
        // the poles should form.
        for (auto [col, row] : {std::pair{3, 2}, {2, 0}, {1, 2}}) {
            CharacterView* view = CharacterView::On(Tile(col, row));
            // A missing figure or one of another kind is stored as null and reported with its
            // coordinates by the next line. That assertion leaves only BuildRing(), so the test
            // would go on with an incomplete list.
            poles.push_back(view ? dynamic_cast<ReactorPoleStateControl*>(view->CharacterLogic()) : nullptr);
            ASSERT_TRUE(poles.back()) << col << "," << row;
        }
    }
    std::vector<ReactorPoleStateControl*> poles;  // ring order: Reactor1, Reactor2, Reactor3
};

TEST_F(ReactorPoleTest, ItNeverDropsBelowOneAndRegainsFiveATurn) {
    DrawRecorded({"MMM", "MMp"});
    auto* pole = Place<ReactorPoleStateControl, ReactorPole>("Pole", 0, 1, 30);
    ASSERT_TRUE(pole->reactorPole());
    EXPECT_TRUE(pole->reactorPole()->HealthBarAnchor());
    Hit(pole, 100);
    EXPECT_EQ(pole->currHealth, 1);
    EXPECT_TRUE(pole->IsAlive());
    EXPECT_TRUE(session->killed.empty());
    // Starts from 1 and adds 5 a turn: 26 plus 5 would be 31, so it stops at the maximum of 30 and
    // stays there in the last round.
    for (int expected : {6, 11, 16, 21, 26, 30, 30}) {
        // The previous round set the flag, so it is cleared to make the check below speak for this
        // turn.
        pole->turnEnded = false;
        Run(pole, pole->EvaluateTurnPhaseCoroutine());
        EXPECT_EQ(pole->currHealth, expected);
        EXPECT_TRUE(pole->turnEnded);
    }
}

TEST_F(ReactorPoleTest, TagsOrderTheRingByTheirNumbersAndAnUntaggedPoleComesFirst) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // Numbers are compared by value, so 2 comes before 10 although plain text order would put it
    // after. Tags without a number still have an order, an empty tag comes first, and equal tags
    // give false both ways, as a sort needs from its comparison.
    for (const Case& c : {Case{"Reactor1", "Reactor2", true}, Case{"Reactor2", "Reactor10", true},
                          Case{"Reactor10", "Reactor2", false}, Case{"", "Reactor1", true},
                          Case{"Reactor1", "", false}, Case{"Reactor02", "Reactor3", true},
                          Case{"ReactorA", "ReactorB", true}, Case{"Reactor1", "Reactor1", false}})
        EXPECT_EQ(ReactorPoleStateControl::TagLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST_F(ReactorPoleTest, ThePolesRingOneTwoThreeAndTheFirstPolesFieldLiesOnTile0) {
    BuildRing();
    EXPECT_EQ(poles[0]->nextReactor(), poles[1]);
    EXPECT_EQ(poles[1]->nextReactor(), poles[2]);
    EXPECT_EQ(poles[2]->nextReactor(), poles[0]) << "the ring closes";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(poles[i]->ringIndex(), i);
        ASSERT_EQ(poles[i]->electricEffectors().size(), 1u);
        EXPECT_FALSE(poles[i]->electricsOn()) << "every field starts off";
    }
    // Column 2, row 2 is the tile tagged Tile0, between the first pole at column 3 and the third
    // at column 1. The number in a field's tag therefore follows the ring index, which starts at
    // 0, while the pole tags start at 1.
    EXPECT_EQ(poles[0]->electricEffectors().front()->parentElement.get(), Tile(2, 2));
    EXPECT_FALSE(poles[0]->electricEffectors().front()->isActive);
}

TEST_F(ReactorPoleTest, DamageSwitchesOffTheTwoFieldsTouchingAPoleUntilItIsFullAgain) {
    BuildRing();
    // Fields start off, so they are switched on by hand; otherwise the checks for a field going
    // dark would pass without anything happening.
    for (auto* pole : poles) pole->ElectricFieldOn();
    auto active = [&](int i) { return poles[i]->electricEffectors().front()->isActive; };
    ASSERT_TRUE(active(0) && active(1) && active(2));

    // Damaging the middle pole hits two fields: its own towards pole 2 and the one from pole 0
    // that ends at it. The field from pole 2 back to pole 0 touches neither end and stays on.
    poles[1]->SetHealth(0);
    EXPECT_EQ(poles[1]->currHealth, 1) << "a pole is never destroyed";
    EXPECT_FALSE(poles[0]->electricsOn()) << "its predecessor's field reaches it";
    EXPECT_FALSE(poles[1]->electricsOn());
    EXPECT_TRUE(poles[2]->electricsOn());
    EXPECT_FALSE(active(0));
    EXPECT_TRUE(active(2));

    poles[1]->turnEnded = false;
    Run(poles[1], poles[1]->EvaluateTurnPhaseCoroutine());
    EXPECT_EQ(poles[1]->currHealth, 6);
    EXPECT_EQ(poles[1]->HealthUIInfoText(5, ""), "+5 HP!");
    // One point short of full is the tightest case: the fields and the crystal must still be off.
    poles[1]->SetHealth(poles[1]->currMaxHealth() - 1);
    EXPECT_FALSE(poles[0]->electricsOn()) << "a full pole with a damaged successor keeps its field off";
    auto* avatar = dynamic_cast<ReactorPole*>(poles[1]->reactorPole());
    ASSERT_TRUE(avatar && avatar->crystalLit && avatar->electricLine);
    EXPECT_FALSE(avatar->crystalLit->activeSelf()) << "the crystal is dark below full health";
    EXPECT_FALSE(avatar->electricLine->gameObject()->activeSelf());
    // Poles 0 and 2 were never damaged, so this last point completes both pairs and both fields
    // come back without another call.
    poles[1]->SetHealth(poles[1]->currMaxHealth());
    EXPECT_TRUE(avatar->crystalLit->activeSelf());
    EXPECT_TRUE(avatar->electricLine->gameObject()->activeSelf()) << "its line reaches the next pole again";
    EXPECT_TRUE(poles[0]->electricsOn());
    EXPECT_TRUE(poles[1]->electricsOn());
    EXPECT_TRUE(active(0) && active(1));
}

TEST_F(ReactorPoleTest, ACharacterKnockedIntoAPoleTakesFifteenAndThePoleNothing) {
    // The difficulty is held by a shared instance, so it is fixed here to keep the exact damage
    // figure below independent of earlier tests.
    SaveControl::instance()->SetDifficulty(SaveControl::Difficulty::Normal);
    BuildRing();
    PlayerStateControl* hero = PlacePlayer("Hero", 0, 0, 40);
    const int before = poles[0]->currHealth;
    // The handler is called directly, with the hero standing elsewhere, so no real knockback is
    // played. True means that the pole dealt with the collision itself.
    EXPECT_TRUE(poles[0]->SpecialCaseHandlingForKnockedBy(hero));
    Step(64);
    // The hero drops from 40 to 25, and the pole, unlike when it is struck, loses nothing.
    EXPECT_EQ(hero->currHealth, 40 - ReactorPoleStateControl::kKnockedIntoDamage);
    EXPECT_EQ(poles[0]->currHealth, before);
}

}  // namespace
}  // namespace enemy_tests
