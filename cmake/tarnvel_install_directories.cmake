# SPDX-License-Identifier: MIT
# The directories that installing makes are readable by all, whatever the
# umask, as a system library's must be: CMake makes a destination's
# directories with the installing user's umask, and 077 would keep the
# header from every other user.  Installing first notes which of the
# destinations' directories are missing
# (tarnvel_install_directories_note(<destination>...), before any install
# rule), and last makes the ones it made 0755
# (tarnvel_install_directories_open, after every one); directories that
# were there are left as they are.

function(tarnvel_install_directories_note)
    install(CODE "set(tarnvel_install_destinations [==[${ARGN}]==])" ALL_COMPONENTS)
    install(CODE [[
        set(tarnvel_made_directories "")
        foreach(dir IN LISTS tarnvel_install_destinations)
            if(NOT IS_ABSOLUTE "${dir}")
                set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
            endif()
            set(dir "$ENV{DESTDIR}${dir}")
            while(NOT EXISTS "${dir}")
                list(APPEND tarnvel_made_directories "${dir}")
                get_filename_component(dir "${dir}" DIRECTORY)
            endwhile()
        endforeach()
    ]] ALL_COMPONENTS)
endfunction()

function(tarnvel_install_directories_open)
    install(CODE [[
        foreach(dir IN LISTS tarnvel_made_directories)
            if(IS_DIRECTORY "${dir}")
                file(CHMOD "${dir}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
            endif()
        endforeach()
    ]] ALL_COMPONENTS)
endfunction()
