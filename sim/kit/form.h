// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// kit::Form: a main window built from a row table. It creates every row's
// controls, binds each cell to its record member, and supplies what
// TForm1Base asks of a program that the table can answer: showing the record,
// reading the boxes back in the program's order, laying out the rows, and the
// names `korvel set` uses. The shared blocks (simulation settings, soil
// properties, correlation grid) are created where the table names them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/mainform.h"
#include "kit/rows.h"
#include "soil/correlation.h"
#include "soil/propertyblock.h"
#include "soil/simulation.h"

namespace korvel::kit {

// The soil parts of a program's record.
struct SoilParts {
  const soil::PropertyList* properties = nullptr;  // null: no property blocks or grid
  soil::PropertyDistribution* props = nullptr;     // properties->size() of them, in list order
  uint8_t* tanPhi = nullptr;
  soil::SimulationSettings* sim = nullptr;  // null: no simulation block
  const soil::SimulationLabels* simLabels = nullptr;
  soil::Dimensions dims = soil::Dimensions::Two;
  const soil::PropertyList* plotProperties = nullptr;  // the random-field plot lists, if any
  const soil::SimulationMessages* simMessages = nullptr;  // null: soil::kSimMessages
  PropertySteps propertySteps{};
};

// A record field and the control a user sets it with.
struct FieldControl {
  const char* field;    // "Nsim"
  const char* control;  // "NsimBox"
  // A radio group's field set by a number: the number its first item
  // stands for (the spacing algorithm's codes 1 to 3 start at 1).
  int firstCode = 0;
};

// Names in a read order that stand for a whole block.
inline constexpr const char* kReadProperties = "Properties";
inline constexpr const char* kReadCorrelations = "Correlations";

class Form : public TForm1Base {
 public:
  Form(const ProgramInfo& program, Environment& env);
  ~Form() override;

  // The cross-correlations of the soil properties, in list order.
  soil::CorrelationMatrix correlations{0};

  soil::SimulationBlock& simulation() { return *sim_; }
  soil::PropertyBlock& block(int i) { return *blocks_[static_cast<std::size_t>(i)]; }
  soil::CorrelationGrid& grid() { return *grid_; }
  const soil::PropertyList* properties() const { return soil_.properties; }

  // Every record field a user can set by name, with its control: the head,
  // the cells of the table and the simulation block.
  std::vector<FieldControl> NamedFields() const;

  // The record's number of realisations, where the program has a
  // simulation block.
  int32_t NsimValue() const override { return soil_.sim ? soil_.sim->Nsim : TForm1Base::NsimValue(); }

 protected:
  // Creates the rows' controls bound to record; blocks named by the rows
  // are created with soil. readOrder lists the controls whose exit handlers
  // ReadAllEdits runs, in order (kReadProperties and kReadCorrelations for
  // the blocks); empty: every box and list in row order.
  template <class R>
  void BuildRows(R& record, std::span<const Row<R>> rows, const SoilParts& soil, std::vector<const char*> readOrder);

  // Builds the actions and windows (TForm1Base::Init) with the help topics
  // of the rows, the property blocks and the grid, and the program's others.
  void InitForm(std::vector<ResultAction> resultActions, std::span<const HelpTopic> otherTopics = {});

  // Shows every cell and the simulation block from the record.
  void ShowRecord();
  // Shows every cell from the record (after reading a data file).
  void ShowCells();
  // Shows every property block, resets the correlations and refreshes the grid.
  void ShowSoilRecord();
  // Writes the property lines, in list order.
  void WriteProperties(std::string& out) const;
  // Reads the property lines; false when the reading has stopped.
  bool ReadProperties(DataReader& r);
  // The checks of the simulation block and then the correlations.
  bool CheckSimulationAndCorrelations();
  // Shows a real value in its cell's box with the cell's format.
  void ShowCell(const char* control);
  // Runs the exit handlers of the named boxes, in order (a ReadProgramEdits
  // whose order depends on the record).
  void ReadBoxes(std::initializer_list<const char*> controls);
  // Names a field whose control the program adds itself (a radio group),
  // for `korvel set`.
  void NameField(const char* field, const char* control, int firstCode = 0) {
    ownFields_.push_back({field, control, firstCode});
  }

  void ReadProgramEdits() override;
  void LayoutRows() override;

 private:
  using Value = std::variant<std::monostate, int32_t*, float*, uint8_t*>;
  struct BoundCell {
    CellKind kind;
    forms::Control* control;
    Value value;
    const char* field;
    const char* format;
  };
  struct BoundRow {
    forms::Button* help;
    bool indented;
    int step;
    Block block;
    std::vector<BoundCell> cells;
  };

  void AddRow(const Help& help, bool indented, int step, Block block);
  void AddCell(CellKind kind, const char* control, int left, int width, const char* caption, const char* field,
               Value value, const char* format, CellHook read, bool readOnClick);
  void CreateBlocks(const SoilParts& soil);
  std::vector<const char*> RowOrder() const;
  void Show(const BoundCell& cell);
  int PlaceProperties(int top);
  // The correlation boxes follow the property types. While several blocks
  // change at once (showing a record, reading a file) the refresh is held
  // and done once at the end.
  void RefreshCorrelationBoxes();
  template <class Step>
  void HoldingRefresh(Step step);

  std::vector<BoundRow> rows_;
  std::vector<HelpTopic> topics_;
  std::vector<const char*> readOrder_;
  // The read order resolved to its controls on first use.
  enum class ReadStep { Properties, Correlations };
  std::vector<std::variant<forms::Control*, ReadStep>> readSteps_;
  std::vector<FieldControl> ownFields_;
  SoilParts soil_;
  std::unique_ptr<soil::SimulationBlock> sim_;
  std::vector<std::unique_ptr<soil::PropertyBlock>> blocks_;
  std::unique_ptr<soil::CorrelationGrid> grid_;
  bool holdRefresh_ = false, refreshHeld_ = false;
};

template <class R>
void Form::BuildRows(R& record, std::span<const Row<R>> rows, const SoilParts& soil,
                     std::vector<const char*> readOrder) {
  for (const Row<R>& row : rows) {
    AddRow(row.help, row.indented, row.step, row.block);
    for (const Cell<R>& c : row.cells) {
      Value value = std::visit(
          [&record](auto member) -> Value {
            if constexpr (std::is_same_v<decltype(member), std::monostate>)
              return std::monostate{};
            else
              return &(record.*member);
          },
          c.member);
      AddCell(c.kind, c.control, c.left, c.width, c.caption, c.field, value, c.format, c.read, c.readOnClick);
    }
  }
  readOrder_ = std::move(readOrder);
  CreateBlocks(soil);
}

}  // namespace korvel::kit
