// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/formats.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/dataline.h"

namespace korvel::demo {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// A whole token as a finite number.
std::optional<double> ParseNumber(std::string_view token) {
  // strtod needs a terminated string and a string_view has none, so the token is copied into a
  // local buffer. Tokens over 64 characters are refused rather than cut. The whole token must be
  // consumed, so "1.5x" fails, and inf or nan spellings fail the finiteness test.
  if (token.empty() || token.size() > 64) return std::nullopt;
  char buf[65];
  std::memcpy(buf, token.data(), token.size());
  buf[token.size()] = '\0';
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(buf, &end);
  if (end != buf + token.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Uses the same copy-and-convert as ParseNumber, in base 10 only. The 18-character cap fits the
// buffer, and values beyond the range of long are still refused through ERANGE.
std::optional<long> ParseInteger(std::string_view token) {
  if (token.empty() || token.size() > 18) return std::nullopt;
  char buf[20];
  std::memcpy(buf, token.data(), token.size());
  buf[token.size()] = '\0';
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(buf, &end, 10);
  if (end != buf + token.size() || errno == ERANGE) return std::nullopt;
  return v;
}

// Splits text into lines (without their ends) one at a time.
class LineCursor {
 public:
  // The cursor keeps a reference to text and copies nothing, so the string must outlive it.
  explicit LineCursor(const std::string& text) : text_(text) {}
  bool next(std::string_view& line) {
    // Text ending in '\n' yields no empty last line: "a\nb\n" gives "a", then "b", then false.
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) end = text_.size();
    line = std::string_view(text_).substr(pos_, end - pos_);
    // A "\r\n" line end leaves a '\r' before the '\n'; dropping it makes such files read like
    // '\n'-only ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // After a last line with no '\n', pos_ becomes size()+1, one past the end, so callers that
    // slice the text from pos() must clamp it.
    pos_ = end + 1;
    // The count starts at 1 for the first line, matching the line numbers in error messages.
    ++number_;
    return true;
  }
  int number() const { return number_; }
  std::size_t pos() const { return pos_; }

 private:
  const std::string& text_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// Calls fn(token) for each blank-separated token of view until it returns false.
template <class Fn>
bool ForEachToken(std::string_view view, Fn fn) {
  // Returns false only when fn stopped the walk, so callers can tell a stop from reaching the end.
  // An empty or all-blank view calls fn zero times and returns true.
  std::size_t i = 0;
  while (i < view.size()) {
    while (i < view.size() && IsBlank(view[i])) ++i;
    if (i >= view.size()) break;
    std::size_t start = i;
    while (i < view.size() && !IsBlank(view[i])) ++i;
    if (!fn(view.substr(start, i - start))) return false;
  }
  return true;
}

// The views point into the caller's text and are valid only while that text lives.
std::vector<std::string_view> Tokens(std::string_view view) {
  std::vector<std::string_view> out;
  ForEachToken(view, [&](std::string_view t) {
    out.push_back(t);
    return true;
  });
  return out;
}

// Printable copy of a short piece of untrusted text, for messages.
std::string Shown(std::string_view text) {
  std::string out;
  // Bytes below 32 and DEL become '?', so a message cannot carry line breaks or control codes;
  // bytes of 128 and above pass unchanged. At most 32 characters are shown, followed by "..." when
  // the text is cut.
  for (char c : text.substr(0, 32)) out += (static_cast<unsigned char>(c) >= 32 && c != 127) ? c : '?';
  if (text.size() > 32) out += "...";
  return out;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error,
                                         std::size_t maxBytes) {
  // Binary mode keeps the bytes as they are, and LineCursor deals with "\r\n" itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  std::string text;
  char buf[65536];
  // The last read is usually short: read() then returns false, yet gcount() still holds its bytes,
  // which the second test catches. The size test runs after each append, so the text may reach
  // maxBytes plus one buffer before the file is refused.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes) {
      error = path + " is too large";
      return std::nullopt;
    }
  }
  // Reaching the end sets eof and fail, which are expected here; only badbit means a read error.
  if (in.bad()) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  return text;
}

// ---------------------------------------------------------------- .fld

bool WriteField(const std::string& path, const Field& field) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "%s %d\n", kFieldMagic, kFieldVersion);
  std::string title = field.title;
  // Line breaks in the title are turned into blanks because the reader takes the title as exactly
  // one line.
  for (char& c : title)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(f, "%s\n", title.c_str());
  // Cell sizes use %.6g, so they are kept to six significant digits.
  std::fprintf(f, "%d %d %.6g %.6g\n", field.nx, field.ny, field.dx, field.dy);
  // An empty property would leave a line with no token, which ParseField rejects, so "-" is
  // written instead; the reader keeps "-" as the property name.
  std::fprintf(f, "%s\n", field.property.empty() ? "-" : field.property.c_str());
  // Rows go out in storage order, row 0 (the top row) first, each as one line of nx values.
  for (int iy = 0; iy < field.ny; ++iy) {
    for (int ix = 0; ix < field.nx; ++ix)
      std::fprintf(f, ix + 1 < field.nx ? "%.6e " : "%.6e\n", field.at(ix, iy));
  }
  // ferror catches failed writes into the buffer, and fclose can still fail while flushing, so
  // both must succeed.
  bool ok = !std::ferror(f);
  return std::fclose(f) == 0 && ok;
}

std::optional<Field> ParseField(const std::string& text, std::string& error) {
  LineCursor lines(text);
  std::string_view line;
  auto fail = [&](const std::string& why) {
    error = why;
    return std::optional<Field>();
  };
  if (!lines.next(line)) return fail("empty field file");
  auto head = Tokens(line);
  if (head.size() != 2 || head[0] != kFieldMagic) return fail("not a field file (first line must read '" + std::string(kFieldMagic) + " 1')");
  // A token that is not an integer gives an empty optional, which compares unequal to
  // kFieldVersion, so "x" and "2" both end up in this message.
  if (ParseInteger(head[1]) != kFieldVersion) return fail("unsupported field file version '" + Shown(head[1]) + "'");

  Field field;
  if (!lines.next(line)) return fail("field file ends before its title");
  // The title is the whole line, blanks included, cut to 200 characters.
  field.title = std::string(line.substr(0, 200));

  if (!lines.next(line)) return fail("field file ends before its size line");
  auto size = Tokens(line);
  if (size.size() != 4) return fail("size line must hold nx ny dx dy");
  auto nx = ParseInteger(size[0]), ny = ParseInteger(size[1]);
  auto dx = ParseNumber(size[2]), dy = ParseNumber(size[3]);
  if (!nx || !ny || !dx || !dy) return fail("size line must hold nx ny dx dy");
  // The side limits are tested first, so the product is at most 8192 squared and cannot overflow
  // before it is compared with kMaxFieldCells. For example, 4096 x 1024 is exactly the cell limit
  // and passes, while 4096 x 1025 does not.
  if (*nx < 1 || *ny < 1 || *nx > kMaxFieldSide || *ny > kMaxFieldSide || *nx * *ny > kMaxFieldCells)
    return fail("field size " + std::to_string(*nx) + " x " + std::to_string(*ny) + " is out of range");
  if (!(*dx > 0) || !(*dy > 0)) return fail("cell sizes must be positive");
  field.nx = static_cast<int>(*nx);
  field.ny = static_cast<int>(*ny);
  field.dx = *dx;
  field.dy = *dy;

  if (!lines.next(line)) return fail("field file ends before its property name");
  auto prop = Tokens(line);
  if (prop.size() != 1) return fail("property line must hold one name");
  // Only the first 15 characters of the name are kept.
  field.property = std::string(prop[0].substr(0, 15));

  const std::size_t want = static_cast<std::size_t>(field.nx) * field.ny;
  field.values.reserve(want);
  // Values start right after the property line and may be spread over any lines. pos() can lie one
  // past the end when the property line was the last, hence the clamp.
  std::string_view rest = std::string_view(text).substr(std::min(lines.pos(), text.size()));
  bool ok = ForEachToken(rest, [&](std::string_view t) {
    // This is checked before parsing, so an extra token is reported even when it is not a number.
    if (field.values.size() == want) {
      error = "more than " + std::to_string(want) + " values";
      return false;
    }
    auto v = ParseNumber(t);
    if (!v) {
      error = "bad value '" + Shown(t) + "' after " + std::to_string(field.values.size()) + " values";
      return false;
    }
    field.values.push_back(*v);
    return true;
  });
  // The callback has already set error here, so fail() is not used.
  if (!ok) return std::nullopt;
  if (field.values.size() != want)
    return fail("expected " + std::to_string(want) + " values, found " + std::to_string(field.values.size()));
  return field;
}

std::optional<Field> ReadField(const std::string& path, std::string& error) {
  auto text = ReadWholeFile(path, error);
  if (!text) return std::nullopt;
  auto field = ParseField(*text, error);
  // Parser reasons get the path as a prefix; open and read errors from ReadWholeFile already name
  // it.
  if (!field) error = path + ": " + error;
  return field;
}

// ------------------------------------------------------- .cap and .sam

std::string FormatSampleRow(std::span<const double> values) {
  std::string out;
  // Values after the first are preceded by two blanks, so a row of 1 and 2 reads "1.000000e+00
  // 2.000000e+00".
  for (std::size_t i = 0; i < values.size(); ++i) appendf(out, i == 0 ? "%.6e" : "  %.6e", values[i]);
  out += '\n';
  return out;
}

void WriteSampleRow(std::FILE* file, std::span<const double> values) {
  std::string row = FormatSampleRow(values);
  std::fputs(row.c_str(), file);
}

std::optional<std::vector<double>> ParseSampleColumn(const std::string& text, int column,
                                                     std::string& error) {
  if (column < 1) {
    error = "column must be 1 or more";
    return std::nullopt;
  }
  std::vector<double> out;
  LineCursor lines(text);
  std::string_view line;
  while (lines.next(line)) {
    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    // Blank lines and lines whose first non-blank character is '#' are skipped. A '#' later in a
    // line is an ordinary token and fails as a number.
    if (first == line.size() || line[first] == '#') continue;
    int index = 0;
    std::optional<double> value;
    bool bad = false;
    // Every token is parsed, not just the chosen column, so a word in column 3 fails even when
    // column 1 is wanted.
    ForEachToken(line, [&](std::string_view t) {
      ++index;
      auto v = ParseNumber(t);
      if (!v) {
        error = "line " + std::to_string(lines.number()) + ": '" + Shown(t) + "' is not a number";
        bad = true;
        return false;
      }
      if (index == column) value = v;
      return true;
    });
    if (bad) return std::nullopt;
    // This catches a line with fewer tokens than column: column 3 asked of "1 2" reports that the
    // line has no column 3.
    if (!value) {
      error = "line " + std::to_string(lines.number()) + " has no column " + std::to_string(column);
      return std::nullopt;
    }
    out.push_back(*value);
  }
  return out;
}

std::optional<std::vector<double>> ReadSampleColumn(const std::string& path, int column,
                                                    std::string& error) {
  auto text = ReadWholeFile(path, error);
  if (!text) return std::nullopt;
  auto values = ParseSampleColumn(*text, column, error);
  if (!values) error = path + ": " + error;
  return values;
}

}  // namespace korvel::demo
