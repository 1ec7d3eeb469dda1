// The demo earth-pressure engine: for each realisation it samples the soil
// properties over the mesh and evaluates the closed-form Rankine active
// earth pressure on the wall. It writes every file the front-end looks for,
// but its numbers are NOT finite-element results (see README.md).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "demo/sampling.h"

namespace korvel::demo {

// Property indices, in data-file order (kWallPropertyNames in formats.h).
enum WallProperty { kCohesion, kFriction, kDilation, kElastic, kPoisson, kUnitWeight, kK0, kWallProperties };

struct WallInput {
  std::string jobTitle;
  bool echoData = true, verbose = true, debug = false;
  std::string echoText;                      // the input as read, for the echo
  std::vector<std::string> readerMessages;   // reader remarks that did not stop the reading
  int nx = 32, ny = 32;
  double dx = 0.1, dy = 0.1;
  int wallDepth = 16;                        // elements down the left face
  std::array<PropSpec, kWallProperties> props{};
  bool tanPhi = true;                        // the friction distribution is of tan(phi)
  std::array<double, kWallProperties * kWallProperties> correlation{};  // row-major, symmetric
  int nsim = 1000;
  int32_t seed = 0;                          // 0: from the clock
  double xScale = 1.0, yScale = 1.0;
  bool pltFld = false;
  int pltFldRealization = 1, pltFldProperty = kCohesion;
  bool pltMesh = false;
  int pltMeshRealization = 1;
  bool showMesh = true, showFld = true, showLogFld = true;
  int greyFldProperty = kCohesion;
  double plotWidth = 4.0;                    // inches
  bool dumpReact = true;
  std::vector<std::pair<int, int>> samples;  // 1-based (x, y) element indices, y = 1 on top
  bool dumpSamp = false;

  WallInput();  // identity correlation
};

struct RankineEstimate {
  double ka = 0, reaction = 0, moment = 0;
};
// Ka = tan^2(45 - phi/2); reaction = Ka gamma H^2 / 2 - 2 c sqrt(Ka) H,
// not below 0; moment = reaction H / 3 about the base of the wall.
RankineEstimate ActiveRankine(double cohesion, double phiDegrees, double unitWeight, double height);

// The statistics file's first lines, which say what produced it.
extern const char* const kDemoBanner;

// Runs the engine and writes baseName + ".stt" and the outputs the input
// asks for (".cap", ".sam", ".fld", ".dis"); outputs of an earlier run that
// this one does not write are removed. Progress lines go to progress when
// input.verbose. Returns the exit status: 0 after a complete run, 1 when
// the input cannot be run (the .stt then holds an Error report).
int RunWallEngine(const WallInput& input, const std::string& baseName, std::FILE* progress);

// A statistics file holding only an Error report, for input that could not
// be read. False when it cannot be written.
bool WriteErrorStatistics(const std::string& baseName, const std::vector<std::string>& lines);

}  // namespace korvel::demo
