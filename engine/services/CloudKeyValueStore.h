// CloudKeyValueStore: a small key/value store kept in the platform's cloud. Changes made elsewhere (another
// device) arrive through externalChange on the main thread in a later frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Event.h"

namespace engine {

VQZ_ENUM(KeyValueChangeReason, ServerChange, InitialSyncChange, QuotaViolationChange, AccountChange)

struct KeyValueChange {
    KeyValueChangeReason reason = KeyValueChangeReason::ServerChange;
    std::vector<std::pair<std::string, std::string>> changed;  // key, new value
};

class CloudKeyValueStore {
public:
    virtual ~CloudKeyValueStore() = default;

    static CloudKeyValueStore& Current();
    static void Install(std::unique_ptr<CloudKeyValueStore> store);
    static std::unique_ptr<CloudKeyValueStore> MakeDefault();

    // Exchanges local changes with the cloud; false when that failed.
    virtual bool Synchronize() = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;

    Event<const KeyValueChange&> externalChange;

protected:
    // Raises externalChange in a later frame, unless the store is gone by then.
    void RaiseExternalChangeLater(KeyValueChange change);

private:
    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
};

}  // namespace engine
