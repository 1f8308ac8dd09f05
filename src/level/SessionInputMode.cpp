// Records the input method the detector switches to in the run-wide settings, where the screens read it.
#include "level/SessionSettings.h"
#include "ui/input/InputSession.h"

namespace game {
namespace {

void RecordInSettings(InputMode mode) {
    // Only a settings object that exists: switching the device must not create one.
    if (SessionSettings* settings = SessionSettings::storedInstance()) settings->inputMode = mode;
}

[[maybe_unused]] const bool inputModeSinkInstalled =
    (InputSession::InstallInputModeSink(&RecordInSettings), true);

}  // namespace
}  // namespace game
