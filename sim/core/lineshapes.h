// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Readers for the line shapes that recur in every program's data file. Each
// takes its messages from the caller; a null message means none is shown.
// They return false once the reading has stopped.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/datareader.h"
#include "core/forms/controls.h"

namespace korvel {

// One flag, ParseFlag on the whole value text; no value text keeps the flag.
bool ReadFlagLine(DataReader& r, const char* eofMessage, uint8_t& flag, forms::CheckBox* box);

// The end-of-file message most lines give: "Input file ends before <what>.
// Using defaults for remainder of data."
std::string EndsBefore(const char* what);

// Flag lines one after another, each ended by the end of the file with
// EndsBefore(what).
struct NamedFlag {
  const char* what;  // "'display flownet' flag"
  uint8_t& flag;
};
bool ReadFlagLines(DataReader& r, std::initializer_list<NamedFlag> lines);

// Messages of a numeric line: end of file (stops), no value text, and too few
// values converted. Some lines end the reading on their error message.
struct LineMessages {
  const char* eof;
  const char* noValue;
  const char* error;
  bool errorStops = false;
};

// The element count and element size lines of the mesh programs.
inline constexpr LineMessages kElementCountMessages{
    "Input file ended before number of elements. Using defaults for remainder of data.",
    "Number of elements not specified in input file. Using defaults.",
    "Error reading number of elements from input file. Please check input file."};
inline constexpr LineMessages kElementSizeMessages{
    "Input file ended before element dimensions. Using defaults for remainder of data.",
    "Element size not specified in input file. Using defaults.",
    "Error reading element size from input file. Please check input file."};

// "%d %d": one value sets both.
bool ReadIntPairLine(DataReader& r, const LineMessages& m, int32_t& a, int32_t& b, forms::Edit* boxA,
                     forms::Edit* boxB);
// "%f %f": one value sets both.
bool ReadRealPairLine(DataReader& r, const LineMessages& m, float& a, float& b, forms::Edit* boxA,
                      forms::Edit* boxB);
// "%d": one integer.
bool ReadIntLine(DataReader& r, const LineMessages& m, int32_t& v, forms::Edit* box);
// "%f": one real.
bool ReadRealLine(DataReader& r, const LineMessages& m, float& v, forms::Edit* box);

// What a line of three values does with fewer. Counts and sizes in x, y and
// z take the defaults; a displacement increment with two tolerances needs
// two values ({.oneSetsAll = false}).
struct TripleFill {
  // One value sets all three; otherwise fewer than two values are an error.
  bool oneSetsAll = true;
  // Two values give the third the second's value; otherwise the third keeps
  // its value.
  bool thirdTakesSecond = true;
};
using EditTriple = std::array<forms::Edit*, 3>;

// "%d %d %d" and "%f %f %f". The boxes (any may be null) show the fields
// that were set.
bool ReadIntTripleLine(DataReader& r, const LineMessages& m, int32_t& a, int32_t& b, int32_t& c,
                       const EditTriple& boxes, TripleFill fill = {});
bool ReadRealTripleLine(DataReader& r, const LineMessages& m, float& a, float& b, float& c, const EditTriple& boxes,
                        TripleFill fill = {});
// A line of three reals with its format, such as "...  %f %f %f\n".
void WriteRealTripleLine(std::string& out, const char* format, float a, float b, float c);

}  // namespace korvel
