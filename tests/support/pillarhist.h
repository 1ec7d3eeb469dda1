// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The one histogram of the two pillar programs (gstcol2d, gstcol3d): the
// pillar capacity of base name + ".cap", its quantity group hidden.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/histwin.h"
#include "support/formdriver.h"

namespace korvel::testing {

// Saves the form's file, gives it a sample file and opens the histogram
// window; capFile: the sample file of the form's data file.
template <class F>
void ExpectPillarHistogram(FormDriver<F>& d, const std::string& capFile) {
  d.Execute("FileSave");
  Workspace::write(d.ws.dir / capFile, "1\n");
  d.form->EnableResultActions();
  d.Execute("ViewPillHist");
  THistWindow& hist = *d.form->histWindow();
  EXPECT_EQ(hist.get<forms::Label>("HistLabel").caption(), "Pillar Capacity Histogram Options");
  const forms::RadioGroup& group = hist.quantityGroup();
  EXPECT_EQ(hist.quantityGroupName(), "ShowPillGroup");
  EXPECT_EQ(group.caption(), "Plot pillar capacity histogram:");
  EXPECT_FALSE(group.visible());
  EXPECT_FALSE(group.enabled());
  EXPECT_EQ(hist.options().PlotIndex, 1);
}

}  // namespace korvel::testing
