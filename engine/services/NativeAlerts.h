// NativeAlerts: the platform's own alert box (title, message, up to three buttons). The pressed button's
// action runs on the main thread in a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AlertButton {
    std::string label;
    std::function<void()> onPress;
};

struct Alert {
    std::string title;
    std::string message;
    std::vector<AlertButton> buttons;
};

class NativeAlerts {
public:
    static constexpr int kMaxButtons = 3;
    virtual ~NativeAlerts() = default;

    static NativeAlerts& Current();
    static void Install(std::unique_ptr<NativeAlerts> alerts);
    static std::unique_ptr<NativeAlerts> MakeDefault();

    // More than three buttons: the extra ones are dropped with an error; none: a single "OK".
    void Show(std::string title, std::string message, std::vector<AlertButton> buttons);

    // Alerts shown and not answered yet, oldest first.
    const std::vector<Alert>& Pending() const { return pending; }
    // Answers the oldest pending alert as if the player pressed that button; false when there is none.
    bool Press(int buttonIndex);
    // Closes the oldest pending alert without pressing a button.
    void Dismiss();

protected:
    // Called once the alert is pending; an implementation with a real dialog answers through Press.
    virtual void Present(const Alert& alert) = 0;

private:
    std::vector<Alert> pending;
};

}  // namespace engine
