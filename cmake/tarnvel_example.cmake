# SPDX-License-Identifier: MIT
# The example that the README, the manual page and the demo all show: the
# code between the markers in examples/trust_environment.c.
#   tarnvel_read_example(<demo source> <variable>)
function(tarnvel_read_example demo out)
    file(READ "${demo}" text)
    string(REGEX MATCH "/\\* example: begin \\*/\n(.*)/\\* example: end \\*/" found "${text}")
    if(NOT found)
        message(FATAL_ERROR "${demo} lacks its example markers")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
