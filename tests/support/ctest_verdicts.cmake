# SPDX-License-Identifier: MIT
# Reads CTest's own verdicts on a run from the JUnit file it wrote
# (ctest --output-junit, or a test preset's outputJUnitFile).
#   tarnvel_read_ctest_verdicts(<file> <prefix>)
# sets <prefix>_TESTS to the names of the tests run, in order, and for each
# test <prefix>_STATUS_<name> to CTest's verdict: run (passed), fail,
# notrun (skipped, or not run at all) or disabled; <prefix>_WHY_<name> to
# what CTest said of a test that did not pass (its skip or failure
# message); and <prefix>_OUTPUT_<name> to what the test printed.

function(tarnvel_read_ctest_verdicts file prefix)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "no CTest verdicts in ${file}")
    endif()
    file(READ "${file}" xml)
    set(tests "")
    # One test case at a time: output may hold anything, even what would
    # split a list.
    string(FIND "${xml}" "</testcase>" end)
    while(NOT end EQUAL -1)
        string(SUBSTRING "${xml}" 0 ${end} case)
        math(EXPR end "${end} + 11")
        string(SUBSTRING "${xml}" ${end} -1 xml)
        string(FIND "${xml}" "</testcase>" end)
        if(NOT case MATCHES "<testcase name=\"([^\"]*)\"[^>]* status=\"([^\"]*)\"")
            continue()
        endif()
        set(name "${CMAKE_MATCH_1}")
        set(status "${CMAKE_MATCH_2}")
        set(why "")
        if(case MATCHES "<(skipped|failure) message=\"([^\"]*)\"")
            set(why "${CMAKE_MATCH_2}")
        endif()
        set(output "")
        if(case MATCHES "<system-out>(.*)</system-out>")
            set(output "${CMAKE_MATCH_1}")
        endif()
        foreach(text IN ITEMS name why output)
            string(REPLACE "&lt;" "<" ${text} "${${text}}")
            string(REPLACE "&gt;" ">" ${text} "${${text}}")
            string(REPLACE "&quot;" "\"" ${text} "${${text}}")
            string(REPLACE "&apos;" "'" ${text} "${${text}}")
            string(REPLACE "&amp;" "&" ${text} "${${text}}")
        endforeach()
        list(APPEND tests "${name}")
        set(${prefix}_STATUS_${name} "${status}" PARENT_SCOPE)
        set(${prefix}_WHY_${name} "${why}" PARENT_SCOPE)
        set(${prefix}_OUTPUT_${name} "${output}" PARENT_SCOPE)
    endwhile()
    set(${prefix}_TESTS "${tests}" PARENT_SCOPE)
endfunction()

# The reason a skipped test gave: the rest of its first line that starts
# with marker, or nothing.
function(tarnvel_skip_reason out output marker)
    set(why "")
    string(FIND "\n${output}" "\n${marker}" at)
    if(NOT at EQUAL -1)
        string(LENGTH "${marker}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${output}" ${at} -1 why)
        string(REGEX REPLACE "\n.*" "" why "${why}")
        string(STRIP "${why}" why)
    endif()
    set(${out} "${why}" PARENT_SCOPE)
endfunction()
