# SPDX-License-Identifier: MIT
# Installs the built library into a fresh prefix, then checks or uses it as
# an outside project would; or uses a library already installed.
#   cmake -DWORK_DIR=<scratch> -DMODE=<layout|find_package|pkg-config|both_kinds>
#         -DCONSUMER_DIR=<consumer sources> -DC_COMPILER=<cc> -DREADELF=<readelf>
#         [-DBUILD_DIR=<tarnvel build> | -DINSTALLED_PREFIX=<prefix>] [-DMOVE=ON] [-DSHARED=ON]
#         [-DCXX_COMPILER=<c++>] [-DSOURCE_DIR=<tarnvel sources>] [-DGENERATOR=<generator>]
#         [-DBUILD_TYPE=<type>] [-DLIBDIR=<library directory below the prefix>]
#         [-DPKG_CONFIG=<pkg-config>] [-DPC_RELOCATABLE=OFF] [-DTOOLCHAIN_FILE=<file>]
#         [-DEMULATOR=<command, its words separated by |>] [-DSANITIZE=<sanitizers>]
#         -P consume.cmake
# A sanitized library needs its consumer built with the same sanitizers.
# MOVE moves the prefix elsewhere after installing, before using it.
# both_kinds checks that where both kinds are installed, a consumer gets
# the shared one by default and the static one on request; it builds the
# other kind from SOURCE_DIR into the same prefix first, unless the
# library is INSTALLED_PREFIX's, where both kinds must already be.
# The work directory is removed when everything passed.

include(${CMAKE_CURRENT_LIST_DIR}/../support/needed_libraries.cmake)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "failed (${rc}): ${command}\n${out}${err}")
    endif()
    set(run_output "${out}" PARENT_SCOPE)
endfunction()

# Runs program, which must answer 0, and checks what it needs: the C
# library and nothing else, besides libtarnvel.so exactly when linked shared.
function(expect_answer program linked_shared)
    run(${EMULATOR} ${program})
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
        LIBRARY "${libdir}/libtarnvel.so" SANITIZED "${SANITIZE}")
    if(problems)
        message(FATAL_ERROR "${program}: ${problems}")
    endif()
endfunction()

# Configures and builds the consumer project with extra cache settings.
function(build_consumer dir)
    run(${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${dir}"
        "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_C_COMPILER=${C_COMPILER}"
        "-DCMAKE_C_FLAGS=${sanitize_flags}" ${toolchain} ${ARGN})
    run(${CMAKE_COMMAND} --build "${dir}")
endfunction()

# Links the consumer from pkg-config's flags, with extra compiler arguments.
# A tarnvel.pc that names its prefix is pointed at this one.
function(link_with_pkg_config program pkg_config_options)
    run(${PKG_CONFIG} ${define_prefix} ${pkg_config_options} --cflags --libs tarnvel)
    separate_arguments(flags UNIX_COMMAND "${run_output}")
    run(${C_COMPILER} ${sanitize_flags} "${CONSUMER_DIR}/main.c" ${flags} "-Wl,-rpath,${libdir}"
        ${ARGN} -o "${program}")
endfunction()

string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
set(sanitize_flags "")
if(SANITIZE)
    set(sanitize_flags "-fsanitize=${SANITIZE}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
if(EXISTS "${WORK_DIR}")
    message(FATAL_ERROR "cannot clear the work directory ${WORK_DIR}: remove it by hand (it may "
        "belong to another user who ran the tests here)")
endif()

set(define_prefix "")
if(INSTALLED_PREFIX)
    set(prefix "${INSTALLED_PREFIX}")
else()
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
    # Only the package just installed is visible to pkg-config.
    set(ENV{PKG_CONFIG_LIBDIR} "${pc_dir}")
    set(ENV{PKG_CONFIG_PATH} "")
    if(NOT PC_RELOCATABLE)
        set(define_prefix "--define-variable=prefix=${prefix}")
    endif()
endif()
if(PKG_CONFIG)
    run(${PKG_CONFIG} ${define_prefix} --variable=libdir tarnvel)
    string(STRIP "${run_output}" libdir)
    if(NOT IS_DIRECTORY "${libdir}")
        message(FATAL_ERROR "pkg-config's libdir ${libdir} is not a directory")
    endif()
else()
    set(libdir "${prefix}/${LIBDIR}")
endif()

set(toolchain "")
if(TOOLCHAIN_FILE)
    # A cross build searches only below its target root and below the
    # staging prefix, which is where this package is.  The same install
    # prefix keeps the run path pointing there.
    set(toolchain "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}"
        "-DCMAKE_STAGING_PREFIX=${prefix}" "-DCMAKE_INSTALL_PREFIX=${prefix}")
endif()

if(MODE STREQUAL "layout")
    set(expected
        "${prefix}/include/tarnvel/uid.h"
        "${prefix}/share/man/man3/TARNVEL_issetugid.3"
        "${libdir}/pkgconfig/tarnvel.pc"
        "${libdir}/cmake/tarnvel/tarnvelConfig.cmake"
        "${libdir}/cmake/tarnvel/tarnvelConfigVersion.cmake")
    if(SHARED)
        list(APPEND expected "${libdir}/libtarnvel.so" "${libdir}/libtarnvel.so.${VERSION_MAJOR}"
            "${libdir}/libtarnvel.so.${VERSION}" "${libdir}/cmake/tarnvel/tarnvel-shared-targets.cmake")
    else()
        list(APPEND expected "${libdir}/libtarnvel.a" "${libdir}/cmake/tarnvel/tarnvel-static-targets.cmake")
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
    build_consumer("${WORK_DIR}/consumer")
    expect_answer("${WORK_DIR}/consumer/consumer" ${SHARED})
    # Asking for the kind that is not installed fails, and says so.
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${WORK_DIR}/consumer-missing"
            "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_C_COMPILER=${C_COMPILER}"
            -Dtarnvel_USE_STATIC_LIBS=${SHARED} ${toolchain}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc EQUAL 0 OR NOT err MATCHES "tarnvel library is not installed")
        message(FATAL_ERROR "tarnvel_USE_STATIC_LIBS=${SHARED} did not fail as it should:\n${out}${err}")
    endif()
endif()

if(MODE STREQUAL "pkg-config")
    set(static "")
    if(NOT SHARED)
        set(static --static)
    endif()
    link_with_pkg_config("${WORK_DIR}/consumer-pkg-config" "${static}")
    expect_answer("${WORK_DIR}/consumer-pkg-config" ${SHARED})
endif()

if(MODE STREQUAL "both_kinds")
    if(INSTALLED_PREFIX)
        # A system package names its prefix, so pkg-config leaves the
        # system's directories out of the flags.
        run(${PKG_CONFIG} --cflags --libs tarnvel)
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
        run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/other" -G "${GENERATOR}"
            -DBUILD_SHARED_LIBS=${other_kind_shared} -DBUILD_TESTING=OFF "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
            "-DCMAKE_INSTALL_LIBDIR=${LIBDIR}"
            "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
        run(${CMAKE_COMMAND} --build "${WORK_DIR}/other" --target tarnvel)
        run(${CMAKE_COMMAND} --install "${WORK_DIR}/other" --prefix "${prefix}")
    endif()

    build_consumer("${WORK_DIR}/consumer-default")
    expect_answer("${WORK_DIR}/consumer-default/consumer" ON)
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
