// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The debug line of the data-file head in programs whose engine takes a
// debug code and a realisation number ("%d %d") where the others take a
// debug flag. The debug check box turns debugging on (code 1) or off (0); the
// code group chooses codes 1 to 3; codes 2 and 3 debug the mesh of one
// realisation, so they enable the realisation box and the centroids check
// box.
#pragma once

#include <cstdint>

#include "core/datareader.h"
#include "core/fields.h"
#include "core/forms/controls.h"

namespace korvel {

// The record fields of the debug line; the form holds them.
struct DebugCodeFields {
  int32_t& DebugCode;       // 0 off, 1 general, 2 first and last mesh, 3 mesh at each iteration
  int32_t& DebugSim;        // realisation whose mesh is debugged
  uint8_t& DebugCentroids;  // element centroids on the debug mesh plots
};

class DebugCodeRows {
 public:
  // Adds DebugCodeGroup, DebugSimLabel, DebugSimBox and
  // DebugCentroidsCheckBox to the form, gives debugBox its caption, and
  // takes over its click.
  DebugCodeRows(FormContext ctx, forms::CheckBox& debugBox, DebugCodeFields fields);
  DebugCodeRows(const DebugCodeRows&) = delete;
  DebugCodeRows& operator=(const DebugCodeRows&) = delete;

  // Every control from the record, and which of them are enabled.
  void ShowRecord();

  // Handlers.
  void DebugReadExecute();
  void DebugCodeReadExecute();
  void DebugSimReadExecute();
  void DebugCentroidsReadExecute();

  // The debug line, "%d %d": one value sets the code (and shows it as the
  // controls show it; a code read from a file is kept as read), two set the
  // realisation too; no value changes nothing, without a message. False
  // when the reading has stopped.
  bool ReadLine(DataReader& r, const char* eofMessage);
  // From now on a code outside 0 to 3 read from a file is refused: the
  // message is shown and the line changes nothing. Without it such a code
  // is kept as read.
  void RefuseCodesOutsideGroup(const char* message) { badCodeMessage_ = message; }

  // DebugCentroids is written and read near the end of the program's file,
  // by the program, which shows it in this box.
  forms::CheckBox& centroidsBox() { return centroidsBox_; }

  // The debug row at top (its check box at top, the code group 5 higher)
  // and the centroids row with the realisation box below it. Returns the
  // centroids row's top.
  int Place(int top);

 private:
  void ShowCode();
  void EnableMeshDebug();

  FormContext ctx_;
  forms::CheckBox& debugBox_;
  DebugCodeFields f_;
  forms::RadioGroup& group_;
  forms::Label& simLabel_;
  forms::Edit& simBox_;
  forms::CheckBox& centroidsBox_;
  const char* badCodeMessage_ = nullptr;
};

}  // namespace korvel
