# SPDX-License-Identifier: MIT
# Installs the built library into a fresh prefix, then checks or uses it as
# an outside project would.
#   cmake -DBUILD_DIR=<tarnvel build> -DWORK_DIR=<scratch> -DMODE=<layout|find_package|pkg-config>
#         [-DMOVE=ON] [-DSHARED=ON] -DCONSUMER_DIR=<consumer sources> -DC_COMPILER=<cc>
#         [-DPKG_CONFIG=<pkg-config>] [-DREADELF=<readelf>] [-DTOOLCHAIN_FILE=<file>]
#         [-DEMULATOR=<command, its words separated by |>] [-DSANITIZE=<sanitizers>]
#         -P consume.cmake
# A sanitized library needs its consumer built with the same sanitizers.
# MOVE moves the prefix elsewhere after installing, before using it.

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "failed (${rc}): ${command}\n${out}${err}")
    endif()
    set(run_output "${out}" PARENT_SCOPE)
endfunction()

function(expect_answer program)
    run(${EMULATOR} ${program})
    if(NOT run_output STREQUAL "answer 0\n")
        message(FATAL_ERROR "${program} printed [${run_output}], expected [answer 0]")
    endif()
endfunction()

string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
set(sanitize_flags "")
if(SANITIZE)
    set(sanitize_flags "-fsanitize=${SANITIZE}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/installed")
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
if(MOVE)
    file(RENAME "${prefix}" "${WORK_DIR}/moved")
    set(prefix "${WORK_DIR}/moved")
endif()

file(GLOB_RECURSE pc_files "${prefix}/*/tarnvel.pc")
list(LENGTH pc_files pc_count)
if(NOT pc_count EQUAL 1)
    message(FATAL_ERROR "expected one tarnvel.pc below ${prefix}, found [${pc_files}]")
endif()
get_filename_component(pc_dir "${pc_files}" DIRECTORY)

if(MODE STREQUAL "layout")
    get_filename_component(libdir "${pc_dir}" DIRECTORY)
    set(expected
        "${prefix}/include/tarnvel/uid.h"
        "${prefix}/share/man/man3/TARNVEL_issetugid.3"
        "${libdir}/cmake/tarnvel/tarnvelConfig.cmake"
        "${libdir}/cmake/tarnvel/tarnvelConfigVersion.cmake"
        "${libdir}/cmake/tarnvel/tarnvelTargets.cmake")
    if(SHARED)
        list(APPEND expected "${libdir}/libtarnvel.so" "${libdir}/libtarnvel.so.${VERSION_MAJOR}"
            "${libdir}/libtarnvel.so.${VERSION}")
    else()
        list(APPEND expected "${libdir}/libtarnvel.a")
    endif()
    foreach(file IN LISTS expected)
        if(NOT EXISTS "${file}")
            message(FATAL_ERROR "not installed: ${file}")
        endif()
    endforeach()
    if(SHARED)
        run(${READELF} -d "${libdir}/libtarnvel.so.${VERSION}")
        if(NOT run_output MATCHES "\\(SONAME\\)[^\n]*\\[libtarnvel\\.so\\.${VERSION_MAJOR}\\]")
            message(FATAL_ERROR "SONAME is not libtarnvel.so.${VERSION_MAJOR}:\n${run_output}")
        endif()
    endif()
endif()

if(MODE STREQUAL "find_package")
    set(toolchain "")
    if(TOOLCHAIN_FILE)
        # A cross build searches only below its target root and below the
        # staging prefix, which is where this package is.  The same install
        # prefix keeps the run path pointing there.
        set(toolchain "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}"
            "-DCMAKE_STAGING_PREFIX=${prefix}" "-DCMAKE_INSTALL_PREFIX=${prefix}")
    endif()
    run(${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${WORK_DIR}/consumer"
        "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_C_COMPILER=${C_COMPILER}"
        "-DCMAKE_C_FLAGS=${sanitize_flags}" ${toolchain})
    run(${CMAKE_COMMAND} --build "${WORK_DIR}/consumer")
    expect_answer("${WORK_DIR}/consumer/consumer")
endif()

if(MODE STREQUAL "pkg-config")
    # Only the installed package is visible to pkg-config.
    set(ENV{PKG_CONFIG_LIBDIR} "${pc_dir}")
    set(ENV{PKG_CONFIG_PATH} "")
    set(static "")
    if(NOT SHARED)
        set(static --static)
    endif()
    run(${PKG_CONFIG} ${static} --cflags --libs tarnvel)
    separate_arguments(flags UNIX_COMMAND "${run_output}")
    run(${PKG_CONFIG} --variable=libdir tarnvel)
    string(STRIP "${run_output}" libdir)
    if(NOT IS_DIRECTORY "${libdir}")
        message(FATAL_ERROR "pkg-config's libdir ${libdir} is not a directory")
    endif()
    run(${C_COMPILER} ${sanitize_flags} "${CONSUMER_DIR}/main.c" ${flags} "-Wl,-rpath,${libdir}"
        -o "${WORK_DIR}/consumer-pkg-config")
    expect_answer("${WORK_DIR}/consumer-pkg-config")
endif()

message(STATUS "${MODE}: as expected (prefix ${prefix})")
