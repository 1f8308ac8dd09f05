// VQZ_ASSERT: the check of a programmer invariant. Bad content or input is never asserted: it is logged and
// replaced by a default. Active where VQZ_ASSERTS is defined (the asan preset and every Debug build); in a
// player's build the condition is not evaluated.
#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine::detail {
[[noreturn]] inline void AssertFailed(const char* condition, const char* file, int line,
                                      const std::string& message) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s: %s\n", file, line, condition, message.c_str());
    std::fflush(stderr);
    std::abort();
}
}  // namespace engine::detail

#if defined(VQZ_ASSERTS)
#define VQZ_ASSERT(condition, ...)                                                                      \
    do {                                                                                                \
        if (!(condition))                                                                               \
            ::engine::detail::AssertFailed(#condition, __FILE__, __LINE__, ::fmt::format(__VA_ARGS__)); \
    } while (false)
#else
// sizeof keeps the names in the condition used without evaluating it.
#define VQZ_ASSERT(condition, ...)  \
    do {                            \
        (void)sizeof(!(condition)); \
    } while (false)
#endif
