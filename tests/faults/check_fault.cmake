# SPDX-License-Identifier: MIT
# Builds the suite with the library made from tests/faults/<FAULT>.cpp,
# runs the tests of each of LAYERS, and checks that each layer failed: at
# least one of its tests failed ("<layer>:every": each of them did), and
# none skipped.
#   cmake -DFAULT=<name> "-DLAYERS=<layer[:every]>;..." -DSOURCE_DIR=<tree>
#         -DWORK_DIR=<scratch build> <TARNVEL_NESTED_BUILD> -DC_COMPILER=<cc>
#         -DCXX_COMPILER=<c++> -P check_fault.cmake
# With -DFIXTURE=<directory with a CTestTestfile.cmake> instead of the
# fault and the tree, it runs those tests, in a copy in WORK_DIR, and
# checks them the same way: how the check itself is shown to fail.

include(${CMAKE_CURRENT_LIST_DIR}/../support/test_project.cmake)

if(NOT LAYERS)
    message(FATAL_ERROR "no layers are named to see the fault ${FAULT}${FIXTURE}: "
        "a fault that no layer must see proves nothing")
endif()
if(FIXTURE)
    tarnvel_fresh_work_dir("${WORK_DIR}")
    # Writable whatever the tree's modes: a tree may be read-only.
    file(COPY "${FIXTURE}/" DESTINATION "${WORK_DIR}" NO_SOURCE_PERMISSIONS)
else()
    # The developer builds' settings, from the dev preset, with the
    # compilers of the build that runs this.
    tarnvel_build_test_project("${SOURCE_DIR}" "${WORK_DIR}" --preset dev
        "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
        -DTARNVEL_TEST_FAULT=${FAULT})
endif()
# Each layer's tests are run, and fail, as they should; CTest's verdicts
# tell whether they saw the fault.  The tests of the other layers say
# nothing of it, and are not run.  Four tests at a time, as the test
# presets run them.
set(summary "")
set(problems "")
set(out "")
foreach(spec IN LISTS LAYERS)
    string(REPLACE ":" ";" spec "${spec}")
    list(POP_FRONT spec layer every)
    # The layer's tests, as CTest lists them, each run on its own.
    tarnvel_ctest_names(tests "${WORK_DIR}" -R "^${layer}\\.")
    list(FILTER tests INCLUDE REGEX "^${layer}\\.")
    list(LENGTH tests total)
    set(failed 0)
    set(passed "")
    set(skipped "")
    foreach(test IN LISTS tests)
        tarnvel_test_outcome(outcome "${WORK_DIR}" ${test})
        string(APPEND out "${outcome_PRINTED}")
        if(outcome STREQUAL "fail")
            math(EXPR failed "${failed} + 1")
        elseif(outcome STREQUAL "run")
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
