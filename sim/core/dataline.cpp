// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/dataline.h"

#include <cstdarg>
#include <cstring>

namespace korvel {

int ReadDataLine(std::FILE* file, char* buf, std::size_t size) {
  std::size_t n = 0;
  for (;;) {
    int c = getc_unlocked(file);
    if (c == EOF) {
      if (size > 0) buf[n < size ? n : size - 1] = '\0';
      return -1;
    }
    if (c == '\n') break;
    if (n + 1 < size) buf[n++] = static_cast<char>(c);
  }
  if (n > 0 && buf[n - 1] == '\r') --n;
  buf[n] = '\0';
  return static_cast<int>(n);
}

void ParseFlag(const char* text, uint8_t& flag) {
  if (std::strchr(text, 't') || std::strchr(text, 'T')) {
    flag = 1;
  } else if (std::strchr(text, 'f') || std::strchr(text, 'F')) {
    flag = 0;
  }
}

const char* ValueText(const char* line) {
  return std::strlen(line) > kValueColumn ? line + kValueColumn : nullptr;
}

std::string BaseNameOf(const std::string& path) {
  // The file name starts after the last separator of either style; dots
  // that open it (a hidden file) belong to the name.
  const std::size_t slash = path.find_last_of("/\\");
  std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  while (name < path.size() && path[name] == '.') ++name;
  return path.substr(0, path.find('.', name));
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
  int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (n <= 0) return;
  if (static_cast<std::size_t>(n) < sizeof buffer) {
    out.append(buffer, static_cast<std::size_t>(n));
    return;
  }
  std::size_t old = out.size();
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

std::string strformat(const char* format, ...) {
  std::string out;
  va_list args;
  va_start(args, format);
  vappendf(out, format, args);
  va_end(args);
  return out;
}

}  // namespace korvel
