# Sanitizer builds, each in a build tree of its own (./run test and ./run fuzz make them):
#   -DSUITE_SANITIZE=ON  everything the tests need, under AddressSanitizer (with LeakSanitizer) and
#                        UndefinedBehaviorSanitizer; the first report ends the program.
#   -DSUITE_FUZZ=ON      the same with libFuzzer's coverage, and the fuzz targets of fuzz/ (clang).
# Neither is needed by a normal build. Light optimisation and line tables only: a sanitizer build
# is for finding faults, and the full level costs twice the compile time.
option(SUITE_SANITIZE "Build for the test run under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SUITE_FUZZ "Build the libFuzzer targets of fuzz/ with the sanitizers (needs clang)" OFF)

if(SUITE_SANITIZE OR SUITE_FUZZ)
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(SUITE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      message(FATAL_ERROR "The fuzz targets need clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
  # The runtimes' default options and the leak suppressions, compiled into every program.
  add_library(suite_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
  target_compile_definitions(suite_sanitizer_options PRIVATE
    SUITE_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt")
endif()

# Gives every executable below dir the sanitizers' default options (call once, after every
# add_subdirectory).
function(suite_sanitize_programs dir)
  if(NOT TARGET suite_sanitizer_options)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${t} PRIVATE $<TARGET_OBJECTS:suite_sanitizer_options>)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    suite_sanitize_programs(${sub})
  endforeach()
endfunction()
