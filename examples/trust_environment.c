/* SPDX-License-Identifier: MIT */
/*
 * Honour an environment override only when the environment can be trusted.
 *
 * TARNVEL_DEMO_CONFIG names a configuration file to use instead of the
 * built-in one.  A set-ID program must not honour it: whoever started the
 * program chose the environment, and could point the program's extra
 * privileges at a file of their own.
 */
#include <stdio.h>
#include <stdlib.h>

#include <tarnvel/uid.h>

static const char default_config[] = "/etc/tarnvel-demo.conf";

int main(void)
{
    const char* override = getenv("TARNVEL_DEMO_CONFIG");
    const int setid = TARNVEL_issetugid();
    const char* config = default_config;

    printf("TARNVEL_issetugid() = %d: %s\n", setid,
           setid ? "this process runs set-ID" : "this process does not run set-ID");
    if (override == NULL) {
        printf("TARNVEL_DEMO_CONFIG is not set\n");
    } else if (setid) {
        /* The value is not echoed either: it came from an untrusted caller. */
        printf("TARNVEL_DEMO_CONFIG is set: refused, the environment is not trusted\n");
    } else {
        printf("TARNVEL_DEMO_CONFIG is set: honoured\n");
        config = override;
    }
    printf("configuration file: %s\n", config);
    return 0;
}
