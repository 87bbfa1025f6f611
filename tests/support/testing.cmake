# SPDX-License-Identifier: MIT
# How a test is added and how it skips, and the report of what skipped;
# used by this tree's tests and by the tests of an installed tarnvel
# alike.  The rule is told in HACKING.md ("Skips"); here are its marker,
# exit status and wording, which the C programs and the GoogleTest main
# get as TARNVEL_SKIP_MARKER, TARNVEL_SKIP_EXIT_CODE and
# TARNVEL_NO_SKIPS_FAILURE (tarnvel_test_support), and the shell scripts
# in their environment (skip.sh).  Each test names the file its
# skip reason goes to (TARNVEL_SKIP_RECORD), and requires CTest's fixture
# tarnvel_skips, whose setup clears the records of the last run; the
# target tarnvel_skip_report reports them (skip_report.cmake).

include(${CMAKE_CURRENT_LIST_DIR}/optional_tools.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
set(TARNVEL_SKIP_MARKER "skipped: ")
set(TARNVEL_SKIP_EXIT_CODE 77)
# The wording of a skip turned into a failure, before ": <why>".
set(TARNVEL_NO_SKIPS_FAILURE "TARNVEL_NO_SKIPS=1, so this fails where it would skip")
set(tarnvel_skip_records ${CMAKE_BINARY_DIR}/${TARNVEL_SKIP_RECORDS})

include(${CMAKE_CURRENT_LIST_DIR}/skip_reasons.cmake)

# What a test that builds a project of its own takes from this build
# (script_helpers.cmake): its generator, but Ninja for Ninja Multi-Config,
# whose make program it shares; and the configuration under test.
set(tarnvel_nested_generator "${CMAKE_GENERATOR}")
if(tarnvel_nested_generator STREQUAL "Ninja Multi-Config")
    set(tarnvel_nested_generator Ninja)
endif()
set(TARNVEL_NESTED_BUILD "-DGENERATOR=${tarnvel_nested_generator}" "-DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}"
    "-DCONFIG=$<CONFIG>")

# tarnvel_add_test(<name> COMMAND <command>... [other add_test arguments])
# Each argument reaches add_test whole, even one with a semicolon in it.
function(tarnvel_add_test name)
    set(arguments "")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 1 ${last})
        string(REPLACE ";" "\\;" argument "${ARGV${i}}")
        list(APPEND arguments "${argument}")
    endforeach()
    add_test(NAME ${name} ${arguments})
    tarnvel_test_properties(${name})
endfunction()
# What every test of the build has: the skip exit status, a time limit, so
# that a hang fails in two minutes, not in CTest's default of 25 (a test
# may set a longer one), the fixture that clears the skip records, and an
# environment that names the test's skip record (@TEST@ for its name) and
# gives the shell scripts the skip marker, exit status and wording
# (skip.sh).
# The GoogleTest cases get the same (gtest_tests.cmake).
set(TARNVEL_TEST_TIMEOUT 120)
set(TARNVEL_TEST_ENVIRONMENT "TARNVEL_SKIP_RECORD=${tarnvel_skip_records}/@TEST@"
    "TARNVEL_SKIP_MARKER=${TARNVEL_SKIP_MARKER}" "TARNVEL_SKIP_EXIT_CODE=${TARNVEL_SKIP_EXIT_CODE}"
    "TARNVEL_NO_SKIPS_FAILURE=${TARNVEL_NO_SKIPS_FAILURE}")
function(tarnvel_test_properties name)
    string(REPLACE "@TEST@" "${name}" environment "${TARNVEL_TEST_ENVIRONMENT}")
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE ${TARNVEL_SKIP_EXIT_CODE} TIMEOUT ${TARNVEL_TEST_TIMEOUT}
        FIXTURES_REQUIRED tarnvel_skips ENVIRONMENT "${environment}")
endfunction()
# A command that skips with the reason given after it, as a shell script
# of the tests does (skip.sh).
set(TARNVEL_SKIP_COMMAND sh -c ". \"$0\" && tarnvel_skip \"$1\"" ${CMAKE_CURRENT_LIST_DIR}/skip.sh)
# A command that runs a test against a wrong library, and passes only
# where the test fails (tests/faults/sees_fault.sh).
set(TARNVEL_SEES_FAULT sh ${CMAKE_CURRENT_LIST_DIR}/../faults/sees_fault.sh)
add_test(NAME suite.skips_cleared
    COMMAND ${CMAKE_COMMAND} -DMODE=clear -DBUILD_DIR=${CMAKE_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/skip_report.cmake)
set_tests_properties(suite.skips_cleared PROPERTIES FIXTURES_SETUP tarnvel_skips)
# The tests of the last run that skipped, grouped by reason: the last
# step of every workflow, and after any run
#   cmake --build <build directory> --target tarnvel_skip_report
# CTest shows no output of a test that passed or skipped, so the report is
# a target of the build, whose output goes wherever the build's goes.
add_custom_target(tarnvel_skip_report
    COMMAND ${CMAKE_COMMAND} -DMODE=report -DBUILD_DIR=${CMAKE_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/skip_report.cmake
    COMMENT "The tests of the last run that skipped" VERBATIM)

# A test that this configuration knows will skip, for example for a
# missing tool; configure says so too.
function(tarnvel_add_skipped_test name why)
    message(STATUS "Test ${name} will skip: ${why}")
    tarnvel_add_test(${name} COMMAND ${TARNVEL_SKIP_COMMAND} "${why}")
endfunction()

# Tests that do not apply to this configuration at all, and so are not
# added; configure says why.
function(tarnvel_leave_out what why)
    message(STATUS "Left out here: ${what}: ${why}")
    set_property(GLOBAL APPEND PROPERTY TARNVEL_LEFT_OUT "${what}")
endfunction()

# The C library as this toolchain names it (libc.so.6, libc.so.6.1 on
# alpha, libc.so with musl): the one library that a dynamically linked C
# program calling only getuid() needs, even where this build links its
# own programs statically.  The needs checks hold every binary to it
# (needed_libraries.cmake).
function(tarnvel_find_c_library)
    set(CMAKE_EXE_LINKER_FLAGS "")
    set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/tarnvel_c_library_probe)
    try_compile(linked SOURCE_FROM_CONTENT probe.c
        "#include <unistd.h>\nint main(void) { return getuid() == 0; }\n"
        COPY_FILE ${probe} OUTPUT_VARIABLE log)
    if(NOT linked)
        message(FATAL_ERROR "a C program that calls getuid() does not build:\n${log}")
    endif()
    include(${tarnvel_support_dir}/needed_libraries.cmake)
    tarnvel_needed_libraries(needs ${probe} ${CMAKE_READELF})
    set(sanitizer_runtimes "${needs}")
    list(FILTER sanitizer_runtimes INCLUDE REGEX "${TARNVEL_SANITIZER_LIBRARY_NAME}")
    if(sanitizer_runtimes)
        # The advice gives the flags without their sanitizers, which the
        # cache keeps until they are given anew.
        set(sanitizers "")
        set(settings "")
        foreach(language IN ITEMS C CXX)
            separate_arguments(flags UNIX_COMMAND "${CMAKE_${language}_FLAGS}")
            set(rest "${flags}")
            list(FILTER rest EXCLUDE REGEX "^-fsanitize=")
            list(FILTER flags INCLUDE REGEX "^-fsanitize=")
            list(TRANSFORM flags REPLACE "^-fsanitize=" "")
            list(APPEND sanitizers ${flags})
            list(JOIN rest " " rest)
            string(APPEND settings " \"-DCMAKE_${language}_FLAGS=${rest}\"")
        endforeach()
        list(REMOVE_DUPLICATES sanitizers)
        list(JOIN sanitizers "," sanitizers)
        if(NOT sanitizers)
            set(sanitizers "<sanitizers>")
        endif()
        message(FATAL_ERROR "a C program that calls getuid() needs [${needs}]: the compiler's "
            "flags hold a sanitizer, whose runtime every program then needs, and the tests would "
            "count it against the library.  Give the sanitizers to TARNVEL_SANITIZE instead, which "
            "builds the project's own targets with them and tells the tests; in this build "
            "directory:\n  cmake${settings} -DTARNVEL_SANITIZE=${sanitizers} \"${CMAKE_BINARY_DIR}\"\n"
            "(the asan and tsan presets do the same: cmake --workflow --preset asan).")
    endif()
    list(LENGTH needs count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "a C program that calls getuid() needs [${needs}]: which is the C library?")
    endif()
    set(TARNVEL_C_LIBRARY "${needs}" CACHE INTERNAL "The C library's name, as programs record it")
    message(STATUS "The C library, as programs record it: ${needs}")
endfunction()
set(tarnvel_support_dir ${CMAKE_CURRENT_LIST_DIR})
# The checks of the built binaries read ELF files: a target whose programs
# are of another format, as CMake found from the compiler's own output
# (Mach-O on macOS), leaves them out.
set(TARNVEL_TARGET_ELF OFF)
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    set(TARNVEL_TARGET_ELF ON)
    if(NOT DEFINED TARNVEL_C_LIBRARY)
        tarnvel_find_c_library()
    endif()
else()
    message(STATUS "The target's programs are ${CMAKE_EXECUTABLE_FORMAT} files, not ELF: "
        "the checks that read ELF files are left out")
endif()

# The tests that change real identities and run set-ID programs need the
# system calls that change and read all three IDs of a pair
# (setresuid, setresgid) and the raw system calls (sys/syscall.h), as
# Linux has them; elsewhere (macOS) they are left out.
include(CheckSymbolExists)
include(CheckIncludeFile)
set(CMAKE_REQUIRED_DEFINITIONS -D_GNU_SOURCE)
set(CMAKE_REQUIRED_QUIET ON)
check_symbol_exists(setresuid unistd.h TARNVEL_HAS_SETRESUID)
check_symbol_exists(setresgid unistd.h TARNVEL_HAS_SETRESGID)
check_include_file(sys/syscall.h TARNVEL_HAS_SYS_SYSCALL_H)
unset(CMAKE_REQUIRED_DEFINITIONS)
unset(CMAKE_REQUIRED_QUIET)
set(TARNVEL_TESTS_CHANGE_IDENTITIES OFF)
if(TARNVEL_HAS_SETRESUID AND TARNVEL_HAS_SETRESGID AND TARNVEL_HAS_SYS_SYSCALL_H)
    set(TARNVEL_TESTS_CHANGE_IDENTITIES ON)
endif()
set(TARNVEL_REASON_NO_IDENTITY_CALLS
    "this system lacks setresuid(), setresgid() or <sys/syscall.h>, through which these tests set and probe identities")

# A C program is linked as C, as a C caller of the installed library
# would link it, even when it links C++ object code of the library's.
function(tarnvel_link_as_c target)
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE C)
endfunction()

# Build trees made before the report was a fixture of CTest's have the
# hooks that made it; CTest would still run them.
if(EXISTS "${CMAKE_BINARY_DIR}/CTestCustom.cmake")
    file(STRINGS "${CMAKE_BINARY_DIR}/CTestCustom.cmake" hooks REGEX "skip_report\\.cmake")
    if(hooks)
        file(REMOVE "${CMAKE_BINARY_DIR}/CTestCustom.cmake")
    endif()
endif()
