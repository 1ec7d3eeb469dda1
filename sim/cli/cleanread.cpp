// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "cli/cleanread.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "core/dataline.h"

namespace korvel::cli {

namespace {

std::vector<std::string> SplitLines(const std::string& text, std::string& unended) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
    lines.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
  unended = text.substr(start);
  return lines;
}

std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> out;
  std::size_t k = 0;
  while (k < text.size()) {
    while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
    std::size_t start = k;
    while (k < text.size() && text[k] != ' ' && text[k] != '\t') ++k;
    if (k > start) out.push_back(text.substr(start, k - start));
  }
  return out;
}

std::optional<double> Number(const std::string& token) {
  char* end = nullptr;
  double value = std::strtod(token.c_str(), &end);
  if (end == token.c_str() || *end != '\0') return std::nullopt;
  return value;
}

bool IsFlag(const std::string& token) {
  return token.size() == 1 && std::string("tTfF").find(token[0]) != std::string::npos;
}

// Whether the file's token was taken by the reader, judged by the token the
// form writes in its place: the same text, the same flag, or a number where
// a number is written. The number written may differ: the form derives some
// values from others (a bounded distribution's SD, a deterministic one's
// zero SD), so a number read and then replaced still counts as read. What
// fails is text that is no whole number or word the writer gives back, such
// as "0,2" (the reader stops at the comma) or "abc".
bool Taken(const std::string& read, const std::string& written) {
  if (read == written) return true;
  if (IsFlag(read) && IsFlag(written)) return std::tolower(read[0]) == std::tolower(written[0]);
  return Number(read) && Number(written);
}

// A written line is labelled when its label field ends in a blank at the
// reader's value column; only its value text is compared.
bool Labelled(const std::string& line) { return line.size() >= kValueColumn && line[kValueColumn - 1] == ' '; }

std::string ValueText(const std::string& line) {
  return line.size() > kValueColumn ? line.substr(kValueColumn) : std::string();
}

}  // namespace

std::optional<std::string> UnreadText(const std::string& original, const std::string& written) {
  std::string unended, ignored;
  std::vector<std::string> file = SplitLines(original, unended);
  const std::vector<std::string> form = SplitLines(written, ignored);
  for (auto& line : file)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  for (std::size_t n = 0; n < file.size(); ++n) {
    const std::string where = "line " + std::to_string(n + 1);
    if (n >= form.size()) {
      if (Tokens(file[n]).empty()) continue;
      return where + " comes after the last line read";
    }
    if (n == 0) {
      if (file[0] != form[0]) return where + " (the title) was not read whole";
      continue;
    }
    const bool labelled = Labelled(form[n]);
    const auto read = Tokens(labelled ? ValueText(file[n]) : file[n]);
    const auto kept = Tokens(labelled ? ValueText(form[n]) : form[n]);
    for (std::size_t k = 0; k < read.size(); ++k)
      if (k >= kept.size() || !Taken(read[k], kept[k])) return where + ": '" + read[k] + "' was not read";
  }
  if (!Tokens(unended).empty())
    return "line " + std::to_string(file.size() + 1) + " has no line end, so it was not read";
  return std::nullopt;
}

}  // namespace korvel::cli
