// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "soil/simulation.h"

#include <cstdio>
#include <cstring>

#include "core/dataline.h"
#include "core/dialogs.h"
#include "core/forms/form.h"
#include "core/lineshapes.h"
#include "field/covariance.h"

namespace korvel::soil {

namespace {

// The covariance function names of one dimension, in the order of the
// random-field library's table (the first is the default).
constexpr std::array<const char*, 5> NamesOf(int dimensions) {
  // The array starts value-initialised, so any of the five slots that the table does not fill
  // stays a null pointer.
  std::array<const char*, 5> names{};
  std::size_t i = 0;
  // The loop keeps the table's own order and takes only the entries whose dimension count matches.
  // Because this runs in constant evaluation, more than five matches would make at() throw, and
  // that would stop compilation.
  for (const field::CovarianceName& n : field::kCovarianceNames)
    if (n.dimensions == dimensions) names.at(i++) = n.name.data();  // the table's names are literals
  return names;
}
// Both lists are built at compile time, so CovarianceNames hands out references to static arrays.
constexpr std::array<const char*, 5> kNames2D = NamesOf(2);
constexpr std::array<const char*, 5> kNames3D = NamesOf(3);

// Reader messages.
constexpr const char* kFieldPlotEof =
    "Input file ends before 'display first random field' flag. Using defaults for remainder of data.";
// Each LineMessages holds three texts in this order: the end-of-file text, the text for a line
// that has no value, and the text for a value that cannot be read.
constexpr LineMessages kNsimMessages{
    "Input file ends before number of realizations entry. Using defaults for remainder of data.",
    "Number of realizations not specified in data file. Using default.",
    "Error reading number of realizations. Please check input data file."};
// The settlement and seepage programs drop the word "entry".
constexpr LineMessages kNsimMessagesNoEntry{
    "Input file ends before number of realizations. Using defaults for remainder of data.", kNsimMessages.noValue,
    kNsimMessages.error};
// Generator seed messages, used by every program except the levee program, which words its own.
constexpr LineMessages kSeedMessages{
    "Input file ends before generator seed entry. Using defaults for remainder of data.",
    "Generator seed not specified in data file. Using default.",
    "Error reading generator seed. Please check input data file."};
// Correlation length messages, shared by the default set and the sink programs' set.
constexpr LineMessages kScaleMessages{
    "Input file ends before correlation lengths entry. Using defaults for remainder of data.",
    "Correlation lengths not specified in data file. Using defaults.",
    "Error reading correlation lengths from data file. Please check data file."};
// Used only by ReadVarFncLine, whatever SimulationMessages set the block was given.
constexpr LineMessages kVarFncMessages{
    "Input file ends before covariance function name. Using defaults for remainder of data.",
    "Covariance function name not specified in input file. Using default.",
    "Error reading covariance function name. Please check input file."};
// The reader shows this after it has already stored the unknown word in VarFnc.
constexpr const char* kUnknownVarFnc = "Unknown covariance function name. Please check input file.";
// %s: the program's codes, "c, phi, psi, e, or v".
constexpr const char* kUnknownFieldType =
    "Unknown soil property type to display as a random field. Should be one of %s. Trying cohesion.";
// Same %s argument as kUnknownFieldType, but for the background field word of ReadBackgroundLine.
constexpr const char* kUnknownGreyType =
    "Unknown soil property type to display as a random field on displaced mesh plot. Should be one of %s. "
    "Trying cohesion.";

// Checks before a run.
constexpr const char* kUnknownVarFncCheck = "%s is an unknown covariance function name. Do you wish to revise it?";
// Shown by CheckNsim, which asks before the zero check can run.
constexpr const char* kNegativeNsim =
    "You have specified a negative number of realizations. Do you wish to revise this?";
// An empty realisations box reads as 0: nothing would be simulated.
constexpr const char* kNoNsim = "You have specified zero realizations. Do you wish to revise this?";
// Any negative seed prompts this question, because 0 already means a random seed.
constexpr const char* kNegativeSeed = "You have specified a negative generator seed. Do you wish to revise this?";
// One question covers every axis: a negative X, Y or (in 3D) Z length gives the same text.
constexpr const char* kNegativeScale = "You have specified a negative correlation length. Do you wish to revise this?";

// Column left edges that the constructor shares among the rows. The Place methods set only the
// tops.
constexpr int kLabelLeft = 56, kIndentLeft = 112, kBoxLeft = 232, kLabel2Left = 336, kBox2Left = 472, kUnitsLeft = 570;
// A check box is placed 220 wide, a plain box kBoxWidth wide and a list kListWidth wide, whatever
// the caption.
constexpr int kBoxWidth = 90, kListWidth = 105, kLabelHeight = 16, kCheckHeight = 17, kBoxHeight = 21;
// Three correlation lengths share the row with narrower boxes and labels.
constexpr int kBox3Width = 70, kLabel3Width = 80, kScale3Step = kBox3Width + 4 + kLabel3Width + 4;

// Copies text into a fixed char array. It truncates to N-1 characters and always terminates: with
// N = 4, "abcde" becomes "abc".
template <std::size_t N>
void CopyText(char (&field)[N], const char* text) {
  std::size_t n = std::strlen(text);
  if (n > N - 1) n = N - 1;
  std::memcpy(field, text, n);
  field[n] = '\0';
}

// The result has one caption per list member, in list order, so a combo item index is also the
// PropertyList index that readPlotType relies on.
std::vector<std::string> PlotItems(const PropertyList& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.size(); ++i) items.emplace_back(list[i].plotItem);
  return items;
}

}  // namespace

// Any value other than Dimensions::Two gives the 3D names.
const std::array<const char*, 5>& CovarianceNames(Dimensions dims) {
  return dims == Dimensions::Two ? kNames2D : kNames3D;
}

namespace {
// The dotted padding sets where the value column starts on each data-file line that uses it.
constexpr const char* kRealizations = "Number of realizations . . . . . . . . . . . . .  %d\n";
constexpr const char* kSeed = "Generator seed (0 for random seed) . . . . . . .  %d\n";
constexpr const char* kCovariance = "Name of covariance function  . . . . . . . . . .  %s\n";
constexpr const char* kCovarianceBySimulator = "Name of covariance function used by simulator  .  %s\n";
// %f writes six decimals (1.5 becomes "1.500000"), whereas the %g labels of the wall and footing
// programs write "1.5".
constexpr const char* kLengths2D = "Correlation length in X [and Y] directions . . .  %f %f\n";
constexpr const char* kLengths3D = "Correlation length in X, Y, and Z directions . .  %f %f %f\n";
constexpr const char* kBackground = "Show random field as background [log?] [prop?] .  %c %c %s\n";
}  // namespace

// The fields are in write order: field plot, realizations, seed, lengths, covariance and
// background. A null field means that line is neither written nor owned by this block.
const SimulationLabels kStwall2dSimLabels{"Display a random field to *.fld (t/f)? . . . . .  %c %d %s\n",
                                          kRealizations,
                                          kSeed,
                                          "Scale of fluctuation in X [and Y] directions . .  %g %g\n",
                                          kCovariance,
                                          kBackground};

// Same as the wall labels except for the wording of the field-plot and length lines.
const SimulationLabels kStfoot2dSimLabels{"Display a random field (t/f)?  . . . . . . . . .  %c %d %s\n",
                                          kRealizations,
                                          kSeed,
                                          "Correlation length in X [and Y] directions . . .  %g %g\n",
                                          kCovariance,
                                          kBackground};

// This program has no plot-related line: both the field-plot and background labels are null.
const SimulationLabels kStcol3dSimLabels{nullptr, kRealizations, kSeed, kLengths3D, kCovariance, nullptr};
const SimulationLabels kStsink2dSimLabels{nullptr, kRealizations, kSeed,
                                          "Correlation lengths in X [and Y] directions  . .  %f %f\n", kCovariance,
                                          nullptr};
// This set writes no realizations line; the others here write one.
const SimulationLabels kStlevee2dSimLabels{nullptr, nullptr, kSeed, kLengths2D, kCovarianceBySimulator, nullptr};
const SimulationLabels kStseep2dSimLabels{nullptr, kRealizations, kSeed, kLengths2D, kCovarianceBySimulator, nullptr};
const SimulationLabels kStseep3dSimLabels{nullptr, kRealizations, kSeed, kLengths3D, kCovarianceBySimulator, nullptr};

// The default message set, with the "entry" wording for all three lines.
const SimulationMessages kSimMessages{kNsimMessages, kSeedMessages, kScaleMessages};
// The same as kSimMessages except for the realizations end-of-file text.
const SimulationMessages kStsink2dSimMessages{kNsimMessagesNoEntry, kSeedMessages, kScaleMessages};
// A scale line without any number ends the reading.
const SimulationMessages kStsink3dSimMessages{
    kNsimMessagesNoEntry, kSeedMessages,
    LineMessages{"Input file ends before correlation lengths entries. Using defaults for remainder of data.",
                 "Correlation lengths not specified in input file. Using defaults.",
                 "Correlation lengths not specified in data file. Using defaults.", true}};
// A seed line without a value is skipped silently.
const SimulationMessages kStlevee2dSimMessages{
    LineMessages{kNsimMessagesNoEntry.eof, "Number of realizations not specified in input file. Using default.",
                 "Error reading number of realizations from input file. Please check input data file."},
    LineMessages{"Input file ended before generator seed entry. Using defaults for remainder of data.", nullptr,
                 "Error reading generator seed from input file. Please check input data file."},
    LineMessages{kScaleMessages.eof, kScaleMessages.noValue,
                 "Error reading correlation lengths from data file. Please check input data file."}};

// Maps a data-file word to an item of the program's plot list by its first letter. For 'p' the
// second letter decides: "phi" gives Friction, and anything else, such as "psi", gives Dilation.
// An unrecognised first letter returns -1. A known property goes to list.indexOf.
int PlotItemOfWord(const PropertyList& list, const char* word) {
  Property p;
  switch (word[0]) {
    case 'c':
      p = Property::Cohesion;
      break;
    case 'p':
      p = word[1] == 'h' ? Property::Friction : Property::Dilation;
      break;
    case 'e':
      p = Property::Elastic;
      break;
    case 'v':
      p = Property::Poisson;
      break;
    case 'g':
      p = Property::UnitWeight;
      break;
    case 'k':
      p = Property::K0;
      break;
    default:
      return -1;
  }
  return list.indexOf(p);
}

// Builds the simulation rows on ctx.form with top 0. The Place methods set the real tops later.
// The plot rows are built only when plotProperties is given.
SimulationBlock::SimulationBlock(FormContext ctx, SimulationSettings& s, const SimulationLabels& labels,
                                 Dimensions dims, const PropertyList* plotProperties,
                                 const SimulationMessages& messages)
    : ctx_(ctx),
      s_(s),
      labels_(labels),
      messages_(messages),
      names_(CovarianceNames(dims)),
      plotList_(plotProperties) {
  // The four helpers add a named control, set its left edge and width, and wire it. Edits and
  // lists call their handler when focus leaves them; check boxes call theirs on click.
  forms::Form& form = ctx_.form;
  auto label = [&](const char* name, const char* caption, int left, int width) {
    auto& l = form.add<forms::Label>(name);
    l.setCaption(caption);
    l.setGeometry(left, 0, width, kLabelHeight);
    return &l;
  };
  auto edit = [&](const char* name, int left, void (SimulationBlock::*handler)()) {
    auto& e = form.add<forms::Edit>(name);
    e.setGeometry(left, 0, kBoxWidth, kBoxHeight);
    // The lambda captures this, so the block must outlive the form's controls that hold these
    // handlers.
    e.onExit = [this, handler] { (this->*handler)(); };
    return &e;
  };
  auto check = [&](const char* name, const char* caption, int left, void (SimulationBlock::*handler)()) {
    auto& c = form.add<forms::CheckBox>(name);
    c.setCaption(caption);
    c.setGeometry(left, 0, 220, kCheckHeight);
    c.onClick = [this, handler] { (this->*handler)(); };
    return &c;
  };
  auto list = [&](const char* name, std::vector<std::string> items, int left, void (SimulationBlock::*handler)()) {
    auto& b = form.add<forms::ComboBox>(name);
    b.setItems(std::move(items));
    b.setGeometry(left, 0, kListWidth, kBoxHeight);
    b.onExit = [this, handler] { (this->*handler)(); };
    return &b;
  };

  label("NsimLabel", "Number of simulations:", kLabelLeft, 170);
  nsimBox_ = edit("NsimBox", kBoxLeft, &SimulationBlock::NsimReadExecute);
  label("GenSeedLabel", "Generator seed:", kLabelLeft, 170);
  genSeedBox_ = edit("GenSeedBox", kBoxLeft, &SimulationBlock::GenSeedReadExecute);
  label("ScaleLabel", "Correlation lengths:", kLabelLeft, 170);
  // In 2D the two boxes use the standard box width, with the y box in the second column.
  if (dims == Dimensions::Two) {
    xScaleBox_ = edit("XScaleBox", kBoxLeft, &SimulationBlock::XScaleReadExecute);
    label("XScaleLabel", "in x-direction", kLabel2Left, 130);
    yScaleBox_ = edit("YScaleBox", kBox2Left, &SimulationBlock::YScaleReadExecute);
    label("YScaleLabel", "in y-direction", kUnitsLeft, 100);
  } else {
    // Box, then its label, for x, y and z in turn.
    struct Length {
      const char* box;
      const char* label;
      const char* caption;
      forms::Edit** field;
      void (SimulationBlock::*handler)();
    };
    // Each entry carries the address of the member pointer to fill, so one loop can create and
    // store all three boxes.
    const Length lengths[] = {
        {"XScaleBox", "XScaleLabel", "in x-direction", &xScaleBox_, &SimulationBlock::XScaleReadExecute},
        {"YScaleBox", "YScaleLabel", "in y-direction", &yScaleBox_, &SimulationBlock::YScaleReadExecute},
        {"ZScaleBox", "ZScaleLabel", "in z-direction", &zScaleBox_, &SimulationBlock::ZScaleReadExecute}};
    // Each step is kScale3Step = 158: the boxes start at 232, 390 and 548, and each label sits 74
    // to the right of its box.
    int left = kBoxLeft;
    for (const Length& l : lengths) {
      *l.field = edit(l.box, left, l.handler);
      (*l.field)->setSize(kBox3Width, kBoxHeight);
      label(l.label, l.caption, left + kBox3Width + 4, kLabel3Width);
      left += kScale3Step;
    }
  }
  label("VarFncLabel", "Covariance function:", kLabelLeft, 170);
  // The list shows names_ in table order, so an item index equals a names_ index. selectVarFnc and
  // ReadVarFncLine depend on this.
  varFncBox_ = list("VarFncBox", {names_.begin(), names_.end()}, kBoxLeft, &SimulationBlock::VarFncReadExecute);

  // With no plot list, all the plot-control pointers stay null. The plot handlers and Place
  // methods test hasPlotLists before they use them.
  if (!plotList_) return;
  pltFldCheck_ = check("PltFldCheckBox", "Plot first random field?", kLabelLeft, &SimulationBlock::PltFldReadExecute);
  pltFldTypeLabel_ = label("PltFldTypeLabel", "Property to plot:", kLabel2Left, 130);
  pltFldTypeBox_ = list("PltFldTypeBox", PlotItems(*plotList_), kBox2Left, &SimulationBlock::PltFldTypeReadExecute);
  showFldCheck_ =
      check("ShowFldCheckBox", "Show random field on plot?", kIndentLeft, &SimulationBlock::ShowFldReadExecute);
  showLogFldCheck_ =
      check("ShowLogFldCheckBox", "Show log-random field?", kLabel2Left, &SimulationBlock::ShowLogFldReadExecute);
  greyFldLabel_ = label("GreyFldLabel", "Property to plot:", kIndentLeft, 110);
  greyFldBox_ = list("GreyFldBox", PlotItems(*plotList_), kBoxLeft, &SimulationBlock::GreyFldReadExecute);
  // Both lists are captioned "Property to plot:"; their names for screen
  // readers say which plot each serves.
  pltFldTypeBox_->setCaption("Random field property to plot");
  greyFldBox_->setCaption("Background property to plot");
}

// Replaces the whole settings record, then shows it on the form.
void SimulationBlock::SetDefaults(const SimulationSettings& defaults) {
  s_ = defaults;
  // An empty covariance name is replaced by the first name of the dimension's list.
  if (s_.VarFnc[0] == '\0') CopyText(s_.VarFnc, names_[0]);
  ShowRecord();
}

// Finds s_.VarFnc by exact, case-sensitive match. With no match, the box keeps whatever item it
// already had.
void SimulationBlock::selectVarFnc() {
  for (std::size_t k = 0; k < names_.size(); ++k) {
    if (std::strcmp(s_.VarFnc, names_[k]) == 0) {
      varFncBox_->setItemIndex(static_cast<int>(k));
      return;
    }
  }
}

// Fills each control from s_ and does not mark the form as changed.
void SimulationBlock::ShowRecord() {
  ShowInt(*nsimBox_, s_.Nsim);
  ShowInt(*genSeedBox_, s_.GenSeed);
  ShowReal(*xScaleBox_, s_.XScale);
  ShowReal(*yScaleBox_, s_.YScale);
  if (threeD()) ShowReal(*zScaleBox_, s_.ZScale);
  selectVarFnc();
  if (!hasPlotLists()) return;
  ShowFlag(*pltFldCheck_, s_.PltFld);
  ShowFlag(*showFldCheck_, s_.ShowFld);
  ShowFlag(*showLogFldCheck_, s_.ShowLogFld);
  // A code that PlotItemOfWord does not know gives -1 here.
  pltFldTypeBox_->setItemIndex(PlotItemOfWord(*plotList_, s_.PltFldType));
  greyFldBox_->setItemIndex(PlotItemOfWord(*plotList_, s_.GreyFldType));
}

void SimulationBlock::NsimReadExecute() { ReadIntBox(ctx_, *nsimBox_, s_.Nsim); }
void SimulationBlock::GenSeedReadExecute() { ReadIntBox(ctx_, *genSeedBox_, s_.GenSeed); }
void SimulationBlock::XScaleReadExecute() { ReadRealBox(ctx_, *xScaleBox_, s_.XScale); }
void SimulationBlock::YScaleReadExecute() { ReadRealBox(ctx_, *yScaleBox_, s_.YScale); }
void SimulationBlock::ZScaleReadExecute() {
  if (threeD()) ReadRealBox(ctx_, *zScaleBox_, s_.ZScale);
}

// Sets FormChanged only when the box text differs from the stored name. Text longer than the
// VarFnc buffer is truncated by CopyText.
void SimulationBlock::VarFncReadExecute() {
  const std::string text = varFncBox_->text();
  if (text == s_.VarFnc) return;
  CopyText(s_.VarFnc, text.c_str());
  ctx_.FormChanged = true;
}

// The property label and list stay enabled only while "Plot first random field?" is checked.
void SimulationBlock::EnableFieldPlotType() {
  if (!hasPlotLists()) return;
  const bool on = pltFldCheck_->checked();
  pltFldTypeLabel_->setEnabled(on);
  pltFldTypeBox_->setEnabled(on);
}

// The log check, label and list of the background row follow the "Show random field on plot?"
// check.
void SimulationBlock::EnableBackgroundControls() {
  if (!hasPlotLists()) return;
  const bool on = showFldCheck_->checked();
  showLogFldCheck_->setEnabled(on);
  greyFldLabel_->setEnabled(on);
  greyFldBox_->setEnabled(on);
}

// Stores the flag first, then updates enabling, then tells the program through onFieldPlotChanged
// if that is set.
void SimulationBlock::PltFldReadExecute() {
  if (!hasPlotLists()) return;
  ReadCheckBox(ctx_, *pltFldCheck_, s_.PltFld);
  EnableFieldPlotType();
  if (onFieldPlotChanged) onFieldPlotChanged();
}

void SimulationBlock::ShowFldReadExecute() {
  if (!hasPlotLists()) return;
  ReadCheckBox(ctx_, *showFldCheck_, s_.ShowFld);
  EnableBackgroundControls();
}

void SimulationBlock::ShowLogFldReadExecute() {
  if (hasPlotLists()) ReadCheckBox(ctx_, *showLogFldCheck_, s_.ShowLogFld);
}

// Stores the selected item's code rather than its caption. An index outside the list leaves the
// field unchanged, and so does a code equal to the one already stored, which also leaves
// FormChanged alone.
void SimulationBlock::readPlotType(forms::ComboBox& box, char (&field)[4]) {
  const int item = box.itemIndex();
  if (item < 0 || item >= plotList_->size()) return;
  const char* code = (*plotList_)[item].code;
  if (std::strcmp(code, field) == 0) return;
  CopyText(field, code);
  ctx_.FormChanged = true;
}

// Used by the list's exit event; without plot lists it does nothing.
void SimulationBlock::PltFldTypeReadExecute() {
  if (hasPlotLists()) readPlotType(*pltFldTypeBox_, s_.PltFldType);
}

void SimulationBlock::GreyFldReadExecute() {
  if (hasPlotLists()) readPlotType(*greyFldBox_, s_.GreyFldType);
}

// Takes the property word of a plot line. It updates the box only when one exists, so reading also
// works for a block built without plot controls.
void SimulationBlock::takePlotWord(DataReader& r, const char* word, char (&field)[4], forms::ComboBox* box,
                                   const char* unknownFormat) {
  // With no plot list, item is 0, so the word is copied without a check.
  const int item = plotList_ ? PlotItemOfWord(*plotList_, word) : 0;
  if (item < 0) {
    // Fall back to the cohesion, the first item of every list.
    CopyText(field, "c");
    if (box) box->setItemIndex(0);
    r.message(strformat(unknownFormat, plotList_->codeListText().c_str()));
    return;
  }
  // A known word is kept as read until the next ReadAllEdits puts the code
  // of the selected item in its place.
  CopyText(field, word);
  if (box) box->setItemIndex(item);
}

// Reads "flag realization code", for example "t 3 phi". A missing line stops the reading; a line
// with no value keeps every setting.
bool SimulationBlock::ReadFieldPlotLine(DataReader& r) {
  if (!r.next(kFieldPlotEof)) return false;
  const char* value = r.value();
  if (!value) return true;
  char flag[kDataLineSize] = "", code[kDataLineSize] = "";
  // The realization number changes only when sscanf reads at least two fields.
  int32_t realization = 0;
  // n counts the fields that were read. An empty value gives no field, so nothing changes. With
  // "f" alone only the flag is set, and the realization and code are kept.
  const int n = std::sscanf(value, "%255s %d %255s", flag, &realization, code);
  if (n >= 1) {
    ParseFlag(flag, s_.PltFld);
    if (pltFldCheck_) ShowFlag(*pltFldCheck_, s_.PltFld);
  }
  if (n >= 2) s_.PltFldRealization = realization;
  if (n >= 3) takePlotWord(r, code, s_.PltFldType, pltFldTypeBox_, kUnknownFieldType);
  return true;
}

// ReadIntLine applies the block's nsim messages and shows the value in the box.
bool SimulationBlock::ReadNsimLine(DataReader& r) { return ReadIntLine(r, messages_.nsim, s_.Nsim, nsimBox_); }

bool SimulationBlock::ReadGenSeedLine(DataReader& r) {
  return ReadIntLine(r, messages_.seed, s_.GenSeed, genSeedBox_);
}

// In 3D one line holds X, Y and Z. In 2D it holds X and Y.
bool SimulationBlock::ReadScaleLine(DataReader& r) {
  if (threeD())
    return ReadRealTripleLine(r, messages_.scale, s_.XScale, s_.YScale, s_.ZScale,
                              {xScaleBox_, yScaleBox_, zScaleBox_});
  return ReadRealPairLine(r, messages_.scale, s_.XScale, s_.YScale, xScaleBox_, yScaleBox_);
}

// Every outcome except end of file returns true, so only a missing line stops the reading. A line
// with no value or no word shows its message and keeps the stored name.
bool SimulationBlock::ReadVarFncLine(DataReader& r) {
  if (!r.next(kVarFncMessages.eof)) return false;
  const char* value = r.value();
  if (!value) {
    r.message(kVarFncMessages.noValue);
    return true;
  }
  char word[kDataLineSize] = "";
  if (std::sscanf(value, " %255s", word) < 1) {
    r.message(kVarFncMessages.error);
    return true;
  }
  // The word is stored before it is checked, so an unknown name is kept and later written back
  // unless the form is read again.
  CopyText(s_.VarFnc, word);
  for (std::size_t k = 0; k < names_.size(); ++k) {
    if (std::strcmp(s_.VarFnc, names_[k]) == 0) {
      varFncBox_->setItemIndex(static_cast<int>(k));
      return true;
    }
  }
  // The unknown word stays in VarFnc while the box keeps its item; the next
  // ReadAllEdits puts the box's name back.
  r.message(kUnknownVarFnc);
  return true;
}

// Reads "show log code", for example "t f c". The end of the file stops the reading, and the call
// to next is given no message text of its own.
bool SimulationBlock::ReadBackgroundLine(DataReader& r) {
  if (!r.next(nullptr)) return false;
  const char* value = r.value();
  if (!value) return true;
  char show[kDataLineSize] = "", log[kDataLineSize] = "", code[kDataLineSize] = "";
  // Each field is set only if sscanf reached it: with "t" alone only ShowFld changes.
  const int n = std::sscanf(value, "%255s %255s %255s", show, log, code);
  if (n >= 1) {
    ParseFlag(show, s_.ShowFld);
    if (showFldCheck_) ShowFlag(*showFldCheck_, s_.ShowFld);
  }
  if (n >= 2) {
    ParseFlag(log, s_.ShowLogFld);
    if (showLogFldCheck_) ShowFlag(*showLogFldCheck_, s_.ShowLogFld);
  }
  if (n >= 3) takePlotWord(r, code, s_.GreyFldType, greyFldBox_, kUnknownGreyType);
  return true;
}

// A line whose label the program does not take from this block writes
// nothing here.
void SimulationBlock::WriteFieldPlotLine(std::string& out) const {
  // The flag is written as a single character, followed by the realization number and the stored
  // code.
  if (labels_.fieldPlot) writef(out, labels_.fieldPlot, FlagChar(s_.PltFld), s_.PltFldRealization, s_.PltFldType);
}
void SimulationBlock::WriteNsimLine(std::string& out) const {
  if (labels_.realizations) writef(out, labels_.realizations, s_.Nsim);
}
void SimulationBlock::WriteGenSeedLine(std::string& out) const {
  if (labels_.seed) writef(out, labels_.seed, s_.GenSeed);
}
// In 2D the floats are passed as doubles to match the label's %f or %g.
void SimulationBlock::WriteScaleLine(std::string& out) const {
  if (!labels_.lengths) return;
  if (threeD())
    WriteRealTripleLine(out, labels_.lengths, s_.XScale, s_.YScale, s_.ZScale);
  else
    writef(out, labels_.lengths, static_cast<double>(s_.XScale), static_cast<double>(s_.YScale));
}
// VarFnc is written as stored, including an unknown name kept by the reader.
void SimulationBlock::WriteVarFncLine(std::string& out) const {
  if (labels_.covariance) writef(out, labels_.covariance, s_.VarFnc);
}
// The two flags and the code are written in the same order that ReadBackgroundLine reads them.
void SimulationBlock::WriteBackgroundLine(std::string& out) const {
  if (labels_.background)
    writef(out, labels_.background, FlagChar(s_.ShowFld), FlagChar(s_.ShowLogFld), s_.GreyFldType);
}

// True means the user chose to revise. Because || stops early, only the first failing check asks,
// and the later checks are skipped.
bool SimulationBlock::CheckBeforeRun() { return CheckNsim() || CheckGenSeed() || CheckScale(); }

// A negative count asks with its own text. Zero asks with kNoNsim. A positive count passes without
// a dialog.
bool SimulationBlock::CheckNsim() {
  if (s_.Nsim < 0) return ctx_.dialogs.askRevise(kNegativeNsim, false);
  return s_.Nsim == 0 && ctx_.dialogs.askRevise(kNoNsim, false);
}

// Zero passes, because it asks the generator for a random seed.
bool SimulationBlock::CheckGenSeed() { return s_.GenSeed < 0 && ctx_.dialogs.askRevise(kNegativeSeed, false); }

// In 2D ZScale is not checked.
bool SimulationBlock::CheckScale() {
  // NaN counts as negative.
  const bool negative = !(s_.XScale >= 0 && s_.YScale >= 0 && (!threeD() || s_.ZScale >= 0));
  return negative && ctx_.dialogs.askRevise(kNegativeScale, false);
}

// Passes when VarFnc exactly matches one of the dimension's names. Otherwise it asks with the
// unknown name filled into the question.
bool SimulationBlock::CheckVarFnc() {
  for (const char* name : names_)
    if (std::strcmp(s_.VarFnc, name) == 0) return false;
  return ctx_.dialogs.askRevise(strformat(kUnknownVarFncCheck, s_.VarFnc), true);
}

// The check and label sit at the row top. The list sits 3 above so that its text lines up with the
// label.
void SimulationBlock::PlaceFieldPlotRow(int top) {
  if (!hasPlotLists()) return;
  pltFldCheck_->setTop(top);
  pltFldTypeLabel_->setTop(top);
  pltFldTypeBox_->setTop(top - 3);
}

// The two checks of the background row share one top and have no box to raise.
void SimulationBlock::PlaceShowFldRow(int top) {
  if (!hasPlotLists()) return;
  showFldCheck_->setTop(top);
  showLogFldCheck_->setTop(top);
}

// The same 3-unit raise as the other list rows.
void SimulationBlock::PlaceGreyFldRow(int top) {
  if (!hasPlotLists()) return;
  greyFldLabel_->setTop(top);
  greyFldBox_->setTop(top - 3);
}

// Moves labels to top and boxes to top-3. Labels are fetched with get, but boxes are looked up
// with find and skipped when absent.
static void PlaceLabelAndBoxes(forms::Form& form, const char* labelName, std::initializer_list<const char*> boxes,
                               std::initializer_list<const char*> labels, int top) {
  form.get<forms::Label>(labelName).setTop(top);
  for (const char* name : labels) form.get<forms::Label>(name).setTop(top);
  for (const char* name : boxes) {
    if (forms::Control* c = form.find(name)) c->setTop(top - 3);
  }
}

// The realizations row has a single label and a single box.
void SimulationBlock::PlaceNsimRow(int top) { PlaceLabelAndBoxes(ctx_.form, "NsimLabel", {"NsimBox"}, {}, top); }
void SimulationBlock::PlaceGenSeedRow(int top) {
  PlaceLabelAndBoxes(ctx_.form, "GenSeedLabel", {"GenSeedBox"}, {}, top);
}
// In 3D the call places the Z label at the row top and raises the Z box, like the X and Y pairs.
void SimulationBlock::PlaceScaleRow(int top) {
  PlaceLabelAndBoxes(ctx_.form, "ScaleLabel", {"XScaleBox", "YScaleBox"}, {"XScaleLabel", "YScaleLabel"}, top);
  if (threeD()) PlaceLabelAndBoxes(ctx_.form, "ZScaleLabel", {"ZScaleBox"}, {}, top);
}
// Raises the covariance list by 3, like the value boxes.
void SimulationBlock::PlaceVarFncRow(int top) { PlaceLabelAndBoxes(ctx_.form, "VarFncLabel", {"VarFncBox"}, {}, top); }

}  // namespace korvel::soil
