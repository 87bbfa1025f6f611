/* SPDX-License-Identifier: MIT */
#include "child_process.h"

#include <errno.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

/* Runs a function in a forked child and collects its report over a pipe. child_run reads until the
   pipe closes and only then waits for the child, so a full pipe cannot block both; a body can send
   its text through child_write_all, which carries on after short writes and EINTR. */
int child_write_all(int fd, const char* text, size_t length)
{
    size_t done = 0;
    while (done < length) {
        const ssize_t n = write(fd, text + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return -1;
        done += (size_t)n;
    }
    return 0;
}

int child_run(child_body body, void* context, char* output, size_t size, int* wait_status)
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) {
        const int saved = errno;
        close(fds[0]);
        close(fds[1]);
        errno = saved;
        return -1;
    }
    if (pid == 0) {
        close(fds[0]);
        _exit(body(context, fds[1]));
    }
    /* While the parent held its own copy of the write end, read would never see end of file. */
    close(fds[1]);
    size_t used = 0;
    for (;;) {
        char dropped[256];
        /* With size 400, used stops at 399, which leaves a byte for the NUL. */
        const int room = used + 1 < size;
        const ssize_t n = room ? read(fds[0], output + used, size - 1 - used)
                               : read(fds[0], dropped, sizeof dropped);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (room) used += (size_t)n;
    }
    if (size > 0) output[used] = '\0';
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    *wait_status = status;
    return 0;
}
