// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/documentfiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "core/dataline.h"

namespace korvel {

namespace fs = std::filesystem;

// Skips the first line as the title, then takes the first 48 characters of each longer line as its
// label and trims the trailing blanks and dots. "Length .......  12.5" gives "Length". A line no
// longer than kValueColumn, or a label made only of blanks and dots, adds nothing.
std::vector<std::string> DataFileLabels(const std::string& text) {
  constexpr std::size_t kLabelWidth = 48;
  std::vector<std::string> labels;
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);  // the title
  while (std::getline(in, line)) {
    // Files are read in binary, so a CRLF line keeps its '\r'; it is dropped so that it counts
    // neither in the length test nor in the label.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() <= kValueColumn) continue;
    std::string label = line.substr(0, kLabelWidth);
    const std::size_t end = label.find_last_not_of(" .");
    if (end == std::string::npos) continue;
    label.erase(end + 1);
    labels.push_back(std::move(label));
  }
  return labels;
}

// fit counts how many of the file's distinct labels a program's default labels hold. For file
// labels {A,B,C}, a reader-engine program holding {A} and an X-engine program holding {A,B,C} give
// readersFit 1 and bestFit 3, so X is returned.
const ProgramInfo* OtherWriterOf(const std::vector<ProgramLabels>& programs, const ProgramInfo& reader,
                                 const std::vector<std::string>& fileLabels) {
  const std::set<std::string> file(fileLabels.begin(), fileLabels.end());
  auto fit = [&file](const ProgramLabels& p) {
    const std::set<std::string> own(p.labels.begin(), p.labels.end());
    return std::count_if(file.begin(), file.end(), [&own](const std::string& l) { return own.count(l) > 0; });
  };
  // Kept as a std::string so that each engine comparison below is by text.
  const std::string readerEngine = reader.engine;
  long readersFit = 0, bestFit = 0;
  const ProgramInfo* best = nullptr;
  bool tie = false;
  for (const ProgramLabels& p : programs) {
    const long n = fit(p);
    if (readerEngine == p.program->engine) {
      readersFit = std::max(readersFit, n);
    } else if (n > bestFit) {
      bestFit = n;
      best = p.program;
      tie = false;
    } else if (n == bestFit && best && std::string(best->engine) != p.program->engine) {
      tie = true;
    }
  }
  // The writer must beat every reader-engine program as well, so a file that fits the reader just
  // as well stays the reader's.
  return best && !tie && bestFit > readersFit ? best : nullptr;
}

std::string OtherProgramsFileMessage(const std::string& path, const ProgramInfo& writer, const ProgramInfo& reader) {
  return path + " is a data file of " + writer.id + ", not of " + reader.id + ". Please open it with " + writer.id +
         ".";
}

// A failure in absolute returns the path as given. A failure in weakly_canonical falls back to
// lexical normalization, which folds "." and ".." without touching the disk.
std::string ResolvedPath(const std::string& path) {
  if (path.empty()) return "";
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  if (ec) return path;
  const fs::path resolved = fs::weakly_canonical(absolute, ec);
  return ec ? absolute.lexically_normal().string() : resolved.string();
}

// An error on either file, such as a missing file, gives false, as do equal times.
bool OlderThan(const std::string& result, const std::string& data) {
  std::error_code ec1, ec2;
  const auto resultTime = fs::last_write_time(result, ec1);
  const auto dataTime = fs::last_write_time(data, ec2);
  return !ec1 && !ec2 && resultTime < dataTime;
}

std::string ReadWholeFile(const std::string& path) {
  // A file that cannot be opened leaves the stream failed, and the iterator range is then empty.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace korvel
