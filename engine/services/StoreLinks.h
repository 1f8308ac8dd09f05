// StoreLinks: opening an address in the browser and the game's page in the platform's store.
#pragma once

#include <memory>
#include <string>

namespace engine {

class StoreLinks {
public:
    virtual ~StoreLinks() = default;

    static StoreLinks& Current();
    static void Install(std::unique_ptr<StoreLinks> links);
    static std::unique_ptr<StoreLinks> MakeDefault();

    // Only http, https and mailto addresses are opened; anything else is refused with an error.
    virtual void OpenURL(const std::string& address) = 0;
    // The store page of a product id (the game's own when empty).
    virtual void OpenStorePage(const std::string& productId = {}) = 0;

    static bool IsAllowedAddress(const std::string& address);
};

}  // namespace engine
