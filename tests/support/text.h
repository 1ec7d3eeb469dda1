// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Text helpers shared by the data-file tests.
#pragma once

#include <fstream>
#include <initializer_list>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "support/paths.h"

namespace korvel::testing {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

inline std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// A file's bytes ("" when it cannot be read), and a file written with text.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}
inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The path of a front-end's hand-written default data file.
inline std::string GoldenPath(const std::string& id) {
  return KorvelSourceDir() + "/tests/golden/" + id + ".dat";
}

// A front-end's hand-written default data file ("" when there is none).
inline std::string Golden(const std::string& id) { return ReadFile(GoldenPath(id)); }

// text with line n (1-based) replaced by line.
inline std::string WithLine(const std::string& text, int n, const std::string& line) {
  auto lines = Lines(text);
  lines.at(static_cast<std::size_t>(n - 1)) = line;
  return Join(lines);
}

// text with each of the given lines (1-based) replaced.
inline std::string WithLines(const std::string& text, const std::vector<std::pair<int, std::string>>& changes) {
  auto lines = Lines(text);
  for (const auto& [n, line] : changes) lines.at(static_cast<std::size_t>(n - 1)) = line;
  return Join(lines);
}

// The first n lines of text.
inline std::string FirstLines(const std::string& text, int n) {
  auto lines = Lines(text);
  lines.resize(static_cast<std::size_t>(n));
  return Join(lines);
}

// Line n (1-based) of text with its values replaced: the label and its two
// blanks, then values.
inline std::string Valued(const std::string& text, int n, const std::string& values) {
  return Lines(text).at(static_cast<std::size_t>(n - 1)).substr(0, 50) + values;
}

// The hand-written default gstwall2d data file.
inline std::string GoldenDefault() { return Golden("gstwall2d"); }

// One front-end's default data file and the variants of it a test reads:
//   const GoldenFile kGolden{"gstcol3d"};
//   Open(kGolden.withLine(9, "..."));
class GoldenFile {
 public:
  explicit GoldenFile(std::string id) : id_(std::move(id)) {}

  std::string text() const { return Golden(id_); }
  std::string withLine(int n, const std::string& line) const { return WithLine(text(), n, line); }
  std::string withLines(const std::vector<std::pair<int, std::string>>& changes) const {
    return WithLines(text(), changes);
  }
  std::string firstLines(int n) const { return FirstLines(text(), n); }
  std::string valued(int n, const std::string& values) const { return Valued(text(), n, values); }

 private:
  std::string id_;
};

}  // namespace korvel::testing
