/* SPDX-License-Identifier: MIT */
/* A C caller that passes arguments, which the header's prototype must
   turn away: with "()" in place of "(void)" C would take them. */
#include <tarnvel/uid.h>

int main(void) { return TARNVEL_issetugid(1, 2, 3); }
