// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The message boxes and file dialogs the front-ends show, as a port: Qt
// message boxes in the product, a scripted fake in tests.
#pragma once

#include <optional>
#include <string>

namespace korvel {

enum class SaveAnswer { Yes, No, Cancel };

struct FileDialogSpec {
  std::string title;       // empty: the platform's own title
  std::string filter;      // "Data files (*.dat)|*.dat|All files (*.*)|*.*"
  std::string defaultExt;  // "dat"
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Caption "Error", error icon, OK.
  virtual void showError(const std::string& text) = 0;
  // A check before a run: Yes/No, caption "Error" (error icon) or "Warning"
  // (warning icon). True when the user answers Yes (revise).
  virtual bool askRevise(const std::string& text, bool warning) = 0;
  // A question with a caption of its own ("Mesh Plot"): question icon,
  // Yes/No. True when the user answers Yes.
  virtual bool askYesNo(const std::string& caption, const std::string& text) = 0;
  // The stale-results warning: caption "Warning", OK/Cancel. True for OK.
  virtual bool confirmStale(const std::string& text) = 0;
  // "File has been modified. Save it?" captioned "File Save".
  virtual SaveAnswer askSave() = 0;
  // Before a save would replace a file that is not the open document:
  // caption "File Save", warning icon, Yes/No with No the default. True for
  // Yes (replace it).
  virtual bool confirmReplace(const std::string& text) = 0;
  // The platform's conversion error for a number box that holds bad text.
  virtual void conversionError(const std::string& message) = 0;
  virtual std::optional<std::string> openFileName(const FileDialogSpec& request) = 0;
  virtual std::optional<std::string> saveFileName(const FileDialogSpec& request, const std::string& fileName,
                                                  const std::string& folder) = 0;
  virtual void printerSetup() = 0;
};

}  // namespace korvel
