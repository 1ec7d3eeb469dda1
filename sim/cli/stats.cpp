// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "cli/stats.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/histwin.h"
#include "core/mainform.h"
#include "core/resultsreport.h"

namespace korvel::cli {

// Printed to standard error whenever Parse rejects the arguments, and Stats then returns kUsage.
const char* const kStatsHelp =
    "usage: korvel stats PROGRAM BASENAME KIND [ITEM] [--threshold X [--below|--above]]\n\n"
    "Prints what the results window shows for one histogram quantity: the sample\n"
    "file and what was skipped in it, n, mean, SD, COV, min, max, skewness, the\n"
    "5/50/95% quantiles, the fitted distribution with its goodness of fit, and with\n"
    "--threshold the probability of failure below or above X (by default the side\n"
    "on which the quantity fails: above for settlements, flows and gradients, below\n"
    "for capacities and reactions), its Wilson 95% interval, the reliability index\n"
    "beta and the fitted figures. One figure a line, as 'key: value'. Results of a\n"
    "demo engine begin with the line 'engine: demo stand-in: ...'.\n\n"
    "KIND is a Histograms action by name (ViewEarthHist), caption (\"Earth Forces\")\n"
    "or number; ITEM a quantity by name (\"Wall Reaction\") or number from 1 (the\n"
    "first by default). When BASENAME.dat exists it is read first, so that the\n"
    "quantities and the interval count are those the program would offer.\n";

namespace {

// kUsage covers more than bad arguments: an unknown histogram kind or quantity also returns it,
// after the known ones are listed.
constexpr int kOk = 0, kFailed = 1, kUsage = 2;

// Lower-cases each character and drops every '&', so "E&arth Forces" and "earth forces" compare
// equal.
std::string Folded(std::string s) {
  std::string out;
  for (char c : s)
    if (c != '&') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Only a whole-string decimal integer counts: "", " 3" or "3x" give nothing and are then taken as
// names.
std::optional<int> Number(const std::string& s) {
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// A numeric kind matches only histKind, never a name or caption; otherwise the first Histogram
// action whose folded name or caption equals it is returned.
const ResultAction* FindKind(const TForm1Base& form, const std::string& kind) {
  auto number = Number(kind);
  for (const ResultAction& a : form.resultActions()) {
    if (a.kind != ResultKind::Histogram) continue;
    if (number ? a.histKind == *number : Folded(a.name) == Folded(kind) || Folded(a.caption) == Folded(kind)) return &a;
  }
  return nullptr;
}

// The quantity item's index, by name or number from 1.
std::optional<int> FindItem(const std::vector<std::string>& items, const std::string& item) {
  // "2" selects index 1; "0" or a number past the list gives nothing and is not tried as a name.
  if (auto n = Number(item)) {
    if (*n >= 1 && *n <= static_cast<int>(items.size())) return *n - 1;
    return std::nullopt;
  }
  // The first item whose folded text matches wins.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (Folded(items[i]) == Folded(item)) return static_cast<int>(i);
  return std::nullopt;
}

void PrintLines(const std::vector<ReportLine>& lines) {
  for (const auto& l : lines) std::printf("%s: %s\n", l.key.c_str(), l.value.c_str());
}

struct Arguments {
  std::string baseName, kind, item;
  std::optional<double> threshold;
  std::optional<FailureSide> side;  // none: the quantity's own
};

// Options may stand anywhere among the positional arguments; --threshold takes the argument after
// it as its value.
std::optional<Arguments> Parse(const std::vector<std::string>& args) {
  Arguments a;
  std::vector<std::string> positional;
  int sides = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--threshold") {
      // --threshold as the last argument is a usage error with no message of its own.
      if (++i == args.size()) return std::nullopt;
      char* end = nullptr;
      double v = std::strtod(args[i].c_str(), &end);
      // Rejects an empty value, trailing text after the number, and infinities or NaN; "1e3" is
      // accepted.
      if (args[i].empty() || *end != '\0' || !std::isfinite(v)) {
        std::fprintf(stderr, "korvel: the threshold '%s' is not a number\n", args[i].c_str());
        return std::nullopt;
      }
      a.threshold = v;
    } else if (arg == "--below" || arg == "--above") {
      // The last side flag sets the side, but each is counted, so two of them, even the same one
      // twice, fail below.
      a.side = arg == "--below" ? FailureSide::Below : FailureSide::Above;
      ++sides;
    } else {
      positional.push_back(arg);
    }
  }
  // BASENAME and KIND are required and ITEM optional; a side flag without --threshold is a usage
  // error.
  if (positional.size() < 2 || positional.size() > 3 || sides > 1 || (sides && !a.threshold)) return std::nullopt;
  a.baseName = positional[0];
  a.kind = positional[1];
  if (positional.size() == 3) a.item = positional[2];
  return a;
}

}  // namespace

int Stats(const FrontEnd& fe, const std::vector<std::string>& args) {
  auto a = Parse(args);
  if (!a) {
    std::fputs(kStatsHelp, stderr);
    return kUsage;
  }
  Headless h(fe.make, false);
  const std::string dataFile = a->baseName + ".dat";
  std::error_code ec;
  // The error_code form keeps a failing check from throwing: the load is then skipped. Load
  // messages go to standard error and are cleared, so the failure reports below show only what the
  // histogram steps said.
  if (std::filesystem::is_regular_file(dataFile, ec)) {
    h.Load(dataFile);
    for (const auto& m : h.dialogs.messages) std::fprintf(stderr, "%s\n", m.c_str());
    h.dialogs.messages.clear();
  }

  THistWindow* hist = h.form->histWindow();
  // Without a histogram window no kind can be found, and this is reported as an unknown kind.
  const ResultAction* action = hist ? FindKind(*h.form, a->kind) : nullptr;
  if (!action) {
    std::fprintf(stderr, "korvel: %s has no histogram kind '%s'\n", fe.info.id, a->kind.c_str());
    for (const ResultAction& r : h.form->resultActions())
      if (r.kind == ResultKind::Histogram) std::fprintf(stderr, "  %d  %s\n", r.histKind, r.name);
    return kUsage;
  }
  // As typed into the base-name box: the Histograms action reads the boxes
  // back before it opens the window.
  auto& baseNameBox = h.form->get<forms::Edit>("BasenameBox");
  baseNameBox.setText(a->baseName);
  baseNameBox.fireExit();
  h.form->ViewHistExecute(*action);
  // A window that did not open means the action refused; its dialog messages tell why.
  if (!hist->showing()) {
    for (const auto& m : h.dialogs.messages) std::fprintf(stderr, "%s\n", m.c_str());
    return kFailed;
  }
  // With no ITEM the quantity the window selects by itself is used.
  if (!a->item.empty()) {
    auto& group = hist->quantityGroup();
    auto index = FindItem(group.items(), a->item);
    if (!index) {
      std::fprintf(stderr, "korvel: no quantity '%s'; this kind has:\n", a->item.c_str());
      for (std::size_t i = 0; i < group.items().size(); ++i)
        std::fprintf(stderr, "  %zu  %s\n", i + 1, group.items()[i].c_str());
      return kUsage;
    }
    // Selecting and then firing the click makes the window take up the quantity as a user's click
    // would, before the request below is read from it.
    group.setItemIndex(*index);
    group.fireClick();
  }

  auto request = hist->CurrentResultsRequest();
  if (!request) {
    for (const auto& m : h.dialogs.messages) std::fprintf(stderr, "%s\n", m.c_str());
    return kFailed;
  }
  std::string error;
  auto analysis = AnalyseSampleFile(*request, error);
  if (!analysis) {
    std::fprintf(stderr, "korvel: %s\n", error.c_str());
    return kFailed;
  }
  // Output order is source, statistics, fit, and the failure figures only when a threshold was
  // given.
  PrintLines(SourceLines(*analysis));
  PrintLines(StatisticsLines(*analysis));
  PrintLines(FitLines(*analysis));
  if (a->threshold)
    PrintLines(FailureLines(EstimateFailure(*analysis, *a->threshold, a->side.value_or(DefaultFailureSide(*request)))));
  return kOk;
}

}  // namespace korvel::cli
