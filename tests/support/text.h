// Text helpers shared by the data-file tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korvel::testing {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

inline std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// The hand-written default gstwall2d data file.
inline std::string GoldenDefault() {
  std::ifstream in(KORVEL_SOURCE_DIR "/tests/stwall2d/golden/stwall2d_default.dat", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace korvel::testing
