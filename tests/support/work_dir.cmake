# SPDX-License-Identifier: MIT
# tarnvel_fresh_work_dir(<dir>): empties a test's scratch directory, or
# fails naming it, since runs by different users may share a build tree.
function(tarnvel_fresh_work_dir dir)
    file(REMOVE_RECURSE "${dir}")
    if(EXISTS "${dir}")
        message(FATAL_ERROR "cannot clear the work directory ${dir}: remove it by hand (it may "
            "belong to another user who ran the tests here)")
    endif()
endfunction()
