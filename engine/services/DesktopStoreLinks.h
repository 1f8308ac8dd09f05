// Store links on desktop: addresses open in the desktop's browser (xdg-open, started without a shell);
// headless runs only log them. The store page address is a setting with "{id}" for the product id.
#pragma once

#include "engine/services/StoreLinks.h"

namespace engine {

class DesktopStoreLinks : public StoreLinks {
public:
    // "https://…/{id}"; empty: no store page is known and OpenStorePage logs a warning.
    std::string storePageAddress;
    std::string defaultProductId;

    void OpenURL(const std::string& address) override;
    void OpenStorePage(const std::string& productId = {}) override;
};

}  // namespace engine
