# SPDX-License-Identifier: MIT
# Checks that the shared library was linked by the linker that the build
# names (TARNVEL_LINKER, which the linker presets set beside their
# -fuse-ld= flags), from the mark that linker leaves in the library's
# .comment section: lld and mold each write their name there.
#   cmake -DLINKER=lld|mold -DOBJCOPY=<objcopy> -DLIBRARY=<shared library>
#         -DWORK_DIR=<scratch> -P check_linker.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/script_helpers.cmake)
set(marks "lld=^Linker: .*LLD " "mold=^mold ")
set(mark "${marks}")
list(FILTER mark INCLUDE REGEX "^${LINKER}=")
if(NOT mark)
    message(FATAL_ERROR "no mark of the linker ${LINKER} is known here")
endif()
string(REGEX REPLACE "^[^=]*=" "" mark "${mark}")
tarnvel_fresh_work_dir("${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
tarnvel_run(${OBJCOPY} "--dump-section=.comment=${WORK_DIR}/comment" "${LIBRARY}" "${WORK_DIR}/copy")
file(STRINGS "${WORK_DIR}/comment" comments)
set(marked "${comments}")
list(FILTER marked INCLUDE REGEX "${mark}")
if(NOT marked)
    message(FATAL_ERROR "${LIBRARY} was not linked by ${LINKER}: its .comment holds [${comments}]")
endif()
message(STATUS "${LIBRARY} was linked by ${LINKER}: ${marked}")
file(REMOVE_RECURSE "${WORK_DIR}")
