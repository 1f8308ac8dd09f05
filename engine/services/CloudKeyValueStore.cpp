// The cloud key/value store slot and both implementations.
#include "engine/services/CloudKeyValueStore.h"

#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/services/DesktopCloudKeyValueStore.h"
#include "engine/services/FakeCloudKeyValueStore.h"
#include "engine/services/ServiceDispatcher.h"
#include "engine/services/ServiceLocator.h"
#include "engine/storage/Files.h"

namespace engine {

// Gives access to the installed store and implements an in-memory fake and a file-backed desktop
// store. Both answer reads from a map in memory and report outside changes through
// RaiseExternalChangeLater, which goes through the service dispatcher. The desktop store loads its
// file on first use, notes local edits per key, and merges them with the file in Synchronize.
CloudKeyValueStore& CloudKeyValueStore::Current() {
    ServiceDispatcher::Ensure();
    return ServiceInstance<CloudKeyValueStore>::Get();
}

void CloudKeyValueStore::Install(std::unique_ptr<CloudKeyValueStore> store) {
    ServiceInstance<CloudKeyValueStore>::Install(std::move(store));
}

std::unique_ptr<CloudKeyValueStore> CloudKeyValueStore::MakeDefault() {
    return std::make_unique<DesktopCloudKeyValueStore>();
}

void CloudKeyValueStore::RaiseExternalChangeLater(KeyValueChange change) {
    // The token dies with the store, so the posted call can tell that `this` is gone before
    // touching it.
    std::weak_ptr<int> alive = lifeToken;
    ServiceDispatcher::Post([this, alive, change] {
        if (!alive.expired()) externalChange.Invoke(change);
    });
}

// --- fake

bool FakeCloudKeyValueStore::Synchronize() {
    ++synchronizeCalls;
    return !failSynchronize;
}

std::optional<std::string> FakeCloudKeyValueStore::GetString(std::string_view key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void FakeCloudKeyValueStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
}

void FakeCloudKeyValueStore::Remove(const std::string& key) {
    values.erase(key);
}

void FakeCloudKeyValueStore::SimulateExternalChange(KeyValueChange change) {
    // The values change at once and the event follows later, so a listener already reads the new
    // values.
    for (const auto& [k, v] : change.changed) values[k] = v;
    RaiseExternalChangeLater(std::move(change));
}

// --- desktop

DesktopCloudKeyValueStore::DesktopCloudKeyValueStore(std::filesystem::path f)
    : file(f.empty() ? Files::AppDataFolder() / "cloud" / "keyvalue.json" : std::move(f)) {}

// A missing file gives an empty map silently, while unusable content also logs a warning. Entries
// that are not strings are skipped.
DesktopCloudKeyValueStore::Map DesktopCloudKeyValueStore::ReadFile() const {
    Map out;
    auto text = Files::ReadText(file);
    if (!text) return out;
    auto j = JsonHelpers::Parse(*text, file.string());
    if (!j || !j->is_object()) {
        Log::Warning("{}: not a key/value object; the cloud store starts empty", file.string());
        return out;
    }
    for (auto it = j->begin(); it != j->end(); ++it)
        if (it.value().is_string()) out[it.key()] = it.value().get<std::string>();
    return out;
}

void DesktopCloudKeyValueStore::LoadOnce() {
    if (loaded) return;
    loaded = true;
    values = ReadFile();
    // The loaded contents become the baseline, so the first Synchronize does not report them as
    // outside changes.
    lastSynced = values;
}

// Three-way merge of the file, the last synced contents and the local edits. With a=1, b=1 last
// synced, a=2, b=2 now on disk and b set to 3 locally, a=2 comes in and is reported, b stays 3,
// and the file becomes a=2, b=3.
bool DesktopCloudKeyValueStore::Synchronize() {
    LoadOnce();
    Map disk = ReadFile();
    KeyValueChange change;
    change.reason = KeyValueChangeReason::ServerChange;
    // Keys another run changed since our last look come in, unless we changed them ourselves since.
    for (const auto& [k, v] : disk) {
        auto before = lastSynced.find(k);
        if (before != lastSynced.end() && before->second == v) continue;
        if (localChanges.count(k)) continue;
        values[k] = v;
        change.changed.push_back({k, v});
    }
    // Only locally edited keys are applied to the fresh file contents, so what another run wrote
    // under other keys survives.
    for (const auto& [k, removed] : localChanges) {
        if (removed) {
            disk.erase(k);
        } else if (auto it = values.find(k); it != values.end()) {
            disk[k] = it->second;
        }
    }
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [k, v] : disk) j[k] = v;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    bool ok = Files::WriteAtomic(file, JsonHelpers::Dump(j));
    if (ok) {
        // Edits are forgotten only after a successful write; after a failure the next Synchronize
        // tries them again.
        localChanges.clear();
        lastSynced = disk;
    }
    if (!change.changed.empty()) RaiseExternalChangeLater(std::move(change));
    return ok;
}

std::optional<std::string> DesktopCloudKeyValueStore::GetString(std::string_view key) const {
    // Loading is lazy, so even a const read may have to fill the maps first.
    const_cast<DesktopCloudKeyValueStore*>(this)->LoadOnce();
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void DesktopCloudKeyValueStore::SetString(const std::string& key, const std::string& value) {
    LoadOnce();
    values[key] = value;
    localChanges[key] = false;
}

void DesktopCloudKeyValueStore::Remove(const std::string& key) {
    LoadOnce();
    values.erase(key);
    // The removal must be remembered, since the key is still in the file and Synchronize has to
    // erase it there. A later SetString turns the mark back to false.
    localChanges[key] = true;
}

}  // namespace engine
