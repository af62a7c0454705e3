# Shared compile settings and helpers for every target of the tree.

set(KV_WARNINGS -Wall -Wextra)

# Designer forms (.ui) compile wherever a target lists them; promoted widgets come from the
# include directories of the libraries the target links.
set(CMAKE_AUTOUIC ON)

if(KV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(KV_FUZZ)
  # Libraries under test carry the fuzzer's coverage instrumentation too.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(KV_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# kv_target_defaults(<target>): warnings and the include root of the tree.
function(kv_target_defaults target)
  target_compile_options(${target} PRIVATE ${KV_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/lib)
endfunction()

# kv_add_library(<name> SOURCES ... LIBS ... [DEFINE <export macro>])
# A shared library of the tree with hidden-by-default symbols off (Qt style exports).
function(kv_add_library name)
  cmake_parse_arguments(ARG "" "DEFINE" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  kv_target_defaults(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_DEFINE)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINE})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# Test executables that also run in the ThreadSanitizer job (kv_qt_test ... TSAN).
if(NOT TARGET kv_tsan_tests)
  add_custom_target(kv_tsan_tests)
endif()

# kv_qt_test(<name> [GUI] [TSAN] LIBS ... [SOURCES ...])
# One Qt Test executable per area: every tst_*.cpp of the calling directory plus
# the shared runner, registered with CTest under <name>. TSAN labels it "tsan"
# so the ThreadSanitizer job builds and runs it.
function(kv_qt_test name)
  cmake_parse_arguments(ARG "GUI;TSAN" "" "SOURCES;LIBS" ${ARGN})
  file(GLOB tst_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  add_executable(${name} ${tst_sources} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/common/testmain.cpp)
  kv_target_defaults(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  if(ARG_GUI)
    find_package(Qt5 REQUIRED COMPONENTS Widgets)
    target_compile_definitions(${name} PRIVATE KV_TEST_GUI)
    target_link_libraries(${name} PRIVATE Qt5::Widgets)
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  # Debian's offscreen platform plugin keeps its screen objects until exit.
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp")
  if(ARG_TSAN)
    set_tests_properties(${name} PROPERTIES LABELS tsan)
    add_dependencies(kv_tsan_tests ${name})
  endif()
endfunction()
