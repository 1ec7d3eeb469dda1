// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/figure.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/dataline.h"
#include "demo/formats.h"

namespace korvel::demo {

namespace {

// The first line of a plot description must be this word followed by version 1.
constexpr const char* kMagic = "drawfig";
constexpr double kMaxCoordinate = 1000.0;  // inches
constexpr double kMaxPage = 200.0;
constexpr double kMaxTextSize = 500.0;     // points

// A newline is not blank here because ParseFigure has already split the text at newlines.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// Splits a line into blank-separated words, remembering where each starts.
struct Words {
  std::vector<std::string_view> words;
  std::vector<std::size_t> starts;
  // Starts are kept so that a text command can take the rest of the raw line with its inner
  // spaces. For example, "  text 1 2" gives the words "text", "1" and "2", starting at 2, 7 and 9.
  explicit Words(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && IsBlank(line[i])) ++i;
      if (i >= line.size()) break;
      std::size_t start = i;
      while (i < line.size() && !IsBlank(line[i])) ++i;
      words.push_back(line.substr(start, i - start));
      starts.push_back(start);
    }
  }
};

// The whole word must convert: "1.5x" is refused, and so is a word longer than 40 characters,
// which the buffer cannot hold. Overflow and underflow (ERANGE, e.g. "1e-400") and "inf" or "nan"
// are refused too.
std::optional<double> Number(std::string_view word) {
  if (word.empty() || word.size() > 40) return std::nullopt;
  char buf[41];
  std::memcpy(buf, word.data(), word.size());
  buf[word.size()] = '\0';
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(buf, &end);
  if (end != buf + word.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Error messages quote at most 24 characters, with control characters and DEL shown as '?'; bytes
// of 128 and above are kept.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, 24)) out += (static_cast<unsigned char>(c) >= 32 && c != 127) ? c : '?';
  return out;
}

// Parses one command line; returns an error text or an empty string.
class LineParser {
 public:
  // Commands are appended to the figure as each line is parsed. parse() reads words[0], so the
  // line must hold a word; ParseFigure skips empty lines before calling it.
  LineParser(std::string_view line, Figure& figure) : line_(line), w_(line), figure_(figure) {}

  std::string parse() {
    const auto& words = w_.words;
    std::string_view key = words[0];
    if (key == "page") {
      // page is stored in the figure, not kept as a command, so a later page line replaces an
      // earlier one wherever it stands.
      if (!count(3) || !numbers(1, 2, 0.1, kMaxPage)) return error_;
      figure_.pageWidth = v_[0];
      figure_.pageHeight = v_[1];
    } else if (key == "linewidth") {
      if (!count(2) || !numbers(1, 1, 0, 100)) return error_;
      figure_.commands.emplace_back(fig::LineWidth{v_[0]});
    } else if (key == "grey") {
      if (!count(2) || !numbers(1, 1, 0, 1)) return error_;
      figure_.commands.emplace_back(fig::Grey{v_[0]});
    } else if (key == "dash") {
      if (!count(3) || !numbers(1, 2, 0, 1000)) return error_;
      figure_.commands.emplace_back(fig::Dash{v_[0], v_[1]});
    } else if (key == "box") {
      // The count of 6 includes the keyword: four coordinates, then a fill level from 0 to 1, or
      // "-" for an outline only.
      if (!count(6) || !numbers(1, 4, -kMaxCoordinate, kMaxCoordinate)) return error_;
      fig::Box b{v_[0], v_[1], v_[2], v_[3], std::nullopt};
      if (words[5] != "-") {
        // numbers() clears v_, so the coordinates are copied into b before the fill level is read.
        if (!numbers(5, 1, 0, 1)) return error_;
        b.fill = v_[0];
      }
      figure_.commands.emplace_back(b);
    } else if (key == "line") {
      std::size_t n = words.size() - 1;
      if (n < 4 || n % 2 != 0) return "line needs two or more X Y pairs";
      if (!numbers(1, n, -kMaxCoordinate, kMaxCoordinate)) return error_;
      fig::Line l;
      for (std::size_t i = 0; i < n; i += 2) l.points.emplace_back(v_[i], v_[i + 1]);
      figure_.commands.emplace_back(std::move(l));
    } else if (key == "text") {
      // With exactly six words the string is empty, since words[5] is the alignment.
      if (words.size() < 6) return "text needs X Y SIZE ANGLE ALIGN STRING";
      if (!numbers(1, 2, -kMaxCoordinate, kMaxCoordinate)) return error_;
      double x = v_[0], y = v_[1];
      // The size is in points, from 0.5 to 500; the angle is from -360 to 360.
      if (!numbers(3, 1, 0.5, kMaxTextSize)) return error_;
      double size = v_[0];
      if (!numbers(4, 1, -360, 360)) return error_;
      double angle = v_[0];
      Align align;
      if (words[5] == "l") align = Align::Left;
      else if (words[5] == "c") align = Align::Centre;
      else if (words[5] == "r") align = Align::Right;
      else return "text alignment must be l, c or r, not '" + Printable(words[5]) + "'";
      std::string text;
      if (words.size() > 6) {
        // The string is the raw line from the seventh word on, so runs of blanks inside it are
        // kept; only trailing blanks, including the '\r' of a CRLF line, are cut.
        std::string_view rest = line_.substr(w_.starts[6]);
        while (!rest.empty() && (rest.back() == '\r' || IsBlank(rest.back()))) rest.remove_suffix(1);
        text = std::string(rest);
      }
      figure_.commands.emplace_back(fig::Text{x, y, size, angle, align, std::move(text)});
    } else {
      return "unknown command '" + Printable(key) + "'";
    }
    return {};
  }

 private:
  // n counts the keyword, so the message asks for n - 1 values.
  bool count(std::size_t n) {
    if (w_.words.size() == n) return true;
    error_ = std::string(w_.words[0]) + " needs " + std::to_string(n - 1) + " values";
    return false;
  }
  // Words first..first+n-1 as numbers within [lo, hi], into v_.
  bool numbers(std::size_t first, std::size_t n, double lo, double hi) {
    // v_ is refilled on each call, so a caller must copy its values before calling again.
    v_.clear();
    for (std::size_t i = first; i < first + n; ++i) {
      auto v = Number(w_.words[i]);
      if (!v) {
        error_ = "'" + Printable(w_.words[i]) + "' is not a number";
        return false;
      }
      if (*v < lo || *v > hi) {
        error_ = strformat("%g is outside %g to %g", *v, lo, hi);
        return false;
      }
      v_.push_back(*v);
    }
    return true;
  }

  std::string_view line_;
  Words w_;
  Figure& figure_;
  std::vector<double> v_;
  std::string error_;
};

// The alignment letter that parse() reads back.
const char* AlignWord(Align a) { return a == Align::Left ? "l" : a == Align::Centre ? "c" : "r"; }

// Merges the lambdas below into one visitor for std::visit.
template <class... Ts>
struct Overload : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overload(Ts...) -> Overload<Ts...>;

}  // namespace

// Writes the text that ParseFigure reads: the magic line, the page line, then one line for each
// command in order. Coordinates are written with %.4f and sizes and levels with %.3g, so a value
// read back can differ in its later digits.
std::string WriteFigure(const Figure& figure) {
  std::string out = strformat("%s 1\npage %.4g %.4g\n", kMagic, figure.pageWidth, figure.pageHeight);
  for (const auto& command : figure.commands) {
    std::visit(Overload{
                   [&](const fig::LineWidth& c) { appendf(out, "linewidth %.3g\n", c.points); },
                   [&](const fig::Grey& c) { appendf(out, "grey %.3g\n", c.level); },
                   [&](const fig::Dash& c) { appendf(out, "dash %.3g %.3g\n", c.on, c.off); },
                   [&](const fig::Box& c) {
                     appendf(out, "box %.4f %.4f %.4f %.4f ", c.x0, c.y0, c.x1, c.y1);
                     if (c.fill)
                       appendf(out, "%.3g\n", *c.fill);
                     else
                       out += "-\n";
                   },
                   [&](const fig::Line& c) {
                     out += "line";
                     for (const auto& [x, y] : c.points) appendf(out, " %.4f %.4f", x, y);
                     out += '\n';
                   },
                   [&](const fig::Text& c) {
                     // Newlines in a string become spaces; otherwise one text command would be
                     // read back as several lines.
                     std::string text = c.text;
                     for (char& ch : text)
                       if (ch == '\n' || ch == '\r') ch = ' ';
                     appendf(out, "text %.4f %.4f %.3g %.3g %s %s\n", c.x, c.y, c.size, c.angle,
                             AlignWord(c.align), text.c_str());
                   },
               },
               command);
  }
  return out;
}

std::optional<Figure> ParseFigure(const std::string& text, std::string& error) {
  Figure figure;
  bool seenMagic = false;
  std::size_t pos = 0;
  int number = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(pos, end - pos);
    // When the last line has no newline, pos goes past the end and the loop stops.
    pos = end + 1;
    ++number;
    Words words(line);
    // Only a '#' at the start of the first word marks a comment; "grey 0 # x" is a count error.
    if (words.words.empty() || words.words[0][0] == '#') continue;
    std::string why;
    if (!seenMagic) {
      if (words.words.size() == 2 && words.words[0] == kMagic && words.words[1] == "1")
        seenMagic = true;
      else
        why = "a plot description starts with 'drawfig 1'";
    } else {
      // Each line gets a fresh parser; the page size and the commands build up in the one figure.
      why = LineParser(line, figure).parse();
    }
    if (!why.empty()) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
  }
  if (!seenMagic) {
    error = "empty plot description";
    return std::nullopt;
  }
  // A description holding only page lines is refused.
  if (figure.commands.empty()) {
    error = "the plot description draws nothing";
    return std::nullopt;
  }
  return figure;
}

// Replays the commands in file order onto one page titled title. Every box gets an outline; it is
// also filled when the file gave a level.
std::string RenderFigure(const Figure& figure, const std::string& title) {
  PostScriptPage page(title, figure.pageWidth, figure.pageHeight);
  for (const auto& command : figure.commands) {
    std::visit(Overload{
                   [&](const fig::LineWidth& c) { page.lineWidth(c.points); },
                   [&](const fig::Grey& c) { page.grey(c.level); },
                   [&](const fig::Dash& c) { page.dash(c.on, c.off); },
                   [&](const fig::Box& c) {
                     page.box(c.x0, c.y0, c.x1, c.y1, c.fill.has_value(), c.fill.value_or(1.0), true);
                   },
                   [&](const fig::Line& c) { page.polyline(c.points); },
                   [&](const fig::Text& c) { page.text(c.x, c.y, c.size, c.angle, c.align, c.text); },
               },
               command);
  }
  return page.finish();
}

int RunDrawfig(std::span<const std::string> args) {
  constexpr const char* kOutputFile = "graph1.ps";
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: drawfig FILE\n");
    return 2;
  }
  std::string error;
  // Files are read only up to 64 MiB.
  auto text = ReadWholeFile(args[0], error, 64u * 1024 * 1024);
  if (!text) {
    std::fprintf(stderr, "drawfig: %s\n", error.c_str());
    return 1;
  }
  auto figure = ParseFigure(*text, error);
  if (!figure) {
    std::fprintf(stderr, "drawfig: %s: %s\n", args[0].c_str(), error.c_str());
    return 1;
  }
  // The page title is the path as given on the command line.
  if (!WriteTextFile(kOutputFile, RenderFigure(*figure, args[0]))) {
    std::fprintf(stderr, "drawfig: cannot write %s\n", kOutputFile);
    return 1;
  }
  return 0;
}

}  // namespace korvel::demo
