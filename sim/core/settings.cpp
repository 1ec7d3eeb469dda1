// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/dialogs.h"
#include "core/programs.h"

#ifndef KORVEL_PREFIX
// Install prefix used by Native when the build does not define one.
#define KORVEL_PREFIX "/usr/local"
#endif
// Where the installation puts its shared settings file: /etc for the prefix
// /usr, <prefix>/etc for /usr/local.
#ifndef KORVEL_SYSCONFDIR
#define KORVEL_SYSCONFDIR "/etc"
#endif

namespace korvel {

namespace {

// This path appears in the fixed message texts; WithSettingsPath swaps it for the settings file
// actually in force.
constexpr const char* kWindowsSettings = "c:\\windows\\inf\\korvel.inf";

// Only an existing regular file counts. A folder, a missing path or a stat failure all give false.
bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Replaces every occurrence of the Windows settings path in a message by the
// path in force.
std::string WithSettingsPath(std::string text, const PathStyle& style) {
  const std::string from = kWindowsSettings;
  // The search resumes after the inserted text, so a settings path that itself contains the
  // Windows path is not replaced again without end. This also holds in the Windows style, where
  // the text replaced and the replacement are equal.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + style.settingsFile.size()))
    text.replace(at, from.size(), style.settingsFile);
  return text;
}

}  // namespace

PathStyle PathStyle::Windows() {
  PathStyle s;
  s.kind = Kind::Windows;
  s.settingsFile = kWindowsSettings;
  return s;
}

PathStyle PathStyle::Posix(const std::string& prefix) {
  PathStyle s;
  s.kind = Kind::Posix;
  s.prefix = prefix;
  std::string config;
  // The folder is XDG_CONFIG_HOME when set and non-empty, else HOME/.config, else /etc.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    config = std::string(home) + "/.config";
  } else {
    config = "/etc";
  }
  s.settingsFile = config + "/korvel.inf";
  // A shared file is taken only when the per-user file is absent. Once one shared file is chosen,
  // the next check finds an existing file and keeps it, so the installation's file wins over /etc.
  // If none exists, the per-user path stays, and ReadSettings will fail to open it.
  for (const char* shared : {KORVEL_SYSCONFDIR "/korvel.inf", "/etc/korvel.inf"})
    if (!FileExists(s.settingsFile) && FileExists(shared)) s.settingsFile = shared;
  return s;
}

// Native always gives the POSIX style, with the compile-time prefix.
PathStyle PathStyle::Native() { return Posix(KORVEL_PREFIX); }

std::string PathStyle::defaultBinDir(const ProgramInfo& p) const {
  // Windows defaults come from the program's own entries; POSIX ones are derived from the prefix.
  return windows() ? p.winBinDir : prefix + "/libexec/korvel";
}

std::string PathStyle::defaultHelpDir(const ProgramInfo& p) const {
  return windows() ? p.winHelpDir : prefix + "/share/korvel/help";
}

std::string PathStyle::defaultGhostView(const ProgramInfo& p) const {
  return windows() ? p.winGhostView : "/usr/bin/gv";
}

std::string PathStyle::defaultEnginePath(const ProgramInfo& p) const {
  return join(defaultBinDir(p), exe(p.engine));
}

std::string PathStyle::exampleHelpRoot() const {
  return windows() ? "d:\\F77\\lib\\help" : prefix + "/share/korvel/help";
}

Locations FixedLocations(const PathStyle& style, const ProgramInfo& program) {
  Locations loc;
  loc.BinDir = style.defaultBinDir(program);
  loc.HelpDir = style.defaultHelpDir(program);
  loc.GhostViewPath = style.defaultGhostView(program);
  // This is the same path as defaultEnginePath, built from the BinDir just set.
  loc.EnginePath = style.join(*loc.BinDir, style.exe(program.engine));
  return loc;
}

Locations ReadSettings(const PathStyle& style, const ProgramInfo& program, Dialogs& dialogs) {
  Locations loc;
  // A file that cannot be opened gives one message and every location unset, with no defaults
  // filled in.
  std::FILE* f = std::fopen(style.settingsFile.c_str(), "r");
  if (!f) {
    dialogs.showError(WithSettingsPath(
        "korvel.inf file not found, or couldn't be opened to read. Check that c:\\windows\\inf\\korvel.inf exists "
        "and contains directories of KORVEL executables, help files and GhostView. Without it, help files, "
        "ghostview, fieldview, drawfig, etc., routines cannot be found.",
        style));
    return loc;
  }
  char key[512];
  char value[512];
  // Each pass reads one whitespace-separated key and one value, so a value containing blanks is
  // split. Reading stops at the first pair that does not scan, and a later repeated key overrides
  // an earlier one.
  while (std::fscanf(f, "%511s %511s", key, value) == 2) {
    // Keys are matched by prefix only, so any word starting with BINDIR, such as BINDIR=, is taken
    // as BINDIR.
    if (std::strncmp(key, "BINDIR", 6) == 0) {
      loc.BinDir = value;
    } else if (std::strncmp(key, "HELPDIR", 7) == 0) {
      loc.HelpDir = value;
    } else if (std::strncmp(key, "GHOSTVIEW", 9) == 0) {
      loc.GhostViewPath = value;
    }
  }
  std::fclose(f);

  if (loc.BinDir) {
    // The folder named is the one used: an engine missing there is reported
    // at Run rather than replaced by the installed one, which may be another
    // version.
    loc.EnginePath = style.join(*loc.BinDir, style.exe(program.engine));
    // The engine's presence is checked only for programs that ask for it. The path is kept either
    // way.
    if (program.reportsMissingEngine && !FileExists(*loc.EnginePath))
      dialogs.showError("Cannot find " + style.exe(program.engine) + ". You will not be able to run it.");
  } else {
    dialogs.showError(WithSettingsPath(
        "KORVEL executables directory not found in korvel.inf file. Please edit c:\\windows\\inf\\korvel.inf to "
        "provide this location. Using default in paths",
        style));
    // When BINDIR is missing, both BinDir and EnginePath fall back to the built-in defaults after
    // the message.
    loc.BinDir = style.defaultBinDir(program);
    loc.EnginePath = style.defaultEnginePath(program);
  }
  if (!loc.HelpDir) {
    dialogs.showError(WithSettingsPath(
        "KORVEL help root directory not found in korvel.inf file. Please edit c:\\windows\\inf\\korvel.inf to "
        "provide this location. Using default in paths",
        style));
    loc.HelpDir = style.defaultHelpDir(program);
  }
  if (!loc.GhostViewPath) {
    dialogs.showError(WithSettingsPath(
        "Path name of ghostview not found in korvel.inf file. Ensure that ghostview is installed, and provide the "
        "full path name in c:\\windows\\inf\\korvel.inf. Without it, the Postscript output files cannot be viewed "
        "under the Results menu. Trying default location in paths",
        style));
    // The default GhostView path is a guess that is not checked for existence.
    loc.GhostViewPath = style.defaultGhostView(program);
  }
  return loc;
}

}  // namespace korvel
