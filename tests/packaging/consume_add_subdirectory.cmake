# SPDX-License-Identifier: MIT
# A project that adds the source tree links its C program with
# --no-as-needed to each kind of the library, which must add nothing but
# the C library, and must be hardened as the record wants with no
# hardening flags of the environment's: the object code carries the
# machine's control-flow marks, and the shared library binds immediately
# and has a RELRO segment.
#   cmake <the arguments of consumers.cmake, but the prefix's>
#         -DSOURCE_DIR=<tarnvel sources> -DCXX_COMPILER=<c++>
#         -DRECORD=<hardening record> -P consume_add_subdirectory.cmake

set(CONSUMER_FROM_SOURCES ON)
include(${CMAKE_CURRENT_LIST_DIR}/consumers.cmake)

# The library that a project built from the source tree in dir carries
# the hardening that the record wants.
function(expect_hardened dir shared)
    file(GLOB_RECURSE objects "${dir}/tarnvel/src/CMakeFiles/tarnvel.dir/*.o")
    if(NOT objects)
        message(FATAL_ERROR "no object code of the library below ${dir}/tarnvel/src")
    endif()
    tarnvel_check_control_flow_marks(problems ${READELF} "${RECORD}" ${objects})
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
endforeach()

tarnvel_consumer_done()
