// GameService: the platform's game service: sign-in, cloud snapshots, achievements. Every reply arrives
// on the main thread in a later frame through the ServiceDispatcher.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Enum.h"

namespace engine {

VQZ_ENUM(SignInStatus, Success, Canceled, NetworkError, SignInRequired, InternalError, Timeout)

// What the service reports when something fails: a short message and a full description.
struct ServiceError {
    int code = 0;
    std::string message;
    std::string description;
};

struct GameAccount {
    std::string id;
    std::string displayName;
    std::string email;
};

struct SignInOptions {
    bool requestId = false;
    bool requestEmail = false;
    bool requestProfile = false;
    bool requestAppDataScope = false;
};

struct SignInResult {
    SignInStatus status = SignInStatus::InternalError;
    std::optional<GameAccount> account;
    ServiceError error;
    bool success() const { return status == SignInStatus::Success; }
};

// 24-bit RGB pixels, rows from the top.
struct CoverImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

struct SnapshotMetadata {
    std::string name;
    std::string description;
    int64_t playedTimeMs = 0;
    int64_t progressValue = 0;
    int64_t lastModifiedMs = 0;  // wall clock, milliseconds since 1970
    CoverImage cover;
};

struct SnapshotMetadataChange {
    std::optional<std::string> description;
    std::optional<int64_t> playedTimeMs;
    std::optional<int64_t> progressValue;
    std::optional<CoverImage> coverImage;
};

// Which version wins when the service holds two versions of a snapshot.
VQZ_ENUM(ConflictResolution, MostRecentlyModified, LastKnownGood, LongestPlaytime, HighestProgress)

// An opened snapshot: read and write its bytes, then commit (or discard) and close it.
class Snapshot {
public:
    Snapshot(SnapshotMetadata metadata, std::vector<uint8_t> bytes)
        : meta(std::move(metadata)), data(std::move(bytes)) {}
    const SnapshotMetadata& metadata() const { return meta; }
    const std::vector<uint8_t>& ReadBytes() const { return data; }
    // False once the snapshot is closed.
    bool WriteBytes(std::vector<uint8_t> bytes);
    bool isOpen() const { return open; }
    void Close() { open = false; }

private:
    SnapshotMetadata meta;
    std::vector<uint8_t> data;
    bool open = true;
};

struct SnapshotOpenResult {
    bool success = false;
    ServiceError error;
    std::shared_ptr<Snapshot> snapshot;
};

VQZ_ENUM(SnapshotSelection, NothingSelected, ExistingPicked, NewRequested)

struct SnapshotListRequest {
    std::string title;
    bool allowAdd = true;
    bool allowDelete = true;
    int maxSnapshots = 10;
};

struct SnapshotListResult {
    bool success = false;
    ServiceError error;
    SnapshotSelection selection = SnapshotSelection::NothingSelected;
    SnapshotMetadata picked;  // for ExistingPicked
};

using ServiceDone = std::function<void(bool success, const ServiceError& error)>;

class GameService {
public:
    virtual ~GameService() = default;

    // The installed service (desktop by default); tests install a FakeGameService.
    static GameService& Current();
    static void Install(std::unique_ptr<GameService> service);
    static std::unique_ptr<GameService> MakeDefault();

    // --- account
    virtual std::optional<GameAccount> LastSignedInAccount() const = 0;
    bool IsSignedIn() const { return LastSignedInAccount().has_value(); }
    virtual void SignIn(const SignInOptions& options, std::function<void(const SignInResult&)> done) = 0;
    virtual void SilentSignIn(const SignInOptions& options,
                              std::function<void(const SignInResult&)> done) = 0;
    virtual void SignOut(std::function<void()> done) = 0;

    // --- snapshots
    // The service's own list of snapshots, where the player picks one or asks for a new one.
    virtual void ShowSnapshotList(const SnapshotListRequest& request,
                                  std::function<void(const SnapshotListResult&)> done) = 0;
    virtual void ListSnapshots(
        std::function<void(bool success, const ServiceError& error, std::vector<SnapshotMetadata>)> done) = 0;
    virtual void OpenSnapshot(const std::string& name, bool createIfMissing, ConflictResolution resolution,
                              std::function<void(const SnapshotOpenResult&)> done) = 0;
    // Stores the bytes written and the metadata change, then closes the snapshot.
    virtual void CommitAndClose(std::shared_ptr<Snapshot> snapshot, const SnapshotMetadataChange& change,
                                ServiceDone done) = 0;
    virtual void DiscardAndClose(std::shared_ptr<Snapshot> snapshot) = 0;

    // --- achievements (by the service's id)
    virtual void UnlockAchievement(const std::string& id, ServiceDone done = {}) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps, ServiceDone done = {}) = 0;
    virtual void ShowAchievementsScreen(ServiceDone done) = 0;
};

}  // namespace engine
