// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/commands.h"

#include <filesystem>
#include <sstream>

namespace korvel {

namespace {

// A file argument for a program working in folder: its name there when it
// lies in that folder, else the path as it is.
std::string InFolder(const std::string& path, const std::string& folder) {
  if (folder.empty() || FolderOf(path) != folder) return path;
  return path.substr(path.find_last_of("/\\") + 1);
}

// The engine's full path: a relative POSIX path is taken from the current
// folder; a Windows-style one is shown as it is.
std::string FullPath(const std::string& path) {
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return path;
  std::error_code ec;
  const auto full = std::filesystem::absolute(path, ec);
  return ec ? path : full.lexically_normal().string();
}

// A program started in another folder is found from this one.
std::string Program(const std::string& path, const std::string& folder) {
  return folder.empty() || path.find('/') == std::string::npos ? path : FullPath(path);
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t sep = path.find_last_of("/\\");
  if (sep == std::string::npos) return "";
  return sep == 0 ? path.substr(0, 1) : path.substr(0, sep);
}

std::string ViewerNotStartedMessage(const std::string& viewer, const std::string& cause, const std::string& settingsFile) {
  return "Unable to start the PostScript viewer " + viewer + (cause.empty() ? "" : " (" + cause + ")") +
         ". Check the GHOSTVIEW set in " + settingsFile + ".";
}

Command EngineCommand(const std::string& enginePath, const std::string& dataFileName) {
  Command c{enginePath, {dataFileName}, "", enginePath + " " + dataFileName};
  c.announce = "Engine: " + FullPath(enginePath);
  return c;
}

Command ViewerCommand(const std::string& ghostViewPath, const std::string& file, const std::string& folder) {
  return {Program(ghostViewPath, folder), {InFolder(file, folder)}, folder, ghostViewPath + " " + file};
}

Command FieldViewCommand(const PathStyle& style, const std::string& binDir, const std::string& baseName,
                         const std::string& folder) {
  std::string program = style.join(binDir, style.exe("fieldview"));
  std::string field = baseName + ".fld";
  return {Program(program, folder), {InFolder(field, folder)}, folder, program + " " + field};
}

Command HistogramCommand(const PathStyle& style, const std::string& binDir, const std::string& histProgram,
                         const std::string& optionText, const std::string& sampleFile, const std::string& folder) {
  std::string program = style.join(binDir, style.exe(histProgram));
  Command c{Program(program, folder), {}, folder, program + " " + optionText + " " + sampleFile};
  std::istringstream options(optionText);
  for (std::string option; options >> option;) c.args.push_back(option);
  c.args.push_back(InFolder(sampleFile, folder));
  return c;
}

Command DrawfigCommand(const PathStyle& style, const std::string& binDir, const std::string& folder) {
  std::string program = style.join(binDir, style.exe("drawfig"));
  return {Program(program, folder), {"hist.drawfig"}, folder, program + " hist.drawfig"};
}

}  // namespace korvel
