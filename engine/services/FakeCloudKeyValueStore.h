// A scriptable cloud key/value store for tests: in memory, with simulated changes from another device.
#pragma once

#include <map>

#include "engine/services/CloudKeyValueStore.h"

namespace engine {

class FakeCloudKeyValueStore : public CloudKeyValueStore {
public:
    bool failSynchronize = false;
    int synchronizeCalls = 0;
    std::map<std::string, std::string, std::less<>> values;

    bool Synchronize() override;
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;

    // Applies the values as if another device had written them and raises externalChange a frame later.
    void SimulateExternalChange(KeyValueChange change);
};

}  // namespace engine
