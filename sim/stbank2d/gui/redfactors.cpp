// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stbank2d/gui/redfactors.h"

#include <cstdio>

#include "core/dataline.h"

namespace korvel::stbank2d {

namespace {

// The box text and the record's text hold at most this many characters.
constexpr std::size_t kMaxTextLength = 255;

// Stops at the first character that is neither a blank nor a tab, so on an all-blank text it
// returns the terminating null.
const char* SkipBlanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// Moves to the next blank or the end; SkipBlanks after it lands on the next word, so "1.2x 3"
// reads 1.2 and then 3.
const char* SkipWord(const char* p) {
  while (*p && *p != ' ' && *p != '\t') ++p;
  return p;
}

bool NumberAt(const char* p, float& value) { return std::sscanf(p, "%f", &value) == 1; }

}  // namespace

FactorListEnd ParseRedFactors(const char* text, RedFactorList& list) {
  // Resetting first means a list that ends with NotANumber or TooMany holds only the factors read
  // before that word.
  list = RedFactorList{};
  const char* p = SkipBlanks(text);
  float value = 0;
  // An empty or all-blank text never enters the loop and gives Complete with count 0.
  while (*p) {
    if (!NumberAt(p, value)) return FactorListEnd::NotANumber;
    // This test comes after the number test, so a 21st word that is not a number ends with
    // NotANumber, not TooMany.
    if (list.count == kMaxRedFactors) return FactorListEnd::TooMany;
    list.values[static_cast<std::size_t>(list.count++)] = value;
    p = SkipBlanks(SkipWord(p));
  }
  return FactorListEnd::Complete;
}

bool RedFactorText(const RedFactorList& list, std::string& text) {
  text.clear();
  for (int k = 0; k < list.count && k < kMaxRedFactors; ++k) {
    const std::string factor = " " + ExactReal("%.2f", static_cast<double>(list.values[static_cast<std::size_t>(k)]));
    // The length test runs before appending, so on false the text holds only whole factors.
    if (text.size() + factor.size() > kMaxTextLength) return false;
    text += factor;
  }
  return true;
}

}  // namespace korvel::stbank2d
