// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The suite's settings file and the program locations read from it.
#pragma once

#include <optional>
#include <string>

namespace korvel {

class Dialogs;
struct ProgramInfo;

// How paths look: Windows (the historical paths, separators, ".exe" and
// messages, exactly) or POSIX (XDG settings file, "/" and install-prefix
// defaults). Chosen once at start-up.
struct PathStyle {
  enum class Kind { Windows, Posix };
  Kind kind = Kind::Posix;
  std::string settingsFile;  // the settings file in force
  std::string prefix;        // POSIX install prefix

  static PathStyle Windows();
  // The POSIX style: ${XDG_CONFIG_HOME:-$HOME/.config}/korvel.inf, else the
  // installation's shared file (/etc/korvel.inf, /usr/local/etc/korvel.inf)
  // or /etc/korvel.inf, the first that exists.
  static PathStyle Posix(const std::string& prefix);
  // The style of this build, from the environment.
  static PathStyle Native();

  bool windows() const { return kind == Kind::Windows; }
  char sep() const { return windows() ? '\\' : '/'; }
  // An executable's file name: "stwall2d.exe" or "stwall2d".
  std::string exe(const std::string& name) const { return windows() ? name + ".exe" : name; }
  std::string join(const std::string& dir, const std::string& name) const { return dir + sep() + name; }

  std::string defaultBinDir(const ProgramInfo& p) const;
  std::string defaultHelpDir(const ProgramInfo& p) const;
  std::string defaultGhostView(const ProgramInfo& p) const;
  std::string defaultEnginePath(const ProgramInfo& p) const;
  // The help root named as an example in the missing-help message.
  std::string exampleHelpRoot() const;
};

// BinDir, HelpDir, GhostViewPath, EnginePath; unset until read.
struct Locations {
  std::optional<std::string> BinDir, HelpDir, GhostViewPath, EnginePath;
};

// Reads the settings file with every message of the front-end and falls back
// to the built-in defaults for a missing key. A missing settings file leaves
// every location unset.
Locations ReadSettings(const PathStyle& style, const ProgramInfo& program, Dialogs& dialogs);

// The fixed locations of a front-end without a settings file.
Locations FixedLocations(const PathStyle& style, const ProgramInfo& program);

}  // namespace korvel
