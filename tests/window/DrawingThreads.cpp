// Software GL (llvmpipe) starts a drawing thread per CPU in every program that makes a context. CTest runs a
// window test on every CPU at once, so each would start as many threads as there are CPUs and they would
// spend the run fighting for them. Two threads each draw the same pictures; a value set outside wins.
#include <cstdlib>

namespace {
const bool kDrawingThreadsSet = [] {
    setenv("LP_NUM_THREADS", "2", /*overwrite=*/0);
    return true;
}();
}  // namespace
