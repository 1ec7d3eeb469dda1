// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The list of strength reduction factors as text: one parser for the data
// file's line and for the factor box, and the text the reader shows in the
// box.
#pragma once

#include <string>

#include "stbank2d/bankfile.h"

namespace korvel::stbank2d {

// How the reading of a factor list ended.
enum class FactorListEnd {
  Complete,    // every word was a number
  TooMany,     // 20 factors were held and another number followed
  NotANumber,  // a word that is not a number (the factors before it are held)
};

// Reads numbers from text into list, at most 20: blanks and tabs are
// skipped, each word must begin with a number ("%f"), and the rest of the
// word is skipped.
FactorListEnd ParseRedFactors(const char* text, RedFactorList& list);

// Said when a list holds more than 20 factors; the first 20 are used.
inline constexpr const char* kTooManyRedFactors =
    "Too many strength reduction factors specified (the maximum is 20). Using the first 20.";

// The factors as the reader shows them, each " %.2f" (" 1.00 1.10 ..."),
// in text. False when the text would exceed 255 characters: it then ends
// with the factor before.
bool RedFactorText(const RedFactorList& list, std::string& text);

}  // namespace korvel::stbank2d
