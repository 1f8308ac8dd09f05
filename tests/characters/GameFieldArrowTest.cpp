// GameFieldArrow: the steps, opposites and perpendiculars of every direction, and that only a shown arrow
// of a shown widget raises the chosen-arrow event.
#include "characters/GameFieldArrow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/GamepadInputManagerMap.h"

using namespace game;
using Dir = GameFieldArrow::ArrowDirection;

namespace {

class GameFieldArrowTest : public testing_support::WorldFixture {};

// Up is a positive row step and Right a positive column step. The perpendicular is a quarter turn
// clockwise: Up, Right, Down, Left and back to Up, and the diagonals turn in the same way.
// Undefined and a value outside the enum, such as 42, step nowhere and are returned unchanged as
// their own opposite and perpendicular.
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
        // Starting from 9, a value no case expects, shows that both outputs are written even when
        // the step is zero.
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
    // The list is indexed by direction and Up comes first, so this widget has an arrow for Up and
    // for no other direction.
    widget->arrows = {up};
    std::vector<Dir> chosen;
    widget->arrowClickedEvent.Add([&](Dir d) { chosen.push_back(d); });
    widget->ShowArrow(Dir::Up, false);
    EXPECT_FALSE(up->activeSelf());
    // The arrow is hidden at this point, so this choice must not reach the event.
    widget->ChooseArrow(Dir::Up);
    widget->ShowArrow(Dir::Up, true);
    // Undefined has no arrow; the call must pass without effect.
    widget->ShowArrow(Dir::Undefined, true);
    EXPECT_TRUE(up->activeSelf());
    widget->ChooseArrow(Dir::Up);
    // Left lies beyond the one-entry list and Undefined has no entry, so neither may raise the
    // event.
    widget->ChooseArrow(Dir::Left);
    widget->ChooseArrow(Dir::Undefined);
    // The arrow's own active flag stays set when its parent is switched off, so the widget's state
    // has to be checked too. Of the four choices in this test after the first, only the one for Up
    // on an active widget counts.
    widget->gameObject()->SetActive(false);
    widget->ChooseArrow(Dir::Up);
    EXPECT_EQ(chosen, std::vector<Dir>{Dir::Up});
}

TEST_F(GameFieldArrowTest, ShowModesPickTheStraightOrDiagonalArrowsAndHideAllGivesTheFocusBack) {
    auto* widget = engine::SceneObject::Create("Arrows")->AddComponent<GameFieldArrow>();
    for (int i = 0; i < GameFieldArrow::kDirectionCount; ++i)
        widget->arrows.push_back(engine::SceneObject::Create("Arrow", widget->gameObject()));
    // Reads the arrows in enum order: the four straight directions first, then the four diagonals.
    auto shown = [&] {
        std::vector<bool> s;
        for (int i = 0; i < GameFieldArrow::kDirectionCount; ++i) s.push_back(widget->IsArrowShown(Dir(i)));
        return s;
    };
    widget->ShowCrossMode();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, false, false, false, false}));
    // Showing arrows takes the focus by itself; no separate call is made here.
    EXPECT_TRUE(widget->HasGamepadFocus());
    widget->ShowXMode();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, true, true, true, true}));
    // A hidden arrow can still be looked up, so a non-null result does not mean that it is shown.
    EXPECT_FALSE(widget->GetArrowByDirection(Dir::Up)->activeSelf());
    widget->ShowAllArrows();
    EXPECT_EQ(shown(), std::vector<bool>(8, true));
    widget->HideAllArrows();
    EXPECT_EQ(shown(), std::vector<bool>(8, false));
    EXPECT_FALSE(widget->HasGamepadFocus());
    EXPECT_EQ(widget->GetArrowByDirection(Dir::Undefined), nullptr);
    // DownRight is the last of the eight directions, at index 7.
    EXPECT_EQ(widget->GetArrowByDirection(Dir::DownRight), widget->arrows[7].get());
}

TEST_F(GameFieldArrowTest, TheGamepadHighlightsShownArrowsAndSubmitsOnlyAHighlightedOne) {
    auto* pad = engine::SceneObject::Create("Pad")->AddComponent<GamepadInputManagerMap>();
    auto* battle = engine::SceneObject::Create("Battle")->AddComponent<GamepadInputManager>();
    auto* widget = engine::SceneObject::Create("Arrows")->AddComponent<GameFieldArrow>();
    for (int i = 0; i < GameFieldArrow::kDirectionCount; ++i)
        widget->arrows.push_back(engine::SceneObject::Create("Arrow", widget->gameObject()));
    std::vector<Dir> chosen;
    widget->arrowClickedEvent.Add([&](Dir d) { chosen.push_back(d); });
    // Handlers may be attached already, so the checks below compare against these counts and not
    // against zero.
    const int upHandlersBefore = pad->upEvent.Count(), submitHandlersBefore = pad->submitEvent.Count();

    widget->ShowCrossMode();
    // ShowCrossMode has taken the focus already, which makes this the second call. A second set of
    // handlers would submit each choice twice.
    widget->TakeGamepadFocus();  // twice: one set of handlers
    EXPECT_EQ(pad->upEvent.Count(), upHandlersBefore + 1);
    // While the arrows hold the focus, the battle's own gamepad input is locked; LoseGamepadFocus
    // unlocks it.
    EXPECT_TRUE(battle->inputLocked);

    pad->submitEvent.Invoke();
    EXPECT_TRUE(chosen.empty()) << "nothing highlighted, nothing chosen";
    pad->rightEvent.Invoke();
    EXPECT_EQ(widget->SelectedArrow(), Dir::Undefined) << "the pad is not in use";

    pad->gamepadInputEnabled = true;
    pad->rightEvent.Invoke();
    EXPECT_EQ(widget->SelectedArrow(), Dir::Right);
    // The highlight goes to the arrow of the pressed direction and does not move on from the
    // current one, so repeating the press changes nothing.
    pad->rightEvent.Invoke();
    EXPECT_EQ(widget->SelectedArrow(), Dir::Right);
    pad->upLeftEvent.Invoke();
    EXPECT_EQ(widget->SelectedArrow(), Dir::Right) << "a hidden arrow keeps the highlight";
    // Cancel neither chooses an arrow nor clears the highlight, so the submit that follows still
    // picks Right.
    pad->cancelEvent.Invoke();
    pad->submitEvent.Invoke();
    EXPECT_EQ(chosen, std::vector<Dir>{Dir::Right});

    widget->LoseGamepadFocus();
    EXPECT_EQ(pad->upEvent.Count(), upHandlersBefore);
    EXPECT_EQ(pad->submitEvent.Count(), submitHandlersBefore);
    EXPECT_FALSE(battle->inputLocked);
    EXPECT_EQ(widget->SelectedArrow(), Dir::Undefined);
    // The handlers are gone and the highlight is cleared, so the count stays at the one earlier
    // choice.
    pad->submitEvent.Invoke();
    EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
