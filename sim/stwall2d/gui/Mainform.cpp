#include "stwall2d/gui/Mainform.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/dataline.h"
#include "core/fields.h"
#include "core/lineshapes.h"

namespace korvel::stwall2d {

namespace {

const soil::PropertyList& kProps = soil::kStwall2dProperties;

// Left edges of the row columns.
constexpr int kHelp = 8, kHelpIndent = 64, kLabel = 56, kLabelIndent = 112, kBox = 232, kLabel2 = 336, kBox2 = 472;
constexpr int kBoxW = 90, kBoxH = 21, kLabelH = 16, kCheckH = 17;

// Property defaults in file order: type, mean, SD, lower/a, upper/b,
// location, scale.
struct PropertyDefault {
  const char* type;
  float mean, sd, lower, upper, location, scale;
};
constexpr PropertyDefault kPropertyDefaults[kNumProperties] = {
    {"deterministic", 0, 0, 0, 0, 0, 1},        {"lognormal", 0.57735f, 0.173205f, 20, 40, 0, 1},
    {"deterministic", 0, 0, 0, 0, 0, 1},        {"deterministic", 100000, 0, 50000, 300000, 0, 1},
    {"deterministic", 0.3f, 0, 0.2f, 0.4f, 0, 1}, {"lognormal", 20, 6, 15, 25, 0, 1},
    {"f(phi)", 0, 0, 1, -1, 0, 1},
};

const HelpTopic kTopics[] = {
    {"PltFldHelpButton", "Display Random Field Flag", "HelpPltFld.txt"},
    {"PltMeshHelpButton", "Display Displaced Mesh Flag", "HelpPltMesh.txt"},
    {"ShowMeshHelpButton", "Show Mesh on Displaced Mesh Plot Flag", "HelpShowMesh.txt"},
    {"ShowFldHelpButton", "Show Random Field on Displaced Mesh Plot Flag", "HelpShowFld.txt"},
    {"PlotWidthHelpButton", "Set Displaced Mesh Plot Width", "HelpPlotWidth.txt"},
    {"DumpReactHelpButton", "Output Wall Reaction (Soil Force) Samples", "HelpDumpReact.txt"},
    {"SampHelpButton", "Virtual Soil Sampling", "HelpSamp.txt"},
    {"SampLocHelpButton", "Virtual Soil Sample Locations", "HelpSampLoc.txt"},
    {"DumpSampHelpButton", "Output Virtual Soil Samples", "HelpDumpSamp.txt"},
    {"NumElHelpButton", "Number of Finite Elements", "HelpNumEl.txt"},
    {"ElSizeHelpButton", "Finite Element Size", "HelpElSize.txt"},
    {"WallHelpButton", "Wall Depth and Roughness", "HelpWall.txt"},
    {"ConvergenceHelpButton", "Displacement Increment and Tolerances", "HelpConvergence.txt"},
    {"MaxitHelpButton", "Maximum Displacement Steps and Iterations", "HelpMaxit.txt"},
    {"NsimHelpButton", "Number of Realizations", "HelpNsim.txt"},
    {"GenSeedHelpButton", "Generator Seed", "HelpGenSeed.txt"},
    {"ScaleHelpButton", "Correlation Lengths", "HelpScale.txt"},
    {"VarFncHelpButton", "Spatial Covariance Function", "HelpVarFnc.txt"},
    {"CHelpButton", "Cohesion Distribution Parameters", "HelpCohesion.txt"},
    {"PhiHelpButton", "Friction Angle Distribution Parameters", "HelpFriction.txt"},
    {"PsiHelpButton", "Dilation Angle Distribution Parameters", "HelpDilation.txt"},
    {"EHelpButton", "Elastic Modulus Distribution Parameters", "HelpEMod.txt"},
    {"VHelpButton", "Poisson's Ratio Distribution Parameters", "HelpPoisson.txt"},
    {"GamHelpButton", "Unit Weight Distribution Parameters", "HelpUnitWeight.txt"},
    {"K0HelpButton", "Pressure Coefficient Distribution Parameters", "HelpK0.txt"},
    {"CorHelpButton", "Soil Property Cross-Correlations", "HelpCorrelation.txt"},
};

std::vector<ResultAction> WallResultActions() {
  return {results::MenuViewMesh, results::MenuViewField, results::MenuViewSummary,
          HistogramAction("ViewEarthHist", "&Earth Forces", "View histogram of earth forces (wall reactions)", ".cap",
                          0),
          HistogramAction("ViewSamplesHist", "&Soil Samples", "View histogram of sampled soil values", ".sam", 1)};
}

// Skips the leading blanks and tabs of a text.
const char* SkipBlanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// Skips one token and the blanks and tabs after it.
const char* SkipToken(const char* p) {
  while (*p && *p != ' ' && *p != '\t') ++p;
  return SkipBlanks(p);
}

}  // namespace

WallParams DefaultWallParams() {
  WallParams p;
  for (int i = 0; i < kNumProperties; ++i) {
    const PropertyDefault& d = kPropertyDefaults[i];
    auto& prop = p.Props[static_cast<std::size_t>(i)];
    soil::SetDistName(prop, d.type);
    prop.Mean = d.mean;
    prop.SD = d.sd;
    prop.Lower = d.lower;
    prop.Upper = d.upper;
    prop.Location = d.location;
    prop.Scale = d.scale;
  }
  p.TanPhi = 1;
  p.Sim = soil::SimulationSettings{};
  p.Sim.Nsim = 1000;
  std::snprintf(p.Sim.VarFnc, sizeof p.Sim.VarFnc, "%s", "dlavx2");
  p.Sim.PltFld = 0;
  p.Sim.ShowFld = 1;
  p.Sim.ShowLogFld = 1;
  return p;
}

TForm1::TForm1(Environment& env) : TForm1Base(Program("gstwall2d"), env) {
  BuildRows();
  Init(WallResultActions(), std::vector<HelpTopic>(std::begin(kTopics), std::end(kTopics)));
}

TForm1::~TForm1() = default;

void TForm1::BuildRows() {
  FormContext ctx = context();
  auto help = [this](const char* name, bool indented) {
    auto& b = add<forms::Button>(name);
    b.setCaption("Help");
    b.setGeometry(indented ? kHelpIndent : kHelp, 0, 40, 16);
  };
  auto check = [this](const char* name, const char* caption, bool indented, int width, void (TForm1::*handler)()) {
    auto& c = add<forms::CheckBox>(name);
    c.setCaption(caption);
    c.setGeometry(indented ? kLabelIndent : kLabel, 0, width, kCheckH);
    c.onClick = [this, handler] { (this->*handler)(); };
  };
  auto label = [this](const char* name, const char* caption, int left, int width) {
    auto& l = add<forms::Label>(name);
    l.setCaption(caption);
    l.setGeometry(left, 0, width, kLabelH);
  };
  auto box = [this](const char* name, int left, int width, std::function<void()> onExit) {
    auto& b = add<forms::Edit>(name);
    b.setGeometry(left, 0, width, kBoxH);
    b.onExit = std::move(onExit);
  };
  auto intBox = [this, box](const char* name, int left, int32_t WallParams::*field) {
    box(name, left, kBoxW, [this, name, field] { ReadIntBox(context(), get<forms::Edit>(name), params.*field); });
  };
  auto realBox = [this, box](const char* name, int left, float WallParams::*field) {
    box(name, left, kBoxW, [this, name, field] { ReadRealBox(context(), get<forms::Edit>(name), params.*field); });
  };

  help("PltFldHelpButton", false);
  help("PltMeshHelpButton", false);
  check("PltMeshCheckBox", "Produce a PostScript format file of first displaced finite element mesh?", false, 440,
        &TForm1::PltMeshReadExecute);
  help("ShowMeshHelpButton", true);
  check("ShowMeshCheckBox", "Show mesh on displaced mesh plot?", true, 300, &TForm1::ShowMeshReadExecute);
  help("ShowFldHelpButton", true);
  help("PlotWidthHelpButton", true);
  label("PlotWidthLabel", "Displaced mesh plot  width:", kLabelIndent, 160);
  box("PlotWidthBox", kBox + 56, 60, [this] { PlotWidthReadExecute(); });
  label("PlotWidthUnitsLabel", "inches", kBox + 124, 50);
  help("DumpReactHelpButton", false);
  check("DumpReactCheckBox", "Store wall reaction samples?", false, 300, &TForm1::DumpReactReadExecute);
  help("SampHelpButton", false);
  check("SampCheckBox", "Virtually sample the soil?", false, 300, &TForm1::SampReadExecute);
  help("SampLocHelpButton", true);
  label("SampLocLabel", "Sample locations (x,y indices):", kLabelIndent, 170);
  box("SampLocBox", kBox + 56, 330, [this] { SampLocReadExecute(); });
  help("DumpSampHelpButton", true);
  check("DumpSampCheckBox", "Output sampled soil properties?", true, 300, &TForm1::DumpSampReadExecute);

  help("NumElHelpButton", false);
  label("NumElLabel", "Number of elements:", kLabel, 170);
  intBox("NxeBox", kBox, &WallParams::Nxe);
  label("NxeLabel", "in x-direction", kBox + kBoxW + 6, 120);
  intBox("NyeBox", kBox2, &WallParams::Nye);
  label("NyeLabel", "in y-direction", kBox2 + kBoxW + 6, 120);
  help("ElSizeHelpButton", false);
  label("ElSizeLabel", "Element size:", kLabel, 170);
  realBox("XDimenBox", kBox, &WallParams::XDimen);
  label("XDimenLabel", "in x-direction", kBox + kBoxW + 6, 120);
  realBox("YDimenBox", kBox2, &WallParams::YDimen);
  label("YDimenLabel", "in y-direction", kBox2 + kBoxW + 6, 120);
  help("WallHelpButton", false);
  label("WallDepthLabel", "Wall extends", kLabel, 170);
  intBox("WallDepthBox", kBox, &WallParams::WallDepth);
  label("WallDepthUnits", "elements down.", kBox + kBoxW + 6, 120);
  check("WallRoughnessCheckBox", "Rough wall surface?", false, 180, &TForm1::WallRoughnessReadExecute);
  get<forms::CheckBox>("WallRoughnessCheckBox").setLeft(kBox2);
  help("ConvergenceHelpButton", false);
  label("DispIncLabel", "Displacement increment:", kLabel, 170);
  realBox("DispIncBox", kBox, &WallParams::DispInc);
  label("PlastTolLabel", "Plastic tol:", kLabel2, 70);
  realBox("PlastTolBox", kLabel2 + 72, &WallParams::PlastTol);
  get<forms::Edit>("PlastTolBox").setSize(60, kBoxH);
  label("BearTolLabel", "Stress tol:", kBox2 + 20, 64);
  realBox("BearTolBox", kBox2 + 86, &WallParams::BearTol);
  get<forms::Edit>("BearTolBox").setSize(60, kBoxH);
  help("MaxitHelpButton", false);
  label("MaxstLabel", "Max number of steps:", kLabel, 170);
  intBox("MaxstBox", kBox, &WallParams::Maxst);
  label("MaxitLabel", "Max number of iterations:", kLabel2, 130);
  intBox("MaxitBox", kBox2, &WallParams::Maxit);

  help("NsimHelpButton", false);
  help("GenSeedHelpButton", false);
  help("ScaleHelpButton", false);
  help("VarFncHelpButton", false);
  sim_ = std::make_unique<soil::SimulationBlock>(ctx, params.Sim, soil::kStwall2dSimLabels, soil::Dimensions::Two,
                                                 &kProps);

  for (int i = 0; i < kNumProperties; ++i) {
    auto& dist = params.Props[static_cast<std::size_t>(i)];
    blocks_.push_back(std::make_unique<soil::PropertyBlock>(ctx, kProps, i, dist,
                                                            kProps[i].isFriction() ? &params.TanPhi : nullptr));
  }
  grid_ = std::make_unique<soil::CorrelationGrid>(ctx, kProps, correlations);
  for (auto& b : blocks_) b->onTypesChanged = [this] { grid_->RefreshCorrelationBoxes(); };

  auto& spacer = add<forms::Panel>("BottomSpacerPanel");
  spacer.setGeometry(kHelp, 0, 40, 8);
}

void TForm1::SetRecordDefaults() {
  params = DefaultWallParams();
  ShowRecord();
  for (auto& b : blocks_) b->ShowRecord();
  correlations.reset();
  grid_->RefreshCorrelationBoxes();
}

void TForm1::ShowRecord() {
  sim_->ShowRecord();
  ShowFlag(get<forms::CheckBox>("PltMeshCheckBox"), params.PltMesh);
  ShowFlag(get<forms::CheckBox>("ShowMeshCheckBox"), params.ShowMesh);
  ShowReal(get<forms::Edit>("PlotWidthBox"), params.PlotWidth);
  ShowFlag(get<forms::CheckBox>("DumpReactCheckBox"), params.DumpReact);
  ShowFlag(get<forms::CheckBox>("SampCheckBox"), params.SampleSoil);
  get<forms::Edit>("SampLocBox").setText("");
  ShowFlag(get<forms::CheckBox>("DumpSampCheckBox"), params.DumpSamp);
  EnableSampleControls();
  ShowInt(get<forms::Edit>("NxeBox"), params.Nxe);
  ShowInt(get<forms::Edit>("NyeBox"), params.Nye);
  ShowReal(get<forms::Edit>("XDimenBox"), params.XDimen);
  ShowReal(get<forms::Edit>("YDimenBox"), params.YDimen);
  ShowInt(get<forms::Edit>("WallDepthBox"), params.WallDepth);
  ShowFlag(get<forms::CheckBox>("WallRoughnessCheckBox"), params.WallRough);
  ShowDispInc();
  ShowReal(get<forms::Edit>("PlastTolBox"), params.PlastTol);
  ShowReal(get<forms::Edit>("BearTolBox"), params.BearTol);
  ShowInt(get<forms::Edit>("MaxstBox"), params.Maxst);
  ShowInt(get<forms::Edit>("MaxitBox"), params.Maxit);
}

// The displacement increment shows in fixed notation with 8 decimals.
void TForm1::ShowDispInc() {
  get<forms::Edit>("DispIncBox").setText(strformat("%.8f", static_cast<double>(params.DispInc)));
}

void TForm1::EnableSampleControls() {
  bool on = params.SampleSoil != 0;
  for (const char* name : {"SampLocLabel", "SampLocBox", "DumpSampCheckBox"}) find(name)->setEnabled(on);
}

void TForm1::UpdateDependentControls() {
  sim_->EnableFieldPlotType();
  bool mesh = get<forms::CheckBox>("PltMeshCheckBox").checked();
  for (const char* name : {"ShowMeshCheckBox", "ShowFldCheckBox", "ShowLogFldCheckBox", "GreyFldBox", "GreyFldLabel",
                           "PlotWidthLabel", "PlotWidthUnitsLabel", "PlotWidthBox"})
    find(name)->setEnabled(mesh);
}

void TForm1::LayoutRows() {
  int top = LayoutHeadRows();
  auto next = [&top](int step) { return top += step; };
  auto row = [this](int t, std::initializer_list<const char*> labels, std::initializer_list<const char*> boxes) {
    for (const char* n : labels) find(n)->setTop(t);
    for (const char* n : boxes) find(n)->setTop(t - 3);
  };
  get<forms::Button>("PltFldHelpButton").setTop(next(24));
  sim_->PlaceFieldPlotRow(top);
  row(next(24), {"PltMeshHelpButton", "PltMeshCheckBox"}, {});
  row(next(24), {"ShowMeshHelpButton", "ShowMeshCheckBox"}, {});
  get<forms::Button>("ShowFldHelpButton").setTop(next(24));
  sim_->PlaceShowFldRow(top);
  sim_->PlaceGreyFldRow(next(24));
  row(next(24), {"PlotWidthHelpButton", "PlotWidthLabel", "PlotWidthUnitsLabel"}, {"PlotWidthBox"});
  row(next(24), {"DumpReactHelpButton", "DumpReactCheckBox"}, {});
  row(next(24), {"SampHelpButton", "SampCheckBox"}, {});
  row(next(24), {"SampLocHelpButton", "SampLocLabel"}, {"SampLocBox"});
  row(next(24), {"DumpSampHelpButton", "DumpSampCheckBox"}, {});
  row(next(24), {"NumElHelpButton", "NumElLabel", "NxeLabel", "NyeLabel"}, {"NxeBox", "NyeBox"});
  row(next(24), {"ElSizeHelpButton", "ElSizeLabel", "XDimenLabel", "YDimenLabel"}, {"XDimenBox", "YDimenBox"});
  row(next(24), {"WallHelpButton", "WallDepthLabel", "WallDepthUnits", "WallRoughnessCheckBox"}, {"WallDepthBox"});
  row(next(24), {"ConvergenceHelpButton", "DispIncLabel", "PlastTolLabel", "BearTolLabel"},
      {"DispIncBox", "PlastTolBox", "BearTolBox"});
  row(next(24), {"MaxitHelpButton", "MaxstLabel", "MaxitLabel"}, {"MaxstBox", "MaxitBox"});
  get<forms::Button>("NsimHelpButton").setTop(next(24));
  sim_->PlaceNsimRow(top);
  get<forms::Button>("GenSeedHelpButton").setTop(next(24));
  sim_->PlaceGenSeedRow(top);
  get<forms::Button>("ScaleHelpButton").setTop(next(24));
  sim_->PlaceScaleRow(top);
  get<forms::Button>("VarFncHelpButton").setTop(next(24));
  sim_->PlaceVarFncRow(top);
  for (int i = 0; i < kNumProperties; ++i) {
    bool first = i == 0, friction = kProps[i].isFriction();
    int row1 = next(first ? 29 : (friction ? 29 : 24));
    int row2 = next(friction ? 29 : 24);
    int row3 = next(24);
    blocks_[static_cast<std::size_t>(i)]->Place(row1, row2, row3);
  }
  int caption = next(24);
  int heading = next(24);
  grid_->Place(caption, heading, next(24));
  top += 24 * (kNumProperties - 1);
  get<forms::Panel>("BottomSpacerPanel").setTop(next(24));
}

// ---- handlers

void TForm1::PltMeshReadExecute() {
  params.PltMesh = get<forms::CheckBox>("PltMeshCheckBox").checked() ? 1 : 0;
  UpdateDependentControls();
  FormChanged = true;
}

void TForm1::ShowMeshReadExecute() { ReadCheckBox(context(), get<forms::CheckBox>("ShowMeshCheckBox"), params.ShowMesh); }

void TForm1::PlotWidthReadExecute() { ReadRealBox(context(), get<forms::Edit>("PlotWidthBox"), params.PlotWidth); }

void TForm1::DumpReactReadExecute() {
  ReadCheckBox(context(), get<forms::CheckBox>("DumpReactCheckBox"), params.DumpReact);
}

void TForm1::SampReadExecute() {
  ReadCheckBox(context(), get<forms::CheckBox>("SampCheckBox"), params.SampleSoil);
  EnableSampleControls();
}

void TForm1::DumpSampReadExecute() {
  ReadCheckBox(context(), get<forms::CheckBox>("DumpSampCheckBox"), params.DumpSamp);
}

void TForm1::WallRoughnessReadExecute() {
  ReadCheckBox(context(), get<forms::CheckBox>("WallRoughnessCheckBox"), params.WallRough);
}

// Takes up to NumSamples (from the file) or 64 (from the box) pairs "%d %d"
// from text. A pair that does not read ends the list with its message.
void TForm1::ReadSampleLocations(const char* text, bool fromFile, DataReader* r) {
  const char* p = SkipBlanks(text);
  int limit = fromFile ? params.NumSamples : kMaxSamples;
  int count = 0;
  while (count < limit && (fromFile || *p)) {
    int32_t x = 0, y = 0;
    if (std::sscanf(p, "%d %d", &x, &y) != 2) {
      if (fromFile)
        r->message("Error reading sample locations. Please check input data file.");
      else
        ShowError("Error reading sample locations. Please check form.");
      break;
    }
    params.SampleX[static_cast<std::size_t>(count)] = x;
    params.SampleY[static_cast<std::size_t>(count)] = y;
    ++count;
    p = SkipToken(SkipToken(p));
  }
  if (!fromFile) params.NumSamples = count;
}

void TForm1::SampLocReadExecute() {
  auto& box = get<forms::Edit>("SampLocBox");
  params.NumSamples = 0;
  ReadSampleLocations(box.text().c_str(), false, nullptr);
  FormChanged = FormChanged || box.modified();
  box.setModified(false);
}

void TForm1::ReadProgramEdits() {
  sim_->PltFldTypeReadExecute();
  sim_->GreyFldReadExecute();
  PlotWidthReadExecute();
  SampLocReadExecute();
  for (const char* name : {"NxeBox", "NyeBox", "XDimenBox", "YDimenBox", "WallDepthBox", "DispIncBox", "PlastTolBox",
                           "BearTolBox", "MaxstBox", "MaxitBox"})
    get<forms::Edit>(name).fireExit();
  sim_->NsimReadExecute();
  sim_->GenSeedReadExecute();
  sim_->XScaleReadExecute();
  sim_->YScaleReadExecute();
  sim_->VarFncReadExecute();
  for (auto& b : blocks_) b->ReadAllEdits();
  grid_->ReadAllEdits();
}

// ---- checks before a run

bool TForm1::CheckSamples() {
  for (int k = 0; k < params.NumSamples && k < kMaxSamples; ++k) {
    int32_t x = params.SampleX[static_cast<std::size_t>(k)], y = params.SampleY[static_cast<std::size_t>(k)];
    if (x > params.Nxe) {
      if (Ask(strformat("Sample point #%d has x-location in excess of number of elements in the x-direction. Do you "
                        "wish to revise this?",
                        k)))
        return true;
    } else if (x < 1) {
      if (Ask(strformat("Sample point #%d has zero or negative x-location. Do you wish to revise this?", k)))
        return true;
    }
    if (y > params.Nye) {
      if (Ask(strformat("Sample point #%d has y-location in excess of number of elements in the y-direction. Do you "
                        "wish to revise this?",
                        k)))
        return true;
    } else if (y < 1) {
      if (Ask(strformat("Sample point #%d has zero or negative y-location. Do you wish to revise this?", k)))
        return true;
    }
  }
  return false;
}

bool TForm1::CheckBeforeRun() {
  const WallParams& p = params;
  auto positive = [](float v) { return v > 0; };  // false for NaN too
  if ((p.Nxe < 1 || p.Nye < 1) &&
      Ask("You have specified a non-positive number of elements. Do you wish to revise this?"))
    return true;
  if (p.SampleSoil && p.NumSamples < 1 &&
      Ask("No soil sample locations have been specified even though virtual soil sampling has been requested. Do "
          "you wish to revise this?"))
    return true;
  if (CheckSamples()) return true;
  if ((!positive(p.XDimen) || !positive(p.YDimen)) &&
      Ask("You have specified a non-positive element size. Do you wish to revise this?"))
    return true;
  if (p.WallDepth <= 0) {
    if (Ask("You have specified a nonpositive wall depth. Do you wish to revise this?")) return true;
  } else if (p.WallDepth > p.Nye - 5) {
    if (Ask("You have specified a wall depth which is within 5 elements of base. This may lead to numerical "
            "difficulties. Do you wish to revise this?"))
      return true;
  }
  if (!positive(p.PlastTol) &&
      Ask("You have specified a nonpositive plasticity convergence tolerance. Do you wish to revise this?"))
    return true;
  if (p.PlastTol > 1 &&
      Ask("You have specified a plasticity convergence tolerance in excess of 1.0. Do you wish to revise this?", true))
    return true;
  if (!positive(p.BearTol) &&
      Ask("You have specified a nonpositive stress state convergence tolerance. Do you wish to revise this?"))
    return true;
  if (p.BearTol > 1 &&
      Ask("You have specified a stress state convergence tolerance in excess of 1.0. Do you wish to revise this?",
          true))
    return true;
  if (p.Maxst <= 0 &&
      Ask("You have specified a nonpositive number for the maximum number of displacement steps. Do you wish to "
          "revise this?"))
    return true;
  if (p.Maxit <= 0 &&
      Ask("You have specified a nonpositive number for the maximum number of plasticity iterations. Do you wish to "
          "revise this?"))
    return true;
  if (sim_->CheckBeforeRun()) return true;
  return soil::CheckCorrelations(kProps, correlations, env().dialogs);
}

// ---- the data file

void TForm1::WriteProgramLines(std::string& out) {
  const WallParams& p = params;
  sim_->WriteFieldPlotLine(out);
  appendf(out, "Plot displaced FE mesh to *.dis (t/f)? . . . . .  %c %d\n", FlagChar(p.PltMesh), p.PltMeshRealization);
  appendf(out, "Output soil force samples? . . . . . . . . . . .  %c\n", FlagChar(p.DumpReact));
  appendf(out, "Number of elements in X and Y directions . . . .  %d %d\n", p.Nxe, p.Nye);
  appendf(out, "Element size in X and Y directions . . . . . . .  %g %g\n", static_cast<double>(p.XDimen),
          static_cast<double>(p.YDimen));
  appendf(out, "Wall depth in elements [rough?]  . . . . . . . .  %d %c\n", p.WallDepth, FlagChar(p.WallRough));
  appendf(out, "Displacement increment, plastic tol, stress tol.  %g %g %g\n", static_cast<double>(p.DispInc),
          static_cast<double>(p.PlastTol), static_cast<double>(p.BearTol));
  appendf(out, "Max displacement steps, max iterations . . . . .  %d %d\n", p.Maxst, p.Maxit);
  for (auto& b : blocks_) b->Write(out);
  sim_->WriteNsimLine(out);
  sim_->WriteGenSeedLine(out);
  sim_->WriteScaleLine(out);
  sim_->WriteVarFncLine(out);
  soil::WriteCorrelationTable(out, kProps, correlations);
  appendf(out, "Show element boundaries  . . . . . . . . . . . .  %c\n", FlagChar(p.ShowMesh));
  sim_->WriteBackgroundLine(out);
  appendf(out, "Width of displaced mesh output plot in inches  .  %g\n", static_cast<double>(p.PlotWidth));
  appendf(out, "Number of soil property samples to take  . . . .  %d\n", p.NumSamples);
  out += "Locations of samples: (x,y) index pairs  . . . . ";
  for (int k = 0; k < p.NumSamples && k < kMaxSamples; ++k)
    appendf(out, " %d %d", p.SampleX[static_cast<std::size_t>(k)], p.SampleY[static_cast<std::size_t>(k)]);
  out += "\n";
  appendf(out, "Output sampled soil properties to *.sam? . . . .  %c\n", FlagChar(p.DumpSamp));
}

bool TForm1::ReadMeshPlotLine(DataReader& r) {
  if (!r.next("Input file ends before 'display displaced mesh' flag. Using defaults for remainder of data."))
    return false;
  if (const char* v = r.value()) {
    char word[kDataLineSize];
    int32_t realization = 0;
    int n = std::sscanf(v, "%255s %d", word, &realization);
    if (n >= 1) {
      ParseFlag(word, params.PltMesh);
      ShowFlag(get<forms::CheckBox>("PltMeshCheckBox"), params.PltMesh);
    }
    if (n >= 2) params.PltMeshRealization = realization;
  }
  UpdateDependentControls();
  return true;
}

bool TForm1::ReadWallLine(DataReader& r) {
  if (!r.next("Input file ends before wall depth. Using defaults for remainder of data.")) return false;
  const char* v = r.value();
  if (!v) {
    r.message("Wall depth not specified in input file. Using defaults.");
    return true;
  }
  int32_t depth = 0;
  char word[kDataLineSize];
  int n = std::sscanf(v, "%d %255s", &depth, word);
  if (n < 1) {
    r.message("Error reading wall depth. Please check input data file.");
    return true;
  }
  params.WallDepth = depth;
  ShowInt(get<forms::Edit>("WallDepthBox"), depth);
  if (n >= 2) {
    ParseFlag(word, params.WallRough);
    ShowFlag(get<forms::CheckBox>("WallRoughnessCheckBox"), params.WallRough);
  }
  return true;
}

bool TForm1::ReadToleranceLine(DataReader& r) {
  if (!r.next("Input file ends before displacement increment and tolerances. Using defaults for remainder of data."))
    return false;
  const char* v = r.value();
  if (!v) {
    r.message("Displacement increment and tolerances not specified in input file. Using defaults.");
    return true;
  }
  float inc = 0, plast = 0, bear = 0;
  int n = std::sscanf(v, "%f %f %f", &inc, &plast, &bear);
  if (n < 2) {
    r.message("Error reading displacement increment and tolerances. Please check input data file.");
    return true;
  }
  params.DispInc = inc;
  params.PlastTol = plast;
  params.BearTol = n >= 3 ? bear : plast;
  ShowDispInc();
  ShowReal(get<forms::Edit>("PlastTolBox"), params.PlastTol);
  ShowReal(get<forms::Edit>("BearTolBox"), params.BearTol);
  return true;
}

bool TForm1::ReadStepsLine(DataReader& r) {
  if (!r.next("Input file ends before maximum displacement steps and iterations. Using defaults for remainder of "
              "data."))
    return false;
  const char* v = r.value();
  if (!v) {
    r.message("Maximum displacement steps and iterations not specified in input file. Using defaults.");
    return true;
  }
  int32_t steps = 0, iterations = 0;
  if (std::sscanf(v, "%d %d", &steps, &iterations) != 2) {
    r.message("Error reading maximum displacement steps and iterations from input file. Using defaults.");
    return true;
  }
  params.Maxst = steps;
  params.Maxit = iterations;
  ShowInt(get<forms::Edit>("MaxstBox"), steps);
  ShowInt(get<forms::Edit>("MaxitBox"), iterations);
  return true;
}

// The lines after the correlation table: each ends the reading silently when
// the file ends.
bool TForm1::ReadTailLines(DataReader& r) {
  if (!ReadFlagLine(r, nullptr, params.ShowMesh, &get<forms::CheckBox>("ShowMeshCheckBox"))) return false;
  if (!sim_->ReadBackgroundLine(r)) return false;

  if (!r.next(nullptr)) return false;
  if (const char* v = r.value()) {
    float width = 0;
    if (std::sscanf(v, "%f", &width) != 1) {
      r.stop();
      return false;
    }
    params.PlotWidth = width;
    ShowReal(get<forms::Edit>("PlotWidthBox"), width);
  }

  if (!r.next(nullptr)) return false;
  if (const char* v = r.value()) {
    int32_t n = 0;
    if (std::sscanf(v, "%d", &n) != 1) {
      r.message("Error reading number of soil property samples to take. Please check input data file.");
    } else {
      params.NumSamples = n;
      params.SampleSoil = n > 0 ? 1 : 0;
      if (n > kMaxSamples) {
        r.message(strformat("Warning: input file specifies too many sample points (limit is %d). Please check input "
                            "data file.",
                            kMaxSamples));
        params.NumSamples = kMaxSamples;
      }
      ShowFlag(get<forms::CheckBox>("SampCheckBox"), params.SampleSoil);
      EnableSampleControls();
    }
  }

  if (!r.next(nullptr, kLongDataLineSize)) return false;
  if (const char* v = r.value()) {
    const char* text = SkipBlanks(v);
    get<forms::Edit>("SampLocBox").setText(text);
    ReadSampleLocations(text, true, &r);
  } else if (params.NumSamples > 0) {
    r.message("Insufficient sample locations specified to match number of samples. Please check input data file.");
  }

  ReadFlagLine(r, nullptr, params.DumpSamp, &get<forms::CheckBox>("DumpSampCheckBox"));
  r.stop();
  return false;
}

void TForm1::ReadProgramLines(DataReader& r) {
  if (!sim_->ReadFieldPlotLine(r)) return;
  if (!ReadMeshPlotLine(r)) return;
  if (!ReadFlagLine(r, "Input file ends before 'output wall reaction samples' flag. Using defaults for remainder of "
                       "data.",
                    params.DumpReact, &get<forms::CheckBox>("DumpReactCheckBox")))
    return;
  if (!ReadIntPairLine(r,
                       {"Input file ended before number of elements. Using defaults for remainder of data.",
                        "Number of elements not specified in input file. Using defaults.",
                        "Error reading number of elements from input file. Please check input file."},
                       params.Nxe, params.Nye, &get<forms::Edit>("NxeBox"), &get<forms::Edit>("NyeBox")))
    return;
  if (!ReadRealPairLine(r,
                        {"Input file ended before element dimensions. Using defaults for remainder of data.",
                         "Element size not specified in input file. Using defaults.",
                         "Error reading element size from input file. Please check input file."},
                        params.XDimen, params.YDimen, &get<forms::Edit>("XDimenBox"), &get<forms::Edit>("YDimenBox")))
    return;
  if (!ReadWallLine(r) || !ReadToleranceLine(r) || !ReadStepsLine(r)) return;
  for (auto& b : blocks_)
    if (!b->Read(r)) return;
  if (!sim_->ReadNsimLine(r) || !sim_->ReadGenSeedLine(r) || !sim_->ReadScaleLine(r) || !sim_->ReadVarFncLine(r))
    return;
  if (!grid_->Read(r)) return;
  ReadTailLines(r);
}

const HistKindSpec* TForm1::HistKindSpecFor(int kind) const {
  HistKindSpec hist;
  hist.kind = kind;
  if (kind == 0) {
    hist.action = "ViewEarthHist";
    hist.heading = "Earth Pressure Histogram Options";
    hist.groupCaption = "Quantity to Plot:";
    hist.items = {"Wall Reaction", "Overturning Moment"};
    if (params.SampleSoil) {
      hist.items.push_back("Rankine Reaction");
      hist.items.push_back("Rankine Moment");
    }
    hist.extension = ".cap";
  } else if (kind == 1) {
    hist.action = "ViewSamplesHist";
    hist.heading = "Soil Samples Histogram Options";
    hist.groupCaption = "Sampled Property to Plot:";
    hist.items = {"Friction Angle", "Unit Weight", "Cohesion"};
    hist.extension = ".sam";
  } else {
    return nullptr;
  }
  histSpec_ = hist;
  return &histSpec_;
}

}  // namespace korvel::stwall2d
