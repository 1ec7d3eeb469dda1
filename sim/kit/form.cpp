// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "kit/form.h"

#include <algorithm>
#include <cstring>

#include "core/dataline.h"
#include "core/fields.h"

namespace korvel::kit {

namespace {

// The Help topics of the property blocks, by property, and of the grid.
struct PropertyTopic {
  const char* title;
  const char* file;
};
// Indexed in InitForm by a property's id cast to int, so the entry order must follow the id order,
// and every id a program's list uses must fall within these seven entries.
const PropertyTopic kPropertyTopics[] = {
    {"Cohesion Distribution Parameters", "HelpCohesion.txt"},
    {"Friction Angle Distribution Parameters", "HelpFriction.txt"},
    {"Dilation Angle Distribution Parameters", "HelpDilation.txt"},
    {"Elastic Modulus Distribution Parameters", "HelpEMod.txt"},
    {"Poisson's Ratio Distribution Parameters", "HelpPoisson.txt"},
    {"Unit Weight Distribution Parameters", "HelpUnitWeight.txt"},
    {"Pressure Coefficient Distribution Parameters", "HelpK0.txt"},
};
// Added to the Help topics only when CreateBlocks has made a correlation grid.
const HelpTopic kCorrelationTopic{"CorHelpButton", "Soil Property Cross-Correlations", "HelpCorrelation.txt"};

}  // namespace

Form::Form(const ProgramInfo& program, Environment& env) : TForm1Base(program, env) {}

Form::~Form() = default;

// A row gets a Help button only when help.button is set; its topic is kept for InitForm, and its
// top of 0 is replaced in LayoutRows. LayoutRows finds the spacer panel by its name. The row
// starts with no cells because AddCell appends to the last row, so each row must be added before
// its cells.
void Form::AddRow(const Help& help, bool indented, int step, Block block) {
  forms::Button* button = nullptr;
  if (help.button) {
    topics_.push_back({help.button, help.title, help.file});
    button = &add<forms::Button>(help.button);
    button->setCaption("Help");
    button->setGeometry(indented ? kHelpIndentLeft : kHelpLeft, 0, kHelpW, kHelpH);
  }
  if (block == Block::Spacer) add<forms::Panel>("BottomSpacerPanel").setGeometry(kHelpLeft, 0, kHelpW, 8);
  rows_.push_back({button, indented, step, block, {}});
}

// The control is made at top 0 and LayoutRows sets its real top; only the left edge and width are
// final here.
void Form::AddCell(CellKind kind, const char* control, int left, int width, const char* caption, const char* field,
                   Value value, const char* format, CellHook read, bool readOnClick) {
  forms::Control* c = nullptr;
  switch (kind) {
    case CellKind::Label:
      c = &add<forms::Label>(control);
      c->setGeometry(left, 0, width, kLabelH);
      break;
    case CellKind::IntBox:
    case CellKind::RealBox:
    case CellKind::TextBox: {
      auto& box = add<forms::Edit>(control);
      box.setGeometry(left, 0, width, kBoxH);
      c = &box;
      break;
    }
    case CellKind::Check: {
      auto& check = add<forms::CheckBox>(control);
      check.setGeometry(left, 0, width, kCheckH);
      c = &check;
      break;
    }
  }
  if (caption) c->setCaption(caption);
  // The cell keeps the pointer into the record so that Show and the handlers below read and write
  // the member directly; the record must outlive the form.
  BoundCell cell{kind, c, value, field, format};
  // Boxes store their value when left, check boxes when clicked; a click may
  // change which controls are in use. A cell with its own read does all of
  // that itself.
  if (read && kind == CellKind::Check) {
    c->onClick = [this, read] { read(*this); };
  } else if (read) {
    c->onExit = [this, read] { read(*this); };
  } else if (auto* i = std::get_if<int32_t*>(&value)) {
    // Each handler captures the member pointer by value, so no lookup is needed on exit.
    c->onExit = [this, c, p = *i] { ReadIntBox(context(), static_cast<forms::Edit&>(*c), *p); };
  } else if (auto* f = std::get_if<float*>(&value)) {
    c->onExit = [this, c, p = *f] { ReadRealBox(context(), static_cast<forms::Edit&>(*c), *p); };
  } else if (auto* flag = std::get_if<uint8_t*>(&value)) {
    // A flag is stored at once, and the dependent controls are updated, so a box that a flag
    // enables or disables follows the click without waiting for a read.
    c->onClick = [this, c, p = *flag] {
      ReadCheckBox(context(), static_cast<forms::CheckBox&>(*c), *p);
      UpdateDependentControls();
    };
  }
  // For a box or list, a click runs the same exit handler. Only check boxes get an onClick above,
  // so this replaces nothing.
  if (readOnClick && kind != CellKind::Check) c->onClick = [c] { c->fireExit(); };
  // rows_.back() needs an earlier AddRow; on an empty rows_ this would be undefined.
  rows_.back().cells.push_back(cell);
}

// The order of the Help topics is: row buttons, then one topic per property block under that
// block's own button name, then the grid, then the program's others.
void Form::InitForm(std::vector<ResultAction> resultActions, std::span<const HelpTopic> otherTopics) {
  std::vector<HelpTopic> topics = topics_;
  for (const auto& b : blocks_) {
    const PropertyTopic& t = kPropertyTopics[static_cast<int>(b->property().id)];
    topics.push_back({b->helpButton().name().c_str(), t.title, t.file});
  }
  if (grid_) topics.push_back(kCorrelationTopic);
  topics.insert(topics.end(), otherTopics.begin(), otherTopics.end());
  Init(std::move(resultActions), std::move(topics));
}

// The simulation block is made only when soil.sim is set. Without a property list it returns
// before any block or grid exists, so grid_ stays null. With the capacity programs' frictionSecond
// of 29, the tan(phi) group is cut to 39 minus kBoxRaise in height.
void Form::CreateBlocks(const SoilParts& soil) {
  soil_ = soil;
  FormContext ctx = context();
  if (soil.sim)
    sim_ = std::make_unique<soil::SimulationBlock>(ctx, *soil.sim, *soil.simLabels, soil.dims, soil.plotProperties,
                                                   soil.simMessages ? *soil.simMessages : soil::kSimMessages);
  if (!soil.properties) return;
  const soil::PropertyList& list = *soil.properties;
  // Sized before the grid is made, because the grid is built on this matrix.
  correlations = soil::CorrelationMatrix(list.size());
  for (int i = 0; i < list.size(); ++i)
    blocks_.push_back(std::make_unique<soil::PropertyBlock>(ctx, list, i, soil.props[i],
                                                            list[i].isFriction() ? soil.tanPhi : nullptr));
  grid_ = std::make_unique<soil::CorrelationGrid>(ctx, list, correlations);
  // A type change in any block goes through RefreshCorrelationBoxes, so it can be held while
  // several blocks change.
  for (auto& b : blocks_) b->onTypesChanged = [this] { RefreshCorrelationBoxes(); };
  // The tan(phi) group sits 10 above the friction block's first row; it
  // ends above the boxes of the second row however close that follows.
  if (forms::Control* group = find("TanPhiGroup"))
    group->setSize(group->width(), std::min(group->height(), soil.propertySteps.frictionSecond + 10 - kBoxRaise));
}

// The cell's member type decides how it is shown. A monostate cell, such as a label, shows
// nothing. A real with a format is written through ExactReal as a double; without one, ShowReal
// chooses the text.
void Form::Show(const BoundCell& cell) {
  if (auto* i = std::get_if<int32_t*>(&cell.value)) {
    ShowInt(static_cast<forms::Edit&>(*cell.control), **i);
  } else if (auto* f = std::get_if<float*>(&cell.value)) {
    auto& box = static_cast<forms::Edit&>(*cell.control);
    if (cell.format)
      box.setText(ExactReal(cell.format, static_cast<double>(**f)));
    else
      ShowReal(box, **f);
  } else if (auto* flag = std::get_if<uint8_t*>(&cell.value)) {
    ShowFlag(static_cast<forms::CheckBox&>(*cell.control), **flag);
  }
}

// Property blocks and the grid are not shown here; ShowSoilRecord does that.
void Form::ShowRecord() {
  if (sim_) sim_->ShowRecord();
  ShowCells();
}

void Form::ShowCells() {
  for (const BoundRow& row : rows_)
    for (const BoundCell& cell : row.cells) Show(cell);
}

// Every cell is compared by name; a name that matches none shows nothing.
void Form::ShowCell(const char* control) {
  for (const BoundRow& row : rows_)
    for (const BoundCell& cell : row.cells)
      if (std::strcmp(cell.control->name().c_str(), control) == 0) Show(cell);
}

// Only the blocks' onTypesChanged calls this, and those exist only when the grid was made.
void Form::RefreshCorrelationBoxes() {
  if (holdRefresh_)
    refreshHeld_ = true;
  else
    grid_->RefreshCorrelationBoxes();
}

// The flag is cleared before step runs, so the grid is refreshed once at the end only if something
// inside step asked for it. A nested call would release the hold when it returned.
template <class Step>
void Form::HoldingRefresh(Step step) {
  holdRefresh_ = true;
  refreshHeld_ = false;
  step();
  holdRefresh_ = false;
  if (refreshHeld_ && grid_) grid_->RefreshCorrelationBoxes();
}

// Blocks are shown first, and their refresh requests are held. With a grid, the correlations are
// reset and a refresh is forced, so the grid is redrawn even when no type changed.
void Form::ShowSoilRecord() {
  HoldingRefresh([this] {
    for (auto& b : blocks_) b->ShowRecord();
    if (!grid_) return;
    correlations.reset();
    refreshHeld_ = true;
  });
}

void Form::WriteProperties(std::string& out) const {
  for (const auto& b : blocks_) b->Write(out);
}

// Reading stops at the first block whose Read fails, leaving the later blocks untouched. The held
// refresh is still done for the blocks already read.
bool Form::ReadProperties(DataReader& r) {
  bool read = true;
  HoldingRefresh([&] {
    for (auto& b : blocks_)
      if (!(read = b->Read(r))) return;
  });
  return read;
}

// When the simulation check asks to revise, the correlation check is not asked. A program without
// properties gets false from this step.
bool Form::CheckSimulationAndCorrelations() {
  if (sim_ && sim_->CheckBeforeRun()) return true;
  return soil_.properties && soil::CheckCorrelations(*soil_.properties, correlations, env().dialogs);
}

// The boxes and lists of the rows, top to bottom and left to right.
std::vector<const char*> Form::RowOrder() const {
  std::vector<const char*> order;
  for (const BoundRow& row : rows_) {
    for (const BoundCell& cell : row.cells)
      if (cell.kind != CellKind::Label && cell.kind != CellKind::Check) order.push_back(cell.control->name().c_str());
    switch (row.block) {
      case Block::FieldPlot:
        order.push_back("PltFldTypeBox");
        break;
      case Block::GreyFld:
        order.push_back("GreyFldBox");
        break;
      case Block::Nsim:
        order.push_back("NsimBox");
        break;
      case Block::GenSeed:
        order.push_back("GenSeedBox");
        break;
      case Block::Scale:
        // Only the scale boxes that exist are listed, so a block without a ZScaleBox reads two.
        for (const char* box : {"XScaleBox", "YScaleBox", "ZScaleBox"})
          if (find(box)) order.push_back(box);
        break;
      case Block::VarFnc:
        order.push_back("VarFncBox");
        break;
      case Block::Properties:
        // Placeholders that ReadProgramEdits turns into a read of every property block or of the
        // grid.
        order.push_back(kReadProperties);
        break;
      case Block::Correlations:
        order.push_back(kReadCorrelations);
        break;
      default:
        break;
    }
  }
  return order;
}

// Each name must name an existing control, because the result of find is used without a test.
void Form::ReadBoxes(std::initializer_list<const char*> controls) {
  for (const char* name : controls) find(name)->fireExit();
}

void Form::ReadProgramEdits() {
  // Names are resolved to controls on the first call and then reused, so all rows and blocks must
  // exist by then. An empty read order falls back to the row order.
  if (readSteps_.empty()) {
    if (readOrder_.empty()) readOrder_ = RowOrder();
    for (const char* name : readOrder_) {
      if (std::strcmp(name, kReadProperties) == 0)
        readSteps_.push_back(ReadStep::Properties);
      else if (std::strcmp(name, kReadCorrelations) == 0)
        readSteps_.push_back(ReadStep::Correlations);
      else
        readSteps_.push_back(find(name));
    }
  }
  for (const auto& step : readSteps_) {
    if (auto* control = std::get_if<forms::Control*>(&step)) {
      (*control)->fireExit();
    } else if (std::get<ReadStep>(step) == ReadStep::Properties) {
      for (auto& b : blocks_) b->ReadAllEdits();
    } else if (grid_) {
      grid_->ReadAllEdits();
    }
  }
}

// The first property may start lower, and the friction angle's rows are
// taller for its tan(phi) group (the program's steps).
int Form::PlaceProperties(int top) {
  const soil::PropertyList& list = *soil_.properties;
  const PropertySteps& steps = soil_.propertySteps;
  for (int i = 0; i < list.size(); ++i) {
    bool friction = list[i].isFriction();
    // For the friction block after cohesion, with the capacity programs' steps, the first row is
    // 34 below the previous block's last row, the second 29 further, and the third kRowStep
    // further. Other blocks use kRowStep for each gap, except that the first block's first gap is
    // steps.first.
    int row1 = top += i == 0 ? steps.first : friction ? steps.frictionFirst : kRowStep;
    int row2 = top += friction ? steps.frictionSecond : kRowStep;
    int row3 = top += kRowStep;
    blocks_[static_cast<std::size_t>(i)]->Place(row1, row2, row3);
  }
  return top;
}

void Form::LayoutRows() {
  // The head rows fix the starting top. Each row then moves down by its own step before its
  // controls are placed, except the properties row, whose step is ignored.
  int top = LayoutHeadRows();
  for (const BoundRow& row : rows_) {
    if (row.block == Block::Properties) {
      top = PlaceProperties(top);
      continue;
    }
    top += row.step;
    if (row.help) row.help->setTop(top);
    for (const BoundCell& cell : row.cells)
      cell.control->setTop(dynamic_cast<forms::Edit*>(cell.control) ? top - kBoxRaise : top);
    switch (row.block) {
      case Block::FieldPlot:
        // These cases dereference sim_, so a table that names a simulation row needs a simulation
        // block.
        sim_->PlaceFieldPlotRow(top);
        break;
      case Block::ShowFld:
        sim_->PlaceShowFldRow(top);
        break;
      case Block::GreyFld:
        sim_->PlaceGreyFldRow(top);
        break;
      case Block::Nsim:
        sim_->PlaceNsimRow(top);
        break;
      case Block::GenSeed:
        sim_->PlaceGenSeedRow(top);
        break;
      case Block::Scale:
        sim_->PlaceScaleRow(top);
        break;
      case Block::VarFnc:
        sim_->PlaceVarFncRow(top);
        break;
      case Block::Correlations: {
        // With five properties, the caption is at top, the heading one kRowStep lower, the first
        // grid row two steps lower, and top ends six steps below the caption, on the last grid
        // row. This case dereferences grid_, so it needs a property list.
        int caption = top, heading = top += kRowStep;
        grid_->Place(caption, heading, top += kRowStep);
        top += kRowStep * (soil_.properties->size() - 1);
        break;
      }
      case Block::Spacer:
        find("BottomSpacerPanel")->setTop(top);
        break;
      case Block::None:
      case Block::Properties:
        break;
    }
  }
}

std::vector<FieldControl> Form::NamedFields() const {
  // The fields are listed as: head, debug line, visible simulation controls, table cells that name
  // a field, then the program's own. The debug code is a radio group numbered from 1.
  std::vector<FieldControl> out = {{"JobTitle", "JobTitleBox"},
                                   {"EchoData", "EchoDataCheckBox"},
                                   {"Verbose", "VerboseCheckBox"},
                                   {"Debug", "DebugCheckBox"}};
  // The debug line of a debug code and a realisation number.
  if (find("DebugCodeGroup"))
    out.insert(out.end(), {{"DebugCode", "DebugCodeGroup", 1},
                           {"DebugSim", "DebugSimBox"},
                           {"DebugCentroids", "DebugCentroidsCheckBox"}});
  if (sim_) {
    for (FieldControl f : {FieldControl{"PltFld", "PltFldCheckBox"}, FieldControl{"PltFldType", "PltFldTypeBox"},
                           FieldControl{"ShowFld", "ShowFldCheckBox"}, FieldControl{"ShowLogFld", "ShowLogFldCheckBox"},
                           FieldControl{"GreyFldType", "GreyFldBox"}, FieldControl{"Nsim", "NsimBox"},
                           FieldControl{"GenSeed", "GenSeedBox"}, FieldControl{"XScale", "XScaleBox"},
                           FieldControl{"YScale", "YScaleBox"}, FieldControl{"ZScale", "ZScaleBox"},
                           FieldControl{"VarFnc", "VarFncBox"}})
      // A program may hide the block's controls it has no use for.
      if (const forms::Control* c = find(f.control); c && c->visible()) out.push_back(f);
  }
  // Cells without a field name, such as labels, are left out.
  for (const BoundRow& row : rows_)
    for (const BoundCell& cell : row.cells)
      if (cell.field) out.push_back({cell.field, cell.control->name().c_str()});
  out.insert(out.end(), ownFields_.begin(), ownFields_.end());
  return out;
}

}  // namespace korvel::kit
