// gstwall2d: the earth-pressure front-end's main window. Its record
// WallParams, its rows, its data file and its checks before a run; the
// document life cycle comes from TForm1Base.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/histwin.h"
#include "core/mainform.h"
#include "soil/correlation.h"
#include "soil/propertyblock.h"
#include "soil/simulation.h"

namespace korvel::stwall2d {

inline constexpr int kMaxSamples = 64;
inline constexpr int kNumProperties = 7;

struct WallParams {
  uint8_t PltMesh = 0;
  int32_t PltMeshRealization = 1;
  uint8_t ShowMesh = 1;
  float PlotWidth = 4.0f;
  uint8_t DumpReact = 1;
  uint8_t SampleSoil = 0;
  int32_t NumSamples = 0;
  std::array<int32_t, kMaxSamples> SampleX{}, SampleY{};
  uint8_t DumpSamp = 0;
  int32_t Nxe = 32, Nye = 32;
  float XDimen = 0.1f, YDimen = 0.1f;
  int32_t WallDepth = 16;
  uint8_t WallRough = 0;
  float DispInc = -0.00001f, PlastTol = 0.001f, BearTol = 0.001f;
  int32_t Maxst = 50, Maxit = 300;
  // cohesion, friction angle, dilation angle, elastic modulus, Poisson's
  // ratio, unit weight, earth pressure coefficient
  std::array<soil::PropertyDistribution, kNumProperties> Props{};
  uint8_t TanPhi = 1;
  soil::SimulationSettings Sim;
};

// The defaults setdefaults gives the record.
WallParams DefaultWallParams();

class TForm1 : public TForm1Base {
 public:
  explicit TForm1(Environment& env);
  ~TForm1() override;

  WallParams params;
  soil::CorrelationMatrix correlations{kNumProperties};

  int32_t NsimValue() const override { return params.Sim.Nsim; }

  // Handlers of this program.
  void PltMeshReadExecute();
  void ShowMeshReadExecute();
  void PlotWidthReadExecute();
  void DumpReactReadExecute();
  void SampReadExecute();
  void SampLocReadExecute();
  void DumpSampReadExecute();
  void WallRoughnessReadExecute();

  soil::PropertyBlock& block(int i) { return *blocks_[static_cast<std::size_t>(i)]; }
  soil::SimulationBlock& simulation() { return *sim_; }
  soil::CorrelationGrid& grid() { return *grid_; }

  bool CheckBeforeRun() override;

 protected:
  void SetRecordDefaults() override;
  void ReadProgramLines(DataReader& r) override;
  void WriteProgramLines(std::string& out) override;
  void ReadProgramEdits() override;
  void LayoutRows() override;
  void UpdateDependentControls() override;
  const HistKindSpec* HistKindSpecFor(int kind) const override;

 private:
  void BuildRows();
  void ShowRecord();
  void ShowDispInc();
  void EnableSampleControls();
  void ReadSampleLocations(const char* text, bool fromFile, DataReader* r);
  bool ReadMeshPlotLine(DataReader& r);
  bool ReadWallLine(DataReader& r);
  bool ReadToleranceLine(DataReader& r);
  bool ReadStepsLine(DataReader& r);
  bool ReadTailLines(DataReader& r);
  bool CheckSamples();

  std::vector<std::unique_ptr<soil::PropertyBlock>> blocks_;
  std::unique_ptr<soil::SimulationBlock> sim_;
  std::unique_ptr<soil::CorrelationGrid> grid_;
  mutable HistKindSpec histSpec_;
};

}  // namespace korvel::stwall2d
