# SPDX-License-Identifier: MIT
#   tarnvel_build_test_project(<source dir> <build dir> <configure arguments>...)
# configures and builds a project in a build directory cleared first,
# with the build's own generator and configuration (script_helpers.cmake)
# and a quarter of the machine's processors: the tests that build one run
# four at a time, as the test presets run them.

include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)

function(tarnvel_build_test_project source build)
    tarnvel_fresh_work_dir("${build}")
    tarnvel_run(${CMAKE_COMMAND} -S "${source}" -B "${build}" ${tarnvel_nested_configure} ${ARGN})
    cmake_host_system_information(RESULT processors QUERY NUMBER_OF_LOGICAL_CORES)
    # No count without /proc: one job.
    math(EXPR jobs "(${processors} + 3) / 4")
    if(jobs LESS 1)
        set(jobs 1)
    endif()
    tarnvel_run(${CMAKE_COMMAND} --build "${build}" ${tarnvel_nested_config} --parallel ${jobs})
endfunction()
