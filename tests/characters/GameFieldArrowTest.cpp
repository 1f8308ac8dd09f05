// GameFieldArrow: the steps, opposites and perpendiculars of every direction, and that only a shown arrow
// of a shown widget raises the chosen-arrow event.
#include "characters/GameFieldArrow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

using namespace game;
using Dir = GameFieldArrow::ArrowDirection;

namespace {

class GameFieldArrowTest : public testing_support::WorldFixture {};

TEST_F(GameFieldArrowTest, EveryDirectionHasItsStepOppositeAndPerpendicular) {
    struct Case {
        Dir dir;
        int row, column;
        Dir opposite, perpendicular;
    } cases[] = {
        {Dir::Up, 1, 0, Dir::Down, Dir::Right},
        {Dir::Down, -1, 0, Dir::Up, Dir::Left},
        {Dir::Left, 0, -1, Dir::Right, Dir::Up},
        {Dir::Right, 0, 1, Dir::Left, Dir::Down},
        {Dir::UpLeft, 1, -1, Dir::DownRight, Dir::UpRight},
        {Dir::UpRight, 1, 1, Dir::DownLeft, Dir::DownRight},
        {Dir::DownLeft, -1, -1, Dir::UpRight, Dir::UpLeft},
        {Dir::DownRight, -1, 1, Dir::UpLeft, Dir::DownLeft},
        {Dir::Undefined, 0, 0, Dir::Undefined, Dir::Undefined},
        {static_cast<Dir>(42), 0, 0, static_cast<Dir>(42), static_cast<Dir>(42)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        int row = 9, column = 9;
        GameFieldArrow::DirectionToInt(c.dir, row, column);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(GameFieldArrow::GetOppositeDirection(c.dir), c.opposite);
        EXPECT_EQ(GameFieldArrow::GetPerpendicularDirection(c.dir), c.perpendicular);
    }
}

TEST_F(GameFieldArrowTest, OnlyAShownArrowOfAShownWidgetIsChosen) {
    auto* widget = engine::SceneObject::Create("Arrows")->AddComponent<GameFieldArrow>();
    auto* up = engine::SceneObject::Create("Up", widget->gameObject());
    widget->arrows = {up};
    std::vector<Dir> chosen;
    widget->arrowClickedEvent.Add([&](Dir d) { chosen.push_back(d); });
    widget->ShowArrow(Dir::Up, false);
    EXPECT_FALSE(up->activeSelf());
    widget->ChooseArrow(Dir::Up);
    widget->ShowArrow(Dir::Up, true);
    widget->ShowArrow(Dir::Undefined, true);
    EXPECT_TRUE(up->activeSelf());
    widget->ChooseArrow(Dir::Up);
    widget->ChooseArrow(Dir::Left);
    widget->ChooseArrow(Dir::Undefined);
    widget->gameObject()->SetActive(false);
    widget->ChooseArrow(Dir::Up);
    EXPECT_EQ(chosen, std::vector<Dir>{Dir::Up});
}

}  // namespace
