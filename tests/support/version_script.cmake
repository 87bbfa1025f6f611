# SPDX-License-Identifier: MIT
# The exported interface as src/tarnvel.map declares it, for the tests that
# check what the binaries export.
#   tarnvel_read_version_script(<file> <nodes variable> <exports variable>)
# gives the version nodes, and each exported symbol as SYMBOL@@NODE.

function(tarnvel_read_version_script file nodes_out exports_out)
    file(READ "${file}" text)
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
    string(REPLACE ";" " " text "${text}")
    string(REGEX MATCHALL "[A-Za-z0-9_.]+[ \t\n]*{[^}]*}" blocks "${text}")
    set(nodes "")
    set(exports "")
    foreach(block IN LISTS blocks)
        string(REGEX MATCH "^[A-Za-z0-9_.]+" node "${block}")
        list(APPEND nodes "${node}")
        string(REGEX MATCH "global:([^}]*)" globals "${block}")
        string(REGEX REPLACE "local:.*" "" globals "${CMAKE_MATCH_1}")
        string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" symbols "${globals}")
        foreach(symbol IN LISTS symbols)
            list(APPEND exports "${symbol}@@${node}")
        endforeach()
    endforeach()
    if(NOT exports)
        message(FATAL_ERROR "${file} declares no exported symbol")
    endif()
    set(${nodes_out} "${nodes}" PARENT_SCOPE)
    set(${exports_out} "${exports}" PARENT_SCOPE)
endfunction()
