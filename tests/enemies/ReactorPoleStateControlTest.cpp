// The reactor pole: no blow takes it below 1, and each of its turns gives back 5 up to its maximum.
#include <gtest/gtest.h>

#include "BossBoard.h"
#include "avatars/ReactorPole.h"
#include "enemies/ReactorPoleStateControl.h"

namespace enemy_tests {
namespace {

class ReactorPoleTest : public BossBoard {};

TEST_F(ReactorPoleTest, ItNeverDropsBelowOneAndRegainsFiveATurn) {
    DrawRecorded({"MMM", "MMp"});
    auto* pole = Place<ReactorPoleStateControl, ReactorPole>("Pole", 0, 1, 30);
    ASSERT_TRUE(pole->reactorPole());
    EXPECT_TRUE(pole->reactorPole()->HealthBarAnchor());
    Hit(pole, 100);
    EXPECT_EQ(pole->currHealth, 1);
    EXPECT_TRUE(pole->IsAlive());
    EXPECT_TRUE(session->killed.empty());
    for (int expected : {6, 11, 16, 21, 26, 30, 30}) {
        pole->turnEnded = false;
        Run(pole, pole->EvaluateTurnPhaseCoroutine());
        EXPECT_EQ(pole->currHealth, expected);
        EXPECT_TRUE(pole->turnEnded);
    }
}

}  // namespace
}  // namespace enemy_tests
