# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# The help folders of the front-ends.
#
# A front-end shows the plain-text topics of HelpDir/<engine>/ (gstbank: of the help root
# itself). Each folder is put together from two sources:
#
# - help/shared/<group>/: topics that several programs share, written once. Placeholders in
#   their text and in their file names are filled in per program:
#     @ENGINE@          engine name                      stwall2d
#     @ENGINE_CAPS@     engine name in capitals          STWALL2D
#     @TITLE@           the front-end's application title GStwall2D
#     @HISTOGRAM@       histogram program                barwall2d
#     @RULE@            a line of dashes as long as the topic's first line (its title)
#   so shared/histogram/@HISTOGRAM@.txt becomes barwall2d.txt.
#   Groups: head (echo, progress and debug flags), simulation (generator seed), mesh (the
#   displaced mesh plot's options), histogram (the histogram window's topics and the
#   histogram program's own text; taken whenever HISTOGRAM is given).
#
# - the program's own folder DIR: its own topics (*.txt), copied unchanged. A topic there
#   replaces the shared topic of the same name, for a program whose wording differs.
#   DIR/parts/NAME.txt is wording of the program that a shared topic takes in at @NAME@
#   (the text without its last line end), such as the histogram kinds of the program.
#
#   korvel_help(ENGINE stwall2d TITLE GStwall2D HISTOGRAM barwall2d
#               SHARED head simulation mesh DIR ${PROJECT_SOURCE_DIR}/help/stwall2d)
#
# writes the folder under KORVEL_HELP_BUILD_ROOT (the build tree's help root, usable as
# HELPDIR by tests) at configure time and installs it under share/korvel/help (component
# "help"). AT_HELP_ROOT puts the topics into the help root itself instead of a subfolder.

cmake_path(SET KORVEL_HELP_SHARED_DIR NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../help/shared")
set(KORVEL_HELP_BUILD_ROOT "${CMAKE_BINARY_DIR}/help")

# Copies one shared topic into outdir with the placeholders filled in; sets outname in the
# caller to the file name written.
function(_korvel_help_fill template outdir outname)
  get_filename_component(name "${template}" NAME)
  string(CONFIGURE "${name}" name @ONLY)
  file(READ "${template}" text)
  string(REGEX MATCHALL "@[A-Za-z_][A-Za-z0-9_]*@" used "${text}")
  list(REMOVE_DUPLICATES used)
  list(REMOVE_ITEM used "@RULE@")
  foreach(placeholder IN LISTS used)
    string(REPLACE "@" "" placeholder "${placeholder}")
    if("${${placeholder}}" STREQUAL "")
      message(FATAL_ERROR "korvel_help(${ENGINE}): ${name} needs @${placeholder}@ "
                          "(an argument of korvel_help or parts/${placeholder}.txt)")
    endif()
  endforeach()
  file(STRINGS "${template}" title LIMIT_COUNT 1)
  string(CONFIGURE "${title}" title @ONLY)
  string(LENGTH "${title}" width)
  string(REPEAT "-" ${width} RULE)
  configure_file("${template}" "${outdir}/${name}" @ONLY)
  set(${outname} "${name}" PARENT_SCOPE)
endfunction()

function(korvel_help)
  cmake_parse_arguments(PARSE_ARGV 0 arg "AT_HELP_ROOT" "ENGINE;TITLE;HISTOGRAM;DIR" "SHARED")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "korvel_help: unexpected arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_ENGINE OR NOT arg_DIR)
    message(FATAL_ERROR "korvel_help: ENGINE and DIR are required")
  endif()

  # The placeholders of the shared topics.
  set(ENGINE "${arg_ENGINE}")
  string(TOUPPER "${ENGINE}" ENGINE_CAPS)
  set(TITLE "${arg_TITLE}")
  set(HISTOGRAM "${arg_HISTOGRAM}")
  file(GLOB parts LIST_DIRECTORIES false CONFIGURE_DEPENDS "${arg_DIR}/parts/*.txt")
  foreach(part IN LISTS parts)
    get_filename_component(placeholder "${part}" NAME_WE)
    file(READ "${part}" text)
    string(REGEX REPLACE "\n$" "" text "${text}")
    set(${placeholder} "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${part}")
  endforeach()

  if(arg_AT_HELP_ROOT)
    set(outdir "${KORVEL_HELP_BUILD_ROOT}")
    set(destination "${CMAKE_INSTALL_DATADIR}/korvel/help")
  else()
    set(outdir "${KORVEL_HELP_BUILD_ROOT}/${ENGINE}")
    set(destination "${CMAKE_INSTALL_DATADIR}/korvel/help/${ENGINE}")
  endif()

  # The program's own topics first: they take precedence over shared ones.
  set(names "")
  file(GLOB own LIST_DIRECTORIES false CONFIGURE_DEPENDS "${arg_DIR}/*.txt")
  foreach(topic IN LISTS own)
    get_filename_component(name "${topic}" NAME)
    configure_file("${topic}" "${outdir}/${name}" COPYONLY)
    list(APPEND names "${name}")
  endforeach()

  set(groups ${arg_SHARED})
  if(HISTOGRAM)
    list(APPEND groups histogram)
  endif()
  list(REMOVE_DUPLICATES groups)
  foreach(group IN LISTS groups)
    if(NOT IS_DIRECTORY "${KORVEL_HELP_SHARED_DIR}/${group}")
      message(FATAL_ERROR "korvel_help(${ENGINE}): no shared help group '${group}'")
    endif()
    if(group STREQUAL "histogram" AND NOT HISTOGRAM)
      message(FATAL_ERROR "korvel_help(${ENGINE}): the histogram topics need HISTOGRAM")
    endif()
    file(GLOB templates LIST_DIRECTORIES false CONFIGURE_DEPENDS "${KORVEL_HELP_SHARED_DIR}/${group}/*.txt")
    foreach(template IN LISTS templates)
      get_filename_component(name "${template}" NAME)
      string(CONFIGURE "${name}" name @ONLY)
      if(name IN_LIST names)
        continue()
      endif()
      _korvel_help_fill("${template}" "${outdir}" name)
      list(APPEND names "${name}")
    endforeach()
  endforeach()

  # Drop topics left from an earlier configuration, so that the build tree's folder holds
  # exactly what is installed.
  file(GLOB present LIST_DIRECTORIES false "${outdir}/*")
  foreach(file IN LISTS present)
    get_filename_component(name "${file}" NAME)
    if(NOT name IN_LIST names)
      file(REMOVE "${file}")
    endif()
  endforeach()

  list(TRANSFORM names PREPEND "${outdir}/" OUTPUT_VARIABLE files)
  install(FILES ${files} DESTINATION "${destination}" COMPONENT help)
endfunction()
