// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The command lines of the external programs, built once here: each gives
// the argument vector to run and the command text as the line reads.
#pragma once

#include <string>

#include "core/process.h"
#include "core/settings.h"

namespace korvel {

// "%s %s": the engine on the data file.
Command EngineCommand(const std::string& enginePath, const std::string& dataFileName);
// "%s %s.dis" and the like: the PostScript viewer on BaseName + extension,
// or "%s graph1.ps" with the file "graph1.ps".
Command ViewerCommand(const std::string& ghostViewPath, const std::string& file);
// "%s\fieldview.exe %s.fld".
Command FieldViewCommand(const PathStyle& style, const std::string& binDir, const std::string& baseName);
// "%s\barwall2d.exe %s %s": the option text keeps its trailing blank, so the
// file name follows two blanks.
Command HistogramCommand(const PathStyle& style, const std::string& binDir, const std::string& histProgram,
                         const std::string& optionText, const std::string& sampleFile);
// "%s\drawfig.exe hist.drawfig".
Command DrawfigCommand(const PathStyle& style, const std::string& binDir);

}  // namespace korvel
