// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/histoptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace korvel::demo {

namespace {

// The whole text must be one finite number, so "1.5e" and "inf" are refused.
std::optional<double> Real(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> Integer(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  // The bound of one billion either way keeps the value inside int, so the cast cannot overflow
  // even where long is 64 bits.
  if (*end != '\0' || errno == ERANGE || v < -1000000000L || v > 1000000000L) return std::nullopt;
  return static_cast<int>(v);
}

// "a,b,c" as exactly n reals.
std::optional<std::vector<double>> Reals(const std::string& text, std::size_t n) {
  std::vector<double> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = text.find(',', start);
    // Each piece between commas goes to Real, so an empty piece, as in "1,,2" or after a trailing
    // comma, fails the whole list.
    auto v = Real(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (!v) return std::nullopt;
    out.push_back(*v);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // The count must match exactly: "5,4,1.5" fails where four numbers are wanted.
  if (out.size() != n) return std::nullopt;
  return out;
}

std::string Shown(const std::string& text) {
  std::string out;
  // Control bytes become '?' and at most 40 characters are kept, with no mark when the text is
  // cut.
  for (char c : text.substr(0, 40)) out += (static_cast<unsigned char>(c) >= 32 && c != 127) ? c : '?';
  return out;
}

// Options that take no value, and those that need one.
constexpr const char* kFlagLetters = "AacKLT";
// Each letter is in exactly one of the two lists; a letter in neither is an unknown option.
constexpr const char* kValueLetters = "bdekopxy";

}  // namespace

// The word PROGRAM is printed as it stands; the caller prints its own name in the error line
// above.
const char* BarUsage() {
  return "usage: PROGRAM [options] SAMPLEFILE\n"
         "  -A            show the Anderson-Darling statistic of the fitted distribution\n"
         "  -a            use absolute values\n"
         "  -bN           N histogram intervals (default 50)\n"
         "  -c            show the chi-square goodness-of-fit p-value of the fitted distribution\n"
         "  -dN           fit a distribution: 0 normal, 1 lognormal, 2 exponential, 3 beta,\n"
         "                4 gamma, 5 uniform\n"
         "  -eXL,YL,XO,YO axis lengths and origin in inches (default 5,4,1.5,1.5)\n"
         "  -kX,Y         offset of the line key in inches\n"
         "  -K            no line key\n"
         "  -L            logarithmically scaled x axis\n"
         "  -oV           vertical offset of the titles in inches\n"
         "  -T            no titles\n"
         "  -pN           plot column N of the sample file (default 1)\n"
         "  -xMIN,MAX,INC x axis range and tick increment (a tick factor on a log axis)\n"
         "  -yMIN,MAX,INC y axis range and tick increment\n";
}

std::optional<BarOptions> ParseBarOptions(std::span<const std::string> args, std::string& error) {
  BarOptions o;
  bool haveFile = false;
  auto fail = [&](const std::string& why) {
    error = why;
    return std::optional<BarOptions>();
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Anything not starting with '-', and "-" alone, is taken as the sample file, and only one is
    // accepted.
    if (arg.size() < 2 || arg[0] != '-') {
      if (arg.empty()) return fail("empty argument");
      if (haveFile) return fail("more than one sample file given ('" + Shown(o.file) + "' and '" + Shown(arg) + "')");
      o.file = arg;
      haveFile = true;
      continue;
    }
    const char letter = arg[1];
    std::string value = arg.substr(2);
    // Letters cannot be bundled: "-Ac" is an error, not -A plus -c.
    if (std::strchr(kFlagLetters, letter)) {
      if (!value.empty()) return fail("option -" + std::string(1, letter) + " takes no value: '" + Shown(arg) + "'");
    } else if (std::strchr(kValueLetters, letter)) {
      // A value may follow the letter, as in "-b20", or be the next argument, as in "-b 20". The
      // next argument is taken as it stands, even when it starts with '-'.
      if (value.empty()) {
        if (i + 1 >= args.size()) return fail("option -" + std::string(1, letter) + " needs a value");
        value = args[++i];
      }
    } else {
      return fail("unknown option '" + Shown(arg) + "'");
    }
    // Options may repeat, and a later one overwrites the setting of an earlier one with the same
    // letter.
    const std::string bad = "bad value in option '" + Shown(arg) + "'";
    switch (letter) {
      case 'A': o.andersonDarling = true; break;
      case 'a': o.absoluteValues = true; break;
      case 'c': o.chiSquare = true; break;
      case 'K': o.lineKey = false; break;
      case 'L': o.logScale = true; break;
      case 'T': o.titles = false; break;
      case 'b': {
        auto n = Integer(value);
        if (!n || *n < 1 || *n > kMaxIntervals)
          return fail(bad + ": the number of intervals must be 1 to " + std::to_string(kMaxIntervals));
        o.intervals = *n;
        break;
      }
      case 'd': {
        auto n = Integer(value);
        if (!n || *n < 0 || *n >= kDistKinds) return fail(bad + ": the distribution type must be 0 to 5");
        o.fit = static_cast<DistKind>(*n);
        break;
      }
      case 'e': {
        auto v = Reals(value, 4);
        if (!v) return fail(bad + ": four numbers XL,YL,XO,YO expected");
        if (!((*v)[0] > 0) || !((*v)[1] > 0) || (*v)[0] > 100 || (*v)[1] > 100)
          return fail(bad + ": axis lengths must be above 0 and at most 100 inches");
        if ((*v)[2] < 0 || (*v)[3] < 0 || (*v)[2] > 100 || (*v)[3] > 100)
          return fail(bad + ": the origin must be 0 to 100 inches");
        // setAxes records that the axis lengths and origin came from -e.
        o.setAxes = true;
        o.xLength = (*v)[0];
        o.yLength = (*v)[1];
        o.xOrigin = (*v)[2];
        o.yOrigin = (*v)[3];
        break;
      }
      case 'k': {
        auto v = Reals(value, 2);
        if (!v || std::fabs((*v)[0]) > 100 || std::fabs((*v)[1]) > 100)
          return fail(bad + ": two offsets X,Y in inches expected");
        o.keyXOffset = (*v)[0];
        o.keyYOffset = (*v)[1];
        break;
      }
      case 'o': {
        auto v = Real(value);
        if (!v || std::fabs(*v) > 100) return fail(bad + ": an offset in inches expected");
        o.vertOffset = *v;
        break;
      }
      case 'p': {
        auto n = Integer(value);
        if (!n || *n < 1) return fail(bad + ": the column must be 1 or more");
        o.column = *n;
        break;
      }
      case 'x':
      case 'y': {
        auto v = Reals(value, 3);
        if (!v) return fail(bad + ": three numbers MIN,MAX,INC expected");
        AxisDetails a{(*v)[0], (*v)[1], (*v)[2]};
        if (!(a.max > a.min)) return fail(bad + ": the maximum must exceed the minimum");
        if (!(a.inc > 0)) return fail(bad + ": the increment must be positive");
        (letter == 'x' ? o.xAxis : o.yAxis) = a;
        break;
      }
    }
  }
  // Options without a sample file are an error, even when every option was valid.
  if (!haveFile) return fail("no sample file given");
  // A log axis reads its details as a range of positive values and a tick factor.
  if (o.logScale && o.xAxis) {
    // The log checks run after the loop because -L may come after -x.
    if (!(o.xAxis->min > 0)) return fail("a logarithmic x axis needs a positive minimum");
    if (!(o.xAxis->inc > 1)) return fail("on a logarithmic x axis the increment is a tick factor above 1");
  }
  // axes[0] is the x axis or null, so comparing a pointer with it picks out the x axis, the only
  // one measured in tick factors when -L is given.
  const AxisDetails* axes[] = {o.xAxis ? &*o.xAxis : nullptr, o.yAxis ? &*o.yAxis : nullptr};
  for (const AxisDetails* a : axes) {
    if (!a) continue;
    // With -L, "-x1,1e6,10" gives ln(1e6)/ln(10) = 6 ticks. On a linear axis, "-x0,1,0.0001" gives
    // 10000 and is refused, which matches the cap of about 1000 in the histogram's tick loop.
    double ticks = (o.logScale && a == axes[0]) ? std::log(a->max / a->min) / std::log(a->inc)
                                                : (a->max - a->min) / a->inc;
    if (ticks > 1000) return fail("axis increment too small for its range (more than 1000 ticks)");
  }
  return o;
}

}  // namespace korvel::demo
