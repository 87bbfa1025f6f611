# SPDX-License-Identifier: MIT
# The header declares a prototype for C: a caller that passes arguments
# does not compile, where the caller without them does, with the same
# compiler and options.
#   cmake -DC_COMPILER=<cc> -DINCLUDE_DIR=<include> -DGOOD=<caller.c>
#         -DBAD=<caller_with_arguments.c> -P check_prototype.cmake
set(compile ${C_COMPILER} -std=c99 -pedantic-errors -fsyntax-only "-I${INCLUDE_DIR}")
execute_process(COMMAND ${compile} "${GOOD}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the caller without arguments does not compile:\n${out}")
endif()
execute_process(COMMAND ${compile} "${BAD}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
    message(FATAL_ERROR "a C caller that passes TARNVEL_issetugid arguments compiles: the header gives C no prototype")
elseif(NOT out MATCHES "TARNVEL_issetugid")
    message(FATAL_ERROR "the caller with arguments fails for another cause:\n${out}")
endif()
message(STATUS "a C caller that passes arguments is turned away:\n${out}")
