// The scriptable game service.
#include "engine/services/FakeGameService.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Time.h"
#include "engine/services/ServiceDispatcher.h"

namespace engine {
namespace {

// Plays a game service from public fields: each call changes the in-memory state at once, and only
// the answer is delayed through Reply. Results are captured by value, so later changes to the
// script don't alter an answer already on its way. Snapshots go through OpenSnapshot, which hands
// out a working copy, and then CommitAndClose or DiscardAndClose, which end its use. Except for
// signing in and out, requests need an account, and a missing one is reported ahead of a scripted
// failure.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Time::Now().time_since_epoch()).count();
}

ServiceError NotSignedIn() {
    return {4, "Not signed in.", "The game service needs a signed-in player."};
}

// Whether the version the service knew last (`known`) wins over the other one under the rule.
bool KnownWins(const FakeGameService::Stored& known, const FakeGameService::Stored& other,
               ConflictResolution r) {
    // Ties keep the known version: with 5000 ms played on both sides, LongestPlaytime answers
    // true.
    switch (r) {
        case ConflictResolution::MostRecentlyModified:
            return known.metadata.lastModifiedMs >= other.metadata.lastModifiedMs;
        case ConflictResolution::LastKnownGood:
            return true;
        case ConflictResolution::LongestPlaytime:
            return known.metadata.playedTimeMs >= other.metadata.playedTimeMs;
        case ConflictResolution::HighestProgress:
            return known.metadata.progressValue >= other.metadata.progressValue;
    }
    return true;
}

}  // namespace

void FakeGameService::Reply(std::function<void()> fn) const {
    // replyFrames is read when the reply is posted, so changing it affects later replies only.
    ServiceDispatcher::Post(std::move(fn), replyFrames);
}

void FakeGameService::SignInCommon(std::function<void(const SignInResult&)> done) {
    SignInResult result;
    // A scripted failure leaves account as it was, so a player who was already signed in stays
    // signed in.
    if (failSignIn) {
        result.status = failStatus;
        result.error = error;
    } else {
        account = accountOnSignIn;
        result.status = SignInStatus::Success;
        result.account = account;
    }
    // The callback is optional here and in the other calls; without one the state still changes
    // and nothing is posted.
    if (done) Reply([done, result] { done(result); });
}

void FakeGameService::SignIn(const SignInOptions&, std::function<void(const SignInResult&)> done) {
    ++signInCalls;
    SignInCommon(std::move(done));
}

void FakeGameService::SilentSignIn(const SignInOptions&, std::function<void(const SignInResult&)> done) {
    ++silentSignInCalls;
    SignInCommon(std::move(done));
}

void FakeGameService::SignOut(std::function<void()> done) {
    ++signOutCalls;
    account.reset();
    if (done) Reply(std::move(done));
}

void FakeGameService::ShowSnapshotList(const SnapshotListRequest& request,
                                       std::function<void(const SnapshotListResult&)> done) {
    ++listsShown;
    lastListRequest = request;
    SnapshotListResult result = listAnswer;
    if (failList) result = SnapshotListResult{false, error, SnapshotSelection::NothingSelected, {}};
    // Checked after failList so that the missing account replaces the scripted error when both
    // apply.
    if (!account) result = SnapshotListResult{false, NotSignedIn(), SnapshotSelection::NothingSelected, {}};
    if (done) Reply([done, result] { done(result); });
}

void FakeGameService::ListSnapshots(
    std::function<void(bool, const ServiceError&, std::vector<SnapshotMetadata>)> done) {
    std::vector<SnapshotMetadata> list;
    for (const auto& [name, s] : snapshots) list.push_back(s.metadata);
    bool ok = account.has_value() && !failList;
    // The error is chosen even when the call succeeds; the reply swaps in an empty one if ok is
    // true.
    ServiceError e = account ? error : NotSignedIn();
    if (!ok) list.clear();
    if (done) Reply([done, ok, e, list] { done(ok, ok ? ServiceError{} : e, list); });
}

void FakeGameService::OpenSnapshot(const std::string& name, bool createIfMissing,
                                   ConflictResolution resolution,
                                   std::function<void(const SnapshotOpenResult&)> done) {
    openedNames.push_back(name);
    lastResolution = resolution;
    SnapshotOpenResult result;
    if (!account || failOpen || name.empty()) {
        result.error = !account ? NotSignedIn() : error;
        // An empty name overrides both other errors, so it gives code 2 even when nobody is signed
        // in.
        if (name.empty()) result.error = {2, "No snapshot name.", "A snapshot needs a name."};
    } else {
        auto it = snapshots.find(name);
        if (it != snapshots.end()) {
            if (auto c = conflicts.find(name); c != conflicts.end()) {
                // The stored version counts as the known one. With progress 10 stored and 20 in
                // conflict, HighestProgress replaces the stored version, while LastKnownGood keeps
                // 10.
                if (!KnownWins(it->second, c->second, resolution)) it->second = c->second;
                // The conflict is used up whichever version won, so the next open finds none
                // unless the test sets another.
                conflicts.erase(c);
            }
        } else if (createIfMissing) {
            // The new entry is stored at open, not at commit, so it remains, with empty bytes,
            // even if the snapshot is discarded.
            Stored fresh;
            fresh.metadata.name = name;
            fresh.metadata.lastModifiedMs = NowMs();
            it = snapshots.emplace(name, fresh).first;
        }
        if (it == snapshots.end()) {
            result.error = {3, "Snapshot not found.", "There is no snapshot named '" + name + "'."};
        } else {
            result.success = true;
            // The snapshot gets its own copy of the bytes; writes to it reach the stored version
            // only through a commit.
            result.snapshot = std::make_shared<Snapshot>(it->second.metadata, it->second.bytes);
            // Kept as a weak pointer, so this list recognises snapshots opened here without
            // keeping them alive.
            openSnapshots.push_back(result.snapshot);
        }
    }
    if (done) Reply([done, result] { done(result); });
}

void FakeGameService::CommitAndClose(std::shared_ptr<Snapshot> snapshot, const SnapshotMetadataChange& change,
                                     ServiceDone done) {
    bool ok = false;
    ServiceError e;
    bool known = std::any_of(openSnapshots.begin(), openSnapshots.end(),
                             [&](const std::weak_ptr<Snapshot>& w) { return w.lock() == snapshot; });
    // The null test is needed besides known: an expired weak pointer locks to null and would match
    // a null snapshot.
    if (!snapshot || !snapshot->isOpen() || !known) {
        e = {5, "Snapshot is not open.", "Only an opened snapshot can be committed, once."};
    } else if (!account) {
        e = NotSignedIn();
    } else if (failCommit) {
        e = error;
    } else {
        Stored& s = snapshots[snapshot->metadata().name];
        // Starts from the metadata as it was at open, then applies only the fields that are set. A
        // change with just a description keeps the play time from the open.
        s.metadata = snapshot->metadata();
        if (change.description) s.metadata.description = *change.description;
        if (change.playedTimeMs) s.metadata.playedTimeMs = *change.playedTimeMs;
        if (change.progressValue) s.metadata.progressValue = *change.progressValue;
        if (change.coverImage) s.metadata.cover = *change.coverImage;
        s.metadata.lastModifiedMs = NowMs();
        s.bytes = snapshot->ReadBytes();
        ok = true;
    }
    // Closing happens on failure too, so after a failed commit the snapshot must be opened again
    // before another try.
    if (snapshot) snapshot->Close();
    if (done) Reply([done, ok, e] { done(ok, e); });
}

void FakeGameService::DiscardAndClose(std::shared_ptr<Snapshot> snapshot) {
    if (snapshot) snapshot->Close();
}

void FakeGameService::UnlockAchievement(const std::string& id, ServiceDone done) {
    bool ok = account.has_value() && !failAchievements && !id.empty();
    // Unlocking the same id again succeeds but doesn't add it twice.
    if (ok && std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) unlocked.push_back(id);
    ServiceError e = account ? error : NotSignedIn();
    if (done) Reply([done, ok, e] { done(ok, ok ? ServiceError{} : e); });
}

void FakeGameService::IncrementAchievement(const std::string& id, int stepCount, ServiceDone done) {
    bool ok = account.has_value() && !failAchievements && !id.empty();
    // Steps add up from zero: increments of 2 and 3 leave 5.
    if (ok) steps[id] += stepCount;
    ServiceError e = account ? error : NotSignedIn();
    if (done) Reply([done, ok, e] { done(ok, ok ? ServiceError{} : e); });
}

void FakeGameService::ShowAchievementsScreen(ServiceDone done) {
    // Counted before the account check, so refused requests are included.
    ++achievementScreensShown;
    bool ok = account.has_value() && !failAchievements;
    ServiceError e = account ? error : NotSignedIn();
    if (done) Reply([done, ok, e] { done(ok, ok ? ServiceError{} : e); });
}

}  // namespace engine
