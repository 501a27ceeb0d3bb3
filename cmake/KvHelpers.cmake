# Helpers shared by every folder of the build.

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(kv_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child IN LISTS _children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endfunction()

# kv_add_qtest(NAME name SOURCES a.cpp ... [LIBS lib ...] [TIMEOUT seconds] [LABELS l ...])
# A Qt Test executable registered with CTest. Each test runs in its own temporary program
# folder (LUNVIK_HOME) and with the offscreen platform.
function(kv_add_qtest)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  add_test(NAME ${T_NAME}
           COMMAND ${CMAKE_COMMAND} -E env
                   QT_QPA_PLATFORM=offscreen
                   KV_TOOLS_DIR=${KV_OUTPUT_DIR}
                   ${PROJECT_SOURCE_DIR}/scripts/in-temp-home.sh $<TARGET_FILE:${T_NAME}>)
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT})
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
  kv_sanitizer_test_env(${T_NAME})
endfunction()

# kv_add_bench(NAME name SOURCES a.cpp ... [LIBS lib ...])
# Benchmarks are built with the project and run by hand (scripts/bench.sh); they never fail the build.
function(kv_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS})
endfunction()

# kv_add_shot(NAME name SOURCES a.cpp ... [LIBS lib ...])
# A screenshot program: it builds real windows against the real library (and the emulator from
# KV_TOOLS_DIR) and writes PNG files into the folder KV_SHOT_DIR. scripts/screenshots.sh runs every
# one of them under xvfb-run.
function(kv_add_shot)
  cmake_parse_arguments(S "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${S_NAME} ${S_SOURCES})
  set_target_properties(${S_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/shots)
  target_link_libraries(${S_NAME} PRIVATE ${S_LIBS})
  target_include_directories(${S_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
endfunction()

# kv_test_fails_at_crash(test ...)
# A crashing test ends at once and fails: QtTest's crash handler would otherwise ask a debugger
# for the stack, forking inside the signal handler, which hangs when the crash left a lock held
# (a crash inside malloc), and ctest would see a time-out instead of the crash. No core file is
# written either.
function(kv_test_fails_at_crash)
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION
               "QTEST_DISABLE_STACK_DUMP=set:1" "QTEST_DISABLE_CORE_DUMP=set:1")
endfunction()

# kv_sanitizer_test_env(test ...)
# Gives tests the sanitizer options of the tree (suppressions from tests/sanitizers/), appended to
# what the caller's environment already sets (so a run can add log_path=... of its own).
# Sanitized programs run several times slower, so the tests' time-outs are stretched there.
function(kv_sanitizer_test_env)
  kv_test_fails_at_crash(${ARGN})
  if("thread" IN_LIST KV_SANITIZE)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION
                 "TSAN_OPTIONS=string_append: suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/tsan.supp")
  endif()
  if(KV_SANITIZE)
    foreach(_test IN LISTS ARGN)
      get_test_property(${_test} TIMEOUT _timeout)
      if(_timeout)
        math(EXPR _timeout "${_timeout} * 4")
        set_tests_properties(${_test} PROPERTIES TIMEOUT ${_timeout})
      endif()
    endforeach()
  endif()
endfunction()
