// Desktop game service over files: account.json, snapshots/<name>.{bin,json,cover}, achievements.json.
// The files are outside input: every read is checked and a broken file counts as missing.
#include "engine/services/DesktopGameService.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/ServiceDispatcher.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using J = nlohmann::ordered_json;

// Implements accounts, snapshots and achievements as files under one root folder. The account file
// is the sign-in state: operations that need a player read it again through LastSignedInAccount
// rather than keep a flag. Snapshots go through OpenSnapshot, which remembers what it handed out,
// and then CommitAndClose or DiscardAndClose. Achievement calls read the whole file, change it and
// write it back. Results are worked out during the call, but callbacks are posted through Reply
// and so run from the dispatcher.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Time::Now().time_since_epoch()).count();
}

ServiceError NotSignedIn() {
    return {4, "Not signed in.", "The game service needs a signed-in player."};
}

// Callers capture their results by value, because the locals are gone by the time the posted
// function runs.
void Reply(std::function<void()> fn) {
    ServiceDispatcher::Post(std::move(fn));
}

// Gives nullopt for a missing file, for text that does not parse and for JSON that is not an
// object, so callers can look up keys without checking the type again.
std::optional<J> ReadJson(const std::filesystem::path& file) {
    auto text = Files::ReadText(file);
    if (!text) return std::nullopt;
    auto j = JsonHelpers::Parse(*text, file.string());
    if (!j) return std::nullopt;
    if (!j->is_object()) {
        Log::Warning("{}: expected an object, found {}; it is not used", file.string(),
                     JsonHelpers::TypeName(*j));
        return std::nullopt;
    }
    return j;
}

// Falls back to "Player" when USER is unset or empty.
std::string LocalPlayerName() {
    const char* user = std::getenv("USER");
    return user && *user ? std::string(user) : std::string("Player");
}

}  // namespace

DesktopGameService::DesktopGameService(std::filesystem::path folder)
    : root(folder.empty() ? Files::AppDataFolder() / "cloud" : std::move(folder)) {}

// The name becomes part of a path, so separators and bytes outside ASCII are refused. The ban on a
// leading dot also rules out "." and "..". Length may be 1 to 100 characters.
bool DesktopGameService::IsValidSnapshotName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

// The extension is appended as text because names may contain dots: "save.v1" gives "save.v1.bin",
// where replacing the extension would give "save.bin".
std::filesystem::path DesktopGameService::SnapshotFile(const std::string& name, const char* extension) const {
    return root / "snapshots" / (name + extension);
}

// --- account

std::optional<GameAccount> DesktopGameService::LastSignedInAccount() const {
    auto j = ReadJson(root / "account.json");
    if (!j) return std::nullopt;
    GameAccount a;
    std::string context = (root / "account.json").string();
    // An account without an id counts as signed out, while a missing display name is accepted.
    if (!JsonHelpers::Read(*j, "id", a.id, context) || a.id.empty()) return std::nullopt;
    JsonHelpers::Read(*j, "displayName", a.displayName, context);
    return a;
}

void DesktopGameService::SignIn(const SignInOptions&, std::function<void(const SignInResult&)> done) {
    SignInResult result;
    // A remembered account is kept, so signing in again does not change the player's id. Only when
    // there is none is the local default made.
    GameAccount a = LastSignedInAccount().value_or(GameAccount{"local-player", LocalPlayerName(), ""});
    J j;
    j["id"] = a.id;
    j["displayName"] = a.displayName;
    std::filesystem::create_directories(root);
    // Success is reported only once the account is on disk, since the other calls look for it
    // there.
    if (Files::WriteAtomic(root / "account.json", JsonHelpers::Dump(j))) {
        result.status = SignInStatus::Success;
        result.account = a;
    } else {
        result.status = SignInStatus::InternalError;
        result.error = {6, "Could not sign in.", "The account file could not be written in " + root.string()};
    }
    if (done) Reply([done, result] { done(result); });
}

// Unlike SignIn, this never creates an account or writes a file; without a remembered one it
// answers SignInRequired.
void DesktopGameService::SilentSignIn(const SignInOptions&, std::function<void(const SignInResult&)> done) {
    SignInResult result;
    if (auto a = LastSignedInAccount()) {
        result.status = SignInStatus::Success;
        result.account = a;
    } else {
        result.status = SignInStatus::SignInRequired;
        result.error = {4, "Sign-in required.", "No account is remembered on this computer."};
    }
    if (done) Reply([done, result] { done(result); });
}

void DesktopGameService::SignOut(std::function<void()> done) {
    std::error_code ec;
    // Removing this file is what signs the player out. Its backup goes too, so the account does
    // not linger there. Errors land in `ec` and are ignored, so signing out twice does no harm and
    // `done` is still called.
    std::filesystem::remove(root / "account.json", ec);
    std::filesystem::remove(Files::BackupPath(root / "account.json"), ec);
    if (done) Reply(std::move(done));
}

// --- snapshots

std::optional<SnapshotMetadata> DesktopGameService::ReadMetadata(const std::string& name) const {
    // The .json file decides whether a snapshot exists: without a readable one the result is
    // nullopt, even if a .bin is there.
    auto file = SnapshotFile(name, ".json");
    auto j = ReadJson(file);
    if (!j) return std::nullopt;
    SnapshotMetadata m;
    std::string context = file.string();
    m.name = name;
    // The results of these reads are ignored, so one absent field does not cost the player the
    // whole snapshot.
    JsonHelpers::Read(*j, "description", m.description, context);
    JsonHelpers::Read(*j, "playedTimeMs", m.playedTimeMs, context);
    JsonHelpers::Read(*j, "progressValue", m.progressValue, context);
    JsonHelpers::Read(*j, "lastModifiedMs", m.lastModifiedMs, context);
    int w = 0, h = 0;
    JsonHelpers::Read(*j, "coverWidth", w, context);
    JsonHelpers::Read(*j, "coverHeight", h, context);
    // The limits keep the size product below in range; a missing or zero dimension means no cover.
    if (w > 0 && h > 0 && w <= 16384 && h <= 16384) {
        if (auto px = Files::ReadBytes(SnapshotFile(name, ".cover"))) {
            // Covers are raw RGB, three bytes per pixel, so a 2 x 2 cover must have exactly 12
            // bytes. On a mismatch the snapshot is still returned, just without its cover.
            if (px->size() == static_cast<size_t>(w) * static_cast<size_t>(h) * 3) {
                m.cover = CoverImage{w, h, std::move(*px)};
            } else {
                Log::Warning("{}: the cover image does not match its size; showing none", context);
            }
        }
    }
    return m;
}

std::vector<SnapshotMetadata> DesktopGameService::AllMetadata() const {
    std::vector<SnapshotMetadata> out;
    std::error_code ec;
    // With the error code overload, a folder that does not exist yet gives an empty loop instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(root / "snapshots", ec)) {
        if (entry.path().extension() != ".json") continue;
        // Only the last extension is cut off, so "save.v1.json" gives back the name "save.v1".
        std::string name = entry.path().stem().string();
        // Files put here under names that OpenSnapshot would refuse are left out of the list.
        if (!IsValidSnapshotName(name)) continue;
        if (auto m = ReadMetadata(name)) out.push_back(std::move(*m));
    }
    // Newest first; ShowSnapshotList relies on this order when it shortens the list.
    std::sort(out.begin(), out.end(), [](const SnapshotMetadata& a, const SnapshotMetadata& b) {
        return a.lastModifiedMs > b.lastModifiedMs;
    });
    return out;
}

void DesktopGameService::ShowSnapshotList(const SnapshotListRequest& request,
                                          std::function<void(const SnapshotListResult&)> done) {
    if (!LastSignedInAccount()) {
        SnapshotListResult r{false, NotSignedIn(), SnapshotSelection::NothingSelected, {}};
        if (done) Reply([done, r] { done(r); });
        return;
    }
    auto list = AllMetadata();
    // Cutting the tail drops the oldest snapshots. A maximum of zero or less means no limit.
    if (request.maxSnapshots > 0 && static_cast<int>(list.size()) > request.maxSnapshots)
        list.resize(request.maxSnapshots);
    if (listPresenter) {
        // The presenter answers when the player has chosen; the answer still arrives in a later frame.
        listPresenter(request, std::move(list), [done](const SnapshotListResult& r) {
            if (done) Reply([done, r] { done(r); });
        });
        return;
    }
    Log::Info("No snapshot list screen is set up on this platform; nothing was selected");
    // Without a presenter the call still succeeds, with nothing selected, as if the player had
    // closed the list.
    SnapshotListResult r{true, {}, SnapshotSelection::NothingSelected, {}};
    if (done) Reply([done, r] { done(r); });
}

// Passes the full list straight to the caller, with no presenter and no maximum. Signed out, the
// list is empty and the error says why.
void DesktopGameService::ListSnapshots(
    std::function<void(bool, const ServiceError&, std::vector<SnapshotMetadata>)> done) {
    bool ok = LastSignedInAccount().has_value();
    auto list = ok ? AllMetadata() : std::vector<SnapshotMetadata>{};
    ServiceError e = ok ? ServiceError{} : NotSignedIn();
    if (done) Reply([done, ok, e, list] { done(ok, e, list); });
}

void DesktopGameService::OpenSnapshot(const std::string& name, bool createIfMissing, ConflictResolution,
                                      std::function<void(const SnapshotOpenResult&)> done) {
    // One writer on one computer never produces two versions, so the conflict rule has nothing to decide.
    SnapshotOpenResult result;
    // The order matters: the name is checked before ReadMetadata builds a path from it.
    if (!LastSignedInAccount()) {
        result.error = NotSignedIn();
    } else if (!IsValidSnapshotName(name)) {
        result.error = {2, "Invalid snapshot name.", "'" + name + "' cannot name a snapshot."};
    } else if (auto meta = ReadMetadata(name)) {
        // Metadata without a readable .bin still opens, with empty data.
        auto bytes = Files::ReadBytes(SnapshotFile(name, ".bin")).value_or(std::vector<uint8_t>{});
        result.success = true;
        result.snapshot = std::make_shared<Snapshot>(*meta, std::move(bytes));
    } else if (createIfMissing) {
        // Nothing is written yet; a new snapshot reaches the disk only when it is committed.
        SnapshotMetadata m;
        m.name = name;
        m.lastModifiedMs = NowMs();
        result.success = true;
        result.snapshot = std::make_shared<Snapshot>(m, std::vector<uint8_t>{});
    } else {
        result.error = {3, "Snapshot not found.", "There is no snapshot named '" + name + "'."};
    }
    // Lets CommitAndClose recognise snapshots that this service opened. The list holds weak
    // pointers, so it does not keep them alive; the result captured below does until the callback
    // has run.
    if (result.snapshot) openSnapshots.push_back(result.snapshot);
    if (done) Reply([done, result] { done(result); });
}

// Writes up to three files for a snapshot opened by this service, then closes it and reports the
// outcome.
void DesktopGameService::CommitAndClose(std::shared_ptr<Snapshot> snapshot,
                                        const SnapshotMetadataChange& change, ServiceDone done) {
    bool ok = false;
    ServiceError e;
    bool known = std::any_of(openSnapshots.begin(), openSnapshots.end(),
                             [&](const std::weak_ptr<Snapshot>& w) { return w.lock() == snapshot; });
    // The null check is needed besides `known`, because an expired weak pointer locks to null and
    // would match a null snapshot.
    if (!snapshot || !snapshot->isOpen() || !known) {
        e = {5, "Snapshot is not open.", "Only an opened snapshot can be committed, once."};
    } else if (!LastSignedInAccount()) {
        e = NotSignedIn();
    } else {
        // Starts from the metadata the snapshot was opened with, so fields not set in `change`
        // keep their values. A change holding only playedTimeMs leaves the description and cover
        // as they were.
        SnapshotMetadata m = snapshot->metadata();
        if (change.description) m.description = *change.description;
        if (change.playedTimeMs) m.playedTimeMs = *change.playedTimeMs;
        if (change.progressValue) m.progressValue = *change.progressValue;
        if (change.coverImage) m.cover = *change.coverImage;
        m.lastModifiedMs = NowMs();
        J j;
        j["description"] = m.description;
        j["playedTimeMs"] = m.playedTimeMs;
        j["progressValue"] = m.progressValue;
        j["lastModifiedMs"] = m.lastModifiedMs;
        // Same size rule as in ReadMetadata. A cover that fails it is saved as 0 x 0 and its
        // pixels are not written; a .cover file from an earlier commit is then ignored when
        // reading.
        bool cover = m.cover.width > 0 && m.cover.height > 0 &&
                     m.cover.rgb.size() == static_cast<size_t>(m.cover.width) * m.cover.height * 3;
        j["coverWidth"] = cover ? m.cover.width : 0;
        j["coverHeight"] = cover ? m.cover.height : 0;
        std::error_code ec;
        std::filesystem::create_directories(root / "snapshots", ec);
        // Data first, metadata last: a listed snapshot always has its data.
        ok = Files::WriteAtomic(SnapshotFile(m.name, ".bin"), snapshot->ReadBytes());
        if (ok && cover) ok = Files::WriteAtomic(SnapshotFile(m.name, ".cover"), m.cover.rgb);
        // Each write runs only if the one before succeeded, so after a failure the previous
        // metadata file is not replaced.
        if (ok) ok = Files::WriteAtomic(SnapshotFile(m.name, ".json"), JsonHelpers::Dump(j));
        if (!ok)
            e = {7, "Could not save the snapshot.",
                 "Writing '" + m.name + "' in " + root.string() + " failed."};
    }
    // Closes after a failure too, so a retry has to open the snapshot again.
    if (snapshot) snapshot->Close();
    if (done) Reply([done, ok, e] { done(ok, e); });
}

void DesktopGameService::DiscardAndClose(std::shared_ptr<Snapshot> snapshot) {
    // Writes nothing, so the files keep what the last commit left in them.
    if (snapshot) snapshot->Close();
}

// --- achievements

void DesktopGameService::ReadAchievements(std::vector<std::string>& unlockedIds,
                                          std::map<std::string, int>& stepCounts) const {
    // The output containers are added to, not cleared, so callers pass empty ones. If the file is
    // missing or unusable they stay empty.
    auto j = ReadJson(root / "achievements.json");
    if (!j) return;
    if (j->contains("unlocked") && (*j)["unlocked"].is_array())
        for (const auto& v : (*j)["unlocked"])
            if (v.is_string()) unlockedIds.push_back(v.get<std::string>());
    if (j->contains("steps") && (*j)["steps"].is_object())
        for (auto it = (*j)["steps"].begin(); it != (*j)["steps"].end(); ++it)
            if (it.value().is_number_integer()) stepCounts[it.key()] = it.value().get<int>();
}

// Replaces the whole file, so a caller that changes one part must pass the other back as it was
// read.
bool DesktopGameService::WriteAchievements(const std::vector<std::string>& unlockedIds,
                                           const std::map<std::string, int>& stepCounts) {
    J j;
    // Set explicitly so that an empty list is still written as an array; the same goes for the
    // steps object.
    j["unlocked"] = J::array();
    for (const auto& id : unlockedIds) j["unlocked"].push_back(id);
    j["steps"] = J::object();
    for (const auto& [id, n] : stepCounts) j["steps"][id] = n;
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    return Files::WriteAtomic(root / "achievements.json", JsonHelpers::Dump(j));
}

std::vector<std::string> DesktopGameService::UnlockedAchievements() const {
    std::vector<std::string> u;
    std::map<std::string, int> s;
    ReadAchievements(u, s);
    return u;
}

int DesktopGameService::AchievementSteps(const std::string& id) const {
    std::vector<std::string> u;
    std::map<std::string, int> s;
    ReadAchievements(u, s);
    auto it = s.find(id);
    // An id with no recorded steps counts as 0, and asking does not add it.
    return it == s.end() ? 0 : it->second;
}

void DesktopGameService::UnlockAchievement(const std::string& id, ServiceDone done) {
    bool ok = false;
    ServiceError e = NotSignedIn();
    if (LastSignedInAccount() && !id.empty()) {
        std::vector<std::string> u;
        std::map<std::string, int> s;
        ReadAchievements(u, s);
        ok = true;
        // Unlocking again is a success that writes nothing, which also keeps ids from appearing
        // twice.
        if (std::find(u.begin(), u.end(), id) == u.end()) {
            u.push_back(id);
            ok = WriteAchievements(u, s);
        }
        e = ok ? ServiceError{} : ServiceError{7, "Could not save the achievement.", root.string()};
    }
    if (done) Reply([done, ok, e] { done(ok, e); });
}

void DesktopGameService::IncrementAchievement(const std::string& id, int steps, ServiceDone done) {
    bool ok = false;
    ServiceError e = NotSignedIn();
    if (LastSignedInAccount() && !id.empty()) {
        std::vector<std::string> u;
        std::map<std::string, int> s;
        ReadAchievements(u, s);
        // An id seen for the first time starts at 0, so steps of 3 and then 2 leave 5. Only the
        // count changes; reaching some number of steps does not unlock anything here.
        s[id] += steps;
        ok = WriteAchievements(u, s);
        e = ok ? ServiceError{} : ServiceError{7, "Could not save the achievement.", root.string()};
    }
    if (done) Reply([done, ok, e] { done(ok, e); });
}

void DesktopGameService::ShowAchievementsScreen(ServiceDone done) {
    if (achievementsPresenter && LastSignedInAccount()) {
        std::vector<std::string> unlocked;
        std::map<std::string, int> steps;
        ReadAchievements(unlocked, steps);
        // `done` is called when the presenter reports that the player closed the screen, not when
        // the screen opens.
        achievementsPresenter(std::move(unlocked), std::move(steps), [done] {
            if (done) Reply([done] { done(true, {}); });
        });
        return;
    }
    bool ok = false;
    ServiceError e{8, "No achievements screen.", "This platform has no achievements screen of its own."};
    // Being signed out takes precedence over the missing screen, so the caller hears first about
    // what the player can put right.
    if (!LastSignedInAccount()) e = NotSignedIn();
    if (done) Reply([done, ok, e] { done(ok, e); });
}

}  // namespace engine
