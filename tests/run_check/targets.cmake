# SPDX-License-Identifier: MIT
# The run check (run_check.cmake), the last step of every workflow, and
# the report of what skipped (skip_report.cmake), as targets of the build,
# whose output goes wherever the build's goes: CTest shows none of a test
# that passed or skipped.  Both read CTest's record of the run, which the
# test presets keep where their base preset's outputJUnitFile says, read
# here into TARNVEL_JUNIT_FILE.
function(tarnvel_read_junit_file out)
    set(presets_file ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../CMakePresets.json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${presets_file})
    file(READ ${presets_file} presets)
    string(JSON count LENGTH "${presets}" testPresets)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON name GET "${presets}" testPresets ${index} name)
        if(name STREQUAL "base")
            string(JSON file GET "${presets}" testPresets ${index} output outputJUnitFile)
            set(${out} ${file} PARENT_SCOPE)
        endif()
    endforeach()
endfunction()
tarnvel_read_junit_file(TARNVEL_JUNIT_FILE)
# Written at every configure: a record older than it is of an earlier run.
# Written, not touched, so that its time is the file system's own, as the
# record's is, even where a library fakes the clock (faketime).
set(tarnvel_configured ${CMAKE_BINARY_DIR}/CMakeFiles/tarnvel_configured)
file(WRITE ${tarnvel_configured} "")
set(tarnvel_run_record_arguments -DJUNIT=${CMAKE_BINARY_DIR}/${TARNVEL_JUNIT_FILE} -DNOT_BEFORE=${tarnvel_configured})
add_custom_target(tarnvel_run_check
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} ${tarnvel_run_record_arguments} -DCONFIG=$<CONFIG>
        -P ${CMAKE_CURRENT_LIST_DIR}/run_check.cmake
    COMMENT "Checking that the last run ran every test of the build" VERBATIM)
add_custom_target(tarnvel_skip_report
    COMMAND ${CMAKE_COMMAND} ${tarnvel_run_record_arguments} -P ${CMAKE_CURRENT_LIST_DIR}/skip_report.cmake
    COMMENT "The tests of the last run that skipped" VERBATIM)
