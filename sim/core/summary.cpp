// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/summary.h"

#include <algorithm>
#include <array>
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
  template <std::size_t N>
  void skipToMarked(const std::array<std::string_view, N>& markers) {
    static_assert(N <= kMaxMarkers);
    for (;;) {
      std::size_t first = end_;
      for (std::size_t k = 0; k < N; ++k) first = std::min(first, nextMarker(k, markers[k]));
      if (first < end_) {
        pos_ = lineStart(first);
        return;
      }
      // No marker in the block: only the unfinished last line matters.
      pos_ = lineStart(end_);
      if (!refill()) return;
    }
  }

 private:
  static constexpr std::size_t kMaxMarkers = 4;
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

  // Position of marker k at or after pos_, or end_ when the block has none.
  // Each marker's last find is remembered, so a block is searched once.
  std::size_t nextMarker(std::size_t k, std::string_view marker) {
    if (found_[k] == kUnknown || found_[k] < pos_) {
      const void* hit = memmem(buf_.get() + pos_, end_ - pos_, marker.data(), marker.size());
      found_[k] = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - buf_.get()) : end_;
    }
    return found_[k];
  }

  // Keeps the unfinished line at pos_ (only the characters a line can store:
  // the rest of a longer line is never seen) and reads more after it.
  bool refill() {
    const std::size_t keep = std::min(end_ - pos_, kKeep);
    std::memmove(buf_.get(), buf_.get() + pos_, keep);
    pos_ = 0;
    end_ = keep;
    found_.fill(kUnknown);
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
  std::array<std::size_t, kMaxMarkers> found_{kUnknown, kUnknown, kUnknown, kUnknown};
};

bool Contains(std::string_view line, std::string_view marker) { return line.find(marker) != std::string_view::npos; }

class Extraction {
 public:
  Extraction(std::FILE* file, SummaryVariant variant) : in_(file), bank_(variant == SummaryVariant::Bank) {
    result_.lines.emplace_back();
  }

  SummaryResult run() {
    int errors = 0, warnings = 0, markers = 0;
    std::string_view line;
    for (;;) {
      if (bank_) {
        in_.skipToMarked(std::array{kError, kWarning, kSeed});
      } else {
        in_.skipToMarked(std::array{kError, kWarning, kSeed, kStatistics});
      }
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
  SummaryResult result_;
};

const char* SeedMissingFormat(SummaryVariant variant) {
  switch (variant) {
    case SummaryVariant::Levee:
      return "Couldn't find both the initial generator seed and 'Statistics based on' lines from results file %s";
    case SummaryVariant::Seep:
      return "Couldn't find the initial generator seed from results file %s";
    case SummaryVariant::Standard:
    case SummaryVariant::Bank:
      break;
  }
  return "Couldn't find the generator seed from results file %s";
}

}  // namespace

SummaryResult ExtractSummary(std::FILE* file, SummaryVariant variant) { return Extraction(file, variant).run(); }

std::optional<SummaryResult> ExtractSummaryFile(const std::string& path, SummaryVariant variant) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  SummaryResult result = ExtractSummary(file, variant);
  std::fclose(file);
  return result;
}

std::string SummaryNotFoundMessage(const ProgramInfo& program, const std::string& file) {
  return strformat("Results file, %s, not found! Run %s before viewing summary.", file.c_str(), program.engineCaps);
}

std::string SummaryFailureMessage(const ProgramInfo& program, SummaryOutcome outcome, const std::string& file) {
  switch (outcome) {
    case SummaryOutcome::Shown:
      break;
    case SummaryOutcome::SeedMissing:
      return strformat(SeedMissingFormat(program.summary), file.c_str());
    case SummaryOutcome::Premature:
      return strformat(
          "Ouput results file, %s, ended prematurely. No summary available. Please check input %s data file and rerun.",
          file.c_str(), program.engineCaps);
  }
  return "";
}

}  // namespace korvel
