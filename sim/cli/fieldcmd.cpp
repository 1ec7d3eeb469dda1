// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "cli/fieldcmd.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>

#include "demo/formats.h"
#include "field/covariance.h"
#include "field/generator.h"

namespace korvel::cli {

const char* const kFieldHelp =
    "usage: korvel field --function NAME --cells NX,NY[,NZ] --size DX,DY[,DZ]\n"
    "                    --lengths LX,LY[,LZ] --seed S --realisations N [--fld] OUT\n\n"
    "Writes N realisations of the cell averages of a standard-normal random field\n"
    "(point variance 1) whose covariance function is NAME (dlavx2, dlsep2, dlspx2,\n"
    "dlafr2, dlsfr2 in 2D; dlavx3, dlsep3, dlspx3, dlafs3, dlsfr3 in 3D) and whose\n"
    "correlation lengths (scales of fluctuation) are LX, LY[, LZ], on a grid of\n"
    "NX x NY[ x NZ] cells of size DX x DY[ x DZ]. OUT is CSV with the header\n"
    "realisation,i,j,value (realisation,i,j,k,value in 3D): realisations from 1,\n"
    "cells from 0, i along x. With --fld, OUT is the field viewer's file of the first\n"
    "realisation (of a 3D grid, its plane k = 0) instead. Realisation r depends\n"
    "only on S and r.\n";

namespace {

// The exit statuses: 0 on success, 1 when writing or generating fails, 2 on a usage error.
constexpr int kOk = 0, kFailed = 1, kUsage = 2;

// Prints the message and then the whole field help on standard error, and returns 2.
int Usage(const std::string& message) {
  std::fprintf(stderr, "korvel: %s\n", message.c_str());
  std::fputs(kFieldHelp, stderr);
  return kUsage;
}

// A comma-separated list of numbers; nothing when a word is not a whole
// finite number.
std::optional<std::vector<double>> Numbers(const std::string& text) {
  std::vector<double> out;
  std::size_t start = 0;
  // Splits on each comma, so an empty word from "4,,8" or a trailing comma rejects the whole list;
  // "4,8" gives {4, 8}.
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string word = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    char* end = nullptr;
    // errno is cleared first so that ERANGE can only come from this strtod call; "1e999" is
    // rejected here and "inf" by the isfinite check.
    errno = 0;
    const double v = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    out.push_back(v);
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

std::optional<std::uint64_t> Whole(const std::string& text) {
  // Signs are refused up front because strtoull would accept "-1" and wrap it to the largest
  // value.
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  // Text after the digits ("12x") or a value above 2^64-1 (ERANGE) gives nothing.
  if (*end != '\0' || errno == ERANGE) return std::nullopt;
  return v;
}

// Cell counts are kept as doubles here; Fault checks later that they are whole numbers.
struct Request {
  std::string function, out;
  std::vector<double> cells, size, lengths;
  std::uint64_t seed = 0, realisations = 0;
  bool fld = false;
};

// The request, or the usage message of what is wrong.
std::optional<Request> Parse(const std::vector<std::string>& args, std::string& wrong) {
  Request r;
  // seen[n] follows the order of names; --fld is left out because it is optional and takes no
  // value.
  bool seen[6] = {};
  const char* names[6] = {"--function", "--cells", "--size", "--lengths", "--seed", "--realisations"};
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--fld") {
      r.fld = true;
      continue;
    }
    int option = -1;
    for (int n = 0; n < 6; ++n)
      if (a == names[n]) option = n;
    if (option < 0) {
      // The first word that is not an option becomes OUT. A second such word, or any unknown "--"
      // word, is an error.
      if (a.rfind("--", 0) == 0 || !r.out.empty()) {
        wrong = "field: unexpected '" + a + "'";
        return std::nullopt;
      }
      r.out = a;
      continue;
    }
    // An option given as the last argument has no value to take.
    if (k + 1 == args.size()) {
      wrong = std::string("field: ") + names[option] + " needs a value";
      return std::nullopt;
    }
    const std::string& value = args[++k];
    // When an option is repeated, the later value replaces the earlier one.
    seen[option] = true;
    std::optional<std::vector<double>> list;
    std::optional<std::uint64_t> whole;
    switch (option) {
      case 0: r.function = value; break;
      case 1: list = Numbers(value); if (list) r.cells = *list; break;
      case 2: list = Numbers(value); if (list) r.size = *list; break;
      case 3: list = Numbers(value); if (list) r.lengths = *list; break;
      case 4: whole = Whole(value); if (whole) r.seed = *whole; break;
      case 5: whole = Whole(value); if (whole) r.realisations = *whole; break;
    }
    // --function (option 0) cannot fail here; FieldCommand looks the name up afterwards.
    if ((option >= 1 && option <= 3 && !list) || (option >= 4 && !whole)) {
      wrong = std::string("field: ") + names[option] + " does not take '" + value + "'";
      return std::nullopt;
    }
  }
  // All six options are required; only the first one missing, in the order of names, is reported.
  for (int n = 0; n < 6; ++n)
    if (!seen[n]) {
      wrong = std::string("field: ") + names[n] + " is missing";
      return std::nullopt;
    }
  if (r.out.empty()) {
    wrong = "field: OUT is missing";
    return std::nullopt;
  }
  return r;
}

// What is wrong with the request's values, or "" when nothing is.
std::string Fault(const Request& r, int dims) {
  const auto count = static_cast<std::size_t>(dims);
  // dims comes from the covariance name, so dlavx3 needs three values in each of the three lists.
  if (r.cells.size() != count || r.size.size() != count || r.lengths.size() != count)
    return "field: " + r.function + " takes " + std::to_string(dims) + " cell counts, sizes and lengths";
  for (double n : r.cells)
    if (n < 1 || n != std::floor(n) || n > 1 << 20) return "field: cell counts are whole numbers from 1";
  for (double d : r.size)
    if (!(d > 0)) return "field: cell sizes are above 0";
  // A length of 0 is allowed; a negative one is not.
  for (double l : r.lengths)
    if (l < 0) return "field: correlation lengths are 0 or more";
  // --realisations 0 is refused; seed 0 is a valid seed.
  if (r.realisations < 1) return "field: --realisations is 1 or more";
  return "";
}

bool WriteCsv(const Request& r, const field::FieldGenerator& gen, const std::vector<int>& counts) {
  std::FILE* f = std::fopen(r.out.c_str(), "w");
  if (!f) return false;
  const bool three = counts.size() == 3;
  std::fputs(three ? "realisation,i,j,k,value\n" : "realisation,i,j,value\n", f);
  // A single buffer sized to the grid is refilled for each realisation.
  std::vector<double> values(gen.cellCount());
  // A 2D grid is written as a single plane, without a k column.
  const int nz = three ? counts[2] : 1;
  for (std::uint64_t real = 1; real <= r.realisations; ++real) {
    gen.generate(r.seed, real, 0, values);
    // c steps through the buffer with i fastest, then j, then k, so the rows come out in the
    // buffer's own order.
    std::size_t c = 0;
    for (int k = 0; k < nz; ++k)
      for (int j = 0; j < counts[1]; ++j)
        for (int i = 0; i < counts[0]; ++i, ++c) {
          if (three)
            std::fprintf(f, "%llu,%d,%d,%d,%.9g\n", static_cast<unsigned long long>(real), i, j, k, values[c]);
          else
            std::fprintf(f, "%llu,%d,%d,%.9g\n", static_cast<unsigned long long>(real), i, j, values[c]);
        }
  }
  // The stream error is read before fclose releases the stream. A failed write or a failed final
  // flush both give false.
  const bool written = !std::ferror(f);
  return std::fclose(f) == 0 && written;
}

bool WriteFld(const Request& r, const field::FieldGenerator& gen, const std::vector<int>& counts) {
  // Only realisation 1 is used. Indexing with j*nx+i reads only the first nx*ny values, which is
  // the k = 0 plane of a 3D grid.
  const std::vector<double> values = gen.generate(r.seed, 1, 0);
  demo::Field fld;
  fld.title = r.function + " field, seed " + std::to_string(r.seed) + ", realisation 1";
  fld.nx = counts[0];
  fld.ny = counts[1];
  // The z cell size is not used, because the field file holds a single plane.
  fld.dx = r.size[0];
  fld.dy = r.size[1];
  fld.property = "z";
  // The field file holds its top row (largest y) first; the plane k = 0.
  for (int j = fld.ny - 1; j >= 0; --j)
    for (int i = 0; i < fld.nx; ++i) fld.values.push_back(values[static_cast<std::size_t>(j) * fld.nx + i]);
  return demo::WriteField(r.out, fld);
}

}  // namespace

int FieldCommand(const std::vector<std::string>& args) {
  std::string wrong;
  // The order is: parse the options, look up the name, check the values against its dimensions,
  // apply the viewer limits, then generate.
  const std::optional<Request> r = Parse(args, wrong);
  if (!r) return Usage(wrong);
  const std::optional<field::CovarianceName> name = field::findCovarianceName(r->function);
  if (!name) return Usage("field: unknown covariance function '" + r->function + "'");
  if (const std::string fault = Fault(*r, name->dimensions); !fault.empty()) return Usage(fault);
  // Only the x and y counts are limited, because the field file takes only the plane k = 0.
  if (r->fld && (r->cells[0] * r->cells[1] > demo::kMaxFieldCells || r->cells[0] > demo::kMaxFieldSide ||
                 r->cells[1] > demo::kMaxFieldSide))
    return Usage("field: the field viewer takes at most " + std::to_string(demo::kMaxFieldSide) + " cells a side");

  std::vector<int> counts;
  // Fault has already required whole counts from 1 to 1048576, so the cast keeps each value
  // exactly.
  for (double n : r->cells) counts.push_back(static_cast<int>(n));
  // An exception from building the covariance or the generator, or from writing, is reported and
  // gives exit status 1.
  try {
    const field::Covariance covariance = field::Covariance::fromName(r->function, r->lengths);
    const field::FieldGenerator gen(counts, r->size, covariance);
    // This is only a warning: the realisations are still written.
    if (gen.varianceError() > 0)
      std::fprintf(stderr, "korvel: warning: cell variances may be off by up to %.3g (the embedding was clipped)\n",
                   gen.varianceError());
    // When the file cannot be opened or the write fails, the status is 1, and a partly written OUT
    // may be left behind.
    if (!(r->fld ? WriteFld(*r, gen, counts) : WriteCsv(*r, gen, counts))) {
      std::fprintf(stderr, "korvel: unable to write %s\n", r->out.c_str());
      return kFailed;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvel: field: %s\n", e.what());
    return kFailed;
  }
  return kOk;
}

}  // namespace korvel::cli
