// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Random-field and simulation settings: realisations, generator seed,
// correlation lengths, covariance function, and the two plot-property
// choices (the plotted random field and the displaced-mesh background).
// Each data-file line has its own reader and writer, because programs put
// them at different places in their files.
//
//   soil::SimulationBlock sim(ctx, params.Sim, soil::kStwall2dSimLabels,
//                             soil::Dimensions::Two, &soil::kStwall2dProperties);
//   // setdefaults:  soil::SimulationSettings d; d.Nsim = 1000; sim.SetDefaults(d);
//   // writer:       sim.WriteNsimLine(out); ...
//   // reader:       if (!sim.ReadNsimLine(reader)) return; ...
//   // ReadAllEdits: sim.PltFldTypeReadExecute(); ... in the program's order
//   // CheckBeforeRun: if (sim.CheckBeforeRun()) return revise;
//   // LayoutRows:   sim.PlaceNsimRow(top); ...
// The rows' help buttons belong to the program.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/datareader.h"
#include "core/fields.h"
#include "core/forms/controls.h"
#include "core/lineshapes.h"
#include "soil/properties.h"

namespace korvel::soil {

// The settings, with the defaults every program shares (programs set their
// own Nsim default).
struct SimulationSettings {
  int32_t Nsim = 1000;
  int32_t GenSeed = 0;
  float XScale = 1.0f, YScale = 1.0f;
  float ZScale = 1.0f;  // three-dimensional programs only
  char VarFnc[8] = "";  // empty: the first covariance name of the program
  uint8_t PltFld = 0;
  int32_t PltFldRealization = 1;
  char PltFldType[4] = "c";
  uint8_t ShowFld = 1, ShowLogFld = 1;
  char GreyFldType[4] = "c";
};

enum class Dimensions { Two, Three };
// The covariance function names, in the order of the VarFncBox items.
const std::array<const char*, 5>& CovarianceNames(Dimensions dims);

// The labels of the writer lines, which differ between programs. A null
// label: the program writes that line itself (its own wording or values).
struct SimulationLabels {
  const char* fieldPlot;     // "...  %c %d %s\n": PltFld, PltFldRealization, PltFldType
  const char* realizations;  // "...  %d\n": Nsim
  const char* seed;          // "...  %d\n": GenSeed
  const char* lengths;       // "...  %g %g\n" or "%f %f": XScale, YScale ("%f %f %f" with ZScale in 3D)
  const char* covariance;    // "...  %s\n": VarFnc
  const char* background;    // "...  %c %c %s\n": ShowFld, ShowLogFld, GreyFldType
};
extern const SimulationLabels kStwall2dSimLabels;
// gstfoot2d, gstcol2d and gstbank2d.
extern const SimulationLabels kStfoot2dSimLabels;
// gstcol3d and gstsink3d; gstcol3d writes its field plot line with the
// plotted plane itself.
extern const SimulationLabels kStcol3dSimLabels;
extern const SimulationLabels kStsink2dSimLabels;
// gstlevee2d (which writes Nsim on one line with its iteration settings)
// and gstseep2d.
extern const SimulationLabels kStlevee2dSimLabels;
extern const SimulationLabels kStseep2dSimLabels;
extern const SimulationLabels kStseep3dSimLabels;

// The reader messages of the realisations, seed and correlation-length
// lines, which some programs word differently.
struct SimulationMessages {
  LineMessages nsim;
  LineMessages seed;
  LineMessages scale;
};
// gstwall2d, gstfoot2d, gstcol3d, gstcol2d and gstbank2d.
extern const SimulationMessages kSimMessages;
// gstsink2d, gstseep2d and gstseep3d.
extern const SimulationMessages kStsink2dSimMessages;
extern const SimulationMessages kStsink3dSimMessages;
// gstlevee2d: nsim are the messages of its own realisations line.
extern const SimulationMessages kStlevee2dSimMessages;

// Item of a plot-property list that a code word selects (first letter, and
// for "p" the second), or -1 when the program does not carry that property.
int PlotItemOfWord(const PropertyList& list, const char* word);

class SimulationBlock {
 public:
  // Creates NsimLabel/NsimBox, GenSeedLabel/GenSeedBox, ScaleLabel,
  // XScaleBox, XScaleLabel, YScaleBox, YScaleLabel (in 3D also ZScaleBox,
  // ZScaleLabel), VarFncLabel/VarFncBox, and, when plotProperties is given,
  // PltFldCheckBox, PltFldTypeLabel, PltFldTypeBox, ShowFldCheckBox,
  // ShowLogFldCheckBox, GreyFldLabel, GreyFldBox (items from the list);
  // wires their events.
  SimulationBlock(FormContext ctx, SimulationSettings& s, const SimulationLabels& labels, Dimensions dims,
                  const PropertyList* plotProperties, const SimulationMessages& messages = kSimMessages);
  SimulationBlock(const SimulationBlock&) = delete;
  SimulationBlock& operator=(const SimulationBlock&) = delete;

  SimulationSettings& settings() { return s_; }

  // Record := defaults (an empty VarFnc becomes the first name), then
  // ShowRecord.
  void SetDefaults(const SimulationSettings& defaults);
  // Every control from the record (values only: which controls are enabled
  // is the program's UpdateDependentControls, with the two Enable helpers).
  void ShowRecord();

  // Handlers.
  void NsimReadExecute();
  void GenSeedReadExecute();
  void XScaleReadExecute();
  void YScaleReadExecute();
  void ZScaleReadExecute();
  void VarFncReadExecute();
  void PltFldReadExecute();
  void PltFldTypeReadExecute();
  void ShowFldReadExecute();
  void ShowLogFldReadExecute();
  void GreyFldReadExecute();

  // Data-file lines. Readers return false when the reading has stopped. The
  // correlation lengths are "%f %f" (one value sets both), in 3D "%f %f %f"
  // (one value sets all three, two give z the y value).
  bool ReadFieldPlotLine(DataReader& r);
  bool ReadNsimLine(DataReader& r);
  bool ReadGenSeedLine(DataReader& r);
  bool ReadScaleLine(DataReader& r);
  bool ReadVarFncLine(DataReader& r);
  bool ReadBackgroundLine(DataReader& r);
  void WriteFieldPlotLine(std::string& out) const;
  void WriteNsimLine(std::string& out) const;
  void WriteGenSeedLine(std::string& out) const;
  void WriteScaleLine(std::string& out) const;
  void WriteVarFncLine(std::string& out) const;
  void WriteBackgroundLine(std::string& out) const;

  // The realisations, seed and correlation-length checks, in that order.
  // True when the user answers Yes (revise).
  bool CheckBeforeRun();
  // The checks one by one, for programs that ask only some of them or ask
  // others in between; each true when the user answers Yes (revise).
  bool CheckNsim();
  bool CheckGenSeed();
  bool CheckScale();    // any correlation length negative (or not a number)
  bool CheckVarFnc();   // a name that is not one of the program's five (a warning)

  // Row placement: labels and check boxes at the row top, boxes 3 above.
  void PlaceFieldPlotRow(int top);  // PltFldCheckBox, PltFldTypeLabel, PltFldTypeBox
  void PlaceShowFldRow(int top);    // ShowFldCheckBox, ShowLogFldCheckBox
  void PlaceGreyFldRow(int top);    // GreyFldLabel, GreyFldBox
  void PlaceNsimRow(int top);
  void PlaceGenSeedRow(int top);
  void PlaceScaleRow(int top);
  void PlaceVarFncRow(int top);

  // Enables PltFldTypeLabel and PltFldTypeBox by PltFldCheckBox.
  void EnableFieldPlotType();

  // Called after a click on PltFldCheckBox has been read, for a program
  // whose other controls follow the plot flag too.
  std::function<void()> onFieldPlotChanged;
  // Enables ShowLogFldCheckBox, GreyFldLabel and GreyFldBox by ShowFldCheckBox.
  void EnableBackgroundControls();

 private:
  bool hasPlotLists() const { return plotList_ != nullptr; }
  void readPlotType(forms::ComboBox& box, char (&field)[4]);
  void takePlotWord(DataReader& r, const char* word, char (&field)[4], forms::ComboBox* box, const char* unknownFormat);
  void selectVarFnc();

  bool threeD() const { return zScaleBox_ != nullptr; }

  FormContext ctx_;
  SimulationSettings& s_;
  const SimulationLabels& labels_;
  const SimulationMessages& messages_;
  const std::array<const char*, 5>& names_;
  const PropertyList* plotList_;

  forms::Edit *nsimBox_, *genSeedBox_, *xScaleBox_, *yScaleBox_, *zScaleBox_ = nullptr;
  forms::ComboBox* varFncBox_;
  forms::CheckBox *pltFldCheck_ = nullptr, *showFldCheck_ = nullptr, *showLogFldCheck_ = nullptr;
  forms::Label *pltFldTypeLabel_ = nullptr, *greyFldLabel_ = nullptr;
  forms::ComboBox *pltFldTypeBox_ = nullptr, *greyFldBox_ = nullptr;
};

}  // namespace korvel::soil
