// SPDX-License-Identifier: MIT
#include "forked_child.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <string>
#include <system_error>

namespace tarnvel_test
{
namespace
{

// Repeats write until the pipe has taken all the text. Empty text makes no call and succeeds.
bool write_all(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        // Interrupted before any byte moved, so the same range is offered again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string read_to_end(int fd)
{
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return text;
}

int wait_status(pid_t pid)
{
    int status = 0;
    // A signal can interrupt the wait while the child still runs; only then is it repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

// The pipe carries the body's text and the wait status tells how the child ended; the two together
// decide what is returned.
std::string run_in_child(const std::function<std::string()>& body)
{
    int out[2];
    if (pipe(out) != 0) return "child failed: pipe: " + std::system_category().message(errno);
    const pid_t pid = fork();
    if (pid < 0) return "child failed: fork: " + std::system_category().message(errno);
    if (pid == 0) {
        close(out[0]);
        int status = 0;
        std::string result;
        try {
            result = body();
        } catch (const std::exception& e) {
            result = std::string("child failed: ") + e.what();
            status = 1;
        }
        // _exit skips the exit handlers and the stdio flush inherited from the test process, which
        // would otherwise run a second time here. Text that could not be written in full forces
        // status 1.
        _exit(write_all(out[1], result) ? status : 1);
    }
    close(out[1]);
    std::string result = read_to_end(out[0]);
    const int status = wait_status(pid);
    if (WIFSIGNALED(status))
        return "child failed: killed by signal " + std::to_string(WTERMSIG(status));
    // Without the prefix, a nonzero exit is reported with its status: text "0" with exit status 3
    // becomes "child failed: exit status 3: 0".
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && result.rfind("child failed:", 0) != 0)) {
        return "child failed: exit status " + std::to_string(WEXITSTATUS(status)) + ": " + result;
    }
    return result;
}

} // namespace tarnvel_test
