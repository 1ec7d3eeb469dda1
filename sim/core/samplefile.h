// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Reading one column of an engine's sample file (.cap, .sam and the like)
// for the results window and `korvel stats`.
//
// A sample file holds one record a line, numbers separated by blanks or
// tabs; blank lines and lines starting with '#' are skipped. Column N is the
// quantity the histogram window's PlotIndex N names. Unlike the histogram
// programs, this reader never refuses a file for its content: whatever it
// cannot use is skipped and counted, so that the window can say how much of
// the file its figures rest on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

struct SampleColumn {
  std::vector<double> values;  // the finite entries, in file order
  std::size_t records = 0;     // lines that are neither blank nor comments
  std::size_t nonFinite = 0;   // entries that read as NaN or infinite (or overflow)
  std::size_t unreadable = 0;  // records too short, or whose entry is not a number

  std::size_t skipped() const { return nonFinite + unreadable; }
};

// Column `column` (1-based) of every record of text.
SampleColumn ParseSampleColumn(std::string_view text, int column);

// The same from a file; nothing, with the reason in error, when it cannot
// be read.
std::optional<SampleColumn> ReadSampleColumnFile(const std::string& path, int column, std::string& error);

}  // namespace korvel
