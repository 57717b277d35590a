# Build helpers shared by every layer, location, app and test program.
#
# A layer's sources are found per folder, so adding a behaviour touches no list. Each layer is an OBJECT library:
# registrations are static objects that a static archive would let the linker drop.

# Each file is compiled alone by default: an edit recompiles that file only, and the shared compiler cache keeps one
# entry per file, which an edit of a neighbour leaves valid. Batches of 20 make a clean build without the cache
# about four times cheaper in compiler time, and an edit of one behaviour about three times dearer.
option(MW_UNITY "Compile the files of a folder in batches" OFF)
option(MW_WERROR "Treat warnings as errors" ON)

# ccache passes over every compile that uses a precompiled header unless told which differences it may ignore. It
# names the files of the tree relative to its top and leaves the working folder out of what it compares, so that two
# clones in different folders share what either compiled.
find_program(MW_CCACHE ccache)
find_program(MW_ENV env)
if(MW_CCACHE AND MW_ENV)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${MW_ENV} CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${MW_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()
# The presets keep each object's debug information in a file beside it (-gsplit-dwarf), which leaves in every object
# a table of its names for a debugger's index; the linker turns those into one small index of the program instead of
# copying them all (a test program's would be half a gigabyte).
find_program(MW_MOLD mold)
if(MW_MOLD)
  add_link_options(-fuse-ld=mold -Wl,--gdb-index)
endif()

# An optimised gcc build puts each function in a section of its own, so that the programs that run frames can have the
# code of a frame laid out side by side (mw_code_order, below). The sections cost the other programs nothing: their
# linker joins them as it finds them.
option(MW_CODE_ORDER "Lay out the code that frames run side by side in the game and the benchmarks" ON)
set(MW_ORDERED_CODE OFF)
if(MW_CODE_ORDER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  find_program(MW_LLD ld.lld)
  if(MW_LLD)
    set(MW_ORDERED_CODE ON)
    add_compile_options(-ffunction-sections)
  endif()
endif()

# mw_code_order(<target>): links the program with lld, which lays out first, in the order of
# tools/layout/frame_order.txt, the functions that the benchmarks' frames ran (tools/layout/code_order.py writes the
# list), and then every other function as it comes. A name the program no longer has is passed over, and a function
# new since the list was made lands with the others, so a stale list costs only the gain it no longer brings.
function(mw_code_order target)
  set(list ${CMAKE_SOURCE_DIR}/tools/layout/frame_order.txt)
  if(MW_ORDERED_CODE AND EXISTS ${list})
    target_link_options(${target} PRIVATE -fuse-ld=lld LINKER:--gdb-index LINKER:--symbol-ordering-file=${list}
                        LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${list})
  endif()
endfunction()

function(mw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(MW_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Batches the files of a target, and lets it use the engine's precompiled header rather than compile its own copy.
# Reusing needs the same code-generation flags everywhere, which is why no target asks for position-independent code.
function(mw_quick target)
  if(MW_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 20 UNITY_BUILD_MODE BATCH)
    # gcc spares a source file's own types from its linkage warning, but not those of a file included into a batch:
    # a lambda awaited in a routine (`co_await Over(1, [&](float t) {...})`) would break the build only when batched.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  if(NOT target STREQUAL "mw_engine" AND TARGET mw_engine)
    get_target_property(pch mw_engine PRECOMPILE_HEADERS)
    if(pch)
      set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM mw_engine)
    endif()
  endif()
endfunction()

# mw_layer(NAME <target> DIR <folder under src> [DEPS targets...] [LIBS libraries...])
# A location is a layer of its own too: mw_layer(NAME mw_location_house DIR locations/house DEPS ...).
function(mw_layer)
  cmake_parse_arguments(L "" "NAME;DIR" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${L_DIR}/*.cpp)
  if(NOT sources)
    # A layer that has only headers so far still builds as a target that others can depend on.
    set(sources ${CMAKE_BINARY_DIR}/empty/${L_NAME}.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${L_NAME} OBJECT ${sources})
  target_include_directories(${L_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${L_NAME} PUBLIC ${L_DEPS} PRIVATE ${L_LIBS})
  mw_warnings(${L_NAME})
  mw_quick(${L_NAME})
  set_property(GLOBAL APPEND PROPERTY MW_LAYER_TARGETS ${L_NAME})
endfunction()

# mw_link_layers(<target> layers...)
# Links the named layers and every layer they stand on. An OBJECT library hands its objects only to a target that
# links it directly; one that comes through another layer's PUBLIC link lends its headers and flags but no code.
function(mw_link_layers target)
  set(layers)
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo item)
    if(NOT TARGET ${item} OR item IN_LIST layers)
      continue()
    endif()
    get_target_property(type ${item} TYPE)
    if(type STREQUAL "OBJECT_LIBRARY")
      list(APPEND layers ${item})
      get_target_property(deps ${item} LINK_LIBRARIES)
      if(deps)
        list(APPEND todo ${deps})
      endif()
    endif()
  endwhile()
  target_link_libraries(${target} PRIVATE ${ARGN} ${layers})
endfunction()

# mw_all_layers(<variable>): every layer target made so far, top to bottom.
function(mw_all_layers out)
  get_property(layers GLOBAL PROPERTY MW_LAYER_TARGETS)
  set(${out} ${layers} PARENT_SCOPE)
endfunction()

# mw_program(NAME <target> [DIR <folder>] [DEPS layers...] [LIBS libraries...])
# An app or tool from the .cpp files under DIR (default: the current folder), linked with the layers it names.
function(mw_program)
  cmake_parse_arguments(P "" "NAME;DIR" "DEPS;LIBS" ${ARGN})
  if(NOT P_DIR)
    set(P_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${P_DIR}/*.cpp)
  add_executable(${P_NAME} ${sources})
  mw_link_layers(${P_NAME} ${P_DEPS})
  target_link_libraries(${P_NAME} PRIVATE ${P_LIBS})
  mw_warnings(${P_NAME})
  mw_quick(${P_NAME})
endfunction()

# With MW_SHARED_LAYERS (the sanitizers' preset) every layer is built once into one shared library, mw_layers, which
# each test program links instead of the layers' objects: each of some forty test programs would otherwise hold the
# whole game, and under the sanitizers a program of the whole game takes more than a gigabyte and a half of disk.
option(MW_SHARED_LAYERS "Test programs link one shared library of all the layers" OFF)

# mw_test_program(NAME <target> DIR <folder under tests> DEPS layers...)
# One process per test: ctest runs each case of the program on its own. main() comes from mw_testing (tests/testing/)
# where that exists, else from GoogleTest.
function(mw_test_program)
  cmake_parse_arguments(T "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${T_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  if(MW_SHARED_LAYERS)
    target_link_libraries(${T_NAME} PRIVATE mw_layers $<TARGET_NAME_IF_EXISTS:mw_testing>)
    if(NOT TARGET mw_testing)
      target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
    endif()
  elseif(TARGET mw_testing)
    mw_link_layers(${T_NAME} ${T_DEPS} mw_testing)
  else()
    mw_link_layers(${T_NAME} ${T_DEPS})
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gmock)
  mw_warnings(${T_NAME})
  mw_quick(${T_NAME})
  foreach(media mw_content_sounds mw_content_videos mw_test_media)
    if(TARGET ${media})
      add_dependencies(${T_NAME} ${media})
    endif()
  endforeach()
  # Tests run in <build>/tests: what recipes made is beside them, in ../content and ../test-data. A case of a
  # parameterised test is named by its name or number, never by a print of its value (bytes that move between runs).
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "MW_CONTENT=${CMAKE_SOURCE_DIR}/content")
endfunction()
