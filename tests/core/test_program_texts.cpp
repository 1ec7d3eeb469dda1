// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Shared texts name the engine by a placeholder that each program fills in.
#include <gtest/gtest.h>

#include <string>

#include "core/programs.h"
#include "core/programtext.h"
#include "core/resultactions.h"
#include "kit/registry.h"

namespace korvel {
namespace {

// Every {ENGINE} becomes the program's engine name in capitals. An engine name already spelled out
// is left untouched, and an unclosed placeholder stays as written.
TEST(ProgramTexts, PlaceholderIsFilledAndNothingElse) {
  const ProgramInfo& foot = kit::Program("gstfoot2d");
  EXPECT_EQ(FillProgramText("then rerun {ENGINE}.", foot), "then rerun STFOOT2D.");
  EXPECT_EQ(FillProgramText("{ENGINE} and {ENGINE}", foot), "STFOOT2D and STFOOT2D");
  // An engine's name written out is a word like any other.
  EXPECT_EQ(FillProgramText("then rerun STWALL2D.", foot), "then rerun STWALL2D.");
  EXPECT_EQ(FillProgramText("{ENGINE", foot), "{ENGINE");
}

// The file named is the base name plus the action's own extension, and the sentence ends with the
// program's own engine.
TEST(ProgramTexts, MissingResultMessagesNameTheProgramsEngine) {
  EXPECT_EQ(MissingResultMessage(results::MenuViewMesh, kit::Program("gstbank"), "bank2d"),
            "Displaced mesh file (bank2d.dis) not found. Unable to view mesh. Make sure that plot displaced mesh "
            "option is turned on in data form, then rerun STBANK2D.");
  EXPECT_EQ(MissingResultMessage(results::ViewGradSDFld, kit::Program("gstlevee2d"), "dam"),
            "Gradient field SD file (dam.gps) not found. Unable to view field. Make sure that plot gradient "
            "statistics fields option is turned on in data form, then rerun STLEVEE2D.");
  // For every front end and each of the thirteen result actions, the message must name that
  // program's engineCaps and leave no brace behind, so no placeholder goes unfilled.
  for (const kit::FrontEnd* f : kit::FrontEnds()) {
    const ProgramInfo& program = f->info;
    for (const ResultAction* action :
         {&results::MenuViewMesh, &results::MenuViewMeshPs, &results::MenuViewField, &results::MenuViewSummary,
          &results::ViewFlownet, &results::ViewField, &results::ViewSummary, &results::ViewGradMNFld,
          &results::ViewGradSDFld, &results::ViewFluxMNFld, &results::ViewFluxSDFld, &results::ViewPotMNFld,
          &results::ViewPotSDFld}) {
      // Any base name will do here; only the engine name and leftover braces are checked.
      const std::string text = MissingResultMessage(*action, program, "x");
      EXPECT_NE(text.find(program.engineCaps), std::string::npos) << program.id << " " << action->name;
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace korvel
