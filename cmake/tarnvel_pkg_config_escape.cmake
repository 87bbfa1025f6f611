# SPDX-License-Identifier: MIT
# tarnvel_pkg_config_escape(<out> <path>): the path as a .pc file's value
# (or pkg-config's --define-variable) must give it for pkg-config to print
# it as one flag: a backslash before each space, tab, quote and backslash,
# as pkg-config splits and prints its flags.
function(tarnvel_pkg_config_escape out path)
    string(REGEX REPLACE "([\\\\ \t'\"])" "\\\\\\1" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()
