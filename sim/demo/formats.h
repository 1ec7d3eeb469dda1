// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// File formats of the demo programs: the random-field file (.fld) and the
// sample files (.cap, .sam and the like). README.md in this folder describes
// them for people; this header is the one place the code reads and writes
// them.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvel::demo {

// ---------------------------------------------------------------- .fld
//
//   KORVEL-DEMO-FIELD 1
//   <title, free text to the end of the line>
//   <nx> <ny> <dx> <dy>
//   <property code, e.g. c, phi, gam>
//   <ny rows of nx values each, the top row of elements first>
//
// Values may be spread over lines in any way; exactly nx*ny are expected.

inline constexpr const char* kFieldMagic = "KORVEL-DEMO-FIELD";
inline constexpr int kFieldVersion = 1;
// Limits that keep a hostile file from asking for unbounded memory.
inline constexpr int kMaxFieldSide = 8192;
inline constexpr long kMaxFieldCells = 4L * 1024 * 1024;

struct Field {
  std::string title;
  int nx = 0, ny = 0;
  double dx = 1.0, dy = 1.0;
  std::string property;
  std::vector<double> values;  // row-major, row 0 is the top row

  double at(int ix, int iy) const { return values[static_cast<std::size_t>(iy) * nx + ix]; }
};

// Writes the field; false when the file cannot be written.
bool WriteField(const std::string& path, const Field& field);
// Reads a field; on failure returns nothing and puts the reason in error.
std::optional<Field> ReadField(const std::string& path, std::string& error);
// The same from text already in memory (the parser behind ReadField).
std::optional<Field> ParseField(const std::string& text, std::string& error);

// ------------------------------------------------------- .cap and .sam
//
// Plain columns of numbers separated by blanks, one record a line. Blank
// lines and lines starting with '#' are skipped. What the columns hold is
// each engine's own (its model's sampleFiles()). Histogram programs pick
// column PlotIndex (1-based).

// Appends one record: the values in "%.6e" form separated by two blanks.
void WriteSampleRow(std::FILE* file, std::span<const double> values);
std::string FormatSampleRow(std::span<const double> values);

// Reads column `column` (1-based) of every record. A record that is too
// short or holds something that is not a finite number is an error naming
// its line. A readable file without records gives an empty vector.
std::optional<std::vector<double>> ReadSampleColumn(const std::string& path, int column,
                                                    std::string& error);
std::optional<std::vector<double>> ParseSampleColumn(const std::string& text, int column,
                                                     std::string& error);

// Whole file into text; nothing when it cannot be opened. Files larger than
// maxBytes are refused.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error,
                                         std::size_t maxBytes = 256u * 1024 * 1024);

}  // namespace korvel::demo
