#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs pkg-config for Meson.  With TARNVEL_PKG_CONFIG_DEFINE set (to
# --define-variable=prefix=<the prefix, escaped>), a tarnvel.pc that names
# its prefix is pointed at the one under test: a Meson machine file does
# not keep a backslash as it stands (Meson 1.0 doubles it), and an escaped
# space needs one.  The non-ASCII letters of the paths it prints are given
# back whole: pkgconf 1.8 (Debian 12) escapes each byte of such a letter
# with a backslash of its own, which leaves text that is no longer UTF-8
# and that Meson cannot decode; the backslash before a space stays.
#   meson_pkg_config.sh <pkg-config> [<argument>...]
pkg_config=$1
shift
out=$("$pkg_config" ${TARNVEL_PKG_CONFIG_DEFINE:+"$TARNVEL_PKG_CONFIG_DEFINE"} "$@") || exit
printf '%s\n' "$out" | LC_ALL=C sed 's/\\\([^ -~]\)/\1/g'
