# SPDX-License-Identifier: MIT
# A C program built with pkg-config's flags for the installed kind.
#   cmake <the arguments of consumers.cmake> -DSHARED=ON|OFF -DPKG_CONFIG=<pkg-config>
#         [-DPC_RELOCATABLE=OFF] -P consume_pkg_config.cmake

include(${CMAKE_CURRENT_LIST_DIR}/consumers.cmake)

set(static "")
if(NOT SHARED)
    set(static --static)
endif()
link_with_pkg_config("${WORK_DIR}/consumer-pkg-config" "${static}")
expect_answer("${WORK_DIR}/consumer-pkg-config" ${SHARED})
pkg_config_version(version)

tarnvel_consumer_done()
