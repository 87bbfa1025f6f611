# SPDX-License-Identifier: MIT
# What the consumer tests share: the library installed into a fresh
# prefix, or an installed one taken, and a C consumer built as an outside
# project would build it, run (it must answer 0) and held to needing only
# the C library, and libtarnvel.so exactly when linked with the shared
# library.  Each consume_<way>.cmake includes this; they all take
#   -DWORK_DIR=<scratch> -DCONSUMER_DIR=<consumer sources> -DC_COMPILER=<cc>
#   -DREADELF=<readelf> -DC_LIBRARY=<the C library's name, as programs record it>
#   (-DBUILD_DIR=<tarnvel build> -DLIBDIR=<library directory below the prefix>
#    -DINCLUDEDIR=<header directory below the prefix> [-DMOVE=ON]
#    | -DINSTALLED_PREFIX=<prefix>)
#   ["-DTOOLCHAIN=<the toolchain's cache settings, a list>"]
#   ["-DEMULATOR=<command, a list>"]
#   [-DSANITIZE=<sanitizers>] [-DVERSION=<the project's version>]
# MOVE moves the prefix elsewhere after installing, before using it.  A
# sanitized library needs its consumer built with the same sanitizers.  A
# script that builds the sources itself sets CONSUMER_FROM_SOURCES first,
# and needs no prefix.  The work directory is removed when everything
# passed (tarnvel_consumer_done).

include(${CMAKE_CURRENT_LIST_DIR}/../support/needed_libraries.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_helpers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/expected_hardening.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/tarnvel_pkg_config_escape.cmake)


# Checks what a consumer's build used, from the compiler's -H and the
# linker's --trace in its output (build_output, linked in link_dir): the
# header in includedir, and the library of the kind linked in libdir.  A
# copy of tarnvel on the default search paths must not stand in for them.
# Both tools print one whole path a line (-H after dots and a space, an
# archive's member after the archive's path in parentheses), so a path
# keeps its spaces; the build tool's progress lines are passed over.
function(expect_used linked_shared)
    string(REPLACE ";" "\\;" lines "${build_output}")
    string(REPLACE "\n" ";" lines "${lines}")
    set(header_paths "")
    set(library_paths "")
    foreach(line IN LISTS lines)
        # The build tool's own lines ("[3/5] Linking ...", "[ 50%] ...").
        if(line MATCHES "^\\[ *[0-9]+(/[0-9]+|%)\\] ")
            continue()
        elseif(line MATCHES "^\\.+ (.*/tarnvel/uid\\.h)$")
            list(APPEND header_paths "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^\\(?(.*/libtarnvel\\.(so[.0-9]*|a))\\)?(\\([^()]*\\))?$")
            list(APPEND library_paths "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(kind a)
    if(linked_shared)
        set(kind so)
    endif()
    file(REAL_PATH "${includedir}/tarnvel/uid.h" expected_header)
    file(REAL_PATH "${libdir}/libtarnvel.${kind}" expected_library)
    set(problems "")
    foreach(what IN ITEMS header library)
        set(used "")
        foreach(path IN LISTS ${what}_paths)
            file(REAL_PATH "${path}" path BASE_DIRECTORY "${link_dir}")
            list(APPEND used "${path}")
        endforeach()
        list(REMOVE_DUPLICATES used)
        if(NOT used STREQUAL expected_${what})
            string(APPEND problems "used the ${what} [${used}], expected [${expected_${what}}]; ")
        endif()
    endforeach()
    if(problems)
        message(FATAL_ERROR "the consumer built in ${link_dir} ${problems}\n${build_output}")
    endif()
endfunction()

# Runs program, which must answer 0, and checks what its build used and
# what it needs: the C library and nothing else, besides libtarnvel.so
# exactly when linked shared.
function(expect_answer program linked_shared)
    expect_used(${linked_shared})
    tarnvel_run(${EMULATOR} ${program})
    if(NOT run_output STREQUAL "answer 0\n")
        message(FATAL_ERROR "${program} printed [${run_output}], expected [answer 0]")
    endif()
    tarnvel_needed_libraries(needs ${program} ${READELF})
    set(needs_library OFF)
    if("${needs}" MATCHES "(^|;)libtarnvel\\.so")
        set(needs_library ON)
    endif()
    if(NOT needs_library STREQUAL linked_shared)
        message(FATAL_ERROR "${program}: expected linked shared ${linked_shared}, "
            "needs libtarnvel.so: ${needs_library} (needs ${needs})")
    endif()
    tarnvel_check_needs_only_c_library(${program} problems READELF ${READELF}
        C_LIBRARY "${C_LIBRARY}" LIBRARY "${libdir}/libtarnvel.so" SANITIZED "${SANITIZE}")
    if(problems)
        message(FATAL_ERROR "${program}: ${problems}")
    endif()
endfunction()

# Configures and builds the consumer project with extra cache settings.
# The version of tarnvel it found is left in found_version.
function(build_consumer dir)
    tarnvel_run(${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${dir}" ${consumer_settings}
        "-DCMAKE_C_FLAGS=${sanitize_flags}" ${ARGN})
    string(REGEX MATCH "found tarnvel ([^\n]*)" found "${run_output}")
    set(found_version "${CMAKE_MATCH_1}" PARENT_SCOPE)
    tarnvel_run(${CMAKE_COMMAND} --build "${dir}" ${tarnvel_nested_config})
    set(build_output "${run_output}${run_error}" PARENT_SCOPE)
    set(link_dir "${dir}" PARENT_SCOPE)
endfunction()

# Configuring the consumer with these cache settings must fail, saying
# what matches the regular expression.
function(expect_configure_failure dir regex)
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${dir}" ${consumer_settings} ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc EQUAL 0 OR NOT err MATCHES "${regex}")
        message(FATAL_ERROR "configuring with ${ARGN} did not fail as it should:\n${out}${err}")
    endif()
endfunction()

# The version that pkg-config and the CMake package give must be the
# project's (VERSION), where the test knows it, and each other's.
function(expect_version what version)
    if(NOT version)
        message(FATAL_ERROR "${what} gave no version")
    elseif(VERSION AND NOT version STREQUAL VERSION)
        message(FATAL_ERROR "${what} gave version [${version}], expected [${VERSION}]")
    endif()
endfunction()
function(pkg_config_version out)
    tarnvel_run(${PKG_CONFIG} --modversion tarnvel)
    string(STRIP "${run_output}" version)
    expect_version("pkg-config --modversion tarnvel" "${version}")
    set(${out} "${version}" PARENT_SCOPE)
endfunction()

# Links the consumer from pkg-config's flags, with extra compiler arguments.
# A tarnvel.pc that names its prefix is pointed at this one.
function(link_with_pkg_config program pkg_config_options)
    tarnvel_run(${PKG_CONFIG} ${define_prefix} ${pkg_config_options} --cflags --libs tarnvel)
    separate_arguments(flags UNIX_COMMAND "${run_output}")
    tarnvel_run(${C_COMPILER} ${sanitize_flags} "${CONSUMER_DIR}/main.c" ${flags} "-Wl,-rpath,${libdir}"
        ${ARGN} -H -Wl,--trace -o "${program}")
    set(build_output "${run_output}${run_error}" PARENT_SCOPE)
    set(link_dir "${CMAKE_CURRENT_BINARY_DIR}" PARENT_SCOPE)
endfunction()

# Says what passed, and removes the work directory.
macro(tarnvel_consumer_done)
    get_filename_component(way "${CMAKE_SCRIPT_MODE_FILE}" NAME_WE)
    message(STATUS "${way}: as expected (prefix ${prefix})")
    file(REMOVE_RECURSE "${WORK_DIR}")
endmacro()

set(sanitize_flags "")
if(SANITIZE)
    set(sanitize_flags "-fsanitize=${SANITIZE}")
endif()
tarnvel_fresh_work_dir("${WORK_DIR}")

set(define_prefix "")
if(CONSUMER_FROM_SOURCES)
    set(prefix "")
elseif(INSTALLED_PREFIX)
    set(prefix "${INSTALLED_PREFIX}")
    # A system's library directory, such as /usr/lib/<multiarch>.
    tarnvel_run(${PKG_CONFIG} --variable=libdir tarnvel)
    string(STRIP "${run_output}" libdir)
    tarnvel_run(${PKG_CONFIG} --variable=includedir tarnvel)
    string(STRIP "${run_output}" includedir)
else()
    # A space in the prefix, as in users' paths.
    set(prefix "${WORK_DIR}/installed prefix")
    tarnvel_run(${CMAKE_COMMAND} --install "${BUILD_DIR}" ${tarnvel_nested_config} --prefix "${prefix}")
    if(MOVE)
        file(RENAME "${prefix}" "${WORK_DIR}/moved")
        set(prefix "${WORK_DIR}/moved")
    endif()
    # Only the package just installed is visible to pkg-config.
    set(ENV{PKG_CONFIG_LIBDIR} "${prefix}/${LIBDIR}/pkgconfig")
    set(ENV{PKG_CONFIG_PATH} "")
    if(DEFINED PC_RELOCATABLE AND NOT PC_RELOCATABLE)
        tarnvel_pkg_config_escape(escaped_prefix "${prefix}")
        set(define_prefix "--define-variable=prefix=${escaped_prefix}")
    endif()
    set(libdir "${prefix}/${LIBDIR}")
    set(includedir "${prefix}/${INCLUDEDIR}")
endif()

set(toolchain "${TOOLCHAIN}")
if(toolchain AND prefix)
    # A cross build searches only below its target root and below the
    # staging prefix, which is where this package is.  The same install
    # prefix keeps the run path pointing there.
    list(APPEND toolchain "-DCMAKE_STAGING_PREFIX=${prefix}" "-DCMAKE_INSTALL_PREFIX=${prefix}")
endif()
# What every configure of the consumer project takes.
set(consumer_settings ${tarnvel_nested_configure} "-DCMAKE_PREFIX_PATH=${prefix}"
    "-DCMAKE_C_COMPILER=${C_COMPILER}" ${toolchain})
