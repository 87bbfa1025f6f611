# SPDX-License-Identifier: MIT
# The consumer's Meson project, finding tarnvel through pkg-config and
# through the CMake package in turn.
#   cmake <the arguments of consumers.cmake> -DSHARED=ON|OFF -DMESON=<meson>
#         -DPKG_CONFIG=<pkg-config> [-DPC_RELOCATABLE=OFF] -P consume_meson.cmake

include(${CMAKE_CURRENT_LIST_DIR}/consumers.cmake)

set(ENV{CC} "${C_COMPILER}")

# Meson splits a list option given on its command line at spaces and
# commas, so the paths go to it in a native file, as Meson strings: triple
# quoted, which keep a quote (a machine file cannot read an escaped one),
# but neither three quotes nor a backslash, which Meson 1.0 doubles.
function(meson_array out)
    set(items "")
    foreach(item IN LISTS ARGN)
        if(item MATCHES "'''|\\\\")
            message(FATAL_ERROR "a Meson machine file cannot hold [${item}]")
        endif()
        list(APPEND items "'''${item}'''")
    endforeach()
    list(JOIN items ", " items)
    set(${out} "[${items}]" PARENT_SCOPE)
endfunction()
separate_arguments(sanitize_list UNIX_COMMAND "${sanitize_flags}")
# Meson runs pkg-config itself, through meson_pkg_config.sh, which points
# a tarnvel.pc that names its prefix at this one, and gives Meson whole
# the letters that pkgconf 1.8 splits into bytes.
set(ENV{TARNVEL_PKG_CONFIG_DEFINE} "${define_prefix}")
meson_array(pkg_config sh "${CMAKE_CURRENT_LIST_DIR}/meson_pkg_config.sh" ${PKG_CONFIG})
meson_array(c_args -H ${sanitize_list})
meson_array(c_link_args -Wl,--trace "-Wl,-rpath,${libdir}" ${sanitize_list})
meson_array(cmake_prefix_path "${prefix}")
set(native_file "${WORK_DIR}/native.ini")
file(WRITE "${native_file}" "[binaries]\npkgconfig = ${pkg_config}\n"
    "[built-in options]\nc_args = ${c_args}\nc_link_args = ${c_link_args}\n"
    "cmake_prefix_path = ${cmake_prefix_path}\n")

# Each method must be the one that found the library: Meson names it as
# the dependency's type.
set(methods pkg-config cmake)
set(types pkgconfig cmake)
foreach(method type IN ZIP_LISTS methods types)
    set(dir "${WORK_DIR}/meson-${method}")
    tarnvel_run(${MESON} setup "${dir}" "${CONSUMER_DIR}" "--native-file=${native_file}" -Dmethod=${method})
    string(REGEX MATCH "found tarnvel ([^\n]*) through ([^\n]*)" found "${run_output}")
    expect_version("Meson's dependency('tarnvel', method: '${method}')" "${CMAKE_MATCH_1}")
    if(NOT CMAKE_MATCH_2 STREQUAL type)
        message(FATAL_ERROR "Meson's dependency('tarnvel', method: '${method}') found it as "
            "[${CMAKE_MATCH_2}], expected [${type}]:\n${run_output}")
    endif()
    tarnvel_run(${MESON} compile -C "${dir}")
    set(build_output "${run_output}${run_error}")
    set(link_dir "${dir}")
    expect_answer("${dir}/consumer" ${SHARED})
endforeach()

tarnvel_consumer_done()
