// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The folders the tests read from: the source tree, the build tree and the
// built demo tools (<build>/libexec/korvel). They are compiled into one
// small object (paths.cpp), not into every test, so that the tests' own
// objects do not depend on where the tree was checked out.
#pragma once

#include <string>

const std::string& KorvelSourceDir();
const std::string& KorvelBinaryDir();
const std::string& KorvelDemoToolDir();
// Where the build installs the shared settings file.
const std::string& KorvelSysconfDir();
