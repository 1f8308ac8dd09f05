// Which platform paths the game takes (phone/tablet platform, mobile rendering); desktop unless told
// otherwise.
#pragma once

namespace engine {

// Set once at start-up (`--mobile` switches both on); tests switch them with PlatformFlagsOverride.
struct PlatformFlags {
    static bool isMobilePlatform();
    static bool isMobileRender();
    static void Set(bool mobilePlatform, bool mobileRender);
};

// Sets the flags for a scope and restores the previous ones afterwards, so a test cannot leak its platform.
class PlatformFlagsOverride {
public:
    PlatformFlagsOverride(bool mobilePlatform, bool mobileRender);
    ~PlatformFlagsOverride();
    PlatformFlagsOverride(const PlatformFlagsOverride&) = delete;
    PlatformFlagsOverride& operator=(const PlatformFlagsOverride&) = delete;

private:
    bool previousPlatform;
    bool previousRender;
};

}  // namespace engine
