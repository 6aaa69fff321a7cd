# Compiler settings every target of ours shares: C++20, warnings as errors.
# g++ 12 reports std::variant and std::optional members as "maybe uninitialized" at -O2 where they are
# not (a known false positive of that release), so that one warning is not made an error.
# -Wshadow and -Wconversion catch a parameter hiding the field it sets and a silent narrowing. g++ leaves
# sign changes out of -Wconversion and clang does not, so -Wno-sign-conversion keeps both compilers (and
# clang-tidy) to the same set.
function(wordgame_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
                         -Wno-missing-field-initializers
                         -Wshadow -Wconversion -Wno-sign-conversion
                         $<$<CXX_COMPILER_ID:GNU>:-Wno-error=maybe-uninitialized -Wno-maybe-uninitialized>)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A static library of one layer: every .cpp in the folder (not below it unless listed).
function(wordgame_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  wordgame_defaults(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One test binary of a folder; GoogleTest cases are registered with CTest.
function(wordgame_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  wordgame_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    WORDGAME_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
