// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstseep3d driven through its controls in a working folder whose tools
// folder holds the engine (without it the program says so at start-up),
// with the data-file helpers of its tests.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "stseep3d/gui/Mainform.h"
#include "support/formdriver.h"
#include "support/text.h"

namespace korvel::stseep3d::testing {

using korvel::testing::Join;
using korvel::testing::Lines;
using korvel::testing::Shown;
using korvel::testing::Workspace;

inline std::string Golden() { return korvel::testing::Golden("gstseep3d"); }

// The default file with line n (1-based) replaced by text.
inline std::string WithLine(int n, const std::string& text) {
  auto lines = Lines(Golden());
  lines.at(static_cast<std::size_t>(n - 1)) = text;
  return Join(lines);
}

// The default file with several lines replaced: {line, text} each.
inline std::string WithLines(const std::vector<std::pair<int, std::string>>& changes) {
  auto lines = Lines(Golden());
  for (const auto& [n, text] : changes) lines.at(static_cast<std::size_t>(n - 1)) = text;
  return Join(lines);
}

// The default file cut after its first n lines.
inline std::string FirstLines(int n) {
  auto lines = Lines(Golden());
  lines.resize(static_cast<std::size_t>(n));
  return Join(lines);
}

// Line n of the default file with its values replaced by values: the label
// and its two blanks, then the values.
inline std::string Valued(int n, const std::string& values) {
  return Lines(Golden()).at(static_cast<std::size_t>(n - 1)).substr(0, 50) + values;
}

class SeepDriver : public korvel::testing::FormDriver<TForm1> {
 public:
  SeepDriver()
      : FormDriver<TForm1>([](Environment& env) { return std::make_unique<TForm1>(env); },
                           [](Workspace& ws) {
                             std::filesystem::create_directories(ws.dir / "bin");
                             Workspace::write(ws.dir / "bin" / "stseep3d", "");
                           }) {}

  bool Enabled(const char* control) const { return form->find(control)->enabled(); }
  bool Checked(const char* box) const { return form->get<forms::CheckBox>(box).checked(); }
  std::string Text(const char* box) const { return form->get<forms::Edit>(box).text(); }
  int Item(const char* list) const { return form->get<forms::ItemList>(list).itemIndex(); }

  // Opens text as a data file; returns the messages shown while reading.
  Shown Open(const std::string& text) {
    Workspace::write(ws.dir / "in.dat", text);
    ws.dialogs.openAnswers.push_back((ws.dir / "in.dat").string());
    Execute("FileOpen");
    Shown shown = Take();
    EXPECT_EQ(shown.at(0), "OpenDialog");
    shown.erase(shown.begin());
    return shown;
  }
  // Saves and returns the lines written.
  std::vector<std::string> Saved() {
    Execute("FileSave");
    return Lines(Workspace::read(form->DataFileName));
  }
};

}  // namespace korvel::stseep3d::testing
