// SPDX-License-Identifier: MIT
#include "child_process.hpp"

#include <tarnvel/uid.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <string>
#include <system_error>
#include <vector>

namespace tarnvel_test
{
namespace
{

// Throws on any nonzero rc. The system call sits in the argument list, so errno still holds its
// error when it is read here.
void check(int rc, const char* what)
{
    if (rc != 0) throw std::system_error(errno, std::generic_category(), what);
}

// One write may take only part of the text, so done marks where the next one starts: if 512 of 600
// bytes go out, the next call offers the last 88.
bool write_all(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 counts as failure too, so the loop cannot spin without progress.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::string read_to_end(int fd)
{
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // 0 means that no write end is open any more. An error also ends the loop and keeps the
        // text read so far.
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return text;
}

int wait_status(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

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
        _exit(write_all(out[1], result) ? status : 1);
    }
    // While the parent holds its own copy of the write end, read_to_end would never see the end of
    // the pipe.
    close(out[1]);
    // Reading comes before waiting: a child with more output than the pipe holds blocks in write
    // until someone reads.
    std::string result = read_to_end(out[0]);
    const int status = wait_status(pid);
    if (WIFSIGNALED(status))
        return "child failed: killed by signal " + std::to_string(WTERMSIG(status));
    // A body that threw exits with 1 and already carries the prefix, so its message passes
    // unchanged.
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && result.rfind("child failed:", 0) != 0)) {
        return "child failed: exit status " + std::to_string(WEXITSTATUS(status)) + ": " + result;
    }
    return result;
}

void set_groups(std::initializer_list<gid_t> groups)
{
    const std::vector<gid_t> list(groups);
    check(setgroups(list.size(), list.data()), "setgroups");
}

// Call this before set_uids gives up root, since choosing arbitrary group IDs takes privilege.
void set_gids(gid_t real, gid_t effective, gid_t saved)
{
    check(setresgid(real, effective, saved), "setresgid");
}

void set_uids(uid_t real, uid_t effective, uid_t saved)
{
    check(setresuid(real, effective, saved), "setresuid");
}

std::string answer() { return std::to_string(TARNVEL_issetugid()); }

std::string why_identity_tests_cannot_run()
{
    if (geteuid() != 0) {
        return "changing process identities needs root; run the suite as root to exercise it";
    }
    return {};
}

} // namespace tarnvel_test
