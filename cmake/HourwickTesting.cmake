find_package(GTest REQUIRED)
include(GoogleTest)

# Tests get a private runtime directory, as a desktop session gives programs one.
set(HOURWICK_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${HOURWICK_TEST_RUNTIME_DIR})
file(CHMOD ${HOURWICK_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# A GoogleTest program. When a sanitized build of the Qt-free libraries is
# named, the same program from that build is run as a test of its own too,
# unless it needs Qt (QT).
function(hourwick_gtest name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
    if(HOURWICK_SANITIZED_BUILD AND NOT ARG_QT)
        file(RELATIVE_PATH here ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
        add_test(NAME sanitized.${name} COMMAND ${HOURWICK_SANITIZED_BUILD}/${here}/${name})
        set_tests_properties(sanitized.${name} PROPERTIES
            ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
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
