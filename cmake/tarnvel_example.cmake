# SPDX-License-Identifier: MIT
# The example that the README, the manual page and the demo all show: the
# code between the markers in examples/trust_environment.c.
#   tarnvel_read_example(<demo source> <variable>)
# Configure runs again when the demo changes, so that what is made from
# the example (the manual page) follows it.
function(tarnvel_read_example demo out)
    if(CMAKE_PROJECT_NAME)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${demo}")
    endif()
    file(READ "${demo}" text)
    string(REGEX MATCH "/\\* example: begin \\*/\n(.*)/\\* example: end \\*/" found "${text}")
    if(NOT found)
        message(FATAL_ERROR "${demo} lacks its example markers")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
