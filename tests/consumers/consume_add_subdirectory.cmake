# SPDX-License-Identifier: MIT
# A project with tests of its own adds the source tree, which must add
# none to them, and links its C program with --no-as-needed to each kind
# of the library, which must add nothing but the C library, and must be
# hardened as the expected hardening wants with no hardening flags of the
# environment's: the object code carries the machine's control-flow
# marks, and the shared library binds immediately and has a RELRO
# segment.
#   cmake <the arguments of consumers.cmake, but the prefix's>
#         -DSOURCE_DIR=<tarnvel sources> -DCXX_COMPILER=<c++>
#         -DEXPECTED_HARDENING=<expected hardening> -P consume_add_subdirectory.cmake

set(CONSUMER_FROM_SOURCES ON)
include(${CMAKE_CURRENT_LIST_DIR}/consumers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../run_check/runs.cmake)

# The library that a project built from the source tree in dir carries
# the hardening that is expected.
function(expect_hardened dir shared)
    file(GLOB_RECURSE objects "${dir}/tarnvel/src/CMakeFiles/tarnvel.dir/*.o")
    if(NOT objects)
        message(FATAL_ERROR "no object code of the library below ${dir}/tarnvel/src")
    endif()
    tarnvel_check_control_flow_marks(problems ${READELF} "${EXPECTED_HARDENING}" ${objects})
    if(problems)
        string(APPEND problems "; ")
    endif()
    if(shared)
        set(library "${dir}/tarnvel/src/libtarnvel.so")
        tarnvel_run(${READELF} -d "${library}")
        if(NOT run_output MATCHES "\\((FLAGS|FLAGS_1)\\)[^\n]*NOW")
            string(APPEND problems "${library} does not bind immediately (no NOW flag); ")
        endif()
        tarnvel_run(${READELF} -lW "${library}")
        if(NOT run_output MATCHES "GNU_RELRO")
            string(APPEND problems "${library} has no GNU_RELRO segment; ")
        endif()
    endif()
    if(problems)
        message(FATAL_ERROR "the library added as a subdirectory is not hardened: ${problems}")
    endif()
endfunction()

# The hardening must come from the library itself, not from flags that
# a distribution's environment adds.
foreach(variable IN ITEMS CFLAGS CXXFLAGS LDFLAGS CPPFLAGS)
    unset(ENV{${variable}})
endforeach()
foreach(shared IN ITEMS ON OFF)
    set(dir "${WORK_DIR}/add_subdirectory-shared-${shared}")
    build_consumer("${dir}" "-DTARNVEL_SOURCE_DIR=${SOURCE_DIR}" -DBUILD_SHARED_LIBS=${shared}
        "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
    set(libdir "${dir}/tarnvel/src")
    set(includedir "${SOURCE_DIR}/include")
    expect_answer("${dir}/consumer" ${shared})
    expect_hardened("${dir}" ${shared})
    # The project has its own tests, and only they, none of tarnvel's
    # test machinery, and they pass even where tarnvel's own runs may not
    # skip.
    tarnvel_ctest_names(tests "${dir}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TARNVEL_NO_SKIPS=1 --
            ${CMAKE_CTEST_COMMAND} ${tarnvel_nested_ctest_config} --no-tests=error
        WORKING_DIRECTORY "${dir}" RESULT_VARIABLE rc OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
    if(NOT rc EQUAL 0 OR NOT tests STREQUAL "consumer.answers")
        message(FATAL_ERROR "the project that adds tarnvel has the tests [${tests}], "
            "expected its own [consumer.answers] (ctest exit status ${rc}):\n${printed}")
    endif()
endforeach()

tarnvel_consumer_done()
