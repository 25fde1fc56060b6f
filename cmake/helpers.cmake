# tirvo_add_tests(<dir> LIBS <libs...> [X11 <names...>]): one GoogleTest executable per
# <dir>/*_test.cpp, so a test file under work never stops the others from building. Tests run
# headless: SDL's offscreen video and dummy audio drivers unless a test sets its own. Each
# executable named under X11 runs once more, whole, as the test X11.<name> on a real X server
# (tests/support/in-xvfb.sh) with SDL's X11 driver, where Xvfb is installed.
function(tirvo_add_tests dir)
  cmake_parse_arguments(ARG "" "" "LIBS;X11" ${ARGN})
  if(NOT TIRVO_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${dir})
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES TIMEOUT 600 ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
  if(NOT ARG_X11)
    return()
  endif()
  find_program(XVFB_PROGRAM Xvfb)
  if(NOT XVFB_PROGRAM)
    return()
  endif()
  foreach(name IN LISTS ARG_X11)
    if(NOT TARGET ${name})
      message(FATAL_ERROR "tirvo_add_tests: X11 names ${name}, which is no test in ${dir}")
    endif()
    add_test(NAME X11.${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/support/in-xvfb.sh $<TARGET_FILE:${name}>)
    set_tests_properties(X11.${name} PROPERTIES TIMEOUT 300
                         ENVIRONMENT "SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy")
  endforeach()
endfunction()

# tirvo_add_benchmarks(<dir> LIBS <libs...>): one Google Benchmark executable per
# <dir>/*_bench.cpp.
function(tirvo_add_benchmarks dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_bench.cpp)
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  endforeach()
endfunction()

# Sanitized builds: every test stops at its first finding and LeakSanitizer skips the
# third-party leaks listed in cmake/lsan.supp. ctest sets this environment for itself, so the
# tests and the programs they start (the e2e tests' tirvo) all have it.
if(TIRVO_SANITIZE AND TIRVO_TESTS)
  file(WRITE ${PROJECT_BINARY_DIR}/sanitizer_env.cmake
       "set(ENV{ASAN_OPTIONS} \"halt_on_error=1:detect_leaks=1\")\n"
       "set(ENV{UBSAN_OPTIONS} \"halt_on_error=1:print_stacktrace=1\")\n"
       "set(ENV{LSAN_OPTIONS} \"suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp\")\n")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND
               PROPERTY TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/sanitizer_env.cmake)
endif()
