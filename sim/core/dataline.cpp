// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/dataline.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace korvel {

// Reads up to '\n', keeping at most size-1 characters and discarding the rest of a longer line.
// Returns the kept length, or -1 at end of file. Example: "abc\r\n" with size 8 gives "abc" and 3.
int ReadDataLine(std::FILE* file, char* buf, std::size_t size) {
  std::size_t n = 0;
  for (;;) {
    int c = getc_unlocked(file);
    if (c == EOF) {
      // Text read before end of file is still terminated in buf, but the caller gets -1 whether or
      // not there was any.
      if (size > 0) buf[n < size ? n : size - 1] = '\0';
      return -1;
    }
    if (c == '\n') break;
    if (n + 1 < size) buf[n++] = static_cast<char>(c);
  }
  // Only one trailing '\r' is removed, and only if it was within the kept characters.
  if (n > 0 && buf[n - 1] == '\r') --n;
  buf[n] = '\0';
  return static_cast<int>(n);
}

// Any 't' anywhere sets the flag even if an 'f' is present ("ft" gives 1); text with neither
// letter leaves flag as it was.
void ParseFlag(const char* text, uint8_t& flag) {
  if (std::strchr(text, 't') || std::strchr(text, 'T')) {
    flag = 1;
  } else if (std::strchr(text, 'f') || std::strchr(text, 'F')) {
    flag = 0;
  }
}

// The value starts at kValueColumn; a line of kValueColumn characters or fewer has none.
const char* ValueText(const char* line) {
  return std::strlen(line) > kValueColumn ? line + kValueColumn : nullptr;
}

std::string BaseNameOf(const std::string& path) {
  // The file name starts after the last separator of either style; dots
  // that open it (a hidden file) belong to the name.
  const std::size_t slash = path.find_last_of("/\\");
  std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  while (name < path.size() && path[name] == '.') ++name;
  const std::size_t dot = path.rfind('.');
  // The last dot counts only if it lies in the file name: "runs/wall.dat" gives "runs/wall", while
  // "a.b/c" and ".profile" come back unchanged.
  return dot == std::string::npos || dot < name ? path : path.substr(0, dot);
}

std::string FormatReal(float value) { return strformat("%.7g", static_cast<double>(value)); }

std::string FormatInt(int32_t value) { return strformat("%d", value); }

// Formats into a buffer on the stack, which holds nearly every line and box
// text, so that the text is formatted once; only a longer one is formatted
// a second time into the string.
static void vappendf(std::string& out, const char* format, va_list args) {
  char buffer[256];
  va_list copy;
  va_copy(copy, args);
  // vsnprintf consumes the list it is given, so the copy is used here and args stays unread for
  // the second pass.
  int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  // An empty result or a formatting error appends nothing.
  if (n <= 0) return;
  if (static_cast<std::size_t>(n) < sizeof buffer) {
    out.append(buffer, static_cast<std::size_t>(n));
    return;
  }
  std::size_t old = out.size();
  // The extra byte holds vsnprintf's terminating NUL, trimmed off again below.
  out.resize(old + static_cast<std::size_t>(n) + 1);
  std::vsnprintf(out.data() + old, static_cast<std::size_t>(n) + 1, format, args);
  out.resize(old + static_cast<std::size_t>(n));
}

void appendf(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vappendf(out, format, args);
  va_end(args);
}

namespace {

// Parsed as double and then narrowed, so the comparison is made at float precision.
bool ReadsBackAs(const std::string& text, float value) {
  return static_cast<float>(std::strtod(text.c_str(), nullptr)) == value;
}

}  // namespace

// Keeps the requested text if it reads back as the same float, else the shortest %g text from 1 to
// 9 digits that does, which drops any width or flags. Example: "%.1f" of 1.25 gives a one-decimal
// text that is not 1.25, so the loop returns "1.25" at three digits.
std::string ExactReal(const char* conversion, double value) {
  std::string text = strformat(conversion, value);
  const float target = static_cast<float>(value);
  // NaN reads back as nothing: it keeps its text.
  if (target != target || ReadsBackAs(text, target)) return text;
  // Nine significant digits hold every single-precision number.
  for (int digits = 1; digits <= 9; ++digits) {
    std::string exact = strformat("%.*g", digits, value);
    if (ReadsBackAs(exact, target)) return exact;
  }
  return text;
}

// Walks the format itself so that each floating conversion goes through ExactReal; every other
// conversion is formatted alone by strformat, its argument fetched with the type its letter and
// 'l' count call for.
void writef(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const char* p = format;
  while (*p) {
    if (*p != '%') {
      const char* next = std::strchr(p, '%');
      const std::size_t n = next ? static_cast<std::size_t>(next - p) : std::strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    // One conversion: %[flags][width][.precision][length]letter.
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    while (*p && std::strchr("-+ #0", *p)) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') ++p;
    }
    int longs = 0;
    while (*p == 'l') {
      ++longs;
      ++p;
    }
    const char letter = *p;
    // A format that ends inside a conversion stops there without consuming an argument.
    if (letter == '\0') break;
    ++p;
    const std::string conversion(start, static_cast<std::size_t>(p - start));
    switch (letter) {
      case 'd':
      case 'i':
      case 'c':
        if (longs == 0)
          out += strformat(conversion.c_str(), va_arg(args, int));
        else if (longs == 1)
          out += strformat(conversion.c_str(), va_arg(args, long));
        else
          out += strformat(conversion.c_str(), va_arg(args, long long));
        break;
      case 'u':
      case 'x':
      case 'X':
        if (longs == 0)
          out += strformat(conversion.c_str(), va_arg(args, unsigned));
        else if (longs == 1)
          out += strformat(conversion.c_str(), va_arg(args, unsigned long));
        else
          out += strformat(conversion.c_str(), va_arg(args, unsigned long long));
        break;
      case 's':
        out += strformat(conversion.c_str(), va_arg(args, const char*));
        break;
      // Float arguments arrive promoted to double, so va_arg reads a double for all of these.
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
        out += ExactReal(conversion.c_str(), va_arg(args, double));
        break;
      default:
        // Not a conversion the writers use: written as it stands.
        out += conversion;
        break;
    }
  }
  va_end(args);
}

std::string strformat(const char* format, ...) {
  std::string out;
  va_list args;
  va_start(args, format);
  vappendf(out, format, args);
  va_end(args);
  return out;
}

}  // namespace korvel
