// Storage of the platform flags.
#include "engine/core/PlatformFlags.h"

namespace engine {
namespace {

// Keeps two program-wide flags, both false until Set writes them together; an override saves the
// current pair, installs its own and restores the saved pair when destroyed.
bool mobilePlatformFlag = false;
bool mobileRenderFlag = false;

}  // namespace

bool PlatformFlags::isMobilePlatform() {
    return mobilePlatformFlag;
}

bool PlatformFlags::isMobileRender() {
    return mobileRenderFlag;
}

void PlatformFlags::Set(bool mobilePlatform, bool mobileRender) {
    mobilePlatformFlag = mobilePlatform;
    mobileRenderFlag = mobileRender;
}

PlatformFlagsOverride::PlatformFlagsOverride(bool mobilePlatform, bool mobileRender)
    : previousPlatform(mobilePlatformFlag), previousRender(mobileRenderFlag) {
    PlatformFlags::Set(mobilePlatform, mobileRender);
}

PlatformFlagsOverride::~PlatformFlagsOverride() {
    // Nested overrides must end in reverse order, or a stale pair is restored.
    PlatformFlags::Set(previousPlatform, previousRender);
}

}  // namespace engine
