// A process that dies half-way through writing the desktop store never leaves a store without its last save,
// whether the file it started from was whole or damaged.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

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

namespace {

// What a new start reads from the store.
std::string ReadAtStart() {
    ZQPlayerPrefs::Unload();
    engine::LogCapture quiet;
    return ZQPlayerPrefs::GetString("progress", "<nothing>");
}

// Forks a writer that loads the store, saves `next` and is killed: at `step` of the write when given,
// else by the parent after `delay`. Returns once the writer is gone.
void KilledWriter(const std::string& next, std::optional<engine::Files::WriteStep> step,
                  std::chrono::microseconds delay) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Log::SetPrinter([](engine::LogLevel, const std::string&) {});
        ZQPlayerPrefs::Unload();
        ZQPlayerPrefs::GetString("progress", "");
        if (step) {
            engine::Files::SetWriteStepObserver([at = *step](engine::Files::WriteStep s) {
                if (s == at) ::raise(SIGKILL);
            });
        }
        ZQPlayerPrefs::SetString("progress", next);
        ZQPlayerPrefs::Save();
        ZQPlayerPrefs::WaitForWrites();
        ::_exit(0);
    }
    if (!step) {
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

}  // namespace

// Every point of a write, and random moments of a whole run, with the file whole and with the file damaged
// (the start then reads the backup): the next start reads the old save or the new one, never neither.
TEST_F(FileStoreCrashTest, AWriterKilledAtAnyPointLeavesTheOldOrTheNewSave) {
    std::mt19937 random(57);
    int generation = 0;
    for (bool damaged : {false, true}) {
        for (int attempt = 0; attempt < 23; ++attempt) {
            // The old save, as the next start will read it.
            ZQPlayerPrefs::Unload();
            std::string old = Payload(++generation);
            ZQPlayerPrefs::SetString("progress", old);
            ZQPlayerPrefs::Save();
            ZQPlayerPrefs::WaitForWrites();
            if (damaged) {
                // A newer write whose file was damaged afterwards: the backup holds the old save.
                ZQPlayerPrefs::SetString("progress", Payload(++generation));
                ZQPlayerPrefs::Save();
                ZQPlayerPrefs::WaitForWrites();
                auto file = saveFolder() / "VQZSave";
                std::filesystem::resize_file(file, std::filesystem::file_size(file) / 3);
                ASSERT_EQ(ReadAtStart(), old);
                // Starting again from the damaged file, as the writer will.
                ZQPlayerPrefs::Unload();
                std::filesystem::remove(saveFolder() / "VQZSave.broken");
            }
            std::string next = Payload(++generation);
            std::optional<engine::Files::WriteStep> step;
            if (attempt < 3) step = static_cast<engine::Files::WriteStep>(attempt);
            KilledWriter(next, step, std::chrono::microseconds(random() % 40000));
            std::string read = ReadAtStart();
            EXPECT_TRUE(read == old || read == next)
                << (damaged ? "damaged file, " : "whole file, ") << "attempt " << attempt << ": read "
                << read.substr(0, 12);
        }
    }
}
