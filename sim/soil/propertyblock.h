// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// One soil property on the form: its three rows of controls, their handlers,
// its data-file line (writer and reader) and its part of ReadAllEdits.
//
//   soil::PropertyBlock c(ctx, list, 0, params.Props[0]);            // creates CHelpButton, CDistBox, ...
//   soil::PropertyBlock phi(ctx, list, 1, params.Props[1], &params.TanPhi);
//   c.onTypesChanged = [&] { grid.RefreshCorrelationBoxes(); };
//   c.helpButton().onClick = ...;                                    // the program's help topic
//   // setdefaults:  params.Props[0] = defaults; c.ShowRecord();
//   // LayoutRows:   c.Place(top1, top2, top3);
//   // writer:       c.Write(out);   reader: if (!c.Read(reader)) return;
//   // ReadAllEdits: c.ReadAllEdits();
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/datareader.h"
#include "core/fields.h"
#include "core/forms/controls.h"
#include "soil/properties.h"

namespace korvel::soil {

class PropertyBlock {
 public:
  // Creates the block's controls on ctx.form, named with the property's
  // prefix, and wires their events. tanPhi is the record's TanPhi flag and is
  // required for the friction angle (std::logic_error without it) and
  // ignored otherwise.
  PropertyBlock(FormContext ctx, const PropertyList& list, int index, PropertyDistribution& dist,
                uint8_t* tanPhi = nullptr);
  PropertyBlock(const PropertyBlock&) = delete;
  PropertyBlock& operator=(const PropertyBlock&) = delete;

  const PropertySpec& property() const { return spec_; }
  bool hasFPhi() const { return hasFPhi_; }
  PropertyDistribution& record() { return dist_; }

  // Called at the end of ShowDistributionRows, because which properties are
  // random may have changed: the program refreshes its correlation grid here.
  std::function<void()> onTypesChanged;

  // Selects the distribution (by the key letter of DistName) and, for the
  // friction angle, TanPhiGroup from the record, then ShowDistributionRows.
  // For setdefaults, after the record has been set.
  void ShowRecord();
  // Shows the boxes of the selector's type and fills every box from the record.
  void ShowDistributionRows();

  // Handlers (wired to the controls' events by the constructor).
  void DistReadExecute();
  void MeanReadExecute();
  void SDReadExecute();
  void LowerReadExecute();
  void UpperReadExecute();
  void LocationReadExecute();
  void ScaleReadExecute();
  void InterceptReadExecute();
  void SlopeReadExecute();
  void fphiReadExecute();
  void TanPhiReadExecute();

  // The property's part of ReadAllEdits.
  void ReadAllEdits();

  // Appends the property's data-file line (the f(phi) word from the
  // f(phi) selector).
  void Write(std::string& out) const;
  // Reads the property's data-file line. False when the reading has stopped
  // (every failure of this line stops it, with its message).
  bool Read(DataReader& r);

  // Row tops (the tops of the help button's row, the Mean/SD row and the
  // Location/Scale row): labels at the row top, boxes 3 above, TanPhiGroup
  // 10 above the help button.
  void Place(int row1Top, int row2Top, int row3Top);

  // Controls, for the program's help topic and its layout.
  forms::Button& helpButton() const { return *help_; }
  forms::ComboBox& distBox() const { return *distBox_; }

 private:
  struct Pair {  // a value box with its label
    forms::Label* label = nullptr;
    forms::Edit* box = nullptr;
  };
  Pair addPair(const char* what, const char* caption, void (PropertyBlock::*handler)());
  void readBox(const Pair& p, float& field);
  std::string message(const char* format) const;

  FormContext ctx_;
  const PropertyList& list_;
  int index_;
  const PropertySpec& spec_;
  bool hasFPhi_;
  PropertyDistribution& dist_;
  uint8_t* tanPhi_;

  forms::Button* help_ = nullptr;
  forms::Label* distLabel_ = nullptr;
  forms::ComboBox* distBox_ = nullptr;
  forms::RadioGroup* tanPhiGroup_ = nullptr;
  Pair mean_, sd_, lower_, upper_, location_, scale_, intercept_, slope_;
  forms::Label* fphiLabel_ = nullptr;
  forms::ComboBox* fphiBox_ = nullptr;
};

}  // namespace korvel::soil
