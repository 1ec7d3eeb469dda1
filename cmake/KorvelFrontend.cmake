# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# Registers a front-end. Called from the program folder's CMakeLists.txt:
#
#   korvel_frontend(gstwall2d ENGINE stwall2d TITLE GStwall2D HISTOGRAM barwall2d
#                   HELP head simulation mesh
#                   COMMENT "Active earth pressure on a retaining wall in soil with random properties")
#
# builds the form library <id>_form from gui/*.cpp (no Qt; the command-line
# companion and the demo engine link it too), the executable <id> with a
# generated main, the help folder (help/<engine> with the shared topic groups
# named by HELP, see KorvelHelp.cmake), the demo engine of demo/ when there
# is one, the desktop entry (COMMENT: what the program analyses, in plain
# words) and icon packaging/icons/<id>.svg (see KorvelInstall.cmake), and adds
# the program to the list the registry is made of. The id, ENGINE, TITLE and
# HISTOGRAM are the program's own constants as well: the form library is
# compiled with them (KORVEL_FRONTEND_*), and its gui/entry.cpp defines the
# rest of its constants and its registry entry with KORVEL_FRONTEND
# (kit/registry.h); configuring fails when the entry is missing or writes one
# of the four itself. GUI names another source folder than gui/ (gstbank:
# gui_min); HELP_AT_ROOT puts the help topics into the help root; HELP_DIR
# names another folder of own topics than help/<engine> (two programs of one
# engine); LIBS are libraries the form library links (code that two programs
# of one engine share); OPENS_NO_FILE marks a program that opens no data
# file (gstbank), whose desktop entry then passes it none.
function(korvel_frontend id)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "HELP_AT_ROOT;OPENS_NO_FILE" "ENGINE;TITLE;HISTOGRAM;GUI;HELP_DIR;COMMENT"
                        "HELP;LIBS")
  if(NOT ARG_GUI)
    set(ARG_GUI gui)
  endif()
  if(NOT ARG_ENGINE OR NOT ARG_TITLE)
    message(FATAL_ERROR "korvel_frontend(${id}): ENGINE and TITLE are required")
  endif()
  set(entry ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_GUI}/entry.cpp)
  if(NOT EXISTS ${entry})
    message(FATAL_ERROR "korvel_frontend(${id}): ${entry} with KORVEL_FRONTEND is missing")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entry})
  file(READ ${entry} entry_text)
  if(entry_text MATCHES "\\.(id|engine|engineCaps|appTitle|histProgram) *=")
    message(FATAL_ERROR "korvel_frontend(${id}): ${entry} writes ${CMAKE_MATCH_1}, which comes from korvel_frontend")
  endif()
  if(NOT ARG_HELP_DIR)
    set(ARG_HELP_DIR ${PROJECT_SOURCE_DIR}/help/${ARG_ENGINE})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_GUI}/*.cpp)
  add_library(${id}_form STATIC ${sources})
  target_link_libraries(${id}_form PUBLIC korvel_kit ${ARG_LIBS})
  string(TOUPPER ${ARG_ENGINE} engine_caps)
  set(histogram nullptr)
  if(ARG_HISTOGRAM)
    set(histogram "\"${ARG_HISTOGRAM}\"")
  endif()
  target_compile_definitions(
    ${id}_form PRIVATE KORVEL_FRONTEND_ID=${id} KORVEL_FRONTEND_NAME="${id}" KORVEL_FRONTEND_ENGINE="${ARG_ENGINE}"
                       KORVEL_FRONTEND_ENGINE_CAPS="${engine_caps}" KORVEL_FRONTEND_TITLE="${ARG_TITLE}"
                       KORVEL_FRONTEND_HISTOGRAM=${histogram})
  set_property(GLOBAL APPEND PROPERTY KORVEL_FRONTENDS ${id})
  if(KORVEL_GUI)
    set(KORVEL_FRONTEND_ID ${id})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/frontend_main.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${id}.cpp @ONLY)
    add_executable(${id} ${CMAKE_CURRENT_BINARY_DIR}/${id}.cpp)
    # The registry: every program's writer, to name the program of a data
    # file that is not this one's.
    target_link_libraries(${id} PRIVATE ${id}_form korvel_registry korvel_qt)
    install(TARGETS ${id} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    set(file_arg OPENS_FILE)
    if(ARG_OPENS_NO_FILE)
      set(file_arg "")
    endif()
    korvel_desktop_entry(${id} TITLE ${ARG_TITLE} COMMENT "${ARG_COMMENT}" ${file_arg})
  endif()
  set(help_args ENGINE ${ARG_ENGINE} TITLE ${ARG_TITLE} DIR ${ARG_HELP_DIR})
  if(ARG_HISTOGRAM)
    list(APPEND help_args HISTOGRAM ${ARG_HISTOGRAM})
  endif()
  if(ARG_HELP)
    list(APPEND help_args SHARED ${ARG_HELP})
  endif()
  if(ARG_HELP_AT_ROOT)
    list(APPEND help_args AT_HELP_ROOT)
  endif()
  korvel_help(${help_args})
  # The real engine of engine/, the demo engine and histogram program of
  # demo/ (see cmake/KorvelDemo.cmake), once for a folder that registers two
  # programs of one engine.
  get_property(demo_added DIRECTORY PROPERTY KORVEL_DEMO_ADDED)
  if(NOT demo_added)
    set_property(DIRECTORY PROPERTY KORVEL_DEMO_ADDED TRUE)
    foreach(part IN ITEMS engine demo)
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/CMakeLists.txt)
        add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/${part})
      endif()
    endforeach()
  endif()
endfunction()

# The registry: one library listing every registered front-end. Called once,
# after every program folder has been added.
function(korvel_write_registry)
  get_property(ids GLOBAL PROPERTY KORVEL_FRONTENDS)
  set(KORVEL_REGISTRY_DECLARATIONS "")
  set(KORVEL_REGISTRY_ENTRIES "")
  set(forms "")
  foreach(id IN LISTS ids)
    string(APPEND KORVEL_REGISTRY_DECLARATIONS "KORVEL_DECLARE_FRONTEND(${id})\n")
    string(APPEND KORVEL_REGISTRY_ENTRIES "      &registry::${id}(),\n")
    list(APPEND forms ${id}_form)
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/registry.cpp.in ${PROJECT_BINARY_DIR}/registry/registry.cpp @ONLY)
  add_library(korvel_registry STATIC ${PROJECT_BINARY_DIR}/registry/registry.cpp)
  target_link_libraries(korvel_registry PUBLIC korvel_kit ${forms})
  set_property(GLOBAL PROPERTY KORVEL_FRONTEND_IDS ${ids})
endfunction()
