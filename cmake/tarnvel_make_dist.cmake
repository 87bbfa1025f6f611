# SPDX-License-Identifier: MIT
# Writes the release tarball of the commit checked out in SOURCE_DIR.
#   cmake -DGIT=<git> -DSOURCE_DIR=<tree> -DNAME=<tarnvel-version>
#         -DTARBALL=<path>.tar.gz -P tarnvel_make_dist.cmake

function(git out)
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} ${ARGN}
        OUTPUT_VARIABLE text ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "git ${ARGN} failed: ${err}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(NOT GIT)
    message(FATAL_ERROR "the release tarball is made with git, which was not found")
endif()
# A release is cut from a git checkout of tarnvel: the tarball holds a
# commit.  An unpacked release tarball is none, nor is a copy of the tree
# that sits inside some other project's checkout.
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
if(rc EQUAL 0)
    file(REAL_PATH "${top}" top)
endif()
file(REAL_PATH "${SOURCE_DIR}" source)
if(NOT rc EQUAL 0 OR NOT top STREQUAL source)
    message(FATAL_ERROR "a release tarball is cut from a git checkout of tarnvel, and "
        "${SOURCE_DIR} is not one (an unpacked release tarball is not): clone the "
        "repository and make the tarball there")
endif()
# A tarball holds a commit: changes that are not committed would be left out.
git(changes status --porcelain --untracked-files=no)
if(changes)
    message(FATAL_ERROR "the tree has uncommitted changes; commit them before making a release tarball:\n${changes}")
endif()

# The bytes depend on the commit alone, not on the maker's git settings:
# entries 0644, or 0755 where executable, whatever tar.umask says; files as
# committed, whatever the line-ending settings; no attributes but the
# tree's own; and gzip without a name or time stamp.
git(ignored -c tar.umask=0022 -c core.autocrlf=false -c core.eol=lf
    -c core.attributesFile=/dev/null "-c" "tar.tar.gz.command=gzip -cn"
    archive --format=tar.gz --prefix=${NAME}/ -o ${TARBALL} HEAD)
get_filename_component(directory ${TARBALL} DIRECTORY)
get_filename_component(file ${TARBALL} NAME)
file(SHA256 ${TARBALL} digest)
file(WRITE ${TARBALL}.sha256 "${digest}  ${file}\n")
message(STATUS "wrote ${TARBALL} and ${file}.sha256 (sha256 ${digest})")
