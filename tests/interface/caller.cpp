// SPDX-License-Identifier: MIT
#include <cstdio>

#include <tarnvel/uid.h>

int main()
{
    std::printf("TARNVEL_issetugid() = %d\n", TARNVEL_issetugid());
    return 0;
}
