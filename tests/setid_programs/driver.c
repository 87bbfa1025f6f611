/* SPDX-License-Identifier: MIT */
/*
 * Runs a copy of the answer printer as an unprivileged user, with the copy
 * owned by another user and given the mode of the case, and compares what
 * it prints with what is expected.
 *
 *   setid_program_driver ANSWER_PRINTER MODE EXPECTED [no_new_privs] [-- ARGUMENT]
 *
 * MODE is octal (4755 for set-user-ID).  With no_new_privs the caller sets
 * that flag before it executes the copy.  Exits 0 when the output matches
 * and 1 when it does not.  Where the kernel will not run set-ID programs
 * for it, it skips (test_skip.h) and says why.
 */
/* setresuid, setresgid, mkdtemp */
#define _GNU_SOURCE /* NOLINT(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp) */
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
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#endif

#include "child_process.h"
#include "environment_probe.h"
#include "test_identities.h"
#include "test_skip.h"

enum { PASSED = 0, FAILED = 1 };

/* A GNU extension of statvfs, which not every C library has. */
#ifndef ST_NOEXEC
#define ST_NOEXEC 0
#endif

static char dir[4096];
static char copy[4096 + 16];
static int own_mount; /* a tmpfs of the driver's own is mounted on dir */

static int fail(const char* what)
{
    (void)fprintf(stderr, "%s: %s\n", what, strerror(errno));
    return FAILED;
}

static void remove_copy(void)
{
    if (copy[0] != '\0') unlink(copy);
#ifdef __linux__
    if (own_mount) (void)umount2(dir, MNT_DETACH);
#endif
    if (dir[0] != '\0') rmdir(dir);
}

/* Where the temporary directory is on a nosuid or noexec file system (as
   /tmp is on many systems), mounts a tmpfs without either on dir, in a mount
   namespace of this process's own, so that the copy's set-ID bits take
   effect.  NULL when it is done, else what failed. */
static const char* make_own_place(void)
{
#ifdef __linux__
    static char what[256];
    /* "/" is no mount point in a chroot: no mount can be kept private. */
    static const char not_a_mount_point[] =
        "the root directory is not a mount point (a chroot?), so no mount can be made private; "
        "bind-mount the root onto itself before entering it";
    const char* failed = NULL;
    if (unshare(CLONE_NEWNS) != 0) {
        failed = "unshare(CLONE_NEWNS)";
    } else if (mount("none", "/", NULL, MS_REC | MS_PRIVATE, NULL) != 0) {
        if (errno == EINVAL) return not_a_mount_point;
        failed = "making the mounts private";
    } else if (mount("tarnvel-setid", dir, "tmpfs", MS_NODEV, "mode=0755,size=16m") != 0) {
        failed = "mount -t tmpfs";
    }
    if (failed == NULL) {
        own_mount = 1;
        return NULL;
    }
    (void)snprintf(what, sizeof what, "%s: %s", failed, strerror(errno));
    return what;
#else
    return "no private mount namespace on this system";
#endif
}

#ifdef __linux__
/* Whether mount point path, as /proc/self/mountinfo writes it (a space,
   tab, newline or backslash as a backslash and three octal digits), is
   want. */
static int is_mount_point(const char* path, const char* want)
{
    while (*path != '\0') {
        int c = (unsigned char)*path++;
        if (c == '\\' && path[0] >= '0' && path[0] <= '7' && path[1] >= '0' && path[1] <= '7' &&
            path[2] >= '0' && path[2] <= '7') {
            c = (path[0] - '0') * 64 + (path[1] - '0') * 8 + (path[2] - '0');
            path += 3;
        }
        if ((unsigned char)*want++ != c) return 0;
    }
    return *want == '\0';
}

/* Whether the driver's own tmpfs on dir reaches another mount namespace:
   it is shared with a peer (or gets mounts from a master) where the
   mounts were not made private first, as on a host whose / is shared.
   NULL when it reaches no other, else what is wrong. */
static const char* own_place_escapes(void)
{
    char resolved[4096];
    if (realpath(dir, resolved) == NULL) return "cannot resolve the temporary directory's path";
    FILE* mounts = fopen("/proc/self/mountinfo", "re");
    if (mounts == NULL) return "cannot read /proc/self/mountinfo";
    static char line[8192];
    const char* escapes = "no mount on the temporary directory in /proc/self/mountinfo";
    while (fgets(line, sizeof line, mounts) != NULL) {
        /* ID, parent ID, device, root, mount point, options, optional
           fields up to "-", then the file system's own. */
        char* fields[64];
        int count = 0;
        char* rest = NULL;
        for (char* field = strtok_r(line, " \n", &rest); field != NULL && count < 64;
             field = strtok_r(NULL, " \n", &rest))
            fields[count++] = field;
        if (count < 7 || !is_mount_point(fields[4], resolved)) continue;
        escapes = NULL;
        for (int i = 6; i < count && strcmp(fields[i], "-") != 0; ++i)
            if (strncmp(fields[i], "shared:", 7) == 0 || strncmp(fields[i], "master:", 7) == 0)
                escapes = "the driver's own tmpfs is shared with another mount namespace";
    }
    (void)fclose(mounts);
    return escapes;
}
#endif

/* Copies the answer printer to a fresh file owned by the test owner. */
static int install_copy(const char* program)
{
    (void)snprintf(copy, sizeof copy, "%s/answer_printer", dir);
    const int in = open(program, O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail(program);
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
    if (rc == PASSED && fchown(out, TEST_OWNER_UID, TEST_OWNER_GID) != 0) rc = fail("fchown");
    close(in);
    if (close(out) != 0 && rc == PASSED) rc = fail("close");
    return rc;
}

/* Whether every directory from "/" down to path lets other users through:
   the copy runs as other users, who must reach it. */
static int reachable_by_others(const char* path)
{
    char resolved[4096];
    if (realpath(path, resolved) == NULL) return 0;
    const size_t length = strlen(resolved);
    for (size_t end = 1; end <= length; ++end) {
        if (end < length && resolved[end] != '/') continue;
        char prefix[4096];
        memcpy(prefix, resolved, end);
        prefix[end] = '\0';
        struct stat st;
        if (stat(prefix, &st) != 0 || (st.st_mode & S_IXOTH) == 0) return 0;
    }
    return 1;
}

/* TMPDIR, or /tmp where it is unset or other users cannot reach it (as
   below a home directory of mode 0700). */
static const char* temporary_directory(void)
{
    const char* tmp = getenv("TMPDIR");
    if (tmp == NULL || *tmp == '\0') return "/tmp";
    if (!reachable_by_others(tmp)) {
        (void)fprintf(stderr, "TMPDIR=%s cannot be reached by other users; using /tmp\n", tmp);
        return "/tmp";
    }
    return tmp;
}

/* Makes dir, a fresh directory in the temporary directory where the
   copy's set-ID bits take effect and that the copy can be given away in:
   PASSED, FAILED, or a skip where that cannot be had. */
static int make_dir(void)
{
    (void)snprintf(dir, sizeof dir, "%s/tarnvel-setid-XXXXXX", temporary_directory());
    if (mkdtemp(dir) == NULL) {
        dir[0] = '\0';
        return fail("mkdtemp");
    }
    if (chmod(dir, 0755) != 0) return fail("chmod");
    struct statvfs fs;
    if (statvfs(dir, &fs) != 0) return fail("statvfs");
    /* A copy on a noexec file system cannot run at all. */
    if (fs.f_flag & (ST_NOSUID | ST_NOEXEC)) {
        const int nosuid = (fs.f_flag & ST_NOSUID) != 0;
        const int noexec = (fs.f_flag & ST_NOEXEC) != 0;
        const char* failed = make_own_place();
        if (failed != NULL) {
            char reason[768];
            (void)snprintf(
                reason, sizeof reason,
                "%s%s%s, and a tmpfs without nosuid and noexec could not be mounted in a mount "
                "namespace of the test's own (%s); set TMPDIR to a directory that every user can "
                "reach, on a file system without nosuid and noexec, to run these",
                nosuid ? TARNVEL_REASON_NOSUID : "", nosuid && noexec ? "; " : "",
                noexec ? TARNVEL_REASON_NOEXEC : "", failed);
            return test_skip(reason);
        }
#ifdef __linux__
        const char* escapes = own_place_escapes();
        if (escapes != NULL) {
            (void)fprintf(stderr, "%s: %s\n", dir, escapes);
            return FAILED;
        }
#endif
        if (statvfs(dir, &fs) != 0) return fail("statvfs");
        if (fs.f_flag & (ST_NOSUID | ST_NOEXEC)) {
            errno = EINVAL;
            return fail("the tmpfs mounted without nosuid and noexec is nosuid or noexec");
        }
    }

    const char* why = why_files_cannot_be_given_away(dir);
    if (why != NULL) return test_skip(why);
    return PASSED;
}

struct run_request {
    int no_new_privs;
    const char* argument;
};

/* The child: becomes the unprivileged caller and executes the copy. */
static int execute_copy(void* context, int output_fd)
{
    const struct run_request* request = context;
    char* const argv[] = {copy, (char*)request->argument, NULL};
    if (dup2(output_fd, STDOUT_FILENO) < 0 || setgroups(0, NULL) != 0 ||
        setresgid(TEST_CALLER_GID, TEST_CALLER_GID, TEST_CALLER_GID) != 0 ||
        setresuid(TEST_CALLER_UID, TEST_CALLER_UID, TEST_CALLER_UID) != 0) {
        perror("becoming the unprivileged caller");
        return 126;
    }
#ifdef PR_SET_NO_NEW_PRIVS
    if (request->no_new_privs && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        perror("prctl(PR_SET_NO_NEW_PRIVS)");
        return 126;
    }
#endif
    execv(copy, argv);
    perror("execv");
    return 127;
}

/* Gives the copy mode, runs it, and leaves its first line in output. */
static int run_copy(mode_t mode, struct run_request request, char* output, size_t size)
{
    if (chmod(copy, mode) != 0) return fail("chmod");
    int status = 0;
    if (child_run(execute_copy, &request, output, size, &status) != 0) return fail("fork");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        (void)fprintf(stderr, "the answer printer failed: wait status %d\n", status);
        return FAILED;
    }
    output[strcspn(output, "\n")] = '\0';
    return PASSED;
}

static int run(int argc, char** argv)
{
    if (argc < 4) {
        (void)fprintf(stderr,
                      "usage: %s ANSWER_PRINTER MODE EXPECTED [no_new_privs] [-- ARGUMENT]\n",
                      argv[0]);
        return FAILED;
    }
    const char* program = argv[1];
    const mode_t mode = (mode_t)strtoul(argv[2], NULL, 8);
    const char* expected = argv[3];
    struct run_request request = {0, NULL};
    for (int i = 4; i < argc; ++i) {
        if (strcmp(argv[i], "no_new_privs") == 0) {
            request.no_new_privs = 1;
        } else if (strcmp(argv[i], "--") == 0 && i + 1 < argc) {
            request.argument = argv[++i];
        } else {
            (void)fprintf(stderr, "unknown argument %s\n", argv[i]);
            return FAILED;
        }
    }

    const char* why = why_ids_cannot_change();
    if (why != NULL) return test_skip(why);
#ifdef PR_GET_NO_NEW_PRIVS
    if (prctl(PR_GET_NO_NEW_PRIVS, 0, 0, 0, 0) == 1)
        return test_skip(TARNVEL_REASON_NO_NEW_PRIVS
                         ", so the kernel ignores set-ID bits; "
                         "run the suite without no_new_privs to run these");
#endif
    int rc = make_dir();
    if (rc != PASSED) return rc;

    rc = install_copy(program);
    if (rc != PASSED) return rc;
    /* Whether the kernel honours set-ID bits here at all, whatever the
       library answers. */
    char output[4096];
    const struct run_request kernel_ids = {0, "kernel-ids"};
    rc = run_copy(06755, kernel_ids, output, sizeof output);
    if (rc != PASSED) return rc;
    char elevated[64];
    (void)snprintf(elevated, sizeof elevated, "%d %d", TEST_OWNER_UID, TEST_OWNER_GID);
    if (strcmp(output, elevated) != 0) {
        char reason[512];
        (void)snprintf(reason, sizeof reason,
                       TARNVEL_REASON_SETID_IGNORED
                       ": a set-user-ID and "
                       "set-group-ID copy ran with effective IDs %.64s, not %s; run the suite "
                       "where set-ID programs take effect to run these",
                       output, elevated);
        return test_skip(reason);
    }

    rc = run_copy(mode, request, output, sizeof output);
    if (rc != PASSED) return rc;
    if (strcmp(output, expected) != 0) {
        (void)printf("the answer printer printed [%s], expected [%s]\n", output, expected);
        return FAILED;
    }
    (void)printf("the answer printer printed [%s], as expected\n", output);
    return PASSED;
}

int main(int argc, char** argv)
{
    const int rc = run(argc, argv);
    remove_copy();
    return rc;
}
