# SPDX-License-Identifier: MIT
# Install rules, all of them: the header, the library, the CMake package,
# the pkg-config file and the manual page, each part in its component
# (tarnvel_runtime, the shared library; tarnvel_development, the rest),
# as the Debian packages take them.  Everything installed finds the rest
# relative to its own place, so the installed tree still works after it
# is moved.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/tarnvel_install_directories.cmake)

# Where each part goes below the prefix, named here once.  The header's
# directories are those of its file set.
set(TARNVEL_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/tarnvel"
    CACHE STRING "Where the CMake package goes, relative to the prefix")
mark_as_advanced(TARNVEL_INSTALL_CMAKEDIR)
set(pkgconfig_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
set(man3_dir "${CMAKE_INSTALL_MANDIR}/man3")
get_target_property(header_base tarnvel HEADER_DIRS)
get_target_property(headers tarnvel HEADER_SET)
set(header_dirs "")
foreach(header IN LISTS headers)
    file(RELATIVE_PATH header "${header_base}" "${header}")
    get_filename_component(header "${CMAKE_INSTALL_INCLUDEDIR}/${header}" DIRECTORY)
    list(APPEND header_dirs "${header}")
endforeach()
tarnvel_install_directories_note(${header_dirs} ${CMAKE_INSTALL_LIBDIR} ${CMAKE_INSTALL_BINDIR}
    ${TARNVEL_INSTALL_CMAKEDIR} ${pkgconfig_dir} ${man3_dir})

install(TARGETS tarnvel EXPORT tarnvelTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT tarnvel_development
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT tarnvel_runtime
        NAMELINK_COMPONENT tarnvel_development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tarnvel_runtime
    FILE_SET HEADERS COMPONENT tarnvel_development
    # The header directory as a plain property too, for readers of the
    # package that know no file sets (CMake before 3.23, Meson).
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The shared and the static library can share a prefix: each kind has its
# own targets file, and tarnvelConfig.cmake picks one.
get_target_property(tarnvel_type tarnvel TYPE)
if(tarnvel_type STREQUAL "SHARED_LIBRARY")
    set(tarnvel_kind shared)
else()
    set(tarnvel_kind static)
endif()
install(EXPORT tarnvelTargets
    NAMESPACE tarnvel::
    FILE tarnvel-${tarnvel_kind}-targets.cmake
    DESTINATION ${TARNVEL_INSTALL_CMAKEDIR}
    COMPONENT tarnvel_development)

configure_package_config_file(cmake/tarnvelConfig.cmake.in
    ${PROJECT_BINARY_DIR}/tarnvelConfig.cmake
    INSTALL_DESTINATION ${TARNVEL_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/tarnvelConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
        ${PROJECT_BINARY_DIR}/tarnvelConfig.cmake
        ${PROJECT_BINARY_DIR}/tarnvelConfigVersion.cmake
    DESTINATION ${TARNVEL_INSTALL_CMAKEDIR}
    COMPONENT tarnvel_development)

# pkg-config: by default the prefix is found from the .pc file's own
# directory, so that a moved tree still works.  A system package turns that
# off and names its prefix, so that pkg-config can recognise the system's
# directories and leave them out of the flags.
option(TARNVEL_PKGCONFIG_RELOCATABLE "Find the prefix from tarnvel.pc's own place" ON)
include(${CMAKE_CURRENT_LIST_DIR}/tarnvel_pkg_config_escape.cmake)
function(tarnvel_pc_path out path)
    if(IS_ABSOLUTE "${path}")
        tarnvel_pkg_config_escape(path "${path}")
        set(${out} "${path}" PARENT_SCOPE)
    else()
        set(${out} "\${prefix}/${path}" PARENT_SCOPE)
    endif()
endfunction()
if(IS_ABSOLUTE "${pkgconfig_dir}" OR NOT TARNVEL_PKGCONFIG_RELOCATABLE)
    tarnvel_pkg_config_escape(TARNVEL_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
    file(RELATIVE_PATH to_prefix "${CMAKE_INSTALL_PREFIX}/${pkgconfig_dir}" "${CMAKE_INSTALL_PREFIX}")
    string(REGEX REPLACE "/$" "" to_prefix "${to_prefix}")
    set(TARNVEL_PC_PREFIX "\${pcfiledir}/${to_prefix}")
endif()
tarnvel_pc_path(TARNVEL_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
tarnvel_pc_path(TARNVEL_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
configure_file(cmake/tarnvel.pc.in ${PROJECT_BINARY_DIR}/tarnvel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tarnvel.pc
    DESTINATION ${pkgconfig_dir}
    COMPONENT tarnvel_development)

install(FILES ${TARNVEL_MANUAL_PAGE}
    DESTINATION ${man3_dir}
    COMPONENT tarnvel_development)

tarnvel_install_directories_open()
