// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// What the two pillar programs share: gstcol3d (a brick mesh) and its plane
// twin gstcol2d. Both write the normalise and samples flags with the same
// wording, warn of a displacement increment that puts the pillar in
// tension with the same question, and have one histogram: the pillar
// capacity of base name + ".cap", its quantity group hidden.
//
//   kit::Capacity2dForm(Info(), env, kit::kPillarTexts)                // the plane twin
//   appendf(out, kit::kPillarTexts.normalizeLine, FlagChar(p.NormPill)); // gstcol3d
#pragma once

#include <vector>

#include "core/histwin.h"
#include "core/resultactions.h"
#include "kit/capacity2d.h"
#include "kit/rows.h"

namespace korvel::kit {

// Lines 6 and 7 of gstcol3d's data file (7 and 8 of gstcol2d's), their
// end-of-file messages, and the question of check 4.
inline constexpr Capacity2dForm::Texts kPillarTexts{
    .normalizeLine = "Normalize pillar capacity (/det)?. . . . . . . .  %c\n",
    .normalizeEof = "Input file ends before 'normalize pillar capacity' flag. Using defaults for remainder of data.",
    .samplesLine = "Output pillar capacity samples?. . . . . . . . .  %c\n",
    .samplesEof = "Input file ends before 'output pillar capacity samples' flag. Using defaults for remainder of data.",
    .dispIncCheck =
        "You have specified a nonpositive displacement increment (load puts pillar in tension). Do you "
        "wish to revise this?",
};

// The normalise and samples rows: Help button and check box each.
template <class R>
std::vector<Row<R>> PillarFlagRows() {
  return {FlagRow<R>({"NormPillHelpButton", "Normalize Pillar Capacity Samples", "HelpNormPill.txt"},
                     "NormPillCheckBox", "Normalize pillar capacity samples?", &R::NormPill, "NormPill"),
          FlagRow<R>({"SamplesHelpButton", "Output Pillar Capacity Samples", "HelpSamples.txt"}, "SamplesCheckBox",
                     "Output pillar capacity samples?", &R::Samples, "Samples")};
}

// The Histograms menu's one action, "&Pillar Capacity".
ResultAction PillarHistogramAction();
// Its histogram kind: one quantity of ".cap".
HistKindSpec PillarHistKind();

}  // namespace korvel::kit
