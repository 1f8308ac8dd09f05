// Native alerts on desktop: the window backend installs a presenter that shows a modal message box and
// returns the pressed button; without one (headless) the alert is logged and stays pending.
#pragma once

#include <functional>

#include "engine/services/NativeAlerts.h"

namespace engine {

class DesktopNativeAlerts : public NativeAlerts {
public:
    // Returns the index of the pressed button, or -1 when the box was closed without one.
    using Presenter = std::function<int(const std::string& title, const std::string& message,
                                        const std::vector<std::string>& labels)>;
    static void SetPresenter(Presenter presenter);

protected:
    void Present(const Alert& alert) override;
};

}  // namespace engine
