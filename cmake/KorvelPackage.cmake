# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KORVEL developers
#
# The Debian package of an installation (KorvelInstall.cmake): configure with
# -DCMAKE_INSTALL_PREFIX=/usr, build, then run `cpack -G DEB` in the build
# folder. The package installs where the build looks for its tools, help and
# settings file, so its prefix is the build's install prefix.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VENDOR "The KORVEL developers")
set(CPACK_PACKAGE_CONTACT "The KORVEL developers")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front-ends for stochastic geotechnical analyses")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (Qt 6 with its platform plugins) from the programs' links;
# gv is the default PostScript viewer of the settings file; Liberation Sans
# is the forms' first choice for the face they were laid out in (see
# sim/qt/fonts.cpp), and a TrueType face opens and draws fastest at start-up.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gv, fonts-liberation")
# The synopsis is the summary above; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Eleven desktop programs for stochastic geotechnical analyses by random finite
elements: earth pressure on a retaining wall, bearing capacity of strip
footings, pillar capacity in two and three dimensions, slope stability,
settlement in two and three dimensions, seepage through an earth dam and
seepage under walls in two and three dimensions. Each sets the parameters of
one analysis on a form, writes the engine's data file, runs the engine and
shows its summary, plots and histograms. The command-line companion korvel
creates, checks, edits and runs the same data files from scripts.
.
The seepage engines stseep2d and stseep3d in ${KORVEL_INSTALLED_TOOLS} are
finite-element engines. The other engines, the field viewer, the histogram
programs and the plotter there are DEMO stand-ins only, so that the suite runs
end to end: the demo engines' numbers come from closed-form estimates, not
from finite-element analyses, and must never be taken for analysis results.
Point the settings file ${CMAKE_INSTALL_FULL_SYSCONFDIR}/korvel.inf at the real
programs to analyse with them.")

# The shared settings file may be edited by the administrator: keep it over
# upgrades.
file(WRITE "${PROJECT_BINARY_DIR}/debian/conffiles" "${CMAKE_INSTALL_FULL_SYSCONFDIR}/korvel.inf\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${PROJECT_BINARY_DIR}/debian/conffiles")

include(CPack)
