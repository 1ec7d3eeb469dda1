// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/summary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/dataline.h"

namespace korvel {

namespace {

constexpr std::string_view kError = "Error";
constexpr std::string_view kWarning = "Warning";
constexpr std::string_view kSeed = "Initial generator seed";
constexpr std::string_view kStatistics = "Statistics based on";

// The markers a scan looks for, at most four.
struct Markers {
  std::array<std::string_view, 4> words{};
  std::size_t count = 0;
  std::size_t longest = 0;

  template <std::size_t N>
  explicit Markers(const std::array<std::string_view, N>& list) : count(N) {
    static_assert(N <= 4);
    for (std::size_t k = 0; k < N; ++k) {
      words[k] = list[k];
      longest = std::max(longest, list[k].size());
    }
  }
};

// The first position in [from, end) where a whole marker stands, or end.
// Each step compares a vector of bytes with the first and, shifted, with the
// last letter of every marker; only where both agree is the marker compared
// letter by letter. Statistics files are mostly digits, blanks and a few
// recurring words, so that is rare, and a step costs a few compares for V's
// 16 or 32 bytes.
template <class V>
[[gnu::always_inline]] inline std::size_t FindMarkerWith(const char* data, std::size_t from, std::size_t end,
                                                          const Markers& m) {
  constexpr std::size_t W = sizeof(V);
  auto wholeAt = [&](std::size_t at) {
    for (std::size_t k = 0; k < m.count; ++k) {
      const std::string_view w = m.words[k];
      if (at + w.size() <= end && std::memcmp(data + at, w.data(), w.size()) == 0) return true;
    }
    return false;
  };
  std::size_t i = from;
  for (; i + W + m.longest <= end; i += W) {
    V first, last, hits{};
    std::memcpy(&first, data + i, W);
    for (std::size_t k = 0; k < m.count; ++k) {
      const std::string_view w = m.words[k];
      std::memcpy(&last, data + i + w.size() - 1, W);
      hits |= (first == static_cast<signed char>(w.front())) & (last == static_cast<signed char>(w.back()));
    }
    uint64_t any[W / 8];
    std::memcpy(any, &hits, W);
    uint64_t folded = 0;
    for (uint64_t part : any) folded |= part;
    if (folded == 0) continue;
    for (std::size_t j = 0; j < W; ++j)
      if (hits[j] && wholeAt(i + j)) return i + j;
  }
  for (; i < end; ++i)
    if (wholeAt(i)) return i;
  return end;
}

using Bytes16 = signed char __attribute__((vector_size(16)));
using Bytes32 = signed char __attribute__((vector_size(32)));

std::size_t FindMarkerPortable(const char* data, std::size_t from, std::size_t end, const Markers& m) {
  return FindMarkerWith<Bytes16>(data, from, end, m);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] std::size_t FindMarkerAvx2(const char* data, std::size_t from, std::size_t end,
                                                   const Markers& m) {
  return FindMarkerWith<Bytes32>(data, from, end, m);
}
#endif

std::size_t FindMarker(const char* data, std::size_t from, std::size_t end, const Markers& m) {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return FindMarkerAvx2(data, from, end, m);
#endif
  return FindMarkerPortable(data, from, end, m);
}

// Reads a file in large blocks and hands out its lines exactly as
// ReadDataLine with a buffer of kTextLineSize bytes would store them, seen
// as C strings (cut at a NUL). It can also skip, without splitting them into
// lines, all lines that contain none of a few markers: each marker is
// looked for once over the whole block, not once per line.
class SttReader {
 public:
  static constexpr std::size_t kBlock = 256 * 1024;
  static constexpr std::size_t kKeep = kTextLineSize - 1;  // characters stored of a line

  explicit SttReader(std::FILE* file) : file_(file), buf_(new char[kBlock]) {}

  // The next line; false at the end of the file (a last line without LF
  // included). The view stays valid until the next call.
  bool next(std::string_view& line) {
    for (;;) {
      if (const char* nl = static_cast<const char*>(std::memchr(buf_.get() + pos_, '\n', end_ - pos_))) {
        line = stored(buf_.get() + pos_, nl);
        pos_ = static_cast<std::size_t>(nl - buf_.get()) + 1;
        return true;
      }
      if (!refill()) return false;
    }
  }

  // Moves to the first line that has one of the markers somewhere in its
  // bytes (or to the end of the file). The caller still tests the line as
  // stored: a marker past the stored characters or after a NUL does not count.
  void skipToMarked(const Markers& markers) {
    for (;;) {
      if (found_ == kUnknown || found_ < pos_) found_ = FindMarker(buf_.get(), pos_, end_, markers);
      if (found_ < end_) {
        pos_ = lineStart(found_);
        return;
      }
      // No marker in the block: only the unfinished last line matters.
      pos_ = lineStart(end_);
      if (!refill()) return;
    }
  }

 private:
  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

  // The characters ReadDataLine keeps of the line [begin, nl).
  static std::string_view stored(const char* begin, const char* nl) {
    std::size_t n = std::min(static_cast<std::size_t>(nl - begin), kKeep);
    if (n > 0 && begin[n - 1] == '\r') --n;
    if (const void* nul = std::memchr(begin, '\0', n)) n = static_cast<std::size_t>(static_cast<const char*>(nul) - begin);
    return {begin, n};
  }

  // Start of the line holding position at (at least pos_).
  std::size_t lineStart(std::size_t at) const {
    const void* nl = memrchr(buf_.get() + pos_, '\n', at - pos_);
    return nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - buf_.get()) + 1 : pos_;
  }

  // Keeps the unfinished line at pos_ (only the characters a line can store:
  // the rest of a longer line is never seen) and reads more after it.
  bool refill() {
    const std::size_t keep = std::min(end_ - pos_, kKeep);
    std::memmove(buf_.get(), buf_.get() + pos_, keep);
    pos_ = 0;
    end_ = keep;
    found_ = kUnknown;
    if (eof_) return false;
    const std::size_t n = std::fread(buf_.get() + end_, 1, kBlock - end_, file_);
    if (n == 0) {
      eof_ = true;
      return false;
    }
    end_ += n;
    return true;
  }

  std::FILE* file_;
  std::unique_ptr<char[]> buf_;
  std::size_t pos_ = 0, end_ = 0;
  bool eof_ = false;
  // Where the last search found the first marker of the block (at or after
  // the position it started from), so that a block is searched once.
  std::size_t found_ = kUnknown;
};

bool Contains(std::string_view line, std::string_view marker) { return line.find(marker) != std::string_view::npos; }

class Extraction {
 public:
  Extraction(std::FILE* file, SummaryVariant variant)
      : in_(file),
        bank_(variant == SummaryVariant::Bank),
        markers_(bank_ ? Markers(std::array{kError, kWarning, kSeed})
                       : Markers(std::array{kError, kWarning, kSeed, kStatistics})) {
    result_.lines.emplace_back();
  }

  SummaryResult run() {
    int errors = 0, warnings = 0, markers = 0;
    std::string_view line;
    for (;;) {
      in_.skipToMarked(markers_);
      if (!in_.next(line)) break;
      if (Contains(line, kError)) {
        addReport(line);
        ++errors;
      } else if (Contains(line, kWarning)) {
        addReport(line);
        ++warnings;
      } else if (Contains(line, kSeed)) {
        addMarker(line);
        ++markers;
        // gstbank shows everything after the seed line.
        if (bank_) return finish(SummaryOutcome::Shown);
      } else if (!bank_ && Contains(line, kStatistics)) {
        addMarker(line);
        ++markers;
        return finish(markers == 2 ? SummaryOutcome::Shown : SummaryOutcome::SeedMissing);
      }
    }
    result_.outcome = errors != 0 || warnings != 0 ? SummaryOutcome::Shown : SummaryOutcome::Premature;
    return std::move(result_);
  }

 private:
  void add(std::string_view line) { result_.lines.emplace_back(line); }

  // A report runs to the next empty line, which is not shown.
  void addReport(std::string_view first) {
    add(first);
    std::string_view line;
    while (in_.next(line) && !line.empty()) add(line);
  }

  void addMarker(std::string_view line) {
    add(line);
    add("");
  }

  // Shown: the rest of the file follows unchanged.
  SummaryResult finish(SummaryOutcome outcome) {
    if (outcome == SummaryOutcome::Shown) {
      std::string_view line;
      while (in_.next(line)) add(line);
    }
    result_.outcome = outcome;
    return std::move(result_);
  }

  SttReader in_;
  bool bank_;
  Markers markers_;
  SummaryResult result_;
};

}  // namespace

SummaryResult ExtractSummary(std::FILE* file, SummaryVariant variant) { return Extraction(file, variant).run(); }

std::optional<SummaryResult> ExtractSummaryFile(const std::string& path, SummaryVariant variant) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  SummaryResult result = ExtractSummary(file, variant);
  std::fclose(file);
  return result;
}

std::vector<std::string> ErrorReports(const std::string& path, std::size_t maxLines) {
  std::vector<std::string> lines;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return lines;
  char buf[kTextLineSize];
  bool inReport = false;
  while (lines.size() < maxLines && ReadDataLine(file, buf, sizeof buf) >= 0) {
    const std::string_view line(buf);
    if (inReport)
      inReport = !line.empty();
    else
      inReport = Contains(line, kError);
    if (inReport) lines.emplace_back(line);
  }
  std::fclose(file);
  return lines;
}

std::string SummaryNotFoundMessage(const ProgramInfo& program, const std::string& file) {
  return strformat("Results file, %s, not found! Run %s before viewing summary.", file.c_str(), program.engineCaps);
}

std::string SummaryFailureMessage(const ProgramInfo& program, SummaryOutcome outcome, const std::string& file) {
  switch (outcome) {
    case SummaryOutcome::Shown:
      break;
    case SummaryOutcome::SeedMissing:
      return strformat(program.seedMissingMessage, file.c_str());
    case SummaryOutcome::Premature:
      return strformat(
          "Ouput results file, %s, ended prematurely. No summary available. Please check input %s data file and rerun.",
          file.c_str(), program.engineCaps);
  }
  return "";
}

}  // namespace korvel
