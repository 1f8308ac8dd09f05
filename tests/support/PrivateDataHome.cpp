// Keeps test binaries started by hand (outside ctest, whose presets set it) away from the developer's own save:
// without XDG_DATA_HOME the game's save folder is the real one under the home folder.
#include <cstdlib>

namespace {

const bool kPrivateDataHome = [] {
    setenv("XDG_DATA_HOME", VQZ_TEST_HOME_DIR, /*overwrite=*/0);
    return true;
}();

}  // namespace
