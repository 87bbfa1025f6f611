# SPDX-License-Identifier: MIT
# What the expected hardening (tests/interface/expected_hardening.txt) wants
# of a binary, found from the binary's own ELF machine.
#   tarnvel_expected_hardening(<binary> <readelf> <expected hardening> <prefix>)
# sets <prefix>_MACHINE to the machine that readelf -h names (the first
# member's, for an archive), <prefix>_FLAGS to the compiler flags of its
# row in that file, or of the row "*", and <prefix>_MARKS to its
# control-flow marks, empty where it has none.
#   tarnvel_check_control_flow_marks(<out> <readelf> <expected hardening> <binary>...)
# sets <out> to what is wrong with the binaries' control-flow marks (the
# first binary's machine decides), or to nothing.

include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)

function(tarnvel_expected_hardening binary readelf expected_file prefix)
    tarnvel_run(${readelf} -h ${binary})
    if(NOT run_output MATCHES "\n *Machine: *([^\n]*[^\n ])")
        message(FATAL_ERROR "readelf -h names no machine for ${binary}:\n${run_output}")
    endif()
    set(machine "${CMAKE_MATCH_1}")
    file(STRINGS "${expected_file}" lines)
    set(row "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^machine (.+)$")
            string(MD5 row "${CMAKE_MATCH_1}")
            set(flags_${row} "")
            set(marks_${row} "")
        elseif(line MATCHES "^(flags|marks)( (.*))?$")
            if(row STREQUAL "")
                message(FATAL_ERROR "${expected_file}: \"${line}\" comes before any machine")
            endif()
            set(${CMAKE_MATCH_1}_${row} "${CMAKE_MATCH_3}")
            set(seen_${row} ON)
        elseif(NOT line MATCHES "^(#.*)?$")
            message(FATAL_ERROR "${expected_file}: cannot read \"${line}\"")
        endif()
    endforeach()
    string(MD5 row "${machine}")
    if(NOT seen_${row})
        string(MD5 row "*")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags_${row}}")
    set(${prefix}_MACHINE "${machine}" PARENT_SCOPE)
    set(${prefix}_FLAGS "${flags}" PARENT_SCOPE)
    set(${prefix}_MARKS "${marks_${row}}" PARENT_SCOPE)
endfunction()

function(tarnvel_check_control_flow_marks out readelf expected_file)
    list(GET ARGN 0 first)
    tarnvel_expected_hardening("${first}" ${readelf} "${expected_file}" expected)
    set(problem "")
    if(expected_MARKS)
        tarnvel_run(${readelf} -n ${ARGN})
        string(FIND "${run_output}" "${expected_MARKS}" at)
        if(at EQUAL -1)
            set(problem "control-flow marks for ${expected_MACHINE}: no \"${expected_MARKS}\" in readelf -n")
        endif()
    endif()
    set(${out} "${problem}" PARENT_SCOPE)
endfunction()
