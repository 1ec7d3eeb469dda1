// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The results summary: the error and warning reports, the generator seed and
// the statistics taken from an engine's statistics file (BaseName + ".stt"),
// found by their text markers alone.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/programs.h"

namespace korvel {

enum class SummaryOutcome {
  Shown,        // the lines are shown
  SeedMissing,  // the statistics line came without exactly one seed line before it
  Premature,    // the file ended without reports and without the statistics line
};

struct SummaryResult {
  SummaryOutcome outcome = SummaryOutcome::Premature;
  // The memo's lines, beginning with one empty line. Also filled (partly)
  // when the outcome is not Shown.
  std::vector<std::string> lines;
};

// Scans an open statistics file from its current position. Lines are read
// as ReadDataLine reads them into a 512-byte buffer (511 characters; a CR
// before the LF dropped; a last line without LF not used), but in large
// blocks, since statistics files can be hundreds of megabytes.
SummaryResult ExtractSummary(std::FILE* file, SummaryVariant variant);
// The same on a path; nothing when the file cannot be opened.
std::optional<SummaryResult> ExtractSummaryFile(const std::string& path, SummaryVariant variant);

// The error reports of a statistics file, as the summary finds them (a line
// that contains "Error", then the lines up to the next empty line), at most
// maxLines lines in all; empty when it holds none or cannot be opened.
std::vector<std::string> ErrorReports(const std::string& path, std::size_t maxLines = 20);

// "Results file, %s, not found! Run STWALL2D before viewing summary."
std::string SummaryNotFoundMessage(const ProgramInfo& program, const std::string& file);
// The message of an outcome other than Shown ("" for Shown).
std::string SummaryFailureMessage(const ProgramInfo& program, SummaryOutcome outcome, const std::string& file);

}  // namespace korvel
