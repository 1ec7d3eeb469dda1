# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# The demo stand-ins for the external programs (sim/demo/README.md). Every
# tool is built into one folder of the build tree, <build>/libexec/korvel, as
# it is installed into <prefix>/libexec/korvel, so that a settings file or a
# test can name one BINDIR for all of them; every tool is appended to the
# global property KORVEL_DEMO_TOOLS.
#
#   korvel_demo_tool(fieldview SOURCES fieldview_main.cpp)
#   korvel_demo_engine(stwall2d FORM gstwall2d_form MAIN stwall2d_main.cpp SOURCES wallmodel.cpp)
#   korvel_engine(stseep2d FORM gstseep2d_form MAIN stseep2d_main.cpp SOURCES model.cpp)
#   korvel_demo_histogram(barwall2d)
#   korvel_demo_test_tools(demo_tests)

set(KORVEL_DEMO_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../sim/demo)
set(KORVEL_DEMO_TOOL_OUTPUT_DIR ${PROJECT_BINARY_DIR}/libexec/korvel)

# A demo program: built from SOURCES with the demo library and LIBS.
function(korvel_demo_tool name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBS")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE korvel_demo ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVEL_DEMO_TOOL_OUTPUT_DIR})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/korvel)
  set_property(GLOBAL APPEND PROPERTY KORVEL_DEMO_TOOLS ${name})
endfunction()

# A program's demo engine: its model (SOURCES) as the library <name>_demo_model,
# which tests may link, and the engine <name> from MAIN. FORM is the
# front-end's form library, whose reader the engine reads its data file with.
function(korvel_demo_engine name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FORM;MAIN" "SOURCES")
  if(NOT ARG_SOURCES)
    # a model the demo frame holds (shared by two engines)
    korvel_demo_tool(${name} SOURCES ${ARG_MAIN} LIBS ${ARG_FORM})
    return()
  endif()
  add_library(${name}_demo_model STATIC ${ARG_SOURCES})
  target_link_libraries(${name}_demo_model PUBLIC korvel_demo ${ARG_FORM})
  korvel_demo_tool(${name} SOURCES ${ARG_MAIN} LIBS ${name}_demo_model)
endfunction()

# A program's real engine: SOURCES, which make its model from the data file
# read by the front-end's form library FORM, as the library
# <name>_engine_model (benchmarks and tests link it), and the engine <name>
# from MAIN. Built and installed beside the demo tools.
#
#   korvel_engine(stseep2d FORM gstseep2d_form MAIN stseep2d_main.cpp SOURCES model.cpp)
function(korvel_engine name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FORM;MAIN" "SOURCES")
  add_library(${name}_engine_model STATIC ${ARG_SOURCES})
  target_link_libraries(${name}_engine_model PUBLIC korvel_engine ${ARG_FORM})
  korvel_demo_tool(${name} SOURCES ${ARG_MAIN} LIBS ${name}_engine_model)
endfunction()

# A histogram program: every one is the same code, which takes its name from
# the executable.
function(korvel_demo_histogram name)
  korvel_demo_tool(${name} SOURCES ${KORVEL_DEMO_SOURCE_DIR}/barhist_main.cpp)
endfunction()

# A test binary that runs the demo tools: they are built before it (their
# folder is KorvelDemoToolDir() of tests/support/paths.h). Wired once the whole tree has been
# read, so tools registered after the call count too.
function(korvel_demo_test_tools target)
  # A deferred call reads its arguments when it runs: pass the name as text.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _korvel_demo_wire_test [[${target}]])")
endfunction()

function(_korvel_demo_wire_test target)
  if(NOT TARGET ${target})
    return()
  endif()
  get_property(tools GLOBAL PROPERTY KORVEL_DEMO_TOOLS)
  add_dependencies(${target} ${tools})
endfunction()
