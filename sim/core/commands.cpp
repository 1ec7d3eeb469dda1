// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/commands.h"

#include <sstream>

namespace korvel {

Command EngineCommand(const std::string& enginePath, const std::string& dataFileName) {
  return {enginePath, {dataFileName}, "", enginePath + " " + dataFileName};
}

Command ViewerCommand(const std::string& ghostViewPath, const std::string& file) {
  return {ghostViewPath, {file}, "", ghostViewPath + " " + file};
}

Command FieldViewCommand(const PathStyle& style, const std::string& binDir, const std::string& baseName) {
  std::string program = style.join(binDir, style.exe("fieldview"));
  std::string field = baseName + ".fld";
  return {program, {field}, "", program + " " + field};
}

Command HistogramCommand(const PathStyle& style, const std::string& binDir, const std::string& histProgram,
                         const std::string& optionText, const std::string& sampleFile) {
  std::string program = style.join(binDir, style.exe(histProgram));
  Command c{program, {}, "", program + " " + optionText + " " + sampleFile};
  std::istringstream options(optionText);
  for (std::string option; options >> option;) c.args.push_back(option);
  c.args.push_back(sampleFile);
  return c;
}

Command DrawfigCommand(const PathStyle& style, const std::string& binDir) {
  std::string program = style.join(binDir, style.exe("drawfig"));
  return {program, {"hist.drawfig"}, "", program + " hist.drawfig"};
}

}  // namespace korvel
