// Screen and quality state shared by the game and the backends.
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/QualitySettings.h"

namespace engine {
namespace {
// Holds the screen and quality settings in two process-wide objects that the static accessors read
// and write. With no backend attached, a size request takes effect at once; otherwise it is parked
// until the backend collects it with TakePendingRequest and reports the outcome through SetActual.
// Until then the getters keep returning the old size and mode.
struct ScreenState {
    int width = 1280, height = 720;
    bool fullscreen = false;
    float dpi = 96.0f;
    bool pending = false;
    int pendingWidth = 0, pendingHeight = 0;
    bool pendingFullscreen = false;
    int targetFps = 60;
    int vsync = 1;
    std::vector<Resolution> list = {{1920, 1080, 60}, {1600, 900, 60}, {1280, 720, 60}, {1024, 768, 60}};
    bool backendAttached = false;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}

// `level` is an index into `names`, so the initial 3 means "Good".
struct QualityState {
    std::vector<std::string> names = {"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
    int level = 3;
    int aa = 0;
};
QualityState& Q() {
    static QualityState q;
    return q;
}
}  // namespace

int Screen::sleepTimeout = -2;

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
bool Screen::fullScreen() {
    return S().fullscreen;
}
float Screen::dpi() {
    return S().dpi;
}
Resolution Screen::currentResolution() {
    return {S().width, S().height, 60};
}
std::vector<Resolution> Screen::resolutions() {
    return S().list;
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!S().backendAttached) {
        S().width = width;
        S().height = height;
        S().fullscreen = fullscreen;
        return;
    }
    // There is one slot, so a later request replaces one not yet collected.
    S().pending = true;
    S().pendingWidth = width;
    S().pendingHeight = height;
    S().pendingFullscreen = fullscreen;
}

void Screen::SetFullScreen(bool fullscreen) {
    // Starts from the parked size, if any: at 1280 x 720, asking for 1600 x 900 and then for full
    // screen requests 1600 x 900 in full screen, not 1280 x 720.
    int w = S().pending ? S().pendingWidth : S().width, h = S().pending ? S().pendingHeight : S().height;
    SetResolution(w, h, fullscreen);
}

int Screen::targetFrameRate() {
    return S().targetFps;
}
void Screen::SetTargetFrameRate(int fps) {
    S().targetFps = fps;
}
int Screen::vSyncCount() {
    return S().vsync;
}
void Screen::SetVSyncCount(int count) {
    S().vsync = std::clamp(count, 0, 4);
}

// The first call also switches SetResolution to parking its requests. One already parked stays
// parked.
void Screen::SetActual(int width, int height, bool fullscreen, float dpi) {
    S().backendAttached = true;
    S().width = std::max(width, 1);
    S().height = std::max(height, 1);
    S().fullscreen = fullscreen;
    S().dpi = dpi;
}

// Hands out each request once; when there is none, the arguments are left untouched.
bool Screen::TakePendingRequest(int& width, int& height, bool& fullscreen) {
    if (!S().pending) return false;
    S().pending = false;
    width = S().pendingWidth;
    height = S().pendingHeight;
    fullscreen = S().pendingFullscreen;
    return true;
}

void Screen::SetResolutionList(std::vector<Resolution> list) {
    // An empty list is ignored, so the previous modes stay on offer.
    if (!list.empty()) S().list = std::move(list);
}

void Screen::DetachBackend() {
    S().backendAttached = false;
    // Dropped so that a backend attached later does not collect a request meant for the old
    // window; the last actual size remains.
    S().pending = false;
}

void Screen::ResetToDefaults() {
    S() = ScreenState{};
    Q() = QualityState{};
}

const std::vector<std::string>& QualitySettings::names() {
    return Q().names;
}
int QualitySettings::GetQualityLevel() {
    return Q().level;
}
void QualitySettings::SetQualityLevel(int level, bool) {
    // With six names the range is 0 to 5, so 9 becomes 5 and -1 becomes 0.
    Q().level = std::clamp(level, 0, int(Q().names.size()) - 1);
}
int QualitySettings::shadowResolution() {
    const int level = Q().level;
    return level < 3 ? 0 : level == 3 ? 1024 : 2048;
}
bool QualitySettings::postAntiAliasing() {
    return Q().level >= 2;
}
int QualitySettings::antiAliasing() {
    return Q().aa;
}
void QualitySettings::SetAntiAliasing(int samples) {
    // Rounds down to 0, 2, 4 or 8: 6 becomes 4, 1 becomes 0 and 16 becomes 8.
    Q().aa = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

}  // namespace engine
