// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// A fresh temporary folder, removed afterwards, in which a test runs the
// built korvel command (KORVEL_EXE) through the shell.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "demo/scratch_dir.h"

namespace korvel::testing {

class KorvelFolder : public demo::testing_support::ScratchDir {
 public:
  // Runs "korvel ARGS" in the folder, standard output dropped and standard
  // error in the folder's file "err"; korvel's exit status.
  int Korvel(const std::string& args) const {
    const std::string command =
        "cd '" + dir.string() + "' && '" KORVEL_EXE "' " + args + " >/dev/null 2>'" + (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::filesystem::path& dir = path();
};

}  // namespace korvel::testing
