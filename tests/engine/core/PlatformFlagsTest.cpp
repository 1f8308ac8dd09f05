// Tests of the platform flags and their scoped override.
#include "engine/core/PlatformFlags.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PlatformFlags, DesktopByDefaultAndOverridesNestAndRestore) {
    EXPECT_FALSE(PlatformFlags::isMobilePlatform());
    EXPECT_FALSE(PlatformFlags::isMobileRender());
    {
        PlatformFlagsOverride phone(true, true);
        EXPECT_TRUE(PlatformFlags::isMobilePlatform());
        EXPECT_TRUE(PlatformFlags::isMobileRender());
        {
            // The inner override replaces both flags instead of adding to the outer one: the
            // platform flag reads false although the outer scope set it to true.
            PlatformFlagsOverride renderOnly(false, true);
            EXPECT_FALSE(PlatformFlags::isMobilePlatform());
            EXPECT_TRUE(PlatformFlags::isMobileRender());
        }
        // Leaving the inner scope brings back the outer override's values, not the desktop
        // defaults; those return only when the outer scope ends.
        EXPECT_TRUE(PlatformFlags::isMobilePlatform());
    }
    EXPECT_FALSE(PlatformFlags::isMobilePlatform());
    EXPECT_FALSE(PlatformFlags::isMobileRender());
}

}  // namespace
}  // namespace engine
