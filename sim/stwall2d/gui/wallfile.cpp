/*
 * Builds the gstwall2d form for callers that work through the TForm1Base interface, and lists the
 * record's field names with the controls that set them. MakeForm returns a new TForm1 over the
 * given environment, owned by the returned pointer. FieldControls pairs each field name with its
 * control's name, in row order.
 */
#include "stwall2d/gui/wallfile.h"

namespace korvel::stwall2d {

std::unique_ptr<TForm1Base> MakeForm(Environment& env) { return std::make_unique<TForm1>(env); }

// The function-local static is built once, on the first call, and lives to program end, so every
// caller gets a reference to the same vector and the reference never dangles.
const std::vector<FieldControl>& FieldControls() {
  static const std::vector<FieldControl> kFields = {
      {"JobTitle", "JobTitleBox"},       {"EchoData", "EchoDataCheckBox"},
      {"Verbose", "VerboseCheckBox"},    {"Debug", "DebugCheckBox"},
      {"PltFld", "PltFldCheckBox"},      {"PltFldType", "PltFldTypeBox"},
      {"PltMesh", "PltMeshCheckBox"},    {"ShowMesh", "ShowMeshCheckBox"},
      {"ShowFld", "ShowFldCheckBox"},    {"ShowLogFld", "ShowLogFldCheckBox"},
      {"GreyFldType", "GreyFldBox"},     {"PlotWidth", "PlotWidthBox"},
      {"DumpReact", "DumpReactCheckBox"}, {"SampleSoil", "SampCheckBox"},
      {"SampLoc", "SampLocBox"},         {"DumpSamp", "DumpSampCheckBox"},
      {"Nxe", "NxeBox"},                 {"Nye", "NyeBox"},
      {"XDimen", "XDimenBox"},           {"YDimen", "YDimenBox"},
      {"WallDepth", "WallDepthBox"},     {"WallRough", "WallRoughnessCheckBox"},
      {"DispInc", "DispIncBox"},         {"PlastTol", "PlastTolBox"},
      {"BearTol", "BearTolBox"},         {"Maxst", "MaxstBox"},
      {"Maxit", "MaxitBox"},             {"Nsim", "NsimBox"},
      {"GenSeed", "GenSeedBox"},         {"XScale", "XScaleBox"},
      {"YScale", "YScaleBox"},           {"VarFnc", "VarFncBox"},
  };
  return kFields;
}

}  // namespace korvel::stwall2d
