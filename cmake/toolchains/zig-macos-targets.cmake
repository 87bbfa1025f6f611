# SPDX-License-Identifier: MIT
# The macOS targets of zig-macos.cmake, one row each: Zig's target and the
# processor as macOS names it, which the README's "Where it runs" shows
# (examples.readme_shows_where_it_runs).  Run as a script (cmake -P
# zig-macos-targets.cmake), it prints the rows, one a line, for CI.
set(tarnvel_zig_macos_targets
    "aarch64-macos arm64"
    "x86_64-macos  x86_64")

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    foreach(entry IN LISTS tarnvel_zig_macos_targets)
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${entry}")
    endforeach()
endif()
