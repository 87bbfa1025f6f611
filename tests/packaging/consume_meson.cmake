# SPDX-License-Identifier: MIT
# The consumer's Meson project, finding tarnvel through pkg-config and
# through the CMake package in turn.
#   cmake <the arguments of consumers.cmake> -DSHARED=ON|OFF -DMESON=<meson>
#         -DPKG_CONFIG=<pkg-config> [-DPC_RELOCATABLE=OFF] -P consume_meson.cmake

include(${CMAKE_CURRENT_LIST_DIR}/consumers.cmake)

set(ENV{CC} "${C_COMPILER}")
# Meson runs pkg-config itself: a tarnvel.pc that names its prefix is
# pointed at this one through the pkg-config command of a native file.
set(native_file "")
if(define_prefix)
    file(WRITE "${WORK_DIR}/native.ini" "[binaries]\npkgconfig = ['${PKG_CONFIG}', '${define_prefix}']\n")
    set(native_file "--native-file=${WORK_DIR}/native.ini")
endif()
foreach(method IN ITEMS pkg-config cmake)
    set(dir "${WORK_DIR}/meson-${method}")
    tarnvel_run(${MESON} setup "${dir}" "${CONSUMER_DIR}" ${native_file} -Dmethod=${method}
        "-Dcmake_prefix_path=${prefix}" "-Dc_args=-H ${sanitize_flags}"
        "-Dc_link_args=-Wl,--trace -Wl,-rpath,${libdir} ${sanitize_flags}")
    string(REGEX MATCH "found tarnvel ([^\n]*)" found "${run_output}")
    expect_version("Meson's dependency('tarnvel', method: '${method}')" "${CMAKE_MATCH_1}")
    tarnvel_run(${MESON} compile -C "${dir}")
    set(build_output "${run_output}${run_error}")
    set(link_dir "${dir}")
    expect_answer("${dir}/consumer" ${SHARED})
endforeach()

tarnvel_consumer_done()
