// Starts a private Xvfb display for window tests and benchmarks (header-only, shared by both).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testing_support {

// One virtual X server for the process, started on first use and stopped at exit. `display` is empty and
// `reason` says why when none could be started.
class XServer {
public:
    static XServer& Get() {
        static XServer server;
        return server;
    }
    bool ok() const { return !display.empty(); }
    std::string display;
    std::string reason;

    ~XServer() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

private:
    XServer() {
        const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
        const char* exe = nullptr;
        for (const char* c : candidates)
            if (access(c, X_OK) == 0) exe = c;
        if (!exe) {
            reason = "Xvfb is not installed (scripts/install-deps.sh installs it)";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            reason = "could not make a pipe for Xvfb";
            return;
        }
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) {
                dup2(devnull, 1);
                dup2(devnull, 2);
            }
            std::string fd = std::to_string(fds[1]);
            execl(exe, exe, "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                  "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            reason = "could not start Xvfb";
            return;
        }
        // Xvfb writes its display number once it accepts connections.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        for (int waited = 0; waited < 100 && number.find('\n') == std::string::npos; ++waited) {
            if (poll(&p, 1, 100) > 0) {
                char buf[32];
                ssize_t n = read(fds[0], buf, sizeof buf);
                if (n <= 0) break;
                number.append(buf, size_t(n));
            }
        }
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
        if (number.empty()) {
            reason = "Xvfb did not start within 10 seconds";
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            pid = -1;
            return;
        }
        display = ":" + number;
    }
    pid_t pid = -1;
};

}  // namespace testing_support
