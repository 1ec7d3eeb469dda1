// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "stbank2d/gui_min/Mainform.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/dataline.h"
#include "core/helpwin.h"
#include "kit/checks.h"

namespace korvel::stbank2d {

BankParams MinimalBankRecord(const StbankParams& inputs) {
  BankParams p;
  p.Sim.PltFld = 1;
  p.PltMesh = 1;
  p.Ny2 = 10;
  p.Gradient = static_cast<float>(inputs.Gradient);
  p.XDimen = p.YDimen = 0.1f;
  p.Props = {{
      {"lognormal", inputs.CMean, 2, 2, 6, 0, 2},
      {"deterministic", 0, 5, 20, 40, 0, 1},
      {"deterministic", 0, 0, 0, 0, 0, 1},
      {"deterministic", 20, 2, 10, 30, 0, 1},
      {"deterministic", 100000, 50000, 10000, 300000, 0, 1},
      {"deterministic", 0.3f, 0.1f, 0.2f, 0.4f, 0, 1},
  }};
  p.TanPhi = 0;
  p.RedFactor = {{1.0f, 1.1f, 1.18f, 1.2f, 1.3f, 1.4f, 1.6f, 1.8f, 2.0f, 2.5f, 3.0f}, 11};
  p.RedFactorText.clear();  // no box shows it
  p.Sim.Nsim = 1;
  return p;
}

namespace minimal {

namespace {

using R = StbankParams;

constexpr int kLabelLeft = 56, kLabelWidth = 176, kBoxLeft = 240;
// The rows are placed by the description's computed height alone.
constexpr int kMemoLeft = 8, kMemoTop = 8;
constexpr int kGradientBelowMemo = 83, kStrengthStep = 28;

const kit::Row<R> kRows[] = {
    {.help = {"GradientHelpButton", "Slope Gradient", "HelpGradient.txt"},
     .cells = {kit::Label<R>("GradientLabel", "Slope gradient (x/y, integer):", kLabelLeft, kLabelWidth),
               kit::IntBox<R>("GradientBox", kBoxLeft, &R::Gradient, "Gradient")}},
    {.help = {"CHelpButton", "Cohesion Distribution Parameters", "HelpCohesion.txt"},
     .cells = {kit::Label<R>("CMeanLabel", "Soil Strength Mean:", kLabelLeft, kLabelWidth),
               kit::RealBox<R>("CMeanBox", kBoxLeft, &R::CMean, "C.Mean")}},
};

constexpr const char* kDescriptionFile = "Stbank.txt";
constexpr const char* kDescriptionMissing = "Description file Stbank.txt not found. Sorry, no help on this issue.";

}  // namespace

TForm1::TForm1(Environment& env) : kit::Form(Info(), env), StbankMemo(add<forms::Memo>("StbankMemo")) {
  StbankMemo.setReadOnly(true);
  StbankMemo.setTabStop(false);
  StbankMemo.setColor(color());
  StbankMemo.setFont("Courier New", 9);
  // The text is shown whole in the font the toolkit really uses, as in the
  // help window; the computed size is the least size.
  StbankMemo.setFitsText(true);
  StbankMemo.setLines({"To be read from help/Stbank.txt"});
  StbankMemo.setGeometry(kMemoLeft, kMemoTop, 400, 24);
  BuildRows<R>(params, kRows, {}, {"CMeanBox", "GradientBox"});
  find("GradientLabel")->setHint("The integer slope gradient x/y");
  find("CMeanLabel")->setHint("Cohesion mean");
  InitForm({results::MenuViewMesh, results::MenuViewField, results::MenuViewSummary});
}

TForm1::~TForm1() = default;

void TForm1::SetRecordDefaults() {
  params = StbankParams{};
  ShowCells();
}

int TForm1::LoadDescription() {
  // Like the settings file, the description is an installation file that
  // a form without a window (korvel's commands) does not read.
  if (!env().readSettings) return 0;
  std::FILE* file =
      locations.HelpDir
          ? std::fopen(HelpFilePath(env().style, program(), *locations.HelpDir, kDescriptionFile).c_str(), "r")
          : nullptr;
  if (!file) {
    ShowError(kDescriptionMissing);
    return 0;
  }
  std::vector<std::string> lines;
  std::size_t longest = 0;
  char buf[kTextLineSize];
  while (ReadDataLine(file, buf, sizeof buf) != -1) {
    lines.emplace_back(buf);
    longest = std::max(longest, lines.back().size());
  }
  std::fclose(file);
  // Sized as the help window sizes its text.
  const int height = HelpTextHeight(static_cast<int>(lines.size()));
  StbankMemo.setLines(std::move(lines));
  StbankMemo.setSize(HelpTextWidth(static_cast<int>(longest)), height);
  return height;
}

void TForm1::LayoutRows() {
  const int gradientTop = LoadDescription() + kGradientBelowMemo;
  auto place = [this](const char* help, const char* label, const char* box, int top) {
    find(help)->setTop(top);
    find(label)->setTop(top);
    find(box)->setTop(top - kit::kBoxRaise);
  };
  place("GradientHelpButton", "GradientLabel", "GradientBox", gradientTop);
  place("CHelpButton", "CMeanLabel", "CMeanBox", gradientTop + kStrengthStep);
}

// ---- checks before a run: each refuses with one OK and stops the run

bool TForm1::CheckBeforeRun() {
  const StbankParams& p = params;
  if (p.Gradient < 1) return Refuse("The slope gradient must be a positive integer (eg 1, 2, 3, ...)");
  // The message says less than 10, so 10 stops too.
  if (p.Gradient >= 10) return Refuse("The slope gradient must be less than 10 in this program.");
  if (kit::NotPositive(p.CMean)) return Refuse("The soil cohesion must be greater than 0.0");
  return false;
}

// ---- the data file

void TForm1::WriteProgramLines(std::string& out) {
  WriteBankLines(out, MinimalBankRecord(params), soil::CorrelationMatrix(kNumProperties), kMinimalBankFile);
}

void TForm1::ReadProgramLines(DataReader& r) {
  // Lines 5 to 15: the gradient is line 11, the cohesion line 15.
  for (int line = 5; line <= 15 && r.next(nullptr); ++line) {
    const char* value = r.value();
    if (!value) continue;
    if (line == 11) std::sscanf(value, "%d", &params.Gradient);
    if (line == 15) std::sscanf(value, "%f", &params.CMean);
  }
  r.stop();
  ShowCells();
}

void TForm1::AfterSuccessfulRun() {
  if (showing()) action("MenuViewMesh").execute();
}

}  // namespace minimal
}  // namespace korvel::stbank2d
