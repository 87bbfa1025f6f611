/* SPDX-License-Identifier: MIT */
/*
 * Runs a copy of the probe program as an unprivileged user, with the probe
 * owned by another user and installed with the given mode, and compares
 * what it prints with what is expected.
 *
 *   tarnvel_setid_program_test PROBE MODE EXPECTED [no_new_privs] [-- PROBE-ARGUMENT]
 *
 * MODE is octal (4755 for set-user-ID).  With no_new_privs the caller sets
 * that flag before it executes the copy.  Exits 0 when the output matches,
 * 1 when it does not, and 77, with the reason, when set-ID programs cannot
 * be tried here.
 */
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

enum { PASSED = 0, FAILED = 1, SKIPPED = 77 };

static const uid_t probe_owner = 4242;
static const gid_t probe_group = 4343;
static const uid_t caller_uid = 3001; /* the unprivileged user who runs the copy */
static const gid_t caller_gid = 3001;

static char dir[4096];
static char copy[4096 + 16];

static int fail(const char* what)
{
    (void)fprintf(stderr, "%s: %s\n", what, strerror(errno));
    return FAILED;
}

static int skip(const char* why)
{
    (void)printf("skipped: %s\n", why);
    return SKIPPED;
}

static void remove_copy(void)
{
    if (copy[0] != '\0') unlink(copy);
    if (dir[0] != '\0') rmdir(dir);
}

/* Copies the probe to a fresh file owned by probe_owner:probe_group. */
static int install_copy(const char* probe, mode_t mode)
{
    const char* tmp = getenv("TMPDIR");
    (void)snprintf(dir, sizeof dir, "%s/tarnvel-setid-XXXXXX", tmp != NULL && *tmp ? tmp : "/tmp");
    if (mkdtemp(dir) == NULL) {
        dir[0] = '\0';
        return fail("mkdtemp");
    }
    if (chmod(dir, 0755) != 0) return fail("chmod");
    (void)snprintf(copy, sizeof copy, "%s/probe", dir);

    const int in = open(probe, O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail(probe);
    const int out = open(copy, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
    if (out < 0) {
        close(in);
        return fail(copy);
    }
    char buffer[65536];
    ssize_t n;
    int rc = PASSED;
    while ((n = read(in, buffer, sizeof buffer)) > 0) {
        if (write(out, buffer, (size_t)n) != n) {
            rc = fail("write");
            break;
        }
    }
    if (n < 0) rc = fail("read");
    /* chown clears set-ID bits, so the mode comes after it. */
    if (rc == PASSED && (fchown(out, probe_owner, probe_group) != 0 || fchmod(out, mode) != 0))
        rc = fail("fchown or fchmod");
    close(in);
    if (close(out) != 0 && rc == PASSED) rc = fail("close");
    return rc;
}

/* Runs the copy as the unprivileged caller; its output goes to output. */
static int run_copy(int no_new_privs, const char* argument, char* output, size_t size)
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return fail("pipe");
    const pid_t pid = fork();
    if (pid < 0) return fail("fork");
    if (pid == 0) {
        char* const argv[] = {copy, (char*)argument, NULL};
        if (dup2(pipe_fds[1], STDOUT_FILENO) < 0 || setgroups(0, NULL) != 0 ||
            setresgid(caller_gid, caller_gid, caller_gid) != 0 ||
            setresuid(caller_uid, caller_uid, caller_uid) != 0) {
            perror("becoming the unprivileged caller");
            _exit(126);
        }
#ifdef PR_SET_NO_NEW_PRIVS
        if (no_new_privs && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
            perror("prctl(PR_SET_NO_NEW_PRIVS)");
            _exit(126);
        }
#endif
        execv(copy, argv);
        perror("execv");
        _exit(127);
    }
    close(pipe_fds[1]);
    size_t used = 0;
    for (;;) {
        const ssize_t n = read(pipe_fds[0], output + used, size - 1 - used);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        used += (size_t)n;
    }
    output[used] = '\0';
    close(pipe_fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        (void)fprintf(stderr, "the probe failed: wait status %d\n", status);
        return FAILED;
    }
    return PASSED;
}

static int run(int argc, char** argv)
{
    if (argc < 4) {
        (void)fprintf(stderr, "usage: %s PROBE MODE EXPECTED [no_new_privs] [-- PROBE-ARGUMENT]\n",
                      argv[0]);
        return FAILED;
    }
    const char* probe = argv[1];
    const mode_t mode = (mode_t)strtoul(argv[2], NULL, 8);
    const char* expected = argv[3];
    int no_new_privs = 0;
    const char* argument = NULL;
    for (int i = 4; i < argc; ++i) {
        if (strcmp(argv[i], "no_new_privs") == 0) {
            no_new_privs = 1;
        } else if (strcmp(argv[i], "--") == 0 && i + 1 < argc) {
            argument = argv[++i];
        } else {
            (void)fprintf(stderr, "unknown argument %s\n", argv[i]);
            return FAILED;
        }
    }

    if (geteuid() != 0)
        return skip("executing set-ID programs as another user needs root; run the suite as "
                    "root to exercise it");
#ifdef PR_GET_NO_NEW_PRIVS
    if (prctl(PR_GET_NO_NEW_PRIVS, 0, 0, 0, 0) == 1)
        return skip("no_new_privs is set for this process, so the kernel ignores set-ID bits");
#endif
    int rc = install_copy(probe, mode);
    if (rc != PASSED) return rc;
    struct statvfs fs;
    if (statvfs(dir, &fs) != 0) return fail("statvfs");
    if (fs.f_flag & ST_NOSUID) return skip("the temporary directory is on a nosuid file system");

    char output[256];
    rc = run_copy(no_new_privs, argument, output, sizeof output);
    if (rc != PASSED) return rc;
    const size_t length = strlen(output);
    if (length > 0 && output[length - 1] == '\n') output[length - 1] = '\0';
    if (strcmp(output, expected) != 0) {
        (void)printf("the probe printed [%s], expected [%s]\n", output, expected);
        return FAILED;
    }
    (void)printf("the probe printed [%s], as expected\n", output);
    return PASSED;
}

int main(int argc, char** argv)
{
    const int rc = run(argc, argv);
    remove_copy();
    return rc;
}
