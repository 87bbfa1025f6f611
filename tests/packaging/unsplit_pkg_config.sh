#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs pkg-config, giving back whole the non-ASCII letters of the paths it
# prints.  pkgconf 1.8 (Debian 12) escapes each byte of such a letter with
# a backslash of its own, which leaves text that is no longer UTF-8 and
# that Meson cannot decode; the backslash before a space stays.
#   unsplit_pkg_config.sh <pkg-config> [<argument>...]
out=$("$@") || exit
printf '%s\n' "$out" | LC_ALL=C sed 's/\\\([^ -~]\)/\1/g'
