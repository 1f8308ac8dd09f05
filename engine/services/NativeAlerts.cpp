// Native alerts: the pending list, both implementations and the slot.
#include "engine/services/NativeAlerts.h"

#include "engine/core/Log.h"
#include "engine/services/DesktopNativeAlerts.h"
#include "engine/services/FakeNativeAlerts.h"
#include "engine/services/ServiceDispatcher.h"
#include "engine/services/ServiceLocator.h"

namespace engine {

// Keeps the unanswered alerts in order and leaves showing them to the implementation. Show adds an
// alert to the end of the list and calls Present; Press takes the oldest one off and posts its
// button's action to the ServiceDispatcher. Present may call Press before it returns, so an alert
// can be answered by the time Show ends.
NativeAlerts& NativeAlerts::Current() {
    ServiceDispatcher::Ensure();
    return ServiceInstance<NativeAlerts>::Get();
}

void NativeAlerts::Install(std::unique_ptr<NativeAlerts> alerts) {
    ServiceInstance<NativeAlerts>::Install(std::move(alerts));
}

std::unique_ptr<NativeAlerts> NativeAlerts::MakeDefault() {
    return std::make_unique<DesktopNativeAlerts>();
}

void NativeAlerts::Show(std::string title, std::string message, std::vector<AlertButton> buttons) {
    if (static_cast<int>(buttons.size()) > kMaxButtons) {
        // Runs before the resize, while the extra labels still exist: with five buttons, those at
        // index 3 and 4 are logged and dropped.
        for (size_t i = kMaxButtons; i < buttons.size(); ++i)
            Log::Error("Alert '{}' can show three buttons; '{}' is left out", title, buttons[i].label);
        buttons.resize(kMaxButtons);
    }
    if (buttons.empty()) buttons.push_back({"OK", {}});
    pending.push_back({std::move(title), std::move(message), std::move(buttons)});
    Present(pending.back());
}

bool NativeAlerts::Press(int buttonIndex) {
    if (pending.empty()) return false;
    Alert alert = std::move(pending.front());
    pending.erase(pending.begin());
    // An index outside the buttons still closes the alert and returns true, but runs no action.
    // Dismiss relies on this with -1.
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(alert.buttons.size())) return true;
    auto action = alert.buttons[buttonIndex].onPress;
    // Posted rather than called, so the action doesn't run inside Press or Show.
    if (action) ServiceDispatcher::Post(std::move(action));
    return true;
}

void NativeAlerts::Dismiss() {
    Press(-1);
}

void FakeNativeAlerts::Present(const Alert& alert) {
    // The copy must come before Press, which removes an entry from the pending list that alert
    // refers to.
    shown.push_back(alert);
    if (autoPress) Press(*autoPress);
}

namespace {
DesktopNativeAlerts::Presenter& ThePresenter() {
    // Shared by all desktop instances and empty until SetPresenter is called, which is the
    // headless case in Present.
    static DesktopNativeAlerts::Presenter presenter;
    return presenter;
}
}  // namespace

void DesktopNativeAlerts::SetPresenter(Presenter presenter) {
    ThePresenter() = std::move(presenter);
}

void DesktopNativeAlerts::Present(const Alert& alert) {
    std::vector<std::string> labels;
    for (const auto& b : alert.buttons) labels.push_back(b.label);
    if (!ThePresenter()) {
        // Nobody can see or answer it here: the developer's line, not the player's.
        Log::Info("Alert '{}': {} (no alert box on this platform; waiting for an answer)", alert.title,
                     alert.message);
        return;
    }
    // The presenter's -1 for a box closed without a button goes straight to Press and closes the
    // alert. Don't use alert after this call, since its entry may be gone.
    Press(ThePresenter()(alert.title, alert.message, labels));
}

}  // namespace engine
