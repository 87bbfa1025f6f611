#!/bin/sh
# SPDX-License-Identifier: MIT
# An answer printer that cannot become set-ID, since the kernel ignores
# set-ID bits on scripts: like the answer printer's kernel-ids mode, it
# prints the effective user and group IDs it runs with.  Given to the
# set-ID driver, it must make the driver skip, saying the kernel does not
# honour the bits.
echo "$(id -u) $(id -g)"
