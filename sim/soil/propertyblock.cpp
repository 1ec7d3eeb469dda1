// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "soil/propertyblock.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/dataline.h"
#include "core/forms/form.h"
#include "core/numconv.h"

namespace korvel::soil {

namespace {

// Left edges: help button, row-1 label, indented row-2/3 labels, the first
// value column, the second label and the second value column.
constexpr int kHelpLeft = 8, kLabelLeft = 56, kIndentLeft = 112, kBoxLeft = 232, kLabel2Left = 336, kBox2Left = 472;
constexpr int kBoxWidth = 90, kListWidth = 105, kLabelHeight = 16, kBoxHeight = 21;

// Reader messages, with the property's name for %s.
constexpr const char* kMissingMsg = "Input file missing %s properties. Using defaults for remainder of data.";
// Each message goes through message(), which puts spec_.name in the single %s, e.g. "Error reading
// friction angle properties."
constexpr const char* kErrorMsg = "Error reading %s properties. Please check input data file.";
constexpr const char* kTooFewMsg =
    "Too few parameters specified for bounded %s distribution. Please check input data file.";
constexpr const char* kBoundedMsg =
    "Error reading bounded distribution parameters for %s. Please check input data file.";
constexpr const char* kFunctionMsg = "Error: unknown function type specified for %s. Please check input data file.";
constexpr const char* kTypeMsg = "Error: unknown distribution type specified for %s. Please check input data file.";

// Data-file word of the f(phi) function: "1", "s..." or "t...".
int PhiFunctionOfWord(const char* word) {
  // Only the first character decides: "sin" and "s" both give Sin, "tan" gives Tan, and "1" gives
  // Phi. An empty word gives -1, since its first character is the terminator.
  switch (word[0]) {
    case '1':
      return static_cast<int>(PhiFunction::Phi);
    case 's':
      return static_cast<int>(PhiFunction::Sin);
    case 't':
      return static_cast<int>(PhiFunction::Tan);
    default:
      return -1;
  }
}

// A box's name for screen readers ("Cohesion mean"): every block repeats
// the same labels, so the name says whose value the box holds.
std::string SpokenName(const char* property, const char* caption) {
  // Capitalises the property name, then appends the caption in lower case up to any colon.
  // "friction angle" with "Standard deviation:" gives "Friction angle standard deviation".
  std::string name = property;
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  name += ' ';
  for (const char* c = caption; *c && *c != ':'; ++c)
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return name;
}

}  // namespace

// Every control is built at top 0, and Place gives the tops later. The block holds a reference to
// the caller's PropertyDistribution and, for friction, a pointer to its tan(phi) flag, so both
// must outlive the block.
PropertyBlock::PropertyBlock(FormContext ctx, const PropertyList& list, int index, PropertyDistribution& dist,
                             uint8_t* tanPhi)
    : ctx_(ctx),
      list_(list),
      index_(index),
      spec_(list[index]),
      hasFPhi_(list.hasFPhi(index)),
      dist_(dist),
      tanPhi_(tanPhi) {
  // Read, ShowRecord and TanPhiReadExecute dereference tanPhi_ for friction, so a null flag is
  // refused here.
  if (spec_.isFriction() && !tanPhi_) throw std::logic_error("the friction angle block needs the TanPhi flag");
  forms::Form& form = ctx_.form;
  const std::string p = spec_.prefix;

  help_ = &form.add<forms::Button>(p + "HelpButton");
  help_->setCaption("Help");
  help_->setGeometry(kHelpLeft, 0, 40, 16);

  distLabel_ = &form.add<forms::Label>(p + "DistLabel");
  distLabel_->setCaption(spec_.distCaption);
  distLabel_->setGeometry(kLabelLeft, 0, 170, kLabelHeight);
  distBox_ = &form.add<forms::ComboBox>(p + "DistBox");
  // The selector has four items when the property has no f(phi), so a selector index of 4 can
  // occur only where hasFPhi_ holds.
  distBox_->setItems({kDistributionItems.begin(), kDistributionItems.begin() + (hasFPhi_ ? 5 : 4)});
  distBox_->setGeometry(kBoxLeft, 0, kListWidth, kBoxHeight);
  // Picking an item applies the new type at once.
  distBox_->onClick = [this] { DistReadExecute(); };

  if (spec_.isFriction()) {
    // The group's name carries no property prefix, unlike the block's other controls.
    tanPhiGroup_ = &form.add<forms::RadioGroup>("TanPhiGroup");
    tanPhiGroup_->setCaption("Selected distribution governs");
    tanPhiGroup_->setItems({"phi", "tan(phi)"});
    tanPhiGroup_->setColumns(2);
    tanPhiGroup_->setHint("Either friction angle or tan(friction angle) can be random");
    tanPhiGroup_->setGeometry(kLabel2Left + 16, 0, 210, 35);
    tanPhiGroup_->onClick = [this] { TanPhiReadExecute(); };
  }

  mean_ = addPair("Mean", "Mean:", &PropertyBlock::MeanReadExecute);
  sd_ = addPair("SD", "Standard deviation:", &PropertyBlock::SDReadExecute);
  lower_ = addPair("Lower", "Lower bound:", &PropertyBlock::LowerReadExecute);
  upper_ = addPair("Upper", "Upper bound:", &PropertyBlock::UpperReadExecute);
  location_ = addPair("Location", "Location:", &PropertyBlock::LocationReadExecute);
  scale_ = addPair("Scale", "Scale:", &PropertyBlock::ScaleReadExecute);
  // Intercept, slope and the f(phi) selector exist only where the property may be f(phi).
  // Elsewhere their pairs stay without controls, and later code either checks for that or runs
  // only under hasFPhi_.
  if (hasFPhi_) {
    intercept_ = addPair("Intercept", "Intercept a:", &PropertyBlock::InterceptReadExecute);
    intercept_.box->setHint(strformat("This is the a in %s = a + b*f(phi)", spec_.name));
    slope_ = addPair("Slope", "Slope b:", &PropertyBlock::SlopeReadExecute);
    slope_.box->setHint(strformat("This is the b in %s = a + b*f(phi)", spec_.name));
    fphiLabel_ = &form.add<forms::Label>(p + "fphiLabel");
    fphiLabel_->setCaption("f(phi):");
    fphiBox_ = &form.add<forms::ComboBox>(p + "fphiBox");
    fphiBox_->setItems({kPhiFunctionItems.begin(), kPhiFunctionItems.end()});
    fphiBox_->setHint(strformat("This is the f(phi) in %s = a + b*f(phi)", spec_.name));
    fphiBox_->setCaption(SpokenName(spec_.name, "f(phi)"));
    fphiBox_->onClick = [this] { fphiReadExecute(); };
  }

  // Alternative boxes share a place: Mean, Lower bound and Intercept a;
  // SD, Upper bound and Slope b; Location and the f(phi) selector.
  for (const Pair* pair : {&mean_, &lower_, &intercept_, &location_}) {
    if (!pair->box) continue;
    pair->label->setGeometry(kIndentLeft, 0, 110, kLabelHeight);
    pair->box->setGeometry(kBoxLeft, 0, kBoxWidth, kBoxHeight);
  }
  for (const Pair* pair : {&sd_, &upper_, &slope_, &scale_}) {
    if (!pair->box) continue;
    pair->label->setGeometry(kLabel2Left, 0, 130, kLabelHeight);
    pair->box->setGeometry(kBox2Left, 0, kBoxWidth, kBoxHeight);
  }
  if (fphiBox_) {
    fphiLabel_->setGeometry(kIndentLeft, 0, 110, kLabelHeight);
    fphiBox_->setGeometry(kBoxLeft, 0, kBoxWidth, kBoxHeight);
  }
}

// Names the controls from the prefix and what: for friction, "Mean" gives PhiMeanLabel and
// PhiMeanBox. The box's exit event calls the given member handler on this block.
PropertyBlock::Pair PropertyBlock::addPair(const char* what, const char* caption, void (PropertyBlock::*handler)()) {
  const std::string p = spec_.prefix;
  Pair pair;
  pair.label = &ctx_.form.add<forms::Label>(p + what + "Label");
  pair.label->setCaption(caption);
  pair.box = &ctx_.form.add<forms::Edit>(p + what + "Box");
  pair.box->setCaption(SpokenName(spec_.name, caption));
  pair.box->onExit = [this, handler] { (this->*handler)(); };
  return pair;
}

std::string PropertyBlock::message(const char* format) const { return strformat(format, spec_.name); }

// A name with an unknown key letter gives index -1, which shows none of the value rows.
void PropertyBlock::ShowRecord() {
  auto type = TypeOfName(dist_.DistName, hasFPhi_);
  distBox_->setItemIndex(type ? static_cast<int>(*type) : -1);
  if (tanPhiGroup_) tanPhiGroup_->setItemIndex(*tanPhi_ ? 1 : 0);
  ShowDistributionRows();
}

// Hides every row, then shows the current type's rows, then fills every box, hidden ones too.
// Switching type later therefore shows the record's values at once.
void PropertyBlock::ShowDistributionRows() {
  for (const Pair* pair : {&mean_, &sd_, &lower_, &upper_, &location_, &scale_, &intercept_, &slope_}) {
    if (!pair->box) continue;
    pair->label->setShown(false);
    pair->box->setShown(false);
  }
  if (fphiBox_) {
    fphiLabel_->setShown(false);
    fphiBox_->setShown(false);
  }

  std::vector<const Pair*> shown;
  // Cases follow DistributionType: 0 deterministic, 1 and 2 normal and lognormal, 3 bounded, 4
  // f(phi). -1 and any other index show nothing.
  switch (distBox_->itemIndex()) {
    case 0:
      shown = {&mean_};
      break;
    case 1:
    case 2:
      shown = {&mean_, &sd_};
      break;
    case 3:
      shown = {&lower_, &upper_, &location_, &scale_};
      break;
    case 4:
      shown = {&intercept_, &slope_};
      if (fphiBox_) {
        fphiLabel_->setShown(true);
        fphiBox_->setShown(true);
      }
      break;
    default:
      break;
  }
  for (const Pair* pair : shown) {
    if (!pair->box) continue;
    pair->label->setShown(true);
    pair->box->setShown(true);
  }

  ShowReal(*mean_.box, dist_.Mean);
  ShowReal(*sd_.box, dist_.SD);
  ShowReal(*lower_.box, dist_.Lower);
  ShowReal(*upper_.box, dist_.Upper);
  ShowReal(*location_.box, dist_.Location);
  ShowReal(*scale_.box, dist_.Scale);
  if (hasFPhi_) {
    // Intercept and slope show the same Lower and Upper slots as the bound boxes, and the selector
    // shows the code held in Location.
    ShowReal(*intercept_.box, dist_.Lower);
    ShowReal(*slope_.box, dist_.Upper);
    fphiBox_->setItemIndex(PhiFunctionIndex(dist_.Location));
  }
  // Called last, once the selector's index and every box are final.
  if (onTypesChanged) onTypesChanged();
}

// Compared with the stored name first, so reselecting the current type changes nothing and leaves
// FormChanged alone.
void PropertyBlock::DistReadExecute() {
  const std::string text = distBox_->text();
  if (text == dist_.DistName) return;
  SetDistName(dist_, text.c_str());
  ctx_.FormChanged = true;
  ShowDistributionRows();
}

// Absent controls are skipped, so the handlers of pairs the property lacks do nothing.
void PropertyBlock::readBox(const Pair& p, float& field) {
  if (p.box) ReadRealBox(ctx_, *p.box, field);
}

void PropertyBlock::MeanReadExecute() { readBox(mean_, dist_.Mean); }
void PropertyBlock::SDReadExecute() { readBox(sd_, dist_.SD); }
void PropertyBlock::LowerReadExecute() { readBox(lower_, dist_.Lower); }
void PropertyBlock::UpperReadExecute() { readBox(upper_, dist_.Upper); }
void PropertyBlock::LocationReadExecute() { readBox(location_, dist_.Location); }
void PropertyBlock::ScaleReadExecute() { readBox(scale_, dist_.Scale); }
// Intercept and slope share Lower and Upper with the bound boxes; which pair is read decides what
// lands in those slots.
void PropertyBlock::InterceptReadExecute() { readBox(intercept_, dist_.Lower); }
void PropertyBlock::SlopeReadExecute() { readBox(slope_, dist_.Upper); }

// Stores the item index as a float code in Location, e.g. tan(phi) as 2.0. The form is marked
// changed only when the value differs.
void PropertyBlock::fphiReadExecute() {
  if (!fphiBox_) return;
  float code = static_cast<float>(fphiBox_->itemIndex());
  if (RealChanged(dist_.Location, code)) ctx_.FormChanged = true;
  dist_.Location = code;
}

// Item 1, tan(phi), sets the flag to 1; any other index clears it.
void PropertyBlock::TanPhiReadExecute() {
  if (!tanPhiGroup_) return;
  uint8_t flag = tanPhiGroup_->itemIndex() != 0 ? 1 : 0;
  if (flag != *tanPhi_) ctx_.FormChanged = true;
  *tanPhi_ = flag;
}

void PropertyBlock::ReadAllEdits() {
  DistReadExecute();
  TanPhiReadExecute();
  MeanReadExecute();
  SDReadExecute();
  // The type comes from the selector after DistReadExecute has stored its name.
  const int type = distBox_->itemIndex();
  // In the full variant a hidden box must not overwrite the slot that the
  // visible one shares, so only the current type's boxes are read.
  if (!hasFPhi_ || type == static_cast<int>(DistributionType::Bounded)) {
    LowerReadExecute();
    UpperReadExecute();
    LocationReadExecute();
    ScaleReadExecute();
  } else if (type == static_cast<int>(DistributionType::FPhi)) {
    InterceptReadExecute();
    SlopeReadExecute();
    fphiReadExecute();
  }
}

void PropertyBlock::Write(std::string& out) const {
  // Non-friction blocks pass 0 for the mark. Blocks without an f(phi) selector pass -1, which only
  // the writer's f(phi) branch would use.
  WritePropertyLine(out, list_, index_, dist_, tanPhi_ ? *tanPhi_ : 0, fphiBox_ ? fphiBox_->itemIndex() : -1);
}

// Reads one data line into the record. On any failure it stops the reader with a message naming
// the property and returns false; fields scanned before the failure stay in the record.
bool PropertyBlock::Read(DataReader& r) {
  const std::string missing = message(kMissingMsg);
  if (!r.next(missing.c_str())) return false;
  const char* value = r.value();
  // A line without a value part is treated as missing data.
  if (!value) {
    r.stop(missing);
    return false;
  }

  // Fresh word buffers for every line, so a line that ends early is never
  // judged by a word of an earlier one.
  char name[kDataLineSize] = "";
  char word6[kDataLineSize] = "";
  PropertyDistribution& d = dist_;
  // In the full variant the sixth item is read as a word, because it is the location on a bounded
  // line but the function word on an f(phi) line. In the reduced variant it goes straight into
  // Location.
  const int n = hasFPhi_ ? std::sscanf(value, "%f %f %255s %f %f %255s %f", &d.Mean, &d.SD, name, &d.Lower, &d.Upper,
                                       word6, &d.Scale)
                         : std::sscanf(value, "%f %f %255s %f %f %f %f", &d.Mean, &d.SD, name, &d.Lower, &d.Upper,
                                       &d.Location, &d.Scale);
  // Mean, SD and the name are the least any line has; a line with fewer items is refused.
  if (n < 3) {
    r.stop(message(kErrorMsg));
    return false;
  }

  const char* distName = name;
  // A leading 't' on the friction name marks tan(phi) and is stripped: "tlognormal" sets the flag
  // and stores "lognormal".
  if (spec_.isFriction()) {
    *tanPhi_ = distName[0] == 't' ? 1 : 0;
    if (*tanPhi_) ++distName;
    tanPhiGroup_->setItemIndex(*tanPhi_);
  }
  SetDistName(d, distName);

  auto type = TypeOfName(d.DistName, hasFPhi_);
  if (!type) {
    r.stop(message(kTypeMsg));
    return false;
  }
  switch (*type) {
    case DistributionType::Deterministic:
      // A deterministic property has no spread, whatever the file says.
      d.SD = 0;
      break;
    case DistributionType::Normal:
    case DistributionType::Lognormal:
      break;
    case DistributionType::Bounded:
      // Bounded needs all seven items. A line with the mean, SD, name and only the two bounds
      // gives n = 5 and is refused.
      if (n < 7) {
        r.stop(message(kTooFewMsg));
        return false;
      }
      // In the full variant the location came in as a word and must parse as a number.
      if (hasFPhi_ && std::sscanf(word6, "%f", &d.Location) != 1) {
        r.stop(message(kBoundedMsg));
        return false;
      }
      // The mean and SD written on a bounded line are not taken.
      d.Mean = (d.Lower + d.Upper) / 2;
      // SD is cleared too. With bounds 10 and 30, the mean just set is 20.
      d.SD = 0;
      break;
    case DistributionType::FPhi: {
      // TypeOfName returns FPhi only when hasFPhi_, so fphiBox_ exists here. The code is stored in
      // Location, e.g. "sin" as 1.0.
      const int f = PhiFunctionOfWord(word6);
      if (f < 0) {
        r.stop(message(kFunctionMsg));
        return false;
      }
      d.Location = static_cast<float>(f);
      fphiBox_->setItemIndex(f);
      break;
    }
  }
  // The selector is set last, and ShowDistributionRows then refreshes the rows and boxes from the
  // record.
  distBox_->setItemIndex(static_cast<int>(*type));
  ShowDistributionRows();
  return true;
}

// Row 1 carries the type. Row 2 carries the mean/SD, bound or intercept/slope boxes. Row 3 carries
// location, scale and the f(phi) selector. Boxes sit 3 above their label's top and the tan(phi)
// group sits 10 above.
void PropertyBlock::Place(int row1Top, int row2Top, int row3Top) {
  help_->setTop(row1Top);
  distLabel_->setTop(row1Top);
  distBox_->setTop(row1Top - 3);
  if (tanPhiGroup_) tanPhiGroup_->setTop(row1Top - 10);
  for (const Pair* pair : {&mean_, &sd_, &lower_, &upper_, &intercept_, &slope_}) {
    if (!pair->box) continue;
    pair->label->setTop(row2Top);
    pair->box->setTop(row2Top - 3);
  }
  // Location and scale exist in every block, so they need no null check.
  for (const Pair* pair : {&location_, &scale_}) {
    pair->label->setTop(row3Top);
    pair->box->setTop(row3Top - 3);
  }
  if (fphiBox_) {
    fphiLabel_->setTop(row3Top);
    fphiBox_->setTop(row3Top - 3);
  }
}

}  // namespace korvel::soil
