# SPDX-License-Identifier: MIT
# The release tarball: `cmake --build <build> --target dist` writes
# tarnvel-<version>.tar.gz, whose top directory is tarnvel-<version>/, and
# its .sha256 into the build directory.  It holds the committed tree of
# HEAD less what .gitattributes marks export-ignore (the Debian packaging,
# CI, git's own files), so it builds and tests on its own.  git archive
# gives every file the commit's time and fixed owners, and
# tarnvel_make_dist.cmake fixes the modes and the compression, so one
# commit always gives the same bytes.

find_package(Git QUIET)
set(tarnvel_dist_name tarnvel-${PROJECT_VERSION})
set(tarnvel_dist_tarball ${PROJECT_BINARY_DIR}/${tarnvel_dist_name}.tar.gz)
add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -DGIT=${GIT_EXECUTABLE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
        -DNAME=${tarnvel_dist_name} -DTARBALL=${tarnvel_dist_tarball}
        -P ${CMAKE_CURRENT_LIST_DIR}/tarnvel_make_dist.cmake
    COMMENT "Writing ${tarnvel_dist_tarball}"
    VERBATIM)
