# SPDX-License-Identifier: MIT
# Where both kinds are installed, a consumer gets the shared one by
# default and the static one on request, with CMake and with pkg-config.
# It builds the kind that BUILD_DIR lacks into the same prefix first, from
# the sources; an INSTALLED_PREFIX must hold both kinds already, and its
# pkg-config flags must be just -ltarnvel.
#   cmake <the arguments of consumers.cmake> -DPKG_CONFIG=<pkg-config> [-DPC_RELOCATABLE=OFF]
#         [-DSOURCE_DIR=<tarnvel sources> -DSHARED=<BUILD_DIR's kind>
#          -DCXX_COMPILER=<c++>] -P consume_both_kinds.cmake

include(${CMAKE_CURRENT_LIST_DIR}/consumers.cmake)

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
    tarnvel_run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/other" ${tarnvel_nested_configure}
        -DBUILD_SHARED_LIBS=${other_kind_shared} -DBUILD_TESTING=OFF
        # Its tarnvel.pc, installed last, names the prefix, which holds a
        # space: written so that pkg-config keeps the flags whole.
        -DTARNVEL_PKGCONFIG_RELOCATABLE=OFF "-DCMAKE_INSTALL_PREFIX=${prefix}"
        "-DCMAKE_INSTALL_LIBDIR=${LIBDIR}"
        "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
    tarnvel_run(${CMAKE_COMMAND} --build "${WORK_DIR}/other" ${tarnvel_nested_config} --target tarnvel)
    tarnvel_run(${CMAKE_COMMAND} --install "${WORK_DIR}/other" ${tarnvel_nested_config} --prefix "${prefix}")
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

tarnvel_consumer_done()
