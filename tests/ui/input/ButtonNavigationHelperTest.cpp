// Neighbour links: straight directions only, the nearest candidate per direction (the earlier one on a
// tie), the dead band of minDifference, links that are never replaced, and no candidates at all.
#include "ui/input/ButtonNavigationHelper.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

using game::ButtonNavigationHelper;

using game::Position;

namespace {

class ButtonNavigationHelperTest : public testing_support::WorldFixture {
protected:
    // Places a helper at (x, y, 0), where a larger y counts as above and a larger x as to the
    // right.
    static ButtonNavigationHelper* At(const char* name, float x, float y) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform().SetPosition({x, y, 0});
        return o->AddComponent<ButtonNavigationHelper>();
    }
};

TEST_F(ButtonNavigationHelperTest, GetButtonAnswersTheFourStraightDirectionsOnly) {
    ButtonNavigationHelper* self = At("Self", 0, 0);
    ButtonNavigationHelper* other = At("Other", 1, 1);
    // The links are set by hand, so GetButton is tested apart from the neighbour search. All four
    // lead to one object, which leaves the corners and the centre as the only positions that may
    // answer null.
    self->up = self->down = self->left = self->right = other->gameObject();
    for (Position p :
         {Position::TOP_CENTRE, Position::BOTTOM_CENTRE, Position::CENTRE_LEFT, Position::CENTRE_RIGHT})
        EXPECT_EQ(self->GetButton(p), other->gameObject());
    for (Position p : {Position::TOP_LEFT, Position::TOP_RIGHT, Position::BOTTOM_LEFT, Position::BOTTOM_RIGHT,
                       Position::CENTRE})
        EXPECT_EQ(self->GetButton(p), nullptr) << engine::EnumName(p);
    self->Clear();
    EXPECT_EQ(self->GetButton(Position::TOP_CENTRE), nullptr);
}

// UpLeft and UpRight are both about 2.24 away from Self, so only their order in the list decides.
// Far is listed first but lies 5 away, which shows that distance counts before order. Below is 20
// away, past the limit of 10.
TEST_F(ButtonNavigationHelperTest, TheNearestCandidateWinsAndTheEarlierOneOnATie) {
    ButtonNavigationHelper* self = At("Self", 0, 0);
    ButtonNavigationHelper* far = At("Far", 0, 5);
    ButtonNavigationHelper* first = At("UpLeft", -1, 2);
    ButtonNavigationHelper* second = At("UpRight", 1, 2);
    ButtonNavigationHelper* tooFar = At("Below", 0, -20);
    // Self is part of its own list, as when one list of all buttons is handed to each of them, and
    // must not become its own neighbour.
    self->ConnectToBestNeighbours({far, first, second, tooFar, self}, 0.5f, 10.0f);
    EXPECT_EQ(self->up.get(), first->gameObject());
    EXPECT_EQ(first->down.get(), self->gameObject()) << "the chosen neighbour links back";
    EXPECT_EQ(second->down.get(), nullptr);
    EXPECT_EQ(self->down.get(), nullptr) << "beyond maxDistance";
    // UpLeft lies 2 up and 1 to the left, both more than the 0.5 minimum, so it competes in both
    // directions.
    EXPECT_EQ(self->left.get(), first->gameObject())
        << "a candidate can be on a vertical and a horizontal list";
    EXPECT_EQ(self->right.get(), second->gameObject());
    // The candidate lists are working space for one call and must be empty again afterwards.
    EXPECT_TRUE(self->candidatesAbove.empty() && self->candidatesBelow.empty() &&
                self->candidatesLeft.empty() && self->candidatesRight.empty());
}

// The offset must exceed minDifference, not merely reach it. 0.5 is exact in binary, so Edge sits
// right on the limit with no rounding.
TEST_F(ButtonNavigationHelperTest, ACandidateExactlyMinDifferenceAwayIsOnNeitherList) {
    ButtonNavigationHelper* self = At("Self", 0, 0);
    ButtonNavigationHelper* edge = At("Edge", 0.5f, 0.5f);
    self->ConnectToBestNeighbours({edge}, 0.5f, 10.0f);
    EXPECT_EQ(self->right.get(), nullptr);
    EXPECT_EQ(self->up.get(), nullptr);
    ButtonNavigationHelper* past = At("Past", 0.51f, 0);
    // The first call left the right link empty, so a second call can still fill it: 0.51 is just
    // past the limit.
    self->ConnectToBestNeighbours({edge, past}, 0.5f, 10.0f);
    EXPECT_EQ(self->right.get(), past->gameObject());
}

// A, C and B stand in a column at y 0, 1 and 2. The first call joins A and B in both directions,
// and the later calls offer C, which is nearer to each of them.
TEST_F(ButtonNavigationHelperTest, LinksAlreadySetAreNeverReplacedOnEitherSide) {
    ButtonNavigationHelper* a = At("A", 0, 0);
    ButtonNavigationHelper* b = At("B", 0, 2);
    ButtonNavigationHelper* c = At("C", 0, 1);
    a->ConnectToBestNeighbours({b}, 0.1f, 10.0f);
    EXPECT_EQ(a->up.get(), b->gameObject());
    EXPECT_EQ(b->down.get(), a->gameObject());
    b->ConnectToBestNeighbours({a, c}, 0.1f, 10.0f);
    EXPECT_EQ(b->down.get(), a->gameObject()) << "C is nearer, but B.down was set";
    // Links need not be mutual: C points up to B, while B still points down to A.
    EXPECT_EQ(c->up.get(), b->gameObject()) << "C's empty link is still filled";
    a->ConnectToBestNeighbours({c}, 0.1f, 10.0f);
    EXPECT_EQ(a->up.get(), b->gameObject());
}

TEST_F(ButtonNavigationHelperTest, NoCandidatesOrDestroyedOnesLeaveTheLinksEmpty) {
    ButtonNavigationHelper* self = At("Self", 0, 0);
    self->ConnectToBestNeighbours({}, 0.1f, 10.0f);
    // Null entries and the helper itself are skipped, so a list may contain either.
    self->ConnectToBestNeighbours({nullptr, self}, 0.1f, 10.0f);
    EXPECT_EQ(self->up.get(), nullptr);
    ButtonNavigationHelper* gone = At("Gone", 0, 1);
    self->ConnectToBestNeighbours({gone}, 0.1f, 10.0f);
    // The link was made while the neighbour existed. After the frame it must read as null, with no
    // call to Clear.
    engine::Destroy(gone->gameObject());
    Step();
    EXPECT_EQ(self->GetButton(Position::TOP_CENTRE), nullptr) << "a destroyed neighbour reads as none";
}

}  // namespace
