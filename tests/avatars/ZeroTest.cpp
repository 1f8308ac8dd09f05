// Zero's beam runs from his hand to the pole he charges from, its texture scrolling at 4 per second, and ends
// in "ZeroChargeComplete" or, broken by damage, in "Damage"; the servitor fires its laser eyes 0.5 s into
// their animation.
#include <gtest/gtest.h>

#include "NamedAvatarSupport.h"
#include "avatars/Zero.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace avatar_test {
namespace {

using engine::Vec3;

// Takes named figures from the fixture and checks their timed effects against their animations.
// Zero goes through two charges on one instance, so the scroll of his beam carries over from the
// first to the second. The servitor's routine is awaited through a small wrapper that reports its
// end, and the last test only looks at where an attachment point hangs.
class ZeroTest : public NamedAvatarFixture {};

TEST_F(ZeroTest, TheBeamFollowsThePoleWhileChargingAndTheEndingNamesHowItEnded) {
    game::Zero* zero = Figure<game::Zero>("Zero");
    ASSERT_TRUE(zero);
    engine::LineRenderer* line = zero->absorbEnergyLine.get();
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->enabled());
    engine::SceneObject* pole = engine::SceneObject::Create("Pole");
    pole->transform().SetPosition(Vec3(2, 1.5f, -1));

    struct Case {
        bool broken;
        const char* ending;
    } const cases[] = {{false, "ZeroChargeComplete"}, {true, "Damage"}};
    // The second pass also shows that charging can start again after a completed charge.
    for (const Case& c : cases) {
        zero->SetAbsorbEnergyTrue(pole);
        EXPECT_TRUE(line->enabled());
        EXPECT_TRUE(zero->absorbEnergyFX->isActivated);
        Step(32);
        EXPECT_TRUE(Entering(zero, "ZeroChargeStart"));
        EXPECT_EQ(line->GetPosition(1), pole->transform().position());
        EXPECT_LT((line->GetPosition(0) - zero->absorbEnergyFX->transform().position()).magnitude(), 0.05f)
            << "from the hand (as it was before the frame's animation)";
        EXPECT_NEAR(line->material()->GetTextureOffset("_MainTex").x, zero->absorbScroll.x, 1e-6f);
        zero->SetAbsorbEnergyFalse(c.broken);
        EXPECT_FALSE(line->enabled());
        // The line goes dark within the call itself, whereas the effect and the ending animation
        // are checked two frames later.
        Step(2);
        EXPECT_FALSE(zero->absorbEnergyFX->isActivated);
        EXPECT_TRUE(Entering(zero, c.ending)) << c.ending;
        // A second without charging: a scroll that kept running here would add 4 to the total
        // below.
        Step(64);
    }
    // Two charges of about 33 frames give 2 * 33 / 64 * 4 = 4.125, so the offset adds up across
    // charges and does not wrap at 1.
    EXPECT_NEAR(zero->absorbScroll.x, 2 * 33 * kFrame * 4.0f, 0.15f) << "4 per second while charging only";
}

TEST_F(ZeroTest, TheServitorsLaserEyesFireHalfASecondIntoTheirAnimation) {
    game::Servitor* servitor = Figure<game::Servitor>("Servitor");
    ASSERT_TRUE(servitor);
    bool done = false;
    // Servitor and flag come in as parameters, which a coroutine copies into its own frame; the
    // flag itself has to outlive the routine.
    auto wrap = [](game::Servitor* s, bool* flag) -> engine::Routine {
        co_await s->ActivateLaserEyes();
        *flag = true;
    };
    servitor->StartRoutine(wrap(servitor, &done));
    Step(1);
    EXPECT_TRUE(Entering(servitor, "LaserEyes"));
    EXPECT_FALSE(servitor->laserEyes->isActivated);
    EXPECT_NEAR(SecondsUntil([&] { return done; }), 0.5f - kFrame, 0.03f);
    EXPECT_TRUE(servitor->laserEyes->isActivated);
}

TEST_F(ZeroTest, MadDogOffersHisVomitAttachmentPoint) {
    game::EnemyMadDog* dog = Figure<game::EnemyMadDog>("MadDog");
    ASSERT_TRUE(dog);
    ASSERT_TRUE(dog->VomitAttachmentPoint());
    // The point has to belong to this dog's own hierarchy in order to move with it.
    EXPECT_TRUE(dog->VomitAttachmentPoint()->transform().IsChildOf(&dog->transform()));
}

}  // namespace
}  // namespace avatar_test
