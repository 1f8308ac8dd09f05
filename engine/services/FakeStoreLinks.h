// Store links for tests: records what would have been opened.
#pragma once

#include <vector>

#include "engine/services/StoreLinks.h"

namespace engine {

class FakeStoreLinks : public StoreLinks {
public:
    std::vector<std::string> openedAddresses;
    std::vector<std::string> openedStorePages;

    void OpenURL(const std::string& address) override;
    void OpenStorePage(const std::string& productId = {}) override;
};

}  // namespace engine
