// A process that dies half-way through writing the desktop store never leaves a store without its last save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "SaveFixture.h"
#include "engine/core/Log.h"

using game::ZQPlayerPrefs;

namespace {

std::string Payload(int generation) {
    std::string text = std::to_string(generation) + ":";
    text.append(256 * 1024, static_cast<char>('a' + generation % 26));
    return text;
}

class FileStoreCrashTest : public save_test::SaveFixture {};

}  // namespace

// The file size limit makes the kernel kill the writer (SIGXFSZ) once that many bytes of a file are written,
// so the write dies exactly where the test chooses.
TEST_F(FileStoreCrashTest, WriterKilledMidFileKeepsTheLastCompletedSave) {
    ZQPlayerPrefs::SetString("progress", Payload(0));
    ASSERT_TRUE(ZQPlayerPrefs::Save());
    ZQPlayerPrefs::WaitForWrites();
    const auto fileSize = std::filesystem::file_size(saveFolder() / "VQZSave");

    int generation = 0;
    for (double cut : {0.0, 0.1, 0.5, 0.99}) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {});
            rlimit limit{static_cast<rlim_t>(static_cast<double>(fileSize) * cut),
                         static_cast<rlim_t>(static_cast<double>(fileSize) * cut)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ZQPlayerPrefs::SetString("progress", Payload(generation + 1));
            ZQPlayerPrefs::Save();
            ZQPlayerPrefs::WaitForWrites();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "cut " << cut;

        Restart();
        std::string stored = ZQPlayerPrefs::GetString("progress", "");
        EXPECT_TRUE(stored == Payload(generation)) << "cut " << cut << ": read " << stored.size()
                                                   << " bytes starting '" << stored.substr(0, 12) << "'";
        // A save after the crash goes through as usual.
        ++generation;
        ZQPlayerPrefs::SetString("progress", Payload(generation));
        ASSERT_TRUE(ZQPlayerPrefs::Save());
    }
}
