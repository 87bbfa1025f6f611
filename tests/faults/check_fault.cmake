# SPDX-License-Identifier: MIT
# Builds the suite with the library made from tests/faults/<FAULT>.cpp,
# runs it, and checks that each of LAYERS failed: at least one test of the
# layer failed ("<layer>:every": each of them did), and none skipped.
#   cmake -DFAULT=<name> -DLAYERS=<layer[:every]|...> -DSOURCE_DIR=<tree>
#         -DWORK_DIR=<scratch build> -DGENERATOR=<generator> -DC_COMPILER=<cc>
#         -DCXX_COMPILER=<c++> -P check_fault.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/ctest_verdicts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_helpers.cmake)


tarnvel_fresh_work_dir("${WORK_DIR}")
tarnvel_run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}"
    "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=ON
    -DTARNVEL_TEST_FAULT=${FAULT})
tarnvel_run(${CMAKE_COMMAND} --build "${WORK_DIR}")
# The run fails, as it should; its verdicts tell which layers saw it.
set(verdicts Testing/Temporary/JUnit.xml)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=TARNVEL_NO_SKIPS
        ctest --test-dir "${WORK_DIR}" --output-junit ${verdicts}
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
tarnvel_read_ctest_verdicts("${WORK_DIR}/${verdicts}" run)

string(REPLACE "|" ";" LAYERS "${LAYERS}")
set(summary "")
set(problems "")
foreach(spec IN LISTS LAYERS)
    string(REPLACE ":" ";" spec "${spec}")
    list(POP_FRONT spec layer every)
    set(total 0)
    set(failed 0)
    set(passed "")
    set(skipped "")
    foreach(test IN LISTS run_TESTS)
        if(NOT test MATCHES "^${layer}\\.")
            continue()
        endif()
        math(EXPR total "${total} + 1")
        if(run_STATUS_${test} STREQUAL "fail")
            math(EXPR failed "${failed} + 1")
        elseif(run_STATUS_${test} STREQUAL "run")
            list(APPEND passed ${test})
        else()
            list(APPEND skipped ${test})
        endif()
    endforeach()
    string(APPEND summary "  ${layer}: ${failed} of ${total} tests failed\n")
    if(total EQUAL 0)
        string(APPEND problems "  ${layer}: no tests ran\n")
    elseif(skipped)
        string(APPEND problems "  ${layer}: skipped, so they could not see the fault: ${skipped}\n")
    elseif(failed EQUAL 0)
        string(APPEND problems "  ${layer}: no test failed\n")
    elseif(every AND passed)
        string(APPEND problems "  ${layer}: these passed, although each test should fail: ${passed}\n")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "the suite does not see the fault ${FAULT} where it should:\n"
        "${problems}Layers:\n${summary}Output of the suite:\n${out}")
endif()
message(STATUS "the suite fails against ${FAULT}, as it should:\n${summary}")
file(REMOVE_RECURSE "${WORK_DIR}")
