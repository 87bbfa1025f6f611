# SPDX-License-Identifier: MIT
# The set-ID program cases, for this tree's probe and for a probe linked
# with an installed library alike.
#   tarnvel_add_setid_program_tests(<layer> <driver target> <probe target> [<suffix>])
# adds one test per case, named <layer>.<case>.  The suffix ends every
# expected line: what a probe built to show its library prints after the
# answers.

# name, mode of the probe's copy, what it must print (a comma for each
# space), how it is run
set(TARNVEL_SETID_PROGRAM_CASES
    "plain_program                      0755 0"
    "set_user_id                        4755 1"
    "set_group_id                       2755 1"
    "set_user_id_and_group_id           6755 1"
    "set_user_id_then_drop_to_real_ids  4755 1,0  -- drop"
    "set_group_id_then_drop_to_real_ids 2755 1,0  -- drop"
    "set_user_id_under_no_new_privs     4755 0    no_new_privs")

function(tarnvel_add_setid_program_tests layer driver probe)
    set(suffix "${ARGN}")
    foreach(entry IN LISTS TARNVEL_SETID_PROGRAM_CASES)
        string(REGEX REPLACE " +" ";" entry "${entry}")
        list(POP_FRONT entry name mode expected)
        string(REPLACE "," " " expected "${expected}")
        tarnvel_add_test(${layer}.${name}
            COMMAND ${driver} $<TARGET_FILE:${probe}> ${mode} "${expected}${suffix}" ${entry})
    endforeach()
endfunction()
