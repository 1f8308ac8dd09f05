// Native alerts for tests: every alert is recorded and waits until the test presses a button, unless
// `autoPress` answers it at once.
#pragma once

#include <optional>

#include "engine/services/NativeAlerts.h"

namespace engine {

class FakeNativeAlerts : public NativeAlerts {
public:
    std::optional<int> autoPress;
    std::vector<Alert> shown;  // every alert, in order (actions included)

protected:
    void Present(const Alert& alert) override;
};

}  // namespace engine
