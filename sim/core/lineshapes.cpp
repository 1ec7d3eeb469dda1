// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/lineshapes.h"

#include <cstdio>

#include "core/dataline.h"
#include "core/fields.h"

namespace korvel {

// Returns false only when the reading has stopped at the end of the file, with eofMessage. A line
// with no value text leaves both the flag and the box as they were, and the reading goes on.
bool ReadFlagLine(DataReader& r, const char* eofMessage, uint8_t& flag, forms::CheckBox* box) {
  if (!r.next(eofMessage)) return false;
  if (const char* v = r.value()) {
    ParseFlag(v, flag);
    if (box) ShowFlag(*box, flag);
  }
  return true;
}

std::string EndsBefore(const char* what) {
  return std::string("Input file ends before ") + what + ". Using defaults for remainder of data.";
}

// Stops at the first line that ends the file, and every later flag keeps its value. The EndsBefore
// string lives until the end of the call's full expression, so its c_str() stays valid inside
// ReadFlagLine.
bool ReadFlagLines(DataReader& r, std::initializer_list<NamedFlag> lines) {
  for (const NamedFlag& line : lines)
    if (!ReadFlagLine(r, EndsBefore(line.what).c_str(), line.flag, nullptr)) return false;
  return true;
}

namespace {

// Too few values: the error message, and the end of the reading where the
// line says so. Returns whether the reading goes on.
bool Refused(DataReader& r, const LineMessages& m) {
  // With errorStops, the reading ends on the error text, or on empty text when there is none.
  // Otherwise the error, if any, is only shown. Either way the caller's fields keep their old
  // values.
  if (m.errorStops) {
    r.stop(m.error ? m.error : "");
    return false;
  }
  if (m.error) r.message(m.error);
  return true;
}

// The value text of the next line, or nullptr when the line has none (after
// its message) or the reading stopped (then *goesOn is false).
const char* NextValue(DataReader& r, const LineMessages& m, bool* goesOn) {
  *goesOn = r.next(m.eof);
  if (!*goesOn) return nullptr;
  const char* v = r.value();
  // A line without value text gives nullptr while *goesOn stays true, so the callers return true
  // and keep their fields.
  if (!v && m.noValue) r.message(m.noValue);
  return v;
}

template <class T>
bool ReadPair(DataReader& r, const LineMessages& m, const char* format, T& a, T& b, forms::Edit* boxA,
              forms::Edit* boxB, void (*show)(forms::Edit&, T)) {
  bool goesOn = false;
  const char* v = NextValue(r, m, &goesOn);
  // Here goesOn tells the two null cases apart: true for a line with no value text, false for a
  // stopped reading.
  if (!v) return goesOn;
  T x{}, y{};
  int n = std::sscanf(v, format, &x, &y);
  if (n < 1) return Refused(r, m);
  a = x;
  // The fields are set only after at least one value converts. "4" gives a = b = 4, and "4 7"
  // gives a = 4, b = 7.
  b = n >= 2 ? y : x;
  if (boxA) show(*boxA, a);
  if (boxB) show(*boxB, b);
  return true;
}

template <class T>
bool ReadTriple(DataReader& r, const LineMessages& m, const char* format, T& a, T& b, T& c, const EditTriple& boxes,
                TripleFill fill, void (*show)(forms::Edit&, T)) {
  bool goesOn = false;
  const char* v = NextValue(r, m, &goesOn);
  if (!v) return goesOn;
  T x{}, y{}, z{};
  const int n = std::sscanf(v, format, &x, &y, &z);
  // With oneSetsAll false, a single value is refused like none at all.
  if (n < (fill.oneSetsAll ? 1 : 2)) return Refused(r, m);
  a = x;
  b = n >= 2 ? y : x;
  // With the default fill, "2 5" gives a = 2, b = 5, c = 5. With thirdTakesSecond false, c keeps
  // its old value. "3" sets all three to 3, which is reachable only when oneSetsAll is set.
  if (n >= 3)
    c = z;
  else if (n == 1)
    c = x;
  else if (fill.thirdTakesSecond)
    c = y;
  T* fields[3] = {&a, &b, &c};
  // Each non-null box shows its field's current value, including a third field that was left as it
  // was.
  for (int k = 0; k < 3; ++k) {
    if (boxes[static_cast<std::size_t>(k)]) show(*boxes[static_cast<std::size_t>(k)], *fields[k]);
  }
  return true;
}

}  // namespace

bool ReadIntPairLine(DataReader& r, const LineMessages& m, int32_t& a, int32_t& b, forms::Edit* boxA,
                     forms::Edit* boxB) {
  return ReadPair<int32_t>(r, m, "%d %d", a, b, boxA, boxB, &ShowInt);
}

bool ReadRealPairLine(DataReader& r, const LineMessages& m, float& a, float& b, forms::Edit* boxA,
                      forms::Edit* boxB) {
  return ReadPair<float>(r, m, "%f %f", a, b, boxA, boxB, &ShowReal);
}

bool ReadIntLine(DataReader& r, const LineMessages& m, int32_t& v, forms::Edit* box) {
  bool goesOn = false;
  const char* text = NextValue(r, m, &goesOn);
  if (!text) return goesOn;
  int32_t x = 0;
  if (std::sscanf(text, "%d", &x) < 1) return Refused(r, m);
  v = x;
  if (box) ShowInt(*box, v);
  return true;
}

bool ReadRealLine(DataReader& r, const LineMessages& m, float& v, forms::Edit* box) {
  bool goesOn = false;
  const char* text = NextValue(r, m, &goesOn);
  if (!text) return goesOn;
  float x = 0;
  if (std::sscanf(text, "%f", &x) < 1) return Refused(r, m);
  v = x;
  if (box) ShowReal(*box, v);
  return true;
}

bool ReadIntTripleLine(DataReader& r, const LineMessages& m, int32_t& a, int32_t& b, int32_t& c,
                       const EditTriple& boxes, TripleFill fill) {
  return ReadTriple<int32_t>(r, m, "%d %d %d", a, b, c, boxes, fill, &ShowInt);
}

bool ReadRealTripleLine(DataReader& r, const LineMessages& m, float& a, float& b, float& c, const EditTriple& boxes,
                        TripleFill fill) {
  return ReadTriple<float>(r, m, "%f %f %f", a, b, c, boxes, fill, &ShowReal);
}

void WriteRealTripleLine(std::string& out, const char* format, float a, float b, float c) {
  // The %f conversions of the format read doubles, so each float is widened before it is passed
  // through writef's variadic arguments.
  writef(out, format, static_cast<double>(a), static_cast<double>(b), static_cast<double>(c));
}

}  // namespace korvel
