# SPDX-License-Identifier: MIT
# Whether pkg-config gives the right flags for a .pc file that finds its
# prefix from its own directory (${pcfiledir}), as a relocatable
# tarnvel.pc does, in a given place.  pkgconf 1.8 cannot express every
# path there: for one with an apostrophe it prints no flags, for one with
# two it prints the path without them.
#   tarnvel_pkg_config_limit(<out> <pkg-config> <directory>)
# writes a probe .pc file into <directory>, a directory of its own that
# it removes again, reads its flags as a shell reads them, and sets <out>
# to the reason to skip, naming pkg-config's limit, unless they are what
# a correct pkg-config gives, -I<directory>/include.
# Run as a script, it prints that reason, or nothing:
#   cmake -DPKG_CONFIG=<pkg-config> -DDIR=<directory> -P pkg_config_probe.cmake
function(tarnvel_pkg_config_limit out pkg_config dir)
    get_filename_component(dir "${dir}" ABSOLUTE)
    file(WRITE "${dir}/tarnvel-probe.pc"
        "prefix=\${pcfiledir}\nName: probe\nDescription: probe\nVersion: 1\nCflags: -I\${prefix}/include\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "PKG_CONFIG_PATH=${dir}" --
            ${pkg_config} --cflags tarnvel-probe
        OUTPUT_VARIABLE printed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    file(REMOVE_RECURSE "${dir}")
    separate_arguments(flags UNIX_COMMAND "${printed}")
    set(why "")
    if(NOT flags STREQUAL "-I${dir}/include")
        string(CONCAT why "${pkg_config} cannot express the path of a .pc file that finds its prefix "
            "from its own directory here (${dir}): it printed [${printed}], not -I${dir}/include, as "
            "pkgconf 1.8 cannot for a path with an apostrophe: a limit of pkg-config, not of tarnvel; "
            "build where the path has none, or configure with -DTARNVEL_PKGCONFIG_RELOCATABLE=OFF, to run it")
    endif()
    set(${out} "${why}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_policy(VERSION 3.25)
    tarnvel_pkg_config_limit(why "${PKG_CONFIG}" "${DIR}")
    if(why)
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${why}")
    endif()
endif()
