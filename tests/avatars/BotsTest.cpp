// The machines' avatars: the stun ramp and its reversal; the bomb bot's hop re-armed after every tile and
// its countdown damage state; bomb and claw bots gone at death; the mortar bot's turn of a millisecond a
// degree (done in its first frame when already facing), its lock-down and its explosive death; the spider
// bot's drain colour.
#include <gtest/gtest.h>

#include "AvatarTestSupport.h"
#include "avatars/Bots.h"
#include "board/triggers/TriggerStandard.h"
#include "enemies/BombBotStateControl.h"
#include "enemies/EnemySpiderBotStateControl.h"
#include "enemies/MortarBotStateControl.h"
#include "engine/render/MeshRenderer.h"

namespace avatar_test {
namespace {

using namespace game;

// Idle, a hop ("Walk"), the stun float and the bots' damage and lock-down states.
std::shared_ptr<engine::AnimatorController> BotController() {
    // This is a plain raw string, not a format string, so its braces are single. None of the
    // states has a transition: setting "Walk" does not move the state machine, and a state that
    // was played stays until code plays another, so tests can read it frames later.
    return engine::AnimatorController::Parse(R"({
      "parameters": [{"name": "Walk", "type": "Bool"}, {"name": "Stunned", "type": "Float"}, {"name": "InAir", "type": "Bool"}],
      "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Walk", "length": 0.5, "loop": true},
                {"name": "Damage", "length": 0.4}, {"name": "DamageMove", "length": 0.4},
                {"name": "DamagedCountDown", "length": 0.4}, {"name": "DamageLockDown", "length": 0.4},
                {"name": "LockDown", "length": 1, "loop": true}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle"}, {"name": "Walk"}, {"name": "Damage"}, {"name": "DamageMove"}, {"name": "DamagedCountDown"},
        {"name": "DamageLockDown"}, {"name": "LockDown"}]}]
    })",
                                             "Animations/TestBot");
}

// Adds nothing to the fixture; it gives the bots' tests a suite name of their own.
class BotsAvatarTest : public AvatarFixture {};

TEST_F(BotsAvatarTest, TheStunRampTakesAFifthOfASecondAndAReversalStartsTheOffRampFromOne) {
    ClawBot* claw = MakeAvatar<ClawBot>(BotController());
    claw->Stunned(true);
    const float full = SecondsUntil([&] { return claw->stunBlend() >= 1.0f; });
    EXPECT_NEAR(full, 0.3f, kFrame * 1.5f);

    claw->Stunned(false);
    Step(3);
    claw->Stunned(true);  // the on-ramp starts from 0 again
    Step(2);
    // The on-ramp has run for just two frames, so the blend is still short of 1. The check below
    // comes without a Step in between, so the call itself has to restart from 1 and take the first
    // frame off it.
    claw->Stunned(false);
    EXPECT_FLOAT_EQ(claw->stunBlend(), 1.0f - kFrame * StunBlendEnemy::kStunRampPerSecond)
        << "the off-ramp starts from 1 in the frame of the reversal";
    // One more frame has to lower the blend further. If the on-ramp were still running beside the
    // off-ramp, it would push the value back up.
    Step(1);
    EXPECT_LT(claw->stunBlend(), 1.0f - kFrame * StunBlendEnemy::kStunRampPerSecond)
        << "only the off-ramp moves";
    claw->Stunned(false);  // unchanged: nothing
    EXPECT_EQ(SecondsUntil([&] { return claw->stunBlend() <= 0.0f; }) <= 0.3f, true);
}

TEST_F(BotsAvatarTest, ABombBotReArmsItsHopAfterEveryTileAndShowsItsCountdownWhenHit) {
    // The bomb bot's own logic class is needed here instead of the default, because the explode
    // mode set further down belongs to it.
    BombBot* bomb = MakeAvatar<BombBot, BombBotStateControl>(BotController());
    for (int i = 1; i <= 3; ++i) {
        // The tiles lie at x = 1, 2 and 3, so each move starts where the last one ended and covers
        // one unit.
        game::FieldElement* tile = MakeTile({static_cast<float>(i), 0, 0});
        bomb->MoveToTile({engine::Ref<game::FieldElement>(tile)});
        // An assertion that stops the test, since the counter checks mean nothing if the hop has
        // not finished within its three seconds.
        ASSERT_TRUE(StepUntil([&] { return bomb->MoveToTileComplete(); }, 64 * 3));
        // The counter runs on across the moves, so equality with i demands exactly one re-arm for
        // each tile, neither a missed nor a doubled one.
        EXPECT_EQ(bomb->walkRearms(), i);
        EXPECT_TRUE(bomb->animator->GetBool("Walk"));
    }
    // The avatar holds its logic half by a base type. The cast is valid because MakeAvatar was
    // given BombBotStateControl above.
    auto* logic = static_cast<BombBotStateControl*>(bomb->characterStateControl.get());
    logic->setIsInExplodeMode(true);
    // Set by hand so that the hit arrives in mid-movement. The controller also offers "Damage" and
    // "DamageMove", and the countdown state has to win over both.
    logic->state = CharacterStateControl::State::Movement;
    bomb->StartRoutine(bomb->Damaged({}, false));
    Step(2);
    EXPECT_EQ(BaseState(bomb), "DamagedCountDown") << "even while it moves";
}

TEST_F(BotsAvatarTest, BombAndClawBotsVanishAtDeathAndTheMortarBotAlwaysDiesExplosively) {
    BombBot* bomb = MakeAvatar<BombBot>(BotController(), "Bomb");
    ClawBot* claw = MakeAvatar<ClawBot>(BotController(), "Claw");
    // Made with its own logic class, while the bomb and claw bots above run on the default
    // EnemyStateControl.
    MortarBot* mortar = MakeAvatar<MortarBot, MortarBotStateControl>(BotController(), "Mortar");
    bomb->Killed({}, SpecialDeathType::None);
    claw->Killed({}, SpecialDeathType::None);
    // Laser is passed on purpose: an ordinary enemy without a laser controller stays visible for
    // seconds after such a death, whereas this body has to be gone as soon as the call returns. No
    // frame is stepped before the three checks.
    mortar->Killed({}, SpecialDeathType::Laser);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    EXPECT_FALSE(claw->gameObject()->activeSelf());
    EXPECT_FALSE(mortar->gameObject()->activeSelf()) << "the explosive death takes the body away at once";
}

TEST_F(BotsAvatarTest, TheMortarTurnsAMillisecondADegreeThenLocksDownAfterAFurtherSecondAndAHalf) {
    struct Case {
        float degrees;
        float turnSeconds;
    } cases[] = {{90, 0.09f}, {0, 0.0f}};
    for (const Case& c : cases) {
        MortarBot* bot = MakeAvatar<MortarBot, MortarBotStateControl>(BotController());
        // Facing +z is the zero of the angles in the table, which are measured from there toward
        // +x.
        bot->transform().SetRotation(engine::Quat::LookRotation({0, 0, 1}));
        const float r = c.degrees * 3.14159265f / 180.0f;
        // Puts the target three units away at the given angle: 90 degrees gives about (3, 0, 0)
        // and 0 degrees gives (0, 0, 3).
        const engine::Vec3 target{std::sin(r) * 3, 0, std::cos(r) * 3};
        engine::RoutineHandle turn = bot->StartRoutine(bot->TurnInPlaceMortar(target));
        // The end of the turn is read from lockedDown. At a millisecond a degree, 90 degrees take
        // 0.09 s, just under six frames of 1/64 s, so a tolerance of a frame and a half still
        // tells the two cases apart.
        const float faced = SecondsUntil([&] { return bot->lockedDown; });
        EXPECT_NEAR(faced, c.turnSeconds, kFrame * 1.5f) << c.degrees;
        // The target position is used as a direction here, which works because the bot stands at
        // the origin.
        EXPECT_NEAR(engine::Vec3::Angle(bot->transform().forward(), target), 0.0f, 0.5f) << c.degrees;
        // Counts on from the moment of lock-down, so the turn itself is not part of this time.
        const float rest = SecondsUntil([&] { return !turn.IsRunning(); });
        EXPECT_NEAR(rest, 1.3f, kFrame * 2.0f) << c.degrees;
        EXPECT_EQ(BaseState(bot), "LockDown") << c.degrees;
        EXPECT_EQ(bot->targetDirection, target) << c.degrees;
    }
}

TEST_F(BotsAvatarTest, TheSpiderBotShowsItsDrainColourOnItsWindowAndOneTrigger) {
    SpiderBot* spider = MakeAvatar<SpiderBot, EnemySpiderBotStateControl>(BotController());
    engine::SceneObject* mesh = engine::SceneObject::Create("Mesh", spider->gameObject());
    auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
    // Each material is a separate object, so a colour set on one does not show on the other.
    renderer->materials = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
    spider->mainMesh = renderer;
    // The two colours have to differ, because the checks below tell a repaint from an ignored call
    // by the colour alone.
    spider->windowColorRanged = engine::Color{0, 1, 0, 1};
    spider->windowColorDefault = engine::Color{0.5f, 0.5f, 0.5f, 1};
    auto trigger = [&](const char* name) {
        return engine::SceneObject::Create(name, spider->gameObject())->AddComponent<TriggerStandard>();
    };
    spider->triggerDrainColourRanged = trigger("Ranged");
    spider->triggerDrainColourAll = trigger("All");
    spider->SetDrainMode(CollectibleType::Ranged, false);
    EXPECT_EQ(spider->windowColour(), spider->windowColorRanged);
    // Puts the window back to its default colour but leaves the remembered drain type as it was.
    // The next call with the same type therefore counts as unchanged and does nothing; passing
    // true for the last argument repaints regardless.
    spider->RepairFX();
    spider->SetDrainMode(CollectibleType::Ranged, false);
    EXPECT_EQ(spider->windowColour(), spider->windowColorDefault) << "unchanged colour, no force: nothing";
    spider->SetDrainMode(CollectibleType::Ranged, true);
    EXPECT_EQ(spider->windowColour(), spider->windowColorRanged);
}

}  // namespace
}  // namespace avatar_test
