// A scriptable game service for tests: in-memory account, snapshots and achievements, failures on
// request, replies in a later frame like the real service.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/GameService.h"

namespace engine {

class FakeGameService : public GameService {
public:
    struct Stored {
        SnapshotMetadata metadata;
        std::vector<uint8_t> bytes;
    };

    // --- script
    std::optional<GameAccount> account;  // signed in while set
    GameAccount accountOnSignIn{"fake-player", "Fake Player", "player@example.invalid"};
    bool failSignIn = false;
    SignInStatus failStatus = SignInStatus::Canceled;
    bool failList = false, failOpen = false, failCommit = false, failAchievements = false;
    ServiceError error{1, "The game service failed.", "FakeGameService: a failure was asked for."};
    // What the player does in the snapshot list.
    SnapshotListResult listAnswer{true, {}, SnapshotSelection::NothingSelected, {}};
    int replyFrames = 1;

    // --- state the test can read and preset
    std::map<std::string, Stored> snapshots;
    // A second version of a snapshot held by the service; the next open resolves it by its rule.
    std::map<std::string, Stored> conflicts;
    std::vector<std::string> unlocked;
    std::map<std::string, int> steps;
    int signInCalls = 0, silentSignInCalls = 0, signOutCalls = 0, listsShown = 0, achievementScreensShown = 0;
    std::vector<std::string> openedNames;
    SnapshotListRequest lastListRequest;
    ConflictResolution lastResolution = ConflictResolution::MostRecentlyModified;

    std::optional<GameAccount> LastSignedInAccount() const override { return account; }
    void SignIn(const SignInOptions& options, std::function<void(const SignInResult&)> done) override;
    void SilentSignIn(const SignInOptions& options, std::function<void(const SignInResult&)> done) override;
    void SignOut(std::function<void()> done) override;
    void ShowSnapshotList(const SnapshotListRequest& request,
                          std::function<void(const SnapshotListResult&)> done) override;
    void ListSnapshots(
        std::function<void(bool, const ServiceError&, std::vector<SnapshotMetadata>)> done) override;
    void OpenSnapshot(const std::string& name, bool createIfMissing, ConflictResolution resolution,
                      std::function<void(const SnapshotOpenResult&)> done) override;
    void CommitAndClose(std::shared_ptr<Snapshot> snapshot, const SnapshotMetadataChange& change,
                        ServiceDone done) override;
    void DiscardAndClose(std::shared_ptr<Snapshot> snapshot) override;
    void UnlockAchievement(const std::string& id, ServiceDone done = {}) override;
    void IncrementAchievement(const std::string& id, int stepCount, ServiceDone done = {}) override;
    void ShowAchievementsScreen(ServiceDone done) override;

private:
    void SignInCommon(std::function<void(const SignInResult&)> done);
    void Reply(std::function<void()> fn) const;
    std::vector<std::weak_ptr<Snapshot>> openSnapshots;
};

}  // namespace engine
