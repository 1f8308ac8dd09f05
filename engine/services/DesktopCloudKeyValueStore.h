// The cloud key/value store on desktop: a JSON file in the "cloud" folder of the app data folder. Another
// run that changed the file is noticed at the next Synchronize and reported as an external change.
#pragma once

#include <filesystem>
#include <map>

#include "engine/services/CloudKeyValueStore.h"

namespace engine {

class DesktopCloudKeyValueStore : public CloudKeyValueStore {
public:
    // Empty: "<app data folder>/cloud/keyvalue.json".
    explicit DesktopCloudKeyValueStore(std::filesystem::path file = {});

    bool Synchronize() override;
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;

private:
    using Map = std::map<std::string, std::string, std::less<>>;
    Map ReadFile() const;
    void LoadOnce();

    std::filesystem::path file;
    Map values;
    Map lastSynced;                            // the file's contents as of the last Synchronize
    std::map<std::string, bool> localChanges;  // key -> removed
    bool loaded = false;
};

}  // namespace engine
