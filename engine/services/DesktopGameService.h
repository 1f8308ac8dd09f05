// The game service on desktop: a remembered local account, snapshots and achievements kept in a "cloud"
// folder under the app data folder, so every cloud-save and achievement flow can be played offline.
#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "engine/services/GameService.h"

namespace engine {

class DesktopGameService : public GameService {
public:
    // Empty: "<app data folder>/cloud".
    explicit DesktopGameService(std::filesystem::path folder = {});

    // Desktop has no snapshot list or achievements screen of its own; the game's UI may provide them.
    using ListPresenter = std::function<void(const SnapshotListRequest&, std::vector<SnapshotMetadata>,
                                             std::function<void(const SnapshotListResult&)>)>;
    void SetListPresenter(ListPresenter presenter) { listPresenter = std::move(presenter); }
    // Shown the unlocked ids and the steps per id; calls `closed` when the player closes it.
    using AchievementsPresenter =
        std::function<void(std::vector<std::string> unlockedIds, std::map<std::string, int> steps,
                           std::function<void()> closed)>;
    void SetAchievementsPresenter(AchievementsPresenter presenter) {
        achievementsPresenter = std::move(presenter);
    }

    std::optional<GameAccount> LastSignedInAccount() const override;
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
    void IncrementAchievement(const std::string& id, int steps, ServiceDone done = {}) override;
    void ShowAchievementsScreen(ServiceDone done) override;

    // Snapshot names become file names: letters, digits, '-', '_' and '.', not starting with '.'.
    static bool IsValidSnapshotName(const std::string& name);
    const std::filesystem::path& folder() const { return root; }
    std::vector<std::string> UnlockedAchievements() const;
    int AchievementSteps(const std::string& id) const;

private:
    std::filesystem::path SnapshotFile(const std::string& name, const char* extension) const;
    std::optional<SnapshotMetadata> ReadMetadata(const std::string& name) const;
    std::vector<SnapshotMetadata> AllMetadata() const;
    bool WriteAchievements(const std::vector<std::string>& unlockedIds,
                           const std::map<std::string, int>& stepCounts);
    void ReadAchievements(std::vector<std::string>& unlockedIds,
                          std::map<std::string, int>& stepCounts) const;

    std::filesystem::path root;
    ListPresenter listPresenter;
    AchievementsPresenter achievementsPresenter;
    std::vector<std::weak_ptr<Snapshot>> openSnapshots;
};

}  // namespace engine
