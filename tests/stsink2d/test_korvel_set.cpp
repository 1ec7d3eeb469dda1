// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// `korvel set` on gstsink2d: the load rows are set by name once their count
// puts them in use, and the "Mesh Plot" question that a new modulus mean
// asks is answered No without failing the assignment.
#include <gtest/gtest.h>

#include "cli/setfield.h"
#include "core/headless.h"
#include "stsink2d/gui/Mainform.h"

namespace korvel::stsink2d {
namespace {

TEST(KorvelSet, LoadRowsAndTheModulusMean) {
  Headless h(cli::FindFrontEnd("gstsink2d")->make, false);
  auto& form = static_cast<TForm1&>(*h.form);
  auto set = [&](const char* name, const char* value) { return cli::SetField(form, h.dialogs, name, value); };

  EXPECT_EQ(set("UDL1.Left", "5"), "UDL1.Left cannot be set: its box is not in use on the form as it stands");
  EXPECT_EQ(set("NumUDL", "1"), std::nullopt);
  EXPECT_EQ(set("UDL1.Left", "5"), std::nullopt);
  EXPECT_EQ(set("RGD2.Rough", "f"), std::nullopt);
  EXPECT_EQ(form.params.UDLs[0].Left, 5);
  EXPECT_EQ(form.params.Footings[1].Rough, 0);

  EXPECT_EQ(set("PltMesh", "t"), std::nullopt);
  EXPECT_EQ(set("EModMean", "20"), std::nullopt);
  EXPECT_EQ(form.params.EModMean, 20.0f);
  EXPECT_EQ(form.params.XMag, 0.05f);
  EXPECT_EQ(set("EModSD", "x"), "EModSD: 'x' is not a valid floating point value");
}

}  // namespace
}  // namespace korvel::stsink2d
