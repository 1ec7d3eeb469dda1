// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The histogram options window: the user picks the quantity and the look of
// the plot; Plot Histogram runs the histogram program, drawfig and the
// PostScript viewer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/environment.h"
#include "core/forms/form.h"
#include "core/histogram.h"
#include "core/resultsreport.h"

namespace korvel {

struct ProgramInfo;
struct HistWindowVariant;

// One histogram kind of a program: the window's heading and quantity group
// for it, and the extension of its sample file.
struct HistKindSpec {
  int kind = 0;                    // HistKind
  const char* action = "";         // "ViewEarthHist"
  std::string heading;             // HistLabel
  std::string groupCaption;        // "Quantity to Plot:"
  std::vector<std::string> items;  // one column each
  std::string extension;           // ".cap"
  int selected = 0;                // item selected at opening; PlotIndex = selected + 1
  bool groupEnabled = true;
  std::vector<std::string> nodes = {};  // gstlevee2d's node list; empty: hidden
  // When set, the kind has no results to show: this message, and the window
  // is not prepared.
  const char* failure = nullptr;
  // What the results window calls each item's quantity ("Settlement at
  // node 21"); empty: the items themselves.
  std::vector<std::string> quantities = {};
};

// What the main window knows at plot time.
struct HistPlotContext {
  std::string BaseName;
  std::optional<std::string> BinDir, GhostViewPath;
  // The current kind's sample file extension; empty for a kind the program
  // does not know ("Illegal histogram type!").
  std::string extension;
  // The data file's folder, where the plot is made and opened (empty: the
  // current folder).
  std::string folder = {};
};

class THistWindow : public forms::Form {
 public:
  using ContextProvider = std::function<HistPlotContext()>;
  // title is a constant text that outlives the call (it becomes HelpTitle).
  using HelpOpener = std::function<void(const char* title, const std::string& file)>;
  using ResultsOpener = std::function<void(const SampleAnalysis&)>;

  // The program must have a histogram program (not gstbank2d or gstbank).
  THistWindow(const ProgramInfo& program, const Environment& env, ContextProvider context = {},
              HelpOpener helpOpener = {});

  // Supplied by the main window: what it knows at plot time, and its help
  // window (the histogram window does not own one).
  ContextProvider plotContext;
  HelpOpener openHelp;
  // Supplied by the windowing layer: shows the results window for the
  // analysed sample (View in Window). Without it the button does nothing.
  ResultsOpener openResults;

  // Fills the window for a kind and resets every option to its default.
  // False, with a message, when the kind is unknown (nullptr) or has no
  // results; the window is then closed.
  bool PrepareHistWindow(const HistKindSpec* kind, int32_t nsim);

  // Plot Histogram: the histogram program, drawfig, the viewer.
  void PlotHistogramExecute();

  // What View in Window shows: the sample file, column and options that
  // Plot Histogram would pass. Nothing, after "Illegal histogram type!",
  // when the current kind has no sample file.
  std::optional<ResultsRequest> CurrentResultsRequest();
  // View in Window: reads and analyses the sample file and hands it to
  // openResults; a file that cannot be read is reported and nothing opens.
  void ViewResultsExecute();

  const HistogramOptions& options() const { return options_; }
  // The quantity group's control name for this program ("ShowEarthGroup").
  const std::string& quantityGroupName() const { return groupName_; }
  forms::RadioGroup& quantityGroup() const { return get<forms::RadioGroup>(groupName_); }

 private:
  void build();
  void addHelpButton(const std::string& name, int left, int top, const char* title, const char* file);
  void addLabel(const std::string& name, const std::string& caption, int left, int top, int width);
  forms::CheckBox& addCheck(const std::string& name, const std::string& caption, int left, int top, int width,
                            uint8_t& flag);
  void addRealBox(const std::string& name, int left, int top, int width, float& field);
  void addIntBox(const std::string& name, int left, int top, int width, int32_t& field);

  void showOptions();
  void applyEnabling();
  void enable(std::initializer_list<const char*> names, bool on);
  void readPlotIndex();
  void readFitDistType();
  std::string HistogramFailureMessage(const std::string& sampleFile, bool ran) const;

  const ProgramInfo& program_;
  const HistWindowVariant& variant_;
  Environment env_;
  std::string groupName_;
  std::string programHelpTitle_, programHelpFile_;
  HistogramOptions options_;
  HistKindSpec kind_;  // the kind of the last preparation
  // Shows each number box from its field.
  std::vector<std::function<void()>> showBoxes_;
};

}  // namespace korvel
