/* SPDX-License-Identifier: MIT */
#include "environment_probe.h"

#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "child_process.h"
#include "raw_id_syscalls.h"
#include "test_identities.h"

/* Finds out what the kernel permits by trying it and turning the outcome into a sentence. The ID
   and namespace probes run in a forked child that writes text only when something is wrong, so
   ask_child reads silence as success. The file probe needs no identity change and works in the
   calling process. All of them build their final sentence in this one buffer, so a caller that
   needs two reasons must copy the first. */
static char reason[1024];

/* How a probe's child starts a finding that no privilege would change. */
#define READ_BACK_DIFFERS "="

/* Must run straight after the failed call, while errno is still that call's. Returning 0 makes the
   child exit normally; with another status ask_child would replace this text with the wait status. */
static int report(int fd, const char* what)
{
    char text[256];
    const int n = snprintf(text, sizeof text, "%s: %s", what, strerror(errno));
    (void)child_write_all(fd, text, (size_t)n);
    return 0;
}

static int try_id_change(void* context, int fd)
{
    (void)context;
    const uid_t uid = TEST_CALLER_UID;
    const gid_t gid = TEST_CALLER_GID;
    /* The user ID goes last: once root's user IDs are gone, so is the privilege that setgroups and
       setresgid need. The raw calls also get past a preloaded library that fakes the wrappers. */
    if (syscall(RAW_SETGROUPS, 0, NULL) != 0) return report(fd, "setgroups");
    if (syscall(RAW_SETRESGID, gid, gid, gid) != 0) return report(fd, "setresgid");
    if (syscall(RAW_SETRESUID, uid, uid, uid) != 0) return report(fd, "setresuid");
    uid_t uids[3] = {0, 0, 0};
    gid_t gids[3] = {0, 0, 0};
    if (syscall(RAW_GETRESUID, &uids[0], &uids[1], &uids[2]) != 0) return report(fd, "getresuid");
    if (syscall(RAW_GETRESGID, &gids[0], &gids[1], &gids[2]) != 0) return report(fd, "getresgid");
    char text[256];
    int n = 0;
    if (uids[0] != uid || uids[1] != uid || uids[2] != uid || gids[0] != gid || gids[1] != gid ||
        gids[2] != gid) {
        /* The change went through, yet reads back otherwise: so it is not
           a want of privilege (qemu-user, for one, reports every ID above
           65535 as 65534). */
        n = snprintf(text, sizeof text,
                     "%sthe IDs read back are not the ones set: user IDs %u %u %u and group IDs "
                     "%u %u %u, after setting user %u and group %u",
                     READ_BACK_DIFFERS, (unsigned)uids[0], (unsigned)uids[1], (unsigned)uids[2],
                     (unsigned)gids[0], (unsigned)gids[1], (unsigned)gids[2], (unsigned)uid,
                     (unsigned)gid);
    } else if (getuid() != uid || geteuid() != uid || getgid() != gid || getegid() != gid) {
        /* Something between the process and the kernel, such as fakeroot's
           preloaded library, answers the identity queries itself. */
        n = snprintf(text, sizeof text,
                     "the identity queries do not answer what the kernel holds "
                     "(" TARNVEL_REASON_FAKEROOT
                     "): getuid() = %u and geteuid() = %u, the kernel holds %u",
                     (unsigned)getuid(), (unsigned)geteuid(), (unsigned)uid);
    }
    /* n is still 0 when both checks passed, and writing nothing is how the child reports success. */
    if (n > 0) (void)child_write_all(fd, text, (size_t)n);
    return 0;
}

static int try_user_namespace(void* context, int fd)
{
    (void)context;
    /* The kernel refuses this call in a process with several threads; a forked child has just one,
       and the move into the namespace ends with it. */
    if (unshare(CLONE_NEWUSER) != 0) return report(fd, "unshare(CLONE_NEWUSER)");
    return 0;
}

/* Runs probe in a child; NULL if it reported nothing, else the reason,
   which ends with what would let the tests run. */
static const char* ask_child(child_body probe, const char* cannot, const char* remedy)
{
    char found[400];
    int status = 0;
    /* A child that died may have written nothing, which would pass for success, so a bad wait
       status overwrites whatever was found. */
    if (child_run(probe, NULL, found, sizeof found, &status) != 0) {
        (void)snprintf(found, sizeof found, "fork: %s", strerror(errno));
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        (void)snprintf(found, sizeof found, "the probe ended with wait status %d", status);
    }
    if (found[0] == '\0') return NULL;
    /* The "=" prefix is stripped from the message and swaps the caller's remedy for another, since
       running as root would not help here. */
    if (strncmp(found, READ_BACK_DIFFERS, strlen(READ_BACK_DIFFERS)) == 0) {
        (void)snprintf(reason, sizeof reason,
                       "%s: %s; run the suite where the kernel's IDs read back as they are set "
                       "(natively, not under an emulator that maps them) to run these",
                       cannot, found + strlen(READ_BACK_DIFFERS));
        return reason;
    }
    (void)snprintf(reason, sizeof reason, "%s: %s; %s", cannot, found, remedy);
    return reason;
}

/* What runs the tests that a privilege probe turned away. */
#define RUN_AS_ROOT "run the suite as root, outside fakeroot and user namespaces, to run these"

const char* why_ids_cannot_change(void)
{
    return ask_child(try_id_change, TARNVEL_REASON_IDS_CANNOT_CHANGE, RUN_AS_ROOT);
}

const char* why_no_user_namespace(void)
{
    return ask_child(try_user_namespace, TARNVEL_REASON_NO_USER_NAMESPACE,
                     "run the suite where unprivileged user namespaces are allowed, and outside "
                     "a chroot, to run these");
}

/* Returns its own static buffer, not reason, because the caller formats this text into reason and
   snprintf must not read from the buffer it writes. */
static const char* give_away(const char* dir)
{
    static char what[400];
    char path[4096];
    (void)snprintf(path, sizeof path, "%s/give-away-XXXXXX", dir);
    const int fd = mkstemp(path);
    if (fd < 0) {
        (void)snprintf(what, sizeof what, "mkstemp in %s: %s", dir, strerror(errno));
        return what;
    }
    const char* failed = NULL;
    struct stat st;
    /* chown clears set-ID bits, so the mode comes after it. */
    if (syscall(RAW_FCHOWN, fd, TEST_OWNER_UID, TEST_OWNER_GID) != 0) {
        failed = "fchown";
    } else if (syscall(SYS_fchmod, fd, 06755) != 0) {
        failed = "fchmod";
    } else if (fstat(fd, &st) != 0) {
        failed = "fstat";
    }
    /* errno is read before close and unlink can change it. The next branch may use st, since
       failed is NULL only after fstat succeeded; it catches calls that claimed success without
       effect, such as a mode that reads back as 0755 instead of 06755. */
    if (failed != NULL) {
        (void)snprintf(what, sizeof what, "%s: %s", failed, strerror(errno));
    } else if (st.st_uid != TEST_OWNER_UID || st.st_gid != TEST_OWNER_GID ||
               (st.st_mode & 07777) != 06755) {
        (void)snprintf(what, sizeof what, "the file is owned by %u:%u with mode %o",
                       (unsigned)st.st_uid, (unsigned)st.st_gid, (unsigned)(st.st_mode & 07777));
        failed = what;
    }
    close(fd);
    /* Reached on success and failure alike, so no probe file stays behind in dir. */
    unlink(path);
    return failed != NULL ? what : NULL;
}

const char* why_files_cannot_be_given_away(const char* dir)
{
    const char* found = give_away(dir);
    if (found == NULL) return NULL;
    (void)snprintf(reason, sizeof reason, TARNVEL_REASON_NO_GIVE_AWAY ": %s; %s", found,
                   RUN_AS_ROOT);
    return reason;
}
