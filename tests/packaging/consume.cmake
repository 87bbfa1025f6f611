# SPDX-License-Identifier: MIT
# Installs the built library into a fresh prefix, or takes an installed
# one, and uses it as an outside project would: builds a C consumer, runs
# it (it must answer 0) and holds it to needing only the C library, and
# libtarnvel.so exactly when linked with the shared library.
#   cmake -DMODE=<find_package|pkg-config|meson|both_kinds> -DWORK_DIR=<scratch>
#         -DCONSUMER_DIR=<consumer sources> -DC_COMPILER=<cc> -DREADELF=<readelf>
#         -DC_LIBRARY=<the C library's name, as programs record it>
#         (-DBUILD_DIR=<tarnvel build> -DLIBDIR=<library directory below the prefix>
#          -DINCLUDEDIR=<header directory below the prefix>
#          [-DMOVE=ON] | -DINSTALLED_PREFIX=<prefix>)
#         ["-DTOOLCHAIN=<the toolchain's cache settings, a list>"]
#         ["-DEMULATOR=<command, a list>"]
#         [-DSANITIZE=<sanitizers>] [-DVERSION=<the project's version>]
#         <the mode's own> -P consume.cmake
# MOVE moves the prefix elsewhere after installing, before using it.  A
# sanitized library needs its consumer built with the same sanitizers.
# The modes, and what each takes besides:
#   add_subdirectory  -DSOURCE_DIR=<tarnvel sources> -DCXX_COMPILER=<c++>
#                 -DRECORD=<hardening record>: a project that adds the
#                 source tree links its C program with --no-as-needed to
#                 each kind of the library, which must add nothing but the
#                 C library, and must be hardened as the record wants with
#                 no hardening flags of the environment's: the object code
#                 carries the machine's control-flow marks, and the shared
#                 library binds immediately and has a RELRO segment.
#                 Needs no BUILD_DIR.
#   find_package  -DSHARED=ON|OFF: the kind installed.  Asking for the
#                 other kind, or for a version of another major number,
#                 must fail, and say so.
#   pkg-config    -DSHARED=ON|OFF -DPKG_CONFIG=<pkg-config> [-DPC_RELOCATABLE=OFF]
#   meson         -DSHARED=ON|OFF -DMESON=<meson>: the consumer's Meson project,
#                 finding tarnvel through pkg-config and through the CMake
#                 package in turn.
#   both_kinds    -DPKG_CONFIG=<pkg-config> [-DPC_RELOCATABLE=OFF]: where both
#                 kinds are installed, a consumer gets the shared one by
#                 default and the static one on request.  It builds the kind
#                 that BUILD_DIR lacks into the same prefix first, from
#                 -DSOURCE_DIR=<tarnvel sources> with -DSHARED=<BUILD_DIR's kind>
#                 -DGENERATOR=<generator> -DBUILD_TYPE=<type> -DCXX_COMPILER=<c++>;
#                 an INSTALLED_PREFIX must hold both kinds already, and its
#                 pkg-config flags must be just -ltarnvel.
# The work directory is removed when everything passed.

include(${CMAKE_CURRENT_LIST_DIR}/../support/needed_libraries.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_helpers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/hardening_record.cmake)


# Checks what a consumer's build used, from the compiler's -H and the
# linker's --trace in its output (build_output, linked in link_dir): the
# header in includedir, and the library of the kind linked in libdir.  A
# copy of tarnvel on the default search paths must not stand in for them.
function(expect_used linked_shared)
    string(REGEX MATCHALL "[^\n]*tarnvel/uid\\.h" header_paths "${build_output}")
    string(REGEX MATCHALL "[^\n ()]*/libtarnvel\\.(so|a)[^\n ()]*" library_paths "${build_output}")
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
            string(REGEX REPLACE "^[. ]*\\.+ " "" path "${path}")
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
    tarnvel_run(${CMAKE_COMMAND} --build "${dir}")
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

set(sanitize_flags "")
if(SANITIZE)
    set(sanitize_flags "-fsanitize=${SANITIZE}")
endif()
tarnvel_fresh_work_dir("${WORK_DIR}")

set(define_prefix "")
if(MODE STREQUAL "add_subdirectory")
    set(prefix "")
elseif(INSTALLED_PREFIX)
    set(prefix "${INSTALLED_PREFIX}")
    # A system's library directory, such as /usr/lib/<multiarch>.
    tarnvel_run(${PKG_CONFIG} --variable=libdir tarnvel)
    string(STRIP "${run_output}" libdir)
    tarnvel_run(${PKG_CONFIG} --variable=includedir tarnvel)
    string(STRIP "${run_output}" includedir)
else()
    set(prefix "${WORK_DIR}/installed")
    tarnvel_run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
    if(MOVE)
        file(RENAME "${prefix}" "${WORK_DIR}/moved")
        set(prefix "${WORK_DIR}/moved")
    endif()
    # Only the package just installed is visible to pkg-config.
    set(ENV{PKG_CONFIG_LIBDIR} "${prefix}/${LIBDIR}/pkgconfig")
    set(ENV{PKG_CONFIG_PATH} "")
    if(DEFINED PC_RELOCATABLE AND NOT PC_RELOCATABLE)
        set(define_prefix "--define-variable=prefix=${prefix}")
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
set(consumer_settings "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_C_COMPILER=${C_COMPILER}" ${toolchain})

# The library that a project built from the source tree in dir carries
# the hardening that the record wants.
function(expect_hardened dir shared)
    file(GLOB_RECURSE objects "${dir}/tarnvel/src/CMakeFiles/tarnvel.dir/*.o")
    if(NOT objects)
        message(FATAL_ERROR "no object code of the library below ${dir}/tarnvel/src")
    endif()
    list(GET objects 0 object)
    tarnvel_expected_hardening("${object}" ${READELF} "${RECORD}" expected)
    set(problems "")
    if(expected_MARKS)
        tarnvel_run(${READELF} -n ${objects})
        string(FIND "${run_output}" "${expected_MARKS}" at)
        if(at EQUAL -1)
            string(APPEND problems "its object code has no \"${expected_MARKS}\"; ")
        endif()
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
        message(FATAL_ERROR "the library added as a subdirectory, for ${expected_MACHINE}, "
            "is not hardened: ${problems}")
    endif()
endfunction()

if(MODE STREQUAL "add_subdirectory")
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
endif()

if(MODE STREQUAL "find_package")
    build_consumer("${WORK_DIR}/consumer")
    expect_answer("${WORK_DIR}/consumer/consumer" ${SHARED})
    expect_version("find_package(tarnvel)" "${found_version}")
    # Asking for the kind that is not installed fails, and says so.
    expect_configure_failure("${WORK_DIR}/consumer-missing" "tarnvel library is not installed"
        -Dtarnvel_USE_STATIC_LIBS=${SHARED})
    # A version of another major number is not compatible: neither an older
    # one nor the next.
    string(REGEX MATCH "^[0-9]+" major "${found_version}")
    math(EXPR next_major "${major} + 1")
    math(EXPR older_major "${major} - 1")
    foreach(requested IN ITEMS ${older_major}.9 ${next_major})
        expect_configure_failure("${WORK_DIR}/consumer-${requested}"
            "compatible with requested version \"${requested}\"" -DTARNVEL_REQUESTED_VERSION=${requested})
    endforeach()
endif()

if(MODE STREQUAL "pkg-config")
    set(static "")
    if(NOT SHARED)
        set(static --static)
    endif()
    link_with_pkg_config("${WORK_DIR}/consumer-pkg-config" "${static}")
    expect_answer("${WORK_DIR}/consumer-pkg-config" ${SHARED})
    pkg_config_version(version)
endif()

if(MODE STREQUAL "meson")
    set(ENV{CC} "${C_COMPILER}")
    foreach(method IN ITEMS pkg-config cmake)
        set(dir "${WORK_DIR}/meson-${method}")
        tarnvel_run(${MESON} setup "${dir}" "${CONSUMER_DIR}" -Dmethod=${method}
            "-Dcmake_prefix_path=${prefix}" "-Dc_args=-H ${sanitize_flags}"
            "-Dc_link_args=-Wl,--trace -Wl,-rpath,${libdir} ${sanitize_flags}")
        string(REGEX MATCH "found tarnvel ([^\n]*)" found "${run_output}")
        expect_version("Meson's dependency('tarnvel', method: '${method}')" "${CMAKE_MATCH_1}")
        tarnvel_run(${MESON} compile -C "${dir}")
        set(build_output "${run_output}${run_error}")
        set(link_dir "${dir}")
        expect_answer("${dir}/consumer" ${SHARED})
    endforeach()
endif()

if(MODE STREQUAL "both_kinds")
    if(INSTALLED_PREFIX)
        # A system package names its prefix, so pkg-config leaves the
        # system's directories out of the flags.
        tarnvel_run(${PKG_CONFIG} --cflags --libs tarnvel)
        string(STRIP "${run_output}" flags)
        if(NOT flags STREQUAL "-ltarnvel")
            message(FATAL_ERROR "pkg-config --cflags --libs tarnvel printed [${flags}], expected [-ltarnvel]")
        endif()
    else()
        # The kind of library this build did not make.
        if(SHARED)
            set(other_kind_shared OFF)
        else()
            set(other_kind_shared ON)
        endif()
        tarnvel_run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/other" -G "${GENERATOR}"
            -DBUILD_SHARED_LIBS=${other_kind_shared} -DBUILD_TESTING=OFF "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
            "-DCMAKE_INSTALL_LIBDIR=${LIBDIR}"
            "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
        tarnvel_run(${CMAKE_COMMAND} --build "${WORK_DIR}/other" --target tarnvel)
        tarnvel_run(${CMAKE_COMMAND} --install "${WORK_DIR}/other" --prefix "${prefix}")
    endif()

    build_consumer("${WORK_DIR}/consumer-default")
    expect_answer("${WORK_DIR}/consumer-default/consumer" ON)
    pkg_config_version(version)
    if(NOT version STREQUAL found_version)
        message(FATAL_ERROR "pkg-config gives version ${version}, find_package ${found_version}")
    endif()
    build_consumer("${WORK_DIR}/consumer-static" -Dtarnvel_USE_STATIC_LIBS=ON)
    expect_answer("${WORK_DIR}/consumer-static/consumer" OFF)
    build_consumer("${WORK_DIR}/consumer-shared" -Dtarnvel_USE_STATIC_LIBS=OFF)
    expect_answer("${WORK_DIR}/consumer-shared/consumer" ON)

    link_with_pkg_config("${WORK_DIR}/pkg-config-default" "")
    expect_answer("${WORK_DIR}/pkg-config-default" ON)
    # A static link takes the archive that stands beside the shared library.
    link_with_pkg_config("${WORK_DIR}/pkg-config-static" --static -static)
    expect_answer("${WORK_DIR}/pkg-config-static" OFF)
endif()

message(STATUS "${MODE}: as expected (prefix ${prefix})")
file(REMOVE_RECURSE "${WORK_DIR}")
