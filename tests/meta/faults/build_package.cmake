# SPDX-License-Identifier: MIT
# Builds the wrong library of FAULT_SOURCE as the package project in
# package/, for the consumer tests to install: the setup of their fixture.
#   cmake -DFAULT_SOURCE=<file> -DSOURCE_DIR=<tarnvel sources> -DWORK_DIR=<build>
#         -DSHARED=ON|OFF -DC_COMPILER=<cc> -DCXX_COMPILER=<c++> <TARNVEL_NESTED_BUILD>
#         -P build_package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../support/test_project.cmake)
tarnvel_build_test_project("${CMAKE_CURRENT_LIST_DIR}/package" "${WORK_DIR}"
    "-DTARNVEL_SOURCE_DIR=${SOURCE_DIR}" "-DFAULT_SOURCE=${FAULT_SOURCE}" -DBUILD_SHARED_LIBS=${SHARED}
    "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
message(STATUS "built the wrong library of ${FAULT_SOURCE} as a package in ${WORK_DIR}")
