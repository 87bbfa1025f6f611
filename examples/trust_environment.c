/* SPDX-License-Identifier: MIT */
/*
 * The demo: a program that lets its environment name its configuration
 * file only while it can trust that environment.  Whoever starts a set-ID
 * program chooses its environment, and could point the program's extra
 * privileges at a file of their own.  The README and the manual page show
 * the code between the example markers.
 */
#include <stdio.h>

/* example: begin */
#include <stdlib.h>
#include <tarnvel/uid.h>

const char* config_path(void)
{
    const char* path = getenv("MYAPP_CONFIG");

    if (path == NULL || TARNVEL_issetugid()) return "/etc/myapp.conf";
    return path;
}
/* example: end */

int main(void)
{
    printf("TARNVEL_issetugid() = %d\n", TARNVEL_issetugid());
    printf("the configuration would be read from %s\n", config_path());
    return 0;
}
