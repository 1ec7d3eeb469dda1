# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# What an installation holds beside the programs, the demo tools and the help
# texts (`cmake --install`, and the Debian package made from it, see
# KorvelPackage.cmake):
#
# - per front-end a desktop entry, share/applications/<id>.desktop, and its
#   icon, share/icons/hicolor/scalable/apps/<id>.svg, drawn in
#   packaging/icons/<id>.svg (korvel_desktop_entry, called by korvel_frontend);
# - the shared settings file <sysconfdir>/korvel.inf (/etc/korvel.inf for the
#   prefix /usr), naming the installed demo tools and help root, so that a
#   fresh installation runs end to end with no set-up; the front-ends look it
#   up there (KORVEL_SYSCONFDIR);
# - korvel's manual page and the copyright file.

cmake_path(SET KORVEL_PACKAGING_DIR NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../packaging")

# The desktop entry and icon of a front-end: TITLE is its application title,
# COMMENT says in plain words what it analyses; OPENS_FILE passes the file
# chosen in the desktop (%f) to a program that opens its argument.
function(korvel_desktop_entry id)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "OPENS_FILE" "TITLE;COMMENT" "")
  if(NOT ARG_TITLE OR NOT ARG_COMMENT)
    message(FATAL_ERROR "korvel_frontend(${id}): TITLE and COMMENT (what it analyses, in plain words) are required")
  endif()
  set(icon "${KORVEL_PACKAGING_DIR}/icons/${id}.svg")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "korvel_frontend(${id}): draw its icon as packaging/icons/${id}.svg")
  endif()
  set(KORVEL_DESKTOP_ID ${id})
  set(KORVEL_DESKTOP_EXEC ${id})
  if(ARG_OPENS_FILE)
    set(KORVEL_DESKTOP_EXEC "${id} %f")
  endif()
  set(KORVEL_DESKTOP_NAME "${ARG_TITLE}")
  set(KORVEL_DESKTOP_COMMENT "${ARG_COMMENT}")
  set(entry "${PROJECT_BINARY_DIR}/desktop/${id}.desktop")
  configure_file("${KORVEL_PACKAGING_DIR}/frontend.desktop.in" "${entry}" @ONLY)
  install(FILES "${entry}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES "${icon}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()

# The shared settings file. Its values are single tokens, so an install path
# with a blank in it cannot be written there.
set(KORVEL_INSTALLED_TOOLS "${CMAKE_INSTALL_FULL_LIBEXECDIR}/korvel")
set(KORVEL_INSTALLED_HELP "${CMAKE_INSTALL_FULL_DATADIR}/korvel/help")
foreach(path IN ITEMS "${KORVEL_INSTALLED_TOOLS}" "${KORVEL_INSTALLED_HELP}")
  if(path MATCHES "[ \t]")
    message(WARNING "${path} holds a blank: the installed korvel.inf cannot name it")
  endif()
endforeach()
configure_file("${KORVEL_PACKAGING_DIR}/korvel.inf.in" "${PROJECT_BINARY_DIR}/korvel.inf" @ONLY)
# Under the prefix when sysconfdir lies there (so that --prefix and DESTDIR
# move it along); /etc for the prefix /usr.
if(CMAKE_INSTALL_FULL_SYSCONFDIR STREQUAL "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_SYSCONFDIR}")
  set(KORVEL_SETTINGS_DESTINATION "${CMAKE_INSTALL_SYSCONFDIR}")
else()
  set(KORVEL_SETTINGS_DESTINATION "${CMAKE_INSTALL_FULL_SYSCONFDIR}")
endif()
install(FILES "${PROJECT_BINARY_DIR}/korvel.inf" DESTINATION "${KORVEL_SETTINGS_DESTINATION}")

configure_file("${KORVEL_PACKAGING_DIR}/korvel.1" "${PROJECT_BINARY_DIR}/man/korvel.1" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/man/korvel.1" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${KORVEL_PACKAGING_DIR}/copyright" DESTINATION ${CMAKE_INSTALL_DOCDIR})
