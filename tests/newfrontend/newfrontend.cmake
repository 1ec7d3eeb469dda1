# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# A throwaway front-end, gsttoy2d of the engine sttoy2d, added the way
# docs/adding-a-frontend.md says: its program folder with its one
# korvel_frontend call, its entry and form, its own help topics, its icon,
# and one add_subdirectory line in a root that stands in for the real one
# and uses the real cmake/ functions (copied with what they read beside
# them: help/shared and the packaging templates). The scratch tree is
# configured only, never built, so the test takes seconds.
#
# Configured as written, the registry lists it and its generated main starts
# it; its form library is compiled with the id, engine, title and histogram
# program of the CMake call; its desktop entry carries its title; its help
# folder holds its own topics and the histogram program's. Then each fault
# the document says configuring refuses is made in turn, and configuring
# must fail naming it.
#
#   cmake -DROOT=<source folder> -DSCRATCH=<scratch folder> [-DGENERATOR=<generator>] -P newfrontend.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT SCRATCH)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -DSCRATCH=<scratch folder> -P newfrontend.cmake")
endif()
set(src "${SCRATCH}/src")
set(bin "${SCRATCH}/build")
file(REMOVE_RECURSE "${SCRATCH}")
set(failures "")

function(fail text)
  set(failures "${failures}${text}\n" PARENT_SCOPE)
endfunction()

# ---- the scratch tree

file(COPY "${ROOT}/cmake" DESTINATION "${src}")
file(COPY "${ROOT}/help/shared" DESTINATION "${src}/help")
file(COPY "${ROOT}/packaging/frontend.desktop.in" "${ROOT}/packaging/korvel.inf.in" "${ROOT}/packaging/korvel.1"
          "${ROOT}/packaging/copyright" DESTINATION "${src}/packaging")

# The real root's set-up for the front-ends, its one line for this program,
# and the registry written after every program folder.
file(WRITE "${src}/CMakeLists.txt" [=[
cmake_minimum_required(VERSION 3.25)
project(scratch LANGUAGES CXX)
set(KORVEL_GUI ON)
include(GNUInstallDirs)
include(cmake/KorvelFrontend.cmake)
include(cmake/KorvelHelp.cmake)
include(cmake/KorvelInstall.cmake)
add_subdirectory(sim/sttoy2d)
korvel_write_registry()
]=])

# Step 1: the folder's one call.
set(call [=[korvel_frontend(gsttoy2d ENGINE sttoy2d TITLE GSttoy2D HISTOGRAM bartoy2d HELP head simulation
                COMMENT "A throwaway analysis of nothing")
]=])
file(WRITE "${src}/sim/sttoy2d/CMakeLists.txt" "${call}")

# Steps 3 to 5: the record, the rows and the form class (never compiled here).
file(WRITE "${src}/sim/sttoy2d/gui/Mainform.h" [=[
#pragma once

#include <cstdint>

#include "kit/form.h"

namespace korvel::sttoy2d {

struct ToyParams {
  int32_t Nxe = 10;
};

class TForm1 : public kit::Form {
 public:
  explicit TForm1(Environment& env);
  static const ProgramInfo& Info();

  ToyParams params;
};

}  // namespace korvel::sttoy2d
]=])
file(WRITE "${src}/sim/sttoy2d/gui/Mainform.cpp" [=[
#include "sttoy2d/gui/Mainform.h"

namespace korvel::sttoy2d {

TForm1::TForm1(Environment& env) : kit::Form(Info(), env) {}

}  // namespace korvel::sttoy2d
]=])

# Step 7: the entry, with the rest of the program's constants.
set(entry [=[
#include "kit/registry.h"
#include "sttoy2d/gui/Mainform.h"

KORVEL_FRONTEND(korvel::sttoy2d::TForm1, {.caption = "Sttoy2D", .defaultJobTitle = "Throwaway Analysis",
                                          .defaultBaseName = "sttoy2d", .hist = {.group = "ShowToyGroup"}})
]=])
file(WRITE "${src}/sim/sttoy2d/gui/entry.cpp" "${entry}")

# Steps 6 and 10: the icon and the program's own help topics, with the
# wording of its histogram kinds that the shared histogram topic takes in.
set(icon "${src}/packaging/icons/gsttoy2d.svg")
file(WRITE "${icon}" "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"/>\n")
file(WRITE "${src}/help/sttoy2d/HelpDoc.txt" "GSttoy2D Description\n--------------------\nNothing.\n")
file(WRITE "${src}/help/sttoy2d/parts/HIST_KINDS.txt" "The Histograms menu plots the toy's results.\n")

# Configures the scratch tree; sets ok (TRUE or FALSE) and out (what cmake
# said) in the caller.
function(configure ok out)
  set(generator "")
  if(GENERATOR)
    set(generator -G "${GENERATOR}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${src}" -B "${bin}" ${generator} RESULT_VARIABLE status
                  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(status EQUAL 0)
    set(${ok} TRUE PARENT_SCOPE)
  else()
    set(${ok} FALSE PARENT_SCOPE)
  endif()
  set(${out} "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

# Fails unless the file exists and holds each of the texts.
function(expect_in file)
  if(NOT EXISTS "${file}")
    fail("missing: ${file}")
    set(failures "${failures}" PARENT_SCOPE)
    return()
  endif()
  file(READ "${file}" text)
  foreach(wanted IN LISTS ARGN)
    string(FIND "${text}" "${wanted}" at)
    if(at EQUAL -1)
      fail("${file} does not hold: ${wanted}")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The preprocessor definitions a target of the scratch tree is compiled
# with, from the build system's own description of it (CMake's file API).
function(target_defines target out)
  file(GLOB indexes "${bin}/.cmake/api/v1/reply/index-*.json")
  list(GET indexes 0 index)
  file(READ "${index}" json)
  string(JSON model GET "${json}" reply "codemodel-v2" jsonFile)
  file(READ "${bin}/.cmake/api/v1/reply/${model}" json)
  string(JSON count LENGTH "${json}" configurations 0 targets)
  math(EXPR last "${count} - 1")
  set(defines "")
  foreach(i RANGE ${last})
    string(JSON name GET "${json}" configurations 0 targets ${i} name)
    if(NOT name STREQUAL target)
      continue()
    endif()
    string(JSON file GET "${json}" configurations 0 targets ${i} jsonFile)
    file(READ "${bin}/.cmake/api/v1/reply/${file}" tj)
    string(JSON groups LENGTH "${tj}" compileGroups)
    math(EXPR lastGroup "${groups} - 1")
    foreach(g RANGE ${lastGroup})
      string(JSON n ERROR_VARIABLE none LENGTH "${tj}" compileGroups ${g} defines)
      if(none)
        continue()
      endif()
      math(EXPR lastDefine "${n} - 1")
      foreach(d RANGE ${lastDefine})
        string(JSON define GET "${tj}" compileGroups ${g} defines ${d} define)
        list(APPEND defines "${define}")
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${defines}" PARENT_SCOPE)
endfunction()

# ---- the program as the document writes it

file(WRITE "${bin}/.cmake/api/v1/query/codemodel-v2" "")
configure(ok out)
if(NOT ok)
  message(FATAL_ERROR "the throwaway front-end does not configure:\n${out}")
endif()

expect_in("${bin}/registry/registry.cpp" "KORVEL_DECLARE_FRONTEND(gsttoy2d)" "&registry::gsttoy2d(),")
expect_in("${bin}/sim/sttoy2d/gsttoy2d.cpp" "korvel::registry::gsttoy2d();")
expect_in("${bin}/desktop/gsttoy2d.desktop" "Name=GSttoy2D\n" "Comment=A throwaway analysis of nothing\n"
          "Exec=gsttoy2d %f\n" "Icon=gsttoy2d\n")
expect_in("${bin}/help/sttoy2d/HelpDoc.txt" "GSttoy2D Description")
expect_in("${bin}/help/sttoy2d/HelpDebug.txt" "STTOY2D")
expect_in("${bin}/help/sttoy2d/bartoy2d.txt" "The Histograms menu plots the toy's results.")

target_defines(gsttoy2d_form defines)
foreach(define IN ITEMS [[KORVEL_FRONTEND_ID=gsttoy2d]] [[KORVEL_FRONTEND_NAME="gsttoy2d"]]
                        [[KORVEL_FRONTEND_ENGINE="sttoy2d"]] [[KORVEL_FRONTEND_ENGINE_CAPS="STTOY2D"]]
                        [[KORVEL_FRONTEND_TITLE="GSttoy2D"]] [[KORVEL_FRONTEND_HISTOGRAM="bartoy2d"]])
  if(NOT define IN_LIST defines)
    fail("gsttoy2d_form is not compiled with ${define} (it is with: ${defines})")
  endif()
endforeach()

# ---- faults that configuring refuses: what is changed, and what cmake says

# Each case: a name, the file it rewrites (relative to the scratch source
# tree; empty text removes it), its text, and the words of the refusal.
set(cases
    "entry writes the engine|sim/sttoy2d/gui/entry.cpp|#include \"kit/registry.h\"\nKORVEL_FRONTEND(korvel::sttoy2d::TForm1, {.engine = \"stother\"})\n|writes engine, which comes from korvel_frontend"
    "entry writes the id|sim/sttoy2d/gui/entry.cpp|KORVEL_FRONTEND(korvel::sttoy2d::TForm1, {.id = \"gstother\"})\n|writes id, which comes from korvel_frontend"
    "entry writes the title|sim/sttoy2d/gui/entry.cpp|KORVEL_FRONTEND(korvel::sttoy2d::TForm1, {.appTitle=\"GStother\"})\n|writes appTitle, which comes from korvel_frontend"
    "entry writes the histogram program|sim/sttoy2d/gui/entry.cpp|KORVEL_FRONTEND(korvel::sttoy2d::TForm1, {.histProgram = \"barother\"})\n|writes histProgram, which comes from korvel_frontend"
    "no entry|sim/sttoy2d/gui/entry.cpp||entry.cpp with KORVEL_FRONTEND is missing"
    "no icon|packaging/icons/gsttoy2d.svg||draw its icon as packaging/icons/gsttoy2d.svg"
    "no histogram kinds in its help|help/sttoy2d/parts/HIST_KINDS.txt||needs @HIST_KINDS@"
    "call without an engine|sim/sttoy2d/CMakeLists.txt|korvel_frontend(gsttoy2d TITLE GSttoy2D COMMENT \"c\")\n|ENGINE and TITLE are required")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 path)
  list(GET fields 2 text)
  list(GET fields 3 refusal)
  set(file "${src}/${path}")
  file(READ "${file}" original)
  if(text STREQUAL "")
    file(REMOVE "${file}")
  else()
    file(WRITE "${file}" "${text}")
  endif()
  configure(ok out)
  file(WRITE "${file}" "${original}")
  # cmake wraps its messages at blanks.
  string(REGEX REPLACE "[ \t\n]+" " " said "${out}")
  string(FIND "${said}" "${refusal}" at)
  if(ok)
    fail("${name}: configuring passed")
  elseif(at EQUAL -1)
    fail("${name}: configuring failed without saying \"${refusal}\":\n${out}")
  endif()
endforeach()

# Everything restored, the throwaway configures again.
configure(ok out)
if(NOT ok)
  fail("the restored throwaway front-end does not configure:\n${out}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
list(LENGTH cases faults)
message(STATUS "the throwaway front-end configures, and each of its ${faults} faults is refused")
