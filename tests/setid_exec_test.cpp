// SPDX-License-Identifier: MIT
// Real set-user-ID and set-group-ID programs, executed by an unprivileged
// user.  The probe program is copied into a temporary directory, given
// another owner and the set-ID bits of each case.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "child_process.hpp"

namespace
{

// For each mode in a table, the test installs a fresh copy of the probe, runs it in a child that
// has given up root, and compares the text from its standard output with the expected answer. The
// copies' owner and group differ from the caller's IDs, so a set-ID bit that takes effect makes an
// effective ID differ from the real one. SetUp() skips where the bits would be ignored, and
// TearDown() removes the directory and the copies.
constexpr uid_t probe_owner = 4242;
constexpr gid_t probe_group = 4343;
constexpr uid_t caller_uid = 3001; // the unprivileged user who runs the copies
constexpr gid_t caller_gid = 3001;

// Reads errno when called, so nothing that may change errno can come between the failure and this
// call.
std::string errno_text(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Why set-ID programs cannot be tried here; empty if they can.
std::string why_setid_cannot_run()
{
    if (*TARNVEL_SETID_SKIP_REASON) return TARNVEL_SETID_SKIP_REASON;
#ifdef PR_GET_NO_NEW_PRIVS
    if (prctl(PR_GET_NO_NEW_PRIVS, 0, 0, 0, 0) == 1) {
        return "no_new_privs is set for this process, so the kernel ignores set-ID bits";
    }
#endif
    return {};
}

// A skip or fatal failure in SetUp() keeps the test body from running, but TearDown() still runs,
// so the members must describe what exists at every point.
class SetIdProgram : public testing::Test
{
  protected:
    void SetUp() override
    {
        TARNVEL_SKIP_UNLESS_ROOT();
        const std::string why = why_setid_cannot_run();
        if (!why.empty()) GTEST_SKIP() << why;

        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarnvel-setid-XXXXXX";
        // mkdtemp() replaces the X characters in place, so it needs a writable, null-terminated
        // buffer.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr) << errno_text("mkdtemp");
        dir_ = name.data();
        // mkdtemp() creates the directory with mode 0700, which would keep the unprivileged caller
        // from reaching the copies.
        ASSERT_EQ(chmod(dir_.c_str(), 0755), 0) << errno_text("chmod");

        struct statvfs fs = {};
        ASSERT_EQ(statvfs(dir_.c_str(), &fs), 0) << errno_text("statvfs");
        // On such a mount a 04755 copy would print 0 instead of 1 whatever the library does.
        if (fs.f_flag & ST_NOSUID) GTEST_SKIP() << dir_ << " is on a file system mounted nosuid";
    }

    void TearDown() override
    {
        // The files go first, because rmdir() removes only an empty directory.
        for (const std::string& file : files_) unlink(file.c_str());
        if (!dir_.empty()) rmdir(dir_.c_str());
    }

    // A copy of the probe owned by probe_owner:probe_group with this mode.
    std::string install_probe(mode_t mode)
    {
        std::ifstream in(TARNVEL_PROBE_PATH, std::ios::binary);
        const std::string image{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        if (!in.good() && !in.eof()) throw std::runtime_error("cannot read " TARNVEL_PROBE_PATH);

        std::string path = dir_ + "/probe-" + std::to_string(files_.size());
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
        if (fd < 0) throw std::system_error(errno, std::generic_category(), "open " + path);
        // Recorded before the contents are written, so TearDown() also removes a copy whose
        // installation fails.
        files_.push_back(path);
        const bool written =
            write(fd, image.data(), image.size()) == static_cast<ssize_t>(image.size());
        // chown clears set-ID bits, so the mode comes after it.
        const bool owned =
            written && fchown(fd, probe_owner, probe_group) == 0 && fchmod(fd, mode) == 0;
        // close() may change errno, so the cause is saved first. The descriptor must be closed
        // before the copy runs: Linux refuses to execute a file that is open for writing.
        const int saved_errno = errno;
        close(fd);
        if (!owned)
            throw std::system_error(saved_errno, std::generic_category(), "install " + path);
        return path;
    }

    // Runs path as the unprivileged caller and returns its output.
    static std::string run_as_caller(const std::string& path, const char* argument)
    {
        // Failures are returned as text, which matches no expected output and so fails the case
        // with its cause shown.
        int out[2];
        if (pipe(out) != 0) return errno_text("pipe");
        const pid_t pid = fork();
        if (pid < 0) return errno_text("fork");
        if (pid == 0) {
            static const gid_t no_groups[1] = {};
            // With a null argument the list ends after the path, so the probe sees argc 1.
            char* const argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(argument),
                                  nullptr};
            // The user ID changes last, because setting the groups needs the privilege that this
            // step gives up.
            if (dup2(out[1], STDOUT_FILENO) < 0 || setgroups(0, no_groups) != 0 ||
                setresgid(caller_gid, caller_gid, caller_gid) != 0 ||
                setresuid(caller_uid, caller_uid, caller_uid) != 0) {
                std::perror("becoming the unprivileged caller");
                // _exit() leaves out the exit handlers and stdio buffers inherited from the test
                // process.
                _exit(126);
            }
            execv(path.c_str(), argv);
            std::perror(("execv " + path).c_str());
            _exit(127);
        }
        // While the parent holds a write end, the pipe never reports end of file. Reading comes
        // before waiting, so a child that fills the pipe cannot block forever.
        close(out[1]);
        std::string output = tarnvel_test::read_to_end(out[0]);
        const int status = tarnvel_test::wait_status(pid);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            output += "(probe failed, wait status " + std::to_string(status) + ")";
        }
        return output;
    }

    std::string dir_;
    std::vector<std::string> files_;
};

struct ProgramCase {
    const char* name;
    mode_t mode;
    const char* argument; // nullptr: none
    const char* expected;
};

// In "1 0\n" the 1 is the answer under the set-ID bits and the 0 the answer after the IDs are
// dropped.
const ProgramCase program_cases[] = {
    {"plain program", 0755, nullptr, "0\n"},
    {"set-user-ID program", 04755, nullptr, "1\n"},
    {"set-group-ID program", 02755, nullptr, "1\n"},
    {"set-user-ID and set-group-ID program", 06755, nullptr, "1\n"},
    {"set-user-ID program that drops to its real IDs", 04755, "drop", "1 0\n"},
    {"set-group-ID program that drops to its real IDs", 02755, "drop", "1 0\n"},
};

TEST_F(SetIdProgram, AnswersAsItsModeAndLaterIdentitiesSay)
{
    for (const ProgramCase& c : program_cases) {
        SCOPED_TRACE(c.name);
        const std::string probe = install_probe(c.mode);
        EXPECT_EQ(run_as_caller(probe, c.argument), c.expected);
    }
}

} // namespace
