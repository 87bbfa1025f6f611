# SPDX-License-Identifier: MIT
# Compares the shared library's ABI with the committed baseline, or writes
# the baseline anew.
#   cmake -DMODE=check -DABIDIFF=<abidiff> -DREADELF=<readelf>
#         -DLIBRARY=<libtarnvel.so> -DBASELINE=<file> -DHEADERS=<dir> -P check_abi.cmake
#   cmake -DMODE=update -DABIDW=<abidw> -DLIBRARY=<libtarnvel.so> -DBASELINE=<file>
#         -DHEADERS=<dir> -DSOURCE_DIR=<tree> -P check_abi.cmake
# Any difference fails, additions included: a new function needs a new
# version node and a deliberate update of the baseline.

include(${CMAKE_CURRENT_LIST_DIR}/../support/script_helpers.cmake)
set(update_command "cmake --build <build directory> --target tarnvel_abi_baseline")

if(MODE STREQUAL "update")
    execute_process(COMMAND ${ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs
            --drop-undefined-syms --headers-dir ${HEADERS} ${LIBRARY}
        OUTPUT_VARIABLE abi RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "abidw failed (${rc}): ${err}")
    endif()
    # Source paths relative to the tree, so the baseline does not name a machine.
    string(REPLACE "${SOURCE_DIR}/" "" abi "${abi}")
    file(WRITE ${BASELINE} "${abi}")
    message(STATUS "wrote ${BASELINE}; review it with git diff before committing")
    return()
endif()

tarnvel_run(${READELF} -S ${LIBRARY})
set(sections "${run_output}")
if(NOT sections MATCHES "\\.debug_info")
    message(FATAL_ERROR "${LIBRARY} has no debug information, which the comparison needs for "
        "the function's type, although its compile flags ask for it (-g)")
endif()

execute_process(COMMAND ${ABIDIFF} --headers-dir2 ${HEADERS} ${BASELINE} ${LIBRARY}
    OUTPUT_VARIABLE report ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ABI of ${LIBRARY} differs from ${BASELINE} (abidiff exit ${rc}):\n"
        "${report}${err}\n"
        "If the change is intended (a new function in a new version node), update the "
        "baseline with\n  ${update_command}\nand commit it.")
endif()
message(STATUS "the ABI matches ${BASELINE}")
