if(CMAKE_CROSSCOMPILING)
    # No GoogleTest is installed for the target: it is built from Debian's sources,
    # with its own warning settings rather than ours.
    set(HOURWICK_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources")
    set(INSTALL_GTEST OFF)
    get_directory_property(ourOptions COMPILE_OPTIONS)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
    add_subdirectory(${HOURWICK_GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${ourOptions}")
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Tests get a private runtime directory, as a desktop session gives programs one.
set(HOURWICK_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${HOURWICK_TEST_RUNTIME_DIR})
file(CHMOD ${HOURWICK_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Wine runs the programs of a Windows build in a prefix of the build's own,
# made by the first test that needs it.
set(HOURWICK_WINDOWS_BUILD "" CACHE PATH
    "A Windows build of the Qt-free libraries whose tests this build runs under Wine")
if(HOURWICK_WINDOWS_BUILD)
    # Wine links the prefix's Desktop and Documents to HOME, and its menu
    # builder puts a program's Start menu entries into the XDG folders: the
    # prefix gets a home of its own, and no menu builder.
    set(wineHome ${CMAKE_BINARY_DIR}/wine-home)
    file(MAKE_DIRECTORY ${wineHome})
    set(HOURWICK_WINE_ENVIRONMENT
        "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix;WINEDEBUG=-all"
        "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe="
        "HOME=${wineHome};XDG_DATA_HOME=${wineHome}/.local/share"
        "XDG_CONFIG_HOME=${wineHome}/.config;XDG_CACHE_HOME=${wineHome}/.cache")
    add_test(NAME windows.prefix COMMAND wineboot --init)
    set_tests_properties(windows.prefix PROPERTIES
        FIXTURES_SETUP wine ENVIRONMENT "${HOURWICK_WINE_ENVIRONMENT}" TIMEOUT 120)
endif()

# A GoogleTest program. The sources named LINUX_SOURCES or WINDOWS_SOURCES
# are built on that OS only; a POSIX program is not built for Windows, a
# WINDOWS program only for Windows. When a sanitized build of the Qt-free
# libraries is named, the same program from that build is run as a test of
# its own too, unless it needs Qt (QT); when a Windows build is named, its
# program runs under Wine, unless it needs Qt or POSIX. In a Windows build a
# program is one test, as starting Wine for every case would take minutes.
function(hourwick_gtest name)
    cmake_parse_arguments(ARG "QT;POSIX;WINDOWS" "" "SOURCES;LIBRARIES;LINUX_SOURCES;WINDOWS_SOURCES" ${ARGN})
    file(RELATIVE_PATH here ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    if(HOURWICK_WINDOWS_BUILD AND NOT ARG_QT AND NOT ARG_POSIX)
        # The programs of one prefix share its registry, where Wine keeps the
        # locale's settings of the program started last: they take turns.
        add_test(NAME windows.${name} COMMAND wine ${HOURWICK_WINDOWS_BUILD}/${here}/${name}.exe)
        set_tests_properties(windows.${name} PROPERTIES
            FIXTURES_REQUIRED wine RESOURCE_LOCK wine_prefix ENVIRONMENT "${HOURWICK_WINE_ENVIRONMENT}")
    endif()
    if((WIN32 AND ARG_POSIX) OR (NOT WIN32 AND ARG_WINDOWS))
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    if(WIN32)
        target_sources(${name} PRIVATE ${ARG_WINDOWS_SOURCES})
    else()
        target_sources(${name} PRIVATE ${ARG_LINUX_SOURCES})
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main GTest::gmock)
    if(HOURWICK_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/SanitizerDefaults.cpp)
    endif()
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${name} COMMAND ${name})
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
    endif()
    if(HOURWICK_SANITIZED_BUILD AND NOT ARG_QT)
        add_test(NAME sanitized.${name} COMMAND ${HOURWICK_SANITIZED_BUILD}/${here}/${name})
    endif()
endfunction()

# A QtTest program; widgets run on the offscreen platform, no display needed.
function(hourwick_qttest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${HOURWICK_TEST_RUNTIME_DIR}")
endfunction()
