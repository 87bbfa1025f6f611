#!/bin/sh
# SPDX-License-Identifier: MIT
# One case of the run check's guards: in the current directory, a copy of
# the guard fixture configured (the file configured) just before, runs
# ctest with the arguments given, keeping CTest's record of the run, makes
# of the record what HOW says, and runs the run check on it
# (tests/support/run_check.cmake).
#   check_a_run.sh CTEST CMAKE CHECK HOW [CTEST ARGUMENTS...]
# HOW: as-run, the record as the run left it; renamed, one test named
# otherwise, as in a record of another build with as many tests;
# one-more, with a test the build does not have; earlier, the fixture
# configured again after the run.
ctest=$1 cmake=$2 check=$3 how=$4
shift 4
# Written, not touched, as configure writes it: a faked clock (faketime,
# as reprotest runs the suite) gives touch its time, not the file system.
rm -f run.xml edited.xml && : >configured || exit 1
"$ctest" --test-dir . --output-junit run.xml "$@" >/dev/null
edit() { sed "$1" run.xml >edited.xml && mv edited.xml run.xml || exit 1; }
case $how in
as-run) ;;
renamed) edit 's/name="blind\.passes"/name="other.passes"/' ;;
one-more) edit 's|</testsuite>|<testcase name="extra.passes" status="run"><system-out/></testcase></testsuite>|' ;;
# A second apart, since a file system may keep times to a tick of the clock.
earlier) sleep 1 && : >configured || exit 1 ;;
*) echo "no such case: $how" >&2 && exit 2 ;;
esac
exec "$cmake" -DBUILD_DIR=. -DRECORD=run.xml "-DNOT_BEFORE=$PWD/configured" -P "$check"
