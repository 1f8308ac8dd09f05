// The game service through its fake and its desktop form: replies in a later frame, sign-in, a snapshot
// written, listed, read back and resolved, achievements.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/DesktopGameService.h"
#include "engine/services/FakeGameService.h"
#include "engine/services/ServiceDispatcher.h"
#include "engine/services/ServiceLocator.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Runs the fake and the desktop game service through the common GameService interface, inside a
// test world whose frames are stepped by hand. Requests answer through callbacks in a later frame,
// so a test asks, steps the world and only then looks at the reply. Save and Load wrap that
// pattern for snapshots: open, wait, then commit or discard. Snapshots need a signed-in account,
// which tests get by signing in or by setting the fake's account directly.
class GameServiceTest : public testing_support::WorldFixture {
protected:
    // Opens, writes and commits a snapshot; returns whether the commit succeeded.
    bool Save(GameService& service, const std::string& name, const std::string& text, int64_t playedMs) {
        // Empty means no reply yet, which is different from a reply of false; the wait below
        // depends on that difference.
        std::optional<bool> committed;
        service.OpenSnapshot(
            name, true, ConflictResolution::MostRecentlyModified, [&](const SnapshotOpenResult& r) {
                // A failed open has nothing to commit, so it must record false here or the wait
                // would run to its limit.
                if (!r.success) {
                    committed = false;
                    return;
                }
                r.snapshot->WriteBytes(std::vector<uint8_t>(text.begin(), text.end()));
                SnapshotMetadataChange change;
                change.description = "Saved " + name;
                change.playedTimeMs = playedMs;
                change.progressValue = 1;
                // Two pixels by one at three bytes each: 2 * 1 * 3 = 6 bytes, the size the desktop
                // test expects back.
                change.coverImage = CoverImage{2, 1, {1, 2, 3, 4, 5, 6}};
                service.CommitAndClose(r.snapshot, change,
                                       [&](bool ok, const ServiceError&) { committed = ok; });
            });
        // The commit is asked for inside the open's reply, so its own answer needs further
        // stepping. The callbacks write to locals of this method by reference, so it has to wait
        // here rather than return early.
        StepUntil([&] { return committed.has_value(); }, 10);
        // No answer within the limit counts as a failed save.
        return committed.value_or(false);
    }
    // Opens without creating, so a name that was never saved gives nullopt. A caller can pass meta
    // to receive the metadata and choose the rule that settles a conflict.
    std::optional<std::string> Load(GameService& service, const std::string& name,
                                    SnapshotMetadata* meta = nullptr,
                                    ConflictResolution rule = ConflictResolution::LastKnownGood) {
        std::optional<SnapshotOpenResult> result;
        service.OpenSnapshot(name, false, rule, [&](const SnapshotOpenResult& r) { result = r; });
        StepUntil([&] { return result.has_value(); }, 10);
        if (!result || !result->success) return std::nullopt;
        if (meta) *meta = result->snapshot->metadata();
        // Metadata and bytes are taken before the snapshot is closed, and closing by discard
        // leaves the stored version as it was.
        auto bytes = result->snapshot->ReadBytes();
        service.DiscardAndClose(result->snapshot);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(GameServiceTest, RepliesArriveInALaterFrameOnTheMainThread) {
    FakeGameService fake;
    int64_t replyFrame = -1;
    Step();
    int64_t asked = world().frameCount;
    fake.SignIn({}, [&](const SignInResult& r) {
        EXPECT_TRUE(r.success());
        replyFrame = world().frameCount;
    });
    // Still -1: the callback did not run inside SignIn itself.
    EXPECT_EQ(replyFrame, -1);
    Step();
    EXPECT_EQ(replyFrame, asked + 1);
    EXPECT_TRUE(fake.IsSignedIn());
}

TEST_F(GameServiceTest, AFailedSignInLeavesThePlayerSignedOut) {
    // Installs the fake as the current service for this scope, so the flags set on it act on calls
    // made through GameService::Current().
    ScopedService<GameService, FakeGameService> fake;
    fake->failSignIn = true;
    fake->failStatus = SignInStatus::NetworkError;
    std::optional<SignInResult> result;
    GameService::Current().SignIn({true, true, true, true}, [&](const SignInResult& r) { result = r; });
    Step();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->success());
    EXPECT_EQ(EnumName(result->status), "NetworkError");
    EXPECT_FALSE(result->error.description.empty());
    EXPECT_FALSE(GameService::Current().IsSignedIn());
    // Snapshots need a signed-in player.
    EXPECT_FALSE(Save(GameService::Current(), "VQZ_SAVE", "x", 1));
}

TEST_F(GameServiceTest, SnapshotRoundTripThroughTheFake) {
    FakeGameService fake;
    // Signs the player in without a request or a frame.
    fake.account = fake.accountOnSignIn;
    ASSERT_TRUE(Save(fake, "VQZ_AUTOSAVE", "first", 1000));
    ASSERT_TRUE(Save(fake, "VQZ_AUTOSAVE", "second", 2000));
    ASSERT_TRUE(Save(fake, "VQZ_SAVE-other", "untouched", 5));
    EXPECT_EQ(fake.snapshots.size(), 2u);  // the autosave overwrote itself
    SnapshotMetadata meta;
    EXPECT_EQ(Load(fake, "VQZ_AUTOSAVE", &meta), "second");
    EXPECT_EQ(meta.description, "Saved VQZ_AUTOSAVE");
    EXPECT_EQ(meta.playedTimeMs, 2000);
    EXPECT_EQ(meta.cover.width, 2);
    EXPECT_EQ(Load(fake, "VQZ_SAVE-other"), "untouched");
    EXPECT_FALSE(Load(fake, "missing"));
    // The new bytes go into the opened snapshot first and reach the store only by a commit, so a
    // failed commit must leave "second" readable.
    fake.failCommit = true;
    EXPECT_FALSE(Save(fake, "VQZ_AUTOSAVE", "third", 3000));
    EXPECT_EQ(Load(fake, "VQZ_AUTOSAVE"), "second");
}

TEST_F(GameServiceTest, ConflictsAreResolvedByTheRuleOfTheOpen) {
    FakeGameService fake;
    fake.account = fake.accountOnSignIn;
    auto version = [](const std::string& text, int64_t modified, int64_t played) {
        FakeGameService::Stored s;
        s.metadata.name = "S";
        s.metadata.lastModifiedMs = modified;
        s.metadata.playedTimeMs = played;
        s.bytes.assign(text.begin(), text.end());
        return s;
    };
    struct Case {
        ConflictResolution rule;
        const char* winner;
    };
    // "known" was modified at 100 with 900 played, "newer" at 200 with 50 played. The latest
    // change picks "newer" (200 > 100) and the longest playtime picks "known" (900 > 50). The last
    // known good is the stored version, not the conflicting one.
    for (Case c : {Case{ConflictResolution::MostRecentlyModified, "newer"},
                   Case{ConflictResolution::LastKnownGood, "known"},
                   Case{ConflictResolution::LongestPlaytime, "known"}}) {
        SCOPED_TRACE(EnumName(c.rule));
        // Both versions are set again in each round, because opening settles the conflict and
        // removes it.
        fake.snapshots["S"] = version("known", 100, 900);
        fake.conflicts["S"] = version("newer", 200, 50);
        EXPECT_EQ(Load(fake, "S", nullptr, c.rule), c.winner);
        EXPECT_TRUE(fake.conflicts.empty());
    }
}

TEST_F(GameServiceTest, ACommittedSnapshotCannotBeCommittedAgain) {
    FakeGameService fake;
    fake.account = fake.accountOnSignIn;
    std::shared_ptr<Snapshot> snap;
    fake.OpenSnapshot("S", true, ConflictResolution::MostRecentlyModified,
                      [&](const SnapshotOpenResult& r) { snap = r.snapshot; });
    Step();
    ASSERT_TRUE(snap);
    std::vector<bool> answers;
    fake.CommitAndClose(snap, {}, [&](bool ok, const ServiceError&) { answers.push_back(ok); });
    // Asked before any frame passes, so the second commit meets a snapshot the first has already
    // closed. Both still get an answer, in the order they were asked.
    fake.CommitAndClose(snap, {}, [&](bool ok, const ServiceError&) { answers.push_back(ok); });
    Step();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(snap->WriteBytes({1}));
}

TEST_F(GameServiceTest, DesktopKeepsAccountSnapshotsAndAchievementsInItsFolder) {
    auto folder = saveFolder() / "cloud";
    {
        // The inner block ends this service's life before the second one is made on the same
        // folder, so what the second knows can only come from disk.
        DesktopGameService desktop(folder);
        std::optional<SignInResult> silent;
        desktop.SilentSignIn({}, [&](const SignInResult& r) { silent = r; });
        Step();
        ASSERT_TRUE(silent);
        // A new folder holds no account, so the silent form reports that a real sign-in is needed.
        EXPECT_EQ(silent->status, SignInStatus::SignInRequired);
        // The reply callback may be left empty.
        desktop.SignIn({}, {});
        Step();
        ASSERT_TRUE(desktop.IsSignedIn());
        ASSERT_TRUE(Save(desktop, "VQZ_SAVE0f8e", "progress", 4321));
        desktop.UnlockAchievement("ach_first");
        // Unlocking twice must still list the achievement once, while the steps below add up: 3 +
        // 2 = 5.
        desktop.UnlockAchievement("ach_first");
        desktop.IncrementAchievement("ach_steps", 3);
        desktop.IncrementAchievement("ach_steps", 2);
        Step();
    }
    // A new run remembers everything.
    DesktopGameService desktop(folder);
    EXPECT_TRUE(desktop.IsSignedIn());
    SnapshotMetadata meta;
    EXPECT_EQ(Load(desktop, "VQZ_SAVE0f8e", &meta), "progress");
    EXPECT_EQ(meta.playedTimeMs, 4321);
    EXPECT_EQ(meta.cover.rgb.size(), 6u);
    std::vector<SnapshotMetadata> listed;
    desktop.ListSnapshots([&](bool ok, const ServiceError&, std::vector<SnapshotMetadata> l) { listed = l; });
    Step();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "VQZ_SAVE0f8e");
    EXPECT_EQ(desktop.UnlockedAchievements(), std::vector<std::string>{"ach_first"});
    EXPECT_EQ(desktop.AchievementSteps("ach_steps"), 5);
    // Names are file names: anything that could leave the folder is refused.
    EXPECT_FALSE(Save(desktop, "../escape", "x", 1));
    EXPECT_FALSE(DesktopGameService::IsValidSnapshotName(".hidden"));
    EXPECT_FALSE(std::filesystem::exists(saveFolder() / "escape.bin"));
    desktop.SignOut({});
    Step();
    EXPECT_FALSE(desktop.IsSignedIn());
}

// Tests share one process when a test program runs whole: the service one test made must not sign the next
// one in, from the first test's folder (the title signs in at start, and a signed-in level end waits a frame
// for the cloud save's screenshot before it banks the rewards).
TEST_F(GameServiceTest, EachTestsAccountIsKeptInThatTestsOwnFolder) {
    // Makes the current service while the first folder is in use. TearDown and SetUp then play the
    // change to the next test, and the account file must appear in the folder that is current
    // after it.
    GameService::Current();
    TearDown();
    SetUp();
    GameService::Current().SignIn({}, {});
    Step();
    EXPECT_TRUE(std::filesystem::exists(saveFolder() / "cloud" / "account.json"));
}

TEST_F(GameServiceTest, ABrokenSnapshotFileReadsAsMissing) {
    auto folder = saveFolder() / "cloud";
    // An output stream does not create missing folders, so this one must exist before the broken
    // file is written.
    std::filesystem::create_directories(folder / "snapshots");
    DesktopGameService desktop(folder);
    // Signed in first, so that the load fails because of the file and not for want of an account.
    desktop.SignIn({}, {});
    Step();
    { std::ofstream(folder / "snapshots" / "Bad.json") << "{ not json"; }
    LogCapture log;
    EXPECT_FALSE(Load(desktop, "Bad"));
}

}  // namespace
