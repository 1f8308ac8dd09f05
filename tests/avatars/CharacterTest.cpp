// Tests of the avatar's set-up and turn presentation: waiting for idle, the walk-in spawn, turn-start
// animation and sound rules, sound tables and footsteps.
#include "AvatarTestSupport.h"
#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "characters/PlayerStateControl.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/render/MediaSystems.h"

using avatar_test::AvatarFixture;
using avatar_test::ControllerOptions;
using avatar_test::MakeController;
using engine::Vec3;
using game::Character;
using game::Enemy;
using game::eSFX;
using game::SFXHelper;

namespace {

// A sound table that plays the given group for one event.
SFXHelper* AddSoundTable(Character* avatar, eSFX event, const std::string& group,
                         game::CharacterType forType = game::CharacterType::Undefined) {
    // Each call adds another table component to the same object, so a test can stack several
    // tables; the order of the calls is the order in which they are added.
    auto* table = avatar->gameObject()->AddComponent<SFXHelper>();
    table->useForCharType = forType;
    game::SFXCollection collection;
    collection.eventName = event;
    // The group name given here is the last part of the clip path that StartsOf looks for: "Hit"
    // is counted as "Sounds/SFX/Hit".
    collection.sfx.push_back(game::SFX{group, false, false, 0.0f});
    table->allSFX.push_back(collection);
    return table;
}

}  // namespace

class CharacterAvatar : public AvatarFixture {
protected:
    // The base set-up comes first, and the world it provides is then given its media systems;
    // StartsOf later reads the audio system of that same world.
    void SetUp() override {
        AvatarFixture::SetUp();
        engine::EnsureMediaSystems(world());
    }
    // Counts over the device's whole record, for all avatars together. The number is a running
    // total, so a test has to expect the sum so far or subtract a count taken earlier.
    int StartsOf(const std::string& clip) {
        // The cast is unchecked and relies on the world's audio device being the recording one.
        auto& device = static_cast<engine::RecordingAudioDevice&>(engine::AudioSystem::Of(world()).device());
        int n = 0;
        for (const auto& r : device.records())
            if (r.kind == engine::RecordingAudioDevice::Record::Kind::Start && r.clip == clip) ++n;
        return n;
    }
};

// The controller is told not to bring "Attack" back to idle, so the wait can end only through its
// own time limit.
TEST_F(CharacterAvatar, YieldTillIdleGivesUpOnAStuckAttackAfterFourSeconds) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController({.attackReturnsToIdle = false}));
    avatar->animator->Play("Attack");
    // One frame lets the animator take up "Attack" before the routine first looks at it; a wait
    // that begins in "Idle" ends at once, as the next test shows.
    Step();
    engine::LogCapture log;
    auto wait = avatar->characterStateControl->StartRoutine(avatar->YieldTillIdle());
    // The six-second bound lies above the expected four, so a wait that lasts somewhat too long
    // shows up as a wrong number instead of stepping on without end.
    float seconds = SecondsUntil([&] { return !wait.IsRunning(); }, 6.0f);
    EXPECT_NEAR(seconds, 4.0f, 2 * kFrame);
    EXPECT_TRUE(log.Contains("Resorted to max yield time in YieldTillIdle."));
}

// Three waits run one after the other under a single log capture, so the closing check that no
// time limit was reported covers them all.
TEST_F(CharacterAvatar, YieldTillIdleEndsWhenSettledOrWhenNothingIsPlaying) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController({.attackReturnsToIdle = true}));
    engine::LogCapture log;
    // In "Idle" already: ends at once.
    auto idle = avatar->characterStateControl->StartRoutine(avatar->YieldTillIdle());
    // No frame is stepped between the start and this check: the routine has to finish inside
    // StartRoutine itself.
    EXPECT_FALSE(idle.IsRunning());
    // "Hold" is none of the states worth waiting for.
    avatar->animator->Play("Hold");
    Step();
    auto hold = avatar->characterStateControl->StartRoutine(avatar->YieldTillIdle());
    EXPECT_FALSE(hold.IsRunning());

    avatar->animator->Play("Attack");
    Step();
    auto attack = avatar->characterStateControl->StartRoutine(avatar->YieldTillIdle());
    float seconds = SecondsUntil([&] { return !attack.IsRunning(); }, 6.0f);
    EXPECT_LT(seconds, 1.0f);
    // Together with the short time, the state shows that the wait ended because the attack had
    // settled.
    EXPECT_EQ(BaseState(avatar), "Idle");
    EXPECT_FALSE(log.ContainsSubstring("max yield time"));
}

TEST_F(CharacterAvatar, SpawnWalksInTowardTheBoardCentreAndCallsBackOnce) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController());
    engine::SceneObject* body = engine::SceneObject::Create("Body", avatar->gameObject());
    // A scale other than one tells growth to the node's own size, 2, apart from growth to a fixed
    // size of 1. It is in place before Init runs.
    body->transform().SetLocalScale({2, 2, 2});
    avatar->scaleNode = body;
    avatar->Init(avatar->characterStateControl.get());
    // With the tile at x = 2 and the centre at the origin, the avatar faces -x, so "behind" is +x:
    // it starts at 2 + 0.6 = 2.6 and walks back to 2.0.
    avatar->characterStateControl->characterFieldElement = MakeTile({2, 0, 0});

    int calls = 0;
    avatar->Spawn([&] { ++calls; });
    EXPECT_NEAR(avatar->transform().position().x, 2.6f, 1e-4f);  // 0.6 behind its tile
    EXPECT_NEAR(Vec3::Dot(avatar->transform().forward(), {-1, 0, 0}), 1.0f, 1e-4f);
    EXPECT_NEAR(body->transform().localScale().x, 0.001f, 1e-6f);
    EXPECT_TRUE(avatar->animator->GetBool("Walk"));
    Step(10);  // 0.16 s: past halfway, full size
    // The body is full size at about half of the 0.3 second walk, while the callback still has to
    // wait for the rest of it.
    EXPECT_FLOAT_EQ(body->transform().localScale().x, 2.0f);
    EXPECT_EQ(calls, 0);
    float seconds = SecondsUntil([&] { return calls > 0; });
    // SecondsUntil measures from this point on, so the ten frames already stepped are added back
    // before comparing with the whole walk.
    EXPECT_NEAR(seconds + 10 * kFrame, 0.3f, 1.5f * kFrame);
    EXPECT_NEAR(avatar->transform().position().x, 2.0f, 1e-4f);
    EXPECT_FALSE(avatar->animator->GetBool("Walk"));

    avatar->Spawn([&] { ++calls; });
    // The count goes from 1 to 2 without a frame in between, so the repeated call does not walk in
    // again.
    EXPECT_EQ(calls, 2);  // the second spawn only calls back
}

TEST_F(CharacterAvatar, PlayerIsBeamedInFacingTheBoardAxisAndCallsBackOnce) {
    auto* avatar = MakeAvatar<game::Player, game::PlayerStateControl>(MakeController(), "Hero");
    engine::SceneObject* body = engine::SceneObject::Create("Body", avatar->gameObject());
    avatar->scaleNode = body;
    avatar->Init(avatar->characterStateControl.get());
    // From z = -3 the way to the middle of the board is +z, which is the facing expected below.
    avatar->characterStateControl->characterFieldElement = MakeTile({0, 0, -3});
    int calls = 0;
    avatar->Spawn([&] { ++calls; });
    EXPECT_NEAR(Vec3::Dot(avatar->transform().forward(), {0, 0, 1}), 1.0f, 1e-4f);
    // Checked before any frame has passed: the body is shrunk within the Spawn call, so it is not
    // seen at full size first.
    EXPECT_NEAR(body->transform().localScale().x, 0.001f, 1e-6f);
    float seconds = SecondsUntil([&] { return calls > 0; });
    EXPECT_NEAR(seconds, 0.6f + 0.25f, 1.5f * kFrame);  // the beam, then growing to full size
    EXPECT_FLOAT_EQ(body->transform().localScale().x, 1.0f);
    avatar->Spawn([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

// Both avatars go through the same two turns side by side, so the differing results come from
// their kinds and not from timing.
TEST_F(CharacterAvatar, TurnBeginsAnimationEveryTurnForPlayersOnlyOnTheFirstForOthers) {
    Enemy* enemy = MakeAvatar<Enemy>(MakeController(), "Enemy");
    auto* player = MakeAvatar<game::Player, game::PlayerStateControl>(MakeController(), "Hero");
    for (int turn = 1; turn <= 2; ++turn) {
        // The casts give both pointers the common type that the braced list needs.
        for (Character* avatar : {static_cast<Character*>(enemy), static_cast<Character*>(player)}) {
            avatar->characterStateControl->StartRoutine(avatar->TurnBegins());
        }
        Step(6);  // past the 0.05 blend
        // Compares two truth values: in turn 1 the enemy must be in "TurnBegins", and in turn 2 it
        // must not be.
        EXPECT_EQ(BaseState(enemy) == "TurnBegins", turn == 1) << "turn " << turn;
        EXPECT_EQ(BaseState(player), "TurnBegins") << "turn " << turn;
        // Lets the state play out, so that turn 2 cannot be judged by what is left over from turn
        // 1.
        Step(64);
    }
}

TEST_F(CharacterAvatar, TurnBeginSoundIsSkippedOnlyForAnAvatarThatDidNotWalkIn) {
    Enemy* preSpawned = MakeAvatar<Enemy>(nullptr, "Waiting");
    // The table is added before Init, because Init is where the avatar picks its sound table.
    AddSoundTable(preSpawned, eSFX::TURN_BEGIN, "Hit");
    preSpawned->Init(preSpawned->characterStateControl.get());
    preSpawned->characterStateControl->StartRoutine(preSpawned->TurnBegins());
    // This avatar was not spawned, so its first turn start is silent; the second one, just below,
    // is heard.
    EXPECT_EQ(StartsOf("Sounds/SFX/Hit"), 0);
    preSpawned->characterStateControl->StartRoutine(preSpawned->TurnBegins());
    EXPECT_EQ(StartsOf("Sounds/SFX/Hit"), 1);

    Enemy* walker = MakeAvatar<Enemy>(nullptr, "Walker");
    AddSoundTable(walker, eSFX::TURN_BEGIN, "Hit");
    walker->Init(walker->characterStateControl.get());
    walker->characterStateControl->characterFieldElement = MakeTile({0, 0, 3});
    bool spawned = false;
    walker->Spawn([&] { spawned = true; });
    // The walk-in must be complete before the turn starts, as that is the condition under test.
    ASSERT_TRUE(StepUntil([&] { return spawned; }, 64));
    walker->characterStateControl->StartRoutine(walker->TurnBegins());
    // The total of 2 is one start from the first avatar plus one from this walker, which is heard
    // on its very first turn.
    EXPECT_EQ(StartsOf("Sounds/SFX/Hit"), 2);
}

TEST_F(CharacterAvatar, SoundTableForTheCharactersKindWinsOverTheFirst) {
    Enemy* avatar = MakeAvatar<Enemy>(nullptr);
    // Set before Init, which compares this kind with the kinds of the tables.
    avatar->characterStateControl->characterType = game::CharacterType::Zozezi;
    SFXHelper* first = AddSoundTable(avatar, eSFX::DEATH, "Hit");
    AddSoundTable(avatar, eSFX::DEATH, "Hit", game::CharacterType::Undefined);
    SFXHelper* mine = AddSoundTable(avatar, eSFX::DEATH, "Footstep", game::CharacterType::Zozezi);
    avatar->Init(avatar->characterStateControl.get());
    EXPECT_EQ(avatar->sfxHelper.get(), mine);

    // No table is made for this kind, so a second Init falls back to the first one added. The
    // other Undefined table is passed over as well.
    avatar->characterStateControl->characterType = game::CharacterType::Player_Char;
    avatar->Init(avatar->characterStateControl.get());
    EXPECT_EQ(avatar->sfxHelper.get(), first);  // an Undefined table never overrides the first
}

TEST_F(CharacterAvatar, FootstepsFollowTheWalksCurvesAndUnknownSoundTriggersAreSilent) {
    Enemy* avatar = MakeAvatar<Enemy>(MakeController());
    AddSoundTable(avatar, eSFX::FOOTSTEP, "Footstep");
    avatar->Init(avatar->characterStateControl.get());
    // Without the footstep parameters there are no curves to follow, and the count below would say
    // nothing about them.
    ASSERT_TRUE(avatar->hasFootstepParams);
    avatar->animator->SetBool("Walk", true);
    Step(8);  // into the walk
    // Steps heard while the walk blends in are left out by taking the difference from here.
    int before = StartsOf("Sounds/SFX/Footstep");
    // At 64 frames a second, 32 frames are one full cycle, so both feet fall within the window
    // wherever in the cycle it begins.
    Step(32);  // one walk cycle of 0.5 s: one left and one right step
    EXPECT_EQ(StartsOf("Sounds/SFX/Footstep") - before, 2);

    auto& device = static_cast<engine::RecordingAudioDevice&>(engine::AudioSystem::Of(world()).device());
    // Takes the number of all records, not just starts of one clip, so any reaction of the device
    // to the unknown trigger would show.
    size_t records = device.records().size();
    engine::LogCapture log;
    avatar->AnimatorSoundTrigger("SomethingElse");
    EXPECT_EQ(device.records().size(), records);
}
