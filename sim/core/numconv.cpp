// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/numconv.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "core/dialogs.h"

namespace korvel {

// Skips spaces and tabs and answers whether the text ends there, so blanks after a number are
// accepted but any other trailing character is not.
static bool OnlyBlanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return *p == '\0';
}

std::optional<int32_t> TextToInt(const std::string& text) {
  const char* s = text.c_str();
  char* end = nullptr;
  // strtoll sets errno only on overflow, so it is cleared first; a leftover ERANGE from an earlier
  // call would otherwise reject valid text.
  errno = 0;
  long long v = std::strtoll(s, &end, 10);
  // end == s rejects text with no digits, such as "" or "  ". Parsing as long long and then
  // range-checking makes "3000000000" fail instead of wrapping.
  if (end == s || errno == ERANGE || !OnlyBlanks(end) || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

std::optional<float> TextToReal(const std::string& text) {
  const char* s = text.c_str();
  while (*s == ' ' || *s == '\t') ++s;
  // Decimal numbers only: no hexadecimal, infinity or NaN words.
  for (const char* p = s; *p; ++p) {
    // An x, n or i anywhere rejects the text, so strtod never accepts "0x1A", "inf" or "nan"; an
    // exponent such as "1e5" still passes.
    if (*p == 'x' || *p == 'X' || *p == 'n' || *p == 'N' || *p == 'i' || *p == 'I') return std::nullopt;
  }
  char* end = nullptr;
  double v = std::strtod(s, &end);
  // Finiteness is tested after narrowing to float, so "1e39", which fits a double, becomes
  // infinite as a float and is rejected.
  if (end == s || !OnlyBlanks(end) || !std::isfinite(static_cast<float>(v))) return std::nullopt;
  return static_cast<float>(v);
}

std::string IntConversionMessage(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

std::string RealConversionMessage(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

std::optional<int32_t> BoxToInt(const std::string& text, Dialogs& dialogs) {
  // Only truly empty text gives 0 silently; text of blanks alone reaches the converter and fails
  // with a message.
  if (text.empty()) return 0;
  auto v = TextToInt(text);
  if (!v) dialogs.conversionError(IntConversionMessage(text));
  return v;
}

std::optional<float> BoxToReal(const std::string& text, Dialogs& dialogs) {
  if (text.empty()) return 0.0f;
  auto v = TextToReal(text);
  if (!v) dialogs.conversionError(RealConversionMessage(text));
  return v;
}

}  // namespace korvel
