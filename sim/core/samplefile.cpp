// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/samplefile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace korvel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

enum class Entry { Finite, NonFinite, Unreadable };

// One entry; the whole token must be the number.
Entry ParseEntry(std::string_view token, double& value) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, value);
  if (ptr != end || token.empty()) return Entry::Unreadable;
  // Out of range leaves value unset: strtod tells overflow (an infinity,
  // as unusable as one written) from underflow (a tiny or zero value).
  if (ec == std::errc::result_out_of_range)
    value = std::strtod(std::string(token).c_str(), nullptr);
  else if (ec != std::errc())
    return Entry::Unreadable;
  return std::isfinite(value) ? Entry::Finite : Entry::NonFinite;
}

// The column-th token of a line, or an empty view when it is shorter.
std::string_view Token(std::string_view line, int column) {
  std::size_t i = 0;
  for (int k = 1;; ++k) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) return {};
    std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (k == column) return line.substr(start, i - start);
  }
}

}  // namespace

SampleColumn ParseSampleColumn(std::string_view text, int column) {
  SampleColumn result;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(pos, eol - pos);
    pos = eol + 1;

    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    if (first == line.size() || line[first] == '#') continue;
    ++result.records;

    double value = 0;
    std::string_view token = column >= 1 ? Token(line, column) : std::string_view{};
    switch (token.empty() ? Entry::Unreadable : ParseEntry(token, value)) {
      case Entry::Finite:
        result.values.push_back(value);
        break;
      case Entry::NonFinite:
        ++result.nonFinite;
        break;
      case Entry::Unreadable:
        ++result.unreadable;
        break;
    }
  }
  return result;
}

std::optional<SampleColumn> ReadSampleColumnFile(const std::string& path, int column, std::string& error) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, n);
  if (std::ferror(file.get())) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  return ParseSampleColumn(text, column);
}

}  // namespace korvel
