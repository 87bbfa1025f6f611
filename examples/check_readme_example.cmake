# SPDX-License-Identifier: MIT
# Checks that the README holds the demo's example, the code between its
# markers, as a C block.
#   cmake -DDEMO=<trust_environment.c> -DREADME=<README.md> -P check_readme_example.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/tarnvel_example.cmake)
tarnvel_read_example("${DEMO}" example)
file(READ "${README}" readme)
string(FIND "${readme}" "```c\n${example}```\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${README} does not show the example of ${DEMO} as a C block:\n${example}")
endif()
message(STATUS "the README shows the demo's example")
