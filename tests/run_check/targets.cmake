# SPDX-License-Identifier: MIT
# The check of a run and the report of what skipped, both read from
# CTest's record of the run, which the test presets keep in
# TARNVEL_JUNIT_FILE (their outputJUnitFile), below the build directory.
#   tarnvel_run_check: fails unless the record is of a whole, passing run
#     of this build's tests since it was last configured, then lists what
#     skipped (run_check.cmake): the last step of every workflow;
#   tarnvel_skip_report: the list alone, after any run, which never
#     fails and says how to get a record where there is none
#     (skip_report.cmake).
# CTest shows no output of a test that passed or skipped, so both are
# targets of the build, whose output goes wherever the build's goes.
set(TARNVEL_JUNIT_FILE Testing/ctest-run.xml)
# Written at every configure: a record older than it is of an earlier run.
# Written, not touched, so that its time is the file system's own, as the
# record's is, even where a library fakes the clock (faketime).
set(tarnvel_configured ${CMAKE_BINARY_DIR}/CMakeFiles/tarnvel_configured)
file(WRITE ${tarnvel_configured} "")
set(tarnvel_run_record_arguments -DBUILD_DIR=${CMAKE_BINARY_DIR} -DJUNIT=${CMAKE_BINARY_DIR}/${TARNVEL_JUNIT_FILE}
    -DNOT_BEFORE=${tarnvel_configured})
add_custom_target(tarnvel_run_check
    COMMAND ${CMAKE_COMMAND} ${tarnvel_run_record_arguments} -DCONFIG=$<CONFIG>
        -P ${CMAKE_CURRENT_LIST_DIR}/run_check.cmake
    COMMENT "Checking that the last run ran every test of the build" VERBATIM)
add_custom_target(tarnvel_skip_report
    COMMAND ${CMAKE_COMMAND} ${tarnvel_run_record_arguments} -P ${CMAKE_CURRENT_LIST_DIR}/skip_report.cmake
    COMMENT "The tests of the last run that skipped" VERBATIM)
