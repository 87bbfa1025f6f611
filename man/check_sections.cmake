# SPDX-License-Identifier: MIT
# Checks that the manual page has the sections its contract needs, in the
# order of mdoc(7), and no others.
#   cmake -DPAGE=<TARNVEL_issetugid.3> -P check_sections.cmake

set(expected
    "NAME" "LIBRARY" "SYNOPSIS" "DESCRIPTION" "RETURN VALUES" "EXAMPLES" "ERRORS"
    "SEE ALSO" "HISTORY" "CAVEATS" "SECURITY CONSIDERATIONS")

file(STRINGS "${PAGE}" headings REGEX "^\\.Sh ")
list(TRANSFORM headings REPLACE "^\\.Sh +" "")
if(NOT headings STREQUAL expected)
    string(REPLACE ";" ", " got "${headings}")
    string(REPLACE ";" ", " want "${expected}")
    message(FATAL_ERROR "${PAGE} has the sections\n  ${got}\nexpected\n  ${want}")
endif()
message(STATUS "${PAGE} has every section, in order")
