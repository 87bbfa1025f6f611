# SPDX-License-Identifier: MIT
# Installs the built library into a fresh prefix and checks that every
# file is where the install rules promise it and readable by all, that
# the shared library's SONAME is libtarnvel.so.<major version>, and that
# the manual page names the version installed.
#   cmake -DBUILD_DIR=<tarnvel build> -DWORK_DIR=<scratch> -DLIBDIR=<library
#         directory below the prefix> -DSHARED=ON|OFF -DVERSION=<x.y.z>
#         -DVERSION_MAJOR=<x> -DREADELF=<readelf> -P check_layout.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/script_helpers.cmake)

tarnvel_fresh_work_dir("${WORK_DIR}")
set(prefix "${WORK_DIR}/installed")
# Under a umask that keeps everything from other users, as hardened
# systems set it: a system library must still be readable by all.
tarnvel_run(sh -c "umask 077 && exec \"$@\"" sh
    ${CMAKE_COMMAND} --install "${BUILD_DIR}" ${tarnvel_nested_config} --prefix "${prefix}")
tarnvel_run(find "${prefix}" "(" -type d ! -perm -o+rx ")" -o "(" ! -type d ! -perm -o+r ")")
if(NOT run_output STREQUAL "")
    message(FATAL_ERROR "installed under umask 077, these are not readable by others:\n${run_output}")
endif()

set(libdir "${prefix}/${LIBDIR}")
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
    tarnvel_run(${READELF} -d "${libdir}/libtarnvel.so.${VERSION}")
    set(dynamic "${run_output}")
    if(NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[libtarnvel\\.so\\.${VERSION_MAJOR}\\]")
        message(FATAL_ERROR "SONAME is not libtarnvel.so.${VERSION_MAJOR}:\n${dynamic}")
    endif()
endif()
file(STRINGS "${prefix}/share/man/man3/TARNVEL_issetugid.3" system REGEX "^\\.Os " ENCODING UTF-8)
if(NOT system STREQUAL ".Os tarnvel ${VERSION}")
    message(FATAL_ERROR "the installed manual page names [${system}], expected [.Os tarnvel ${VERSION}]")
endif()
message(STATUS "installed as expected (prefix ${prefix})")
file(REMOVE_RECURSE "${WORK_DIR}")
