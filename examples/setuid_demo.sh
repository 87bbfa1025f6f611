#!/bin/sh
# SPDX-License-Identifier: MIT
# The demo refusing the override: a set-user-ID copy run as another user,
# as root, in the source tree.  The copy goes to /var/tmp, which every
# user reaches and which is not nosuid where /tmp is (Debian 13).  The
# README shows the lines below this header as they stand
# (examples.readme_shows_the_setuid_demo); CI runs them (.ci/setuid-demo).
cmake -S . -B build/demo-static -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF
cmake --build build/demo-static --target tarnvel_trust_environment
dir=$(mktemp -d /var/tmp/tarnvel-demo.XXXXXX) && chmod 755 "$dir"
install -o nobody -m 4755 build/demo-static/examples/tarnvel_trust_environment "$dir/"
MYAPP_CONFIG=/tmp/my.conf setpriv --reuid=1000 --regid=1000 --clear-groups "$dir/tarnvel_trust_environment"
rm -r "$dir"
