# SPDX-License-Identifier: MIT
# The README's two commands, which its first sh block shows as they stand
# here (examples.readme_shows_the_commands): the demo, built and run, and
# the whole test suite, the workflow preset tarnvel_suite_preset.  Run as
# a script (cmake -P quick_start.cmake), it prints the two commands and
# then the preset, one a line, for CI.
set(tarnvel_suite_preset dev)
set(tarnvel_quick_start
    "cmake --preset release && cmake --build --preset release --target tarnvel_trust_environment && MYAPP_CONFIG=$PWD/my.conf build/release/examples/tarnvel_trust_environment"
    "cmake --workflow --preset ${tarnvel_suite_preset}")

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    foreach(line IN LISTS tarnvel_quick_start ITEMS ${tarnvel_suite_preset})
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${line}")
    endforeach()
endif()
