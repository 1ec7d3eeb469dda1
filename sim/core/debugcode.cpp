// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/debugcode.h"

#include <algorithm>
#include <cstdio>

#include "core/forms/form.h"

namespace korvel {

namespace {
// The left edges of the check box column, the code group, the realisation label and its box; each
// control's width is the gap to the next column less a margin.
constexpr int kCheckLeft = 56, kGroupLeft = 240, kSimLabelLeft = 312, kSimBoxLeft = 424;
// The code group's box is taller than a row: it starts just below the row
// above (whose check box reaches across), and the centroids row keeps clear
// of its foot.
constexpr int kGroupHeight = 37, kGroupRaise = 5, kCentroidsStep = 38;
}  // namespace

DebugCodeRows::DebugCodeRows(FormContext ctx, forms::CheckBox& debugBox, DebugCodeFields fields)
    : ctx_(ctx),
      debugBox_(debugBox),
      f_(fields),
      group_(ctx.form.add<forms::RadioGroup>("DebugCodeGroup")),
      simLabel_(ctx.form.add<forms::Label>("DebugSimLabel")),
      simBox_(ctx.form.add<forms::Edit>("DebugSimBox")),
      centroidsBox_(ctx.form.add<forms::CheckBox>("DebugCentroidsCheckBox")) {
  debugBox_.setCaption("Output debug information?");
  // The top is kept as it stands until Place sets it; the width of 176 ends 8 short of the code
  // group.
  debugBox_.setGeometry(kCheckLeft, debugBox_.top(), kGroupLeft - kCheckLeft - 8, 17);
  debugBox_.onClick = [this] { DebugReadExecute(); };

  group_.setCaption("Debug Code");
  group_.setHint("Debug code 1 = general, 2 = first/last mesh, 3 = mesh at each iteration");
  group_.setItems({"1", "2", "3"});
  group_.setColumns(3);
  // Each top set to 0 in this constructor is a placeholder: Place sets the real tops.
  group_.setGeometry(kGroupLeft, 0, 150, kGroupHeight);
  group_.onClick = [this] { DebugCodeReadExecute(); };

  centroidsBox_.setCaption("Show element centroids on mesh plots?");
  centroidsBox_.setGeometry(kCheckLeft, 0, kSimLabelLeft - kCheckLeft - 8, 17);
  centroidsBox_.onClick = [this] { DebugCentroidsReadExecute(); };
  simLabel_.setCaption("Realization number:");
  simLabel_.setGeometry(kSimLabelLeft, 0, kSimBoxLeft - kSimLabelLeft - 4, 16);
  simBox_.setGeometry(kSimBoxLeft, 0, 50, 21);
  simBox_.onExit = [this] { DebugSimReadExecute(); };
}

void DebugCodeRows::ShowRecord() {
  ShowCode();
  ShowInt(simBox_, f_.DebugSim);
  ShowFlag(centroidsBox_, f_.DebugCentroids);
}

// The check box and the code group as a code shows: on for any code but 0,
// the group's item for codes 1 to 3.
void DebugCodeRows::ShowCode() {
  const bool on = f_.DebugCode != 0;
  debugBox_.setChecked(on);
  group_.setEnabled(on);
  // Code 0 gives index 0 through the max, so the disabled group still shows item "1".
  group_.setItemIndex(std::max(f_.DebugCode - 1, 0));
  EnableMeshDebug();
}

void DebugCodeRows::EnableMeshDebug() {
  // Only codes 2 and 3 of the group enable the mesh controls, and so does any higher code kept
  // from a file.
  const bool mesh = f_.DebugCode > 1;
  simLabel_.setEnabled(mesh);
  simBox_.setEnabled(mesh);
  centroidsBox_.setEnabled(mesh);
}

void DebugCodeRows::DebugReadExecute() {
  // Checking the box always gives code 1, so a code of 2 or 3 is not restored after turning
  // debugging off and on again.
  f_.DebugCode = debugBox_.checked() ? 1 : 0;
  ShowCode();
  ctx_.FormChanged = true;
}

void DebugCodeRows::DebugCodeReadExecute() {
  const int item = group_.itemIndex();
  // An index of -1 means no item is chosen; the code is left alone.
  if (item < 0) return;
  if (item + 1 != f_.DebugCode) ctx_.FormChanged = true;
  f_.DebugCode = item + 1;
  EnableMeshDebug();
}

void DebugCodeRows::DebugSimReadExecute() { ReadIntBox(ctx_, simBox_, f_.DebugSim); }

void DebugCodeRows::DebugCentroidsReadExecute() { ReadCheckBox(ctx_, centroidsBox_, f_.DebugCentroids); }

bool DebugCodeRows::ReadLine(DataReader& r, const char* eofMessage) {
  if (!r.next(eofMessage)) return false;
  const char* value = r.value();
  // A line too short to have a value text changes nothing, and reading goes on.
  if (!value) return true;
  int32_t code = 0, sim = 0;
  // For the value "2 7", n is 2, so the code becomes 2 and the realisation 7. For "3", n is 1, and
  // the realisation keeps its value. For no number, n is 0 or EOF, and nothing changes.
  const int n = std::sscanf(value, "%d %d", &code, &sim);
  // A refused code discards the whole line, so a realisation number on the same line is not read
  // either.
  if (n >= 1 && badCodeMessage_ && (code < 0 || code > 3)) {
    r.message(badCodeMessage_);
    return true;
  }
  if (n >= 1) {
    f_.DebugCode = code;
    ShowCode();
  }
  if (n >= 2) {
    f_.DebugSim = sim;
    ShowInt(simBox_, sim);
  }
  return true;
}

int DebugCodeRows::Place(int top) {
  debugBox_.setTop(top);
  // For top 100, the group spans 95 to 132 and the centroids row starts at 138, clear of the
  // group's foot.
  group_.setTop(top - kGroupRaise);
  const int centroids = top + kCentroidsStep;
  centroidsBox_.setTop(centroids);
  simLabel_.setTop(centroids);
  // The edit box is 21 tall against the label's 16, so it starts 3 higher to line up with the row.
  simBox_.setTop(centroids - 3);
  return centroids;
}

}  // namespace korvel
