// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The command lines of the external programs, built once here: each gives
// the argument vector to run and the command text as the line reads.
#pragma once

#include <string>

#include "core/process.h"
#include "core/settings.h"

namespace korvel {

// The picture programs (fieldview, the histogram program, drawfig and the
// viewer) work in the data file's folder, so that graph1.ps and
// hist.drawfig are written and read beside the data. folder is that folder
// (FolderOf the data file; empty: the current one); a file argument that
// lies in it is passed by its name there. The command text stays as the
// command line reads.

// "%s %s": the engine on the data file. The log announces the engine by its
// full path.
Command EngineCommand(const std::string& enginePath, const std::string& dataFileName);
// "%s %s.dis" and the like: the PostScript viewer on BaseName + extension,
// or "%s graph1.ps" with the file "graph1.ps".
Command ViewerCommand(const std::string& ghostViewPath, const std::string& file, const std::string& folder = "");
// "%s\fieldview.exe %s.fld".
Command FieldViewCommand(const PathStyle& style, const std::string& binDir, const std::string& baseName,
                         const std::string& folder = "");
// "%s\barwall2d.exe %s %s": the option text keeps its trailing blank, so the
// file name follows two blanks.
Command HistogramCommand(const PathStyle& style, const std::string& binDir, const std::string& histProgram,
                         const std::string& optionText, const std::string& sampleFile, const std::string& folder = "");
// "%s\drawfig.exe hist.drawfig".
Command DrawfigCommand(const PathStyle& style, const std::string& binDir, const std::string& folder = "");

// Said when the viewer cannot be started: its path as set, why (cause, may
// be empty) and where it is set.
std::string ViewerNotStartedMessage(const std::string& viewer, const std::string& cause,
                                    const std::string& settingsFile);

// The folder of a path, either separator ("runs" of "runs/wall.dat", "/" of
// "/wall.dat"); empty for a bare file name.
std::string FolderOf(const std::string& path);

}  // namespace korvel
