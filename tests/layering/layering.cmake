# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# The include rules between the layers of sim/:
#
# - sim/core, sim/soil and sim/kit include no Qt header (<Q...>, <Qt.../...>, or the Qt layer
#   "qt/...") and nothing of a program folder (sim/st*/);
# - they stack: core includes nothing of soil or kit, soil nothing of kit;
# - a program folder sim/stX/ includes no Qt header either (its window is the Qt layer's
#   drawing of its form) and nothing of another program folder sim/stY/;
# - sim/field (random fields) includes nothing of core, soil, kit, qt or a program folder.
#
#   cmake -DROOT=<source folder> -P layering.cmake
#       names every include that breaks a rule and fails when there is one;
#   cmake -DSELFTEST=<scratch folder> -P layering.cmake
#       writes a small tree with one include of each kind into the scratch folder and fails
#       unless exactly the breaking ones are named.
cmake_minimum_required(VERSION 3.25)

set(_qt_include "^(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/.*|qt/.*)$")

# Sets out to the rule breaches under root/sim, one "file: includes <path>: reason" each.
function(korvel_layering_breaches root out)
  file(GLOB program_dirs LIST_DIRECTORIES true RELATIVE "${root}/sim" "${root}/sim/st*")
  list(SORT program_dirs)
  set(programs "")
  foreach(dir IN LISTS program_dirs)
    if(IS_DIRECTORY "${root}/sim/${dir}")
      list(APPEND programs "${dir}")
    endif()
  endforeach()

  set(breaches "")
  foreach(layer IN ITEMS core soil kit field ${programs})
    file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${root}"
         "${root}/sim/${layer}/*.h" "${root}/sim/${layer}/*.hpp" "${root}/sim/${layer}/*.cpp"
         "${root}/sim/${layer}/*.cc" "${root}/sim/${layer}/*.in")
    list(SORT sources)
    foreach(source IN LISTS sources)
      file(STRINGS "${root}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" path "${line}")
        string(REGEX MATCH "^[^/]*" first "${path}")
        set(reason "")
        if(layer IN_LIST programs)
          if(first IN_LIST programs AND NOT first STREQUAL layer)
            set(reason "a program folder includes another program's folder")
          elseif(path MATCHES "${_qt_include}")
            set(reason "a program folder must not include Qt")
          endif()
        elseif(layer STREQUAL "core" AND first MATCHES "^(soil|kit)$" AND path MATCHES "/")
          set(reason "core must not include ${first}, which is above it")
        elseif(layer STREQUAL "soil" AND first STREQUAL "kit" AND path MATCHES "/")
          set(reason "soil must not include kit, which is above it")
        elseif(layer STREQUAL "field" AND first MATCHES "^(core|soil|kit)$" AND path MATCHES "/")
          set(reason "field must not include ${first}")
        elseif(path MATCHES "${_qt_include}")
          set(reason "${layer} must not include Qt")
        elseif(first IN_LIST programs AND path MATCHES "/")
          set(reason "${layer} must not include a program folder")
        endif()
        if(reason)
          list(APPEND breaches "${source}: includes ${path}: ${reason}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${breaches}" PARENT_SCOPE)
endfunction()

function(_korvel_layering_write root file text)
  file(WRITE "${root}/${file}" "${text}\n")
endfunction()

if(DEFINED SELFTEST)
  set(root "${SELFTEST}/layering-selftest")
  file(REMOVE_RECURSE "${root}")
  _korvel_layering_write("${root}" sim/core/good.h "#include <vector>\n#include \"core/forms/form.h\"")
  _korvel_layering_write("${root}" sim/core/above.cpp "#include \"soil/properties.h\"\n#include \"kit/rows.h\"")
  _korvel_layering_write("${root}" sim/soil/good.h "#include \"core/dataline.h\"\n#include \"soil/properties.h\"")
  _korvel_layering_write("${root}" sim/soil/above.h "#include \"kit/form.h\"")
  _korvel_layering_write("${root}" sim/core/widget.cpp "#include <QWidget>\n// #include <QLabel> in a comment")
  _korvel_layering_write("${root}" sim/core/forms/deep.h "  #  include \"stwall2d/gui/Mainform.h\"")
  _korvel_layering_write("${root}" sim/soil/qtcore.h "#include <QtCore/QString>")
  _korvel_layering_write("${root}" sim/kit/layer.h "#include \"qt/formwindow.h\"\n#include \"kit/rows.h\"")
  _korvel_layering_write("${root}" sim/kit/program.cpp "#include \"stfoot2d/gui/Mainform.h\"")
  _korvel_layering_write("${root}" sim/field/grid.h "#include <cmath>\n#include \"field/covariance.h\"\n#include \"soil/properties.h\"")
  _korvel_layering_write("${root}" sim/field/grid.cpp "#include \"kit/rows.h\"\n#include <QString>\n#include \"stfoot2d/gui/Mainform.h\"")
  _korvel_layering_write("${root}" sim/stwall2d/gui/own.cpp "#include \"stwall2d/gui/Mainform.h\"\n#include \"kit/form.h\"")
  _korvel_layering_write("${root}" sim/stwall2d/demo/other.cpp "#include <stfoot2d/gui/Mainform.h>")
  _korvel_layering_write("${root}" sim/stfoot2d/gui/Mainform.h "#include \"core/mainform.h\"\n#include \"soil/properties.h\"")
  _korvel_layering_write("${root}" sim/stfoot2d/gui/window.cpp "#include <QDialog>\n#include \"qt/formwindow.h\"")
  _korvel_layering_write("${root}" sim/qt/window.cpp "#include <QWidget>\n#include \"stwall2d/gui/Mainform.h\"")
  korvel_layering_breaches("${root}" found)
  set(expected
      "sim/core/above.cpp: includes soil/properties.h: core must not include soil, which is above it"
      "sim/core/above.cpp: includes kit/rows.h: core must not include kit, which is above it"
      "sim/core/forms/deep.h: includes stwall2d/gui/Mainform.h: core must not include a program folder"
      "sim/core/widget.cpp: includes QWidget: core must not include Qt"
      "sim/soil/above.h: includes kit/form.h: soil must not include kit, which is above it"
      "sim/soil/qtcore.h: includes QtCore/QString: soil must not include Qt"
      "sim/kit/layer.h: includes qt/formwindow.h: kit must not include Qt"
      "sim/kit/program.cpp: includes stfoot2d/gui/Mainform.h: kit must not include a program folder"
      "sim/field/grid.cpp: includes kit/rows.h: field must not include kit"
      "sim/field/grid.cpp: includes QString: field must not include Qt"
      "sim/field/grid.cpp: includes stfoot2d/gui/Mainform.h: field must not include a program folder"
      "sim/field/grid.h: includes soil/properties.h: field must not include soil"
      "sim/stfoot2d/gui/window.cpp: includes QDialog: a program folder must not include Qt"
      "sim/stfoot2d/gui/window.cpp: includes qt/formwindow.h: a program folder must not include Qt"
      "sim/stwall2d/demo/other.cpp: includes stfoot2d/gui/Mainform.h: a program folder includes another program's folder")
  file(REMOVE_RECURSE "${root}")
  if(NOT found STREQUAL expected)
    string(REPLACE ";" "\n  " found "${found}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "layering self-test: expected\n  ${expected}\nfound\n  ${found}")
  endif()
elseif(DEFINED ROOT)
  korvel_layering_breaches("${ROOT}" found)
  if(found)
    list(LENGTH found n)
    string(REPLACE ";" "\n  " found "${found}")
    message(FATAL_ERROR "${n} include(s) across the layers:\n  ${found}")
  endif()
else()
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P layering.cmake | -DSELFTEST=<scratch> -P ...")
endif()
