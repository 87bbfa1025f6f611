# SPDX-License-Identifier: MIT
# The set-ID program cases, for this tree's answer printer, for one linked
# with an installed library, and for one linked with a wrong library.
#   tarnvel_add_setid_program_tests(<layer> <driver target> <answer printer target>
#       [SUFFIX <suffix>] [LAUNCHER <command>...] [CASES <case>...])
# adds one test per case, named <layer>.<case>, run through the launcher
# where one is given, and only the cases named where any are.  The suffix
# ends every expected line: what an answer printer built to show its
# library prints after the answers.

# name, mode of the answer printer's copy, what it must print (a comma for each
# space), how it is run
set(TARNVEL_SETID_PROGRAM_CASES
    "plain_program                      0755 0"
    "set_user_id                        4755 1"
    "set_group_id                       2755 1"
    "set_user_id_and_group_id           6755 1"
    "set_user_id_then_drop_to_real_ids  4755 1,0  -- drop"
    "set_group_id_then_drop_to_real_ids 2755 1,0  -- drop"
    "set_user_id_under_no_new_privs     4755 0    no_new_privs")

function(tarnvel_add_setid_program_tests layer driver answer_printer)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "SUFFIX" "LAUNCHER;CASES")
    # The driver as a target name, which CTest starts through the
    # toolchain's emulator or loader, or through the launcher.
    set(command ${driver})
    if(arg_LAUNCHER)
        set(command ${arg_LAUNCHER} $<TARGET_FILE:${driver}>)
    endif()
    set(unknown ${arg_CASES})
    foreach(entry IN LISTS TARNVEL_SETID_PROGRAM_CASES)
        string(REGEX REPLACE " +" ";" entry "${entry}")
        list(POP_FRONT entry name mode expected)
        if(arg_CASES AND NOT name IN_LIST arg_CASES)
            continue()
        endif()
        list(REMOVE_ITEM unknown ${name})
        string(REPLACE "," " " expected "${expected}")
        tarnvel_add_test(${layer}.${name}
            COMMAND ${command} $<TARGET_FILE:${answer_printer}> ${mode}
                "${expected}${arg_SUFFIX}" ${entry})
    endforeach()
    if(unknown)
        message(FATAL_ERROR "no set-ID program cases named ${unknown}")
    endif()
endfunction()
