# SPDX-License-Identifier: MIT
# A CMake project finds the installed kind (SHARED) with find_package;
# asking for the other kind, or for a version of another major number,
# must fail, and say so.
#   cmake <the arguments of consumers.cmake> -DSHARED=ON|OFF -P consume_find_package.cmake

include(${CMAKE_CURRENT_LIST_DIR}/consumers.cmake)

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

tarnvel_consumer_done()
