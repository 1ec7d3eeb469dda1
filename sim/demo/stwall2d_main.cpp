// stwall2d: the demo earth-pressure engine (see README.md). Reads the data
// file with the front-end's own reader, then runs the closed-form estimate.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/dataline.h"
#include "demo/wallengine.h"
#include "soil/properties.h"
#include "soil/simulation.h"
#include "stwall2d/gui/wallfile.h"

namespace {

using korvel::demo::PhiFn;
using korvel::demo::PropKind;
using korvel::demo::PropSpec;
using korvel::demo::WallInput;

// This builds the same PropSpec as DistributionOf, but it reads the f(phi) function choice
// directly from Location.
PropSpec SpecOf(const korvel::soil::PropertyDistribution& d, bool fphiAllowed) {
  PropSpec p;
  p.mean = d.Mean;
  p.sd = d.SD;
  p.lower = d.Lower;
  p.upper = d.Upper;
  p.location = d.Location;
  p.scale = d.Scale;
  using korvel::soil::DistributionType;
  switch (korvel::soil::TypeOfName(d.DistName, fphiAllowed).value_or(DistributionType::Deterministic)) {
    case DistributionType::Deterministic: p.kind = PropKind::Deterministic; break;
    case DistributionType::Normal: p.kind = PropKind::Normal; break;
    case DistributionType::Lognormal: p.kind = PropKind::Lognormal; break;
    case DistributionType::Bounded: p.kind = PropKind::Bounded; break;
    case DistributionType::FPhi: {
      p.kind = PropKind::FPhi;
      // static_cast truncates, so the 0.1 lifts a stored value like 0.9999 to code 1 (sine); 2 is
      // tangent, and anything else is phi.
      int code = static_cast<int>(d.Location + 0.1f);
      p.fphi = code == 1 ? PhiFn::Sin : code == 2 ? PhiFn::Tan : PhiFn::Phi;
      break;
    }
  }
  return p;
}

// A code absent from the stwall2d list gives a negative index, which the max turns into property
// 0.
int PlotProperty(const char* code) {
  return std::max(0, korvel::soil::PlotItemOfWord(korvel::soil::kStwall2dProperties, code));
}

// Copies the form's parsed record into the flat WallInput that RunWallEngine takes, with reader
// messages kept as warnings.
WallInput InputOf(korvel::stwall2d::TForm1& form, const std::vector<std::string>& readerMessages) {
  const korvel::stwall2d::WallParams& p = form.params;
  WallInput in;
  in.jobTitle = form.JobTitle;
  in.echoData = form.EchoData;
  in.verbose = form.Verbose;
  in.debug = form.Debug;
  in.echoText = form.DataFileText();
  in.readerMessages = readerMessages;
  in.nx = p.Nxe;
  in.ny = p.Nye;
  in.dx = p.XDimen;
  in.dy = p.YDimen;
  in.wallDepth = p.WallDepth;
  const auto& list = korvel::soil::kStwall2dProperties;
  for (int k = 0; k < korvel::demo::kWallProperties; ++k)
    in.props[k] = SpecOf(p.Props[static_cast<std::size_t>(k)], list.hasFPhi(k));
  in.tanPhi = p.TanPhi;
  // Only the off-diagonal entries are set, from the upper triangle of the form's matrix. The
  // diagonal keeps the 1 written by the WallInput constructor.
  for (int i = 0; i < korvel::demo::kWallProperties; ++i)
    for (int j = 0; j < korvel::demo::kWallProperties; ++j)
      if (i != j)
        in.correlation[static_cast<std::size_t>(i) * korvel::demo::kWallProperties + j] =
            form.correlations.at(std::min(i, j), std::max(i, j));
  in.nsim = p.Sim.Nsim;
  in.seed = p.Sim.GenSeed;
  in.xScale = p.Sim.XScale;
  in.yScale = p.Sim.YScale;
  in.pltFld = p.Sim.PltFld;
  in.pltFldRealization = p.Sim.PltFldRealization;
  in.pltFldProperty = PlotProperty(p.Sim.PltFldType);
  in.pltMesh = p.PltMesh;
  in.pltMeshRealization = p.PltMeshRealization;
  in.showMesh = p.ShowMesh;
  in.showFld = p.Sim.ShowFld;
  in.showLogFld = p.Sim.ShowLogFld;
  in.greyFldProperty = PlotProperty(p.Sim.GreyFldType);
  in.plotWidth = p.PlotWidth;
  in.dumpReact = p.DumpReact;
  // The count is clamped to 0..kMaxSamples, so the loop reads at most that many SampleX and
  // SampleY entries.
  const int n = std::clamp(p.NumSamples, 0, korvel::stwall2d::kMaxSamples);
  for (int k = 0; k < n; ++k) in.samples.emplace_back(p.SampleX[k], p.SampleY[k]);
  in.dumpSamp = p.DumpSamp;
  return in;
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when the file cannot be read or the engine fails, and
// otherwise the engine's result.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: stwall2d DATAFILE\n");
    return 2;
  }
  const std::string path = argv[1];
  const std::string baseName = korvel::BaseNameOf(path);

  korvel::Headless wall(korvel::stwall2d::MakeForm, /*readSettings=*/false);
  // Load does not throw on a bad file; a failure is reported through ReadStopMessage, which is
  // checked below.
  wall.Load(path);
  // MakeForm builds the gstwall2d form.
  auto& form = static_cast<korvel::stwall2d::TForm1&>(*wall.form);
  const std::vector<std::string>& messages = wall.dialogs.messages;
  // On a read failure a short .stt file still records why, so the run leaves a report.
  if (!form.ReadStopMessage.empty()) {
    std::fprintf(stderr, "stwall2d: %s\n", form.ReadStopMessage.c_str());
    std::vector<std::string> report = {"Error: the data file " + path + " could not be read:",
                                       "  " + form.ReadStopMessage,
                                       "The demo engine stopped without results."};
    if (!korvel::demo::WriteErrorStatistics(baseName, report))
      std::fprintf(stderr, "stwall2d: cannot write %s.stt\n", baseName.c_str());
    return 1;
  }
  return korvel::demo::RunWallEngine(InputOf(form, messages), baseName, stdout);
}
