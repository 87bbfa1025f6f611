// SPDX-License-Identifier: MIT
#include <cstdio>

#include <tarnvel/uid.h>

#if __cplusplus >= 201103L
// The header promises C++ callers that the call throws nothing.
static_assert(noexcept(TARNVEL_issetugid()), "TARNVEL_issetugid() must be declared noexcept");
#endif

int main()
{
    std::printf("TARNVEL_issetugid() = %d\n", TARNVEL_issetugid());
    return 0;
}
