// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// A load kind of the settlement programs on the form: its Help button, a
// count radio group with the items "0" to "5" (or fewer), and a group box of five rows
// of boxes (and check boxes), row k showing load k while k is at most the
// count. gstsink2d has three kinds (rigid footings, distributed loads, line
// loads), gstsink3d one (rectangular footings); each program places its
// groups itself (its setLoadBoxes) with Place.
//
//   kit::LoadTable<RigidFooting> footings(context(), kFootingKind, kFootingFields,
//                                         params.Footings, params.NumRGD, RigidFooting{...});
//   footings.onCountChanged = [this] { setLoadBoxes(); };
//   // setLoadBoxes:  int bottom = footings.Place(helpTop, helpTop + 24, params.NumRGD > 0);
//   // ReadAllEdits:  footings.CountReadExecute(); footings.SpecsReadExecute();
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/dataline.h"
#include "core/fields.h"
#include "core/forms/form.h"
#include "core/mainform.h"
#include "kit/form.h"
#include "kit/rows.h"
#include "kit/settlement.h"

namespace korvel::kit {

// One box (or check box) of a load row and the label before it. Names and
// field names get the row's number: control "RGDStartNodeBox" is
// "RGDStartNodeBox01" in row 1; field "Left" is "RGD1.Left" for korvel set.
template <class Entry>
struct LoadField {
  const char* label;    // the label's name ("RGDStartNodeLabel"); null: none
  const char* caption;  // "right node:"; the first label's holds "%d" for the row ("%d) left node:")
  const char* control;  // "RGDStartNodeBox"
  const char* field;    // "Left"
  std::variant<int32_t Entry::*, float Entry::*> member;
  const char* check = nullptr;  // a check box with this caption, for an int32_t flag (nonzero: checked)
  int labelLeft = 0, labelWidth = 0, left = 0, width = 0;  // within the group box
};

// The names and captions of one kind.
struct LoadKind {
  const char* prefix;  // "RGD": field names "RGD1.Left"
  HelpTopic help;      // {"NumRGDHelpButton", "Rigid Load Specifications", "HelpNumRGD.txt"}
  const char* group;   // "NumRGDGroup"
  const char* groupCaption;
  const char* countField;  // "NumRGD"
  const char* box;         // "RGDSpecs"
  const char* boxCaption;
  int offered = kMaxLoads;  // the largest count the group offers: what the checks accept
};

// Geometry of the groups: the count group's left edge, size and its height
// above its Help button; the group box's left edge and width; the rows.
struct LoadGeometry {
  int groupLeft = settlement::kLabel, groupWidth = 330, groupHeight = 31, groupRaise = 10;
  int boxLeft = settlement::kLabel, boxWidth = 580;
};
// Inside a group box row k sits kLoadRowStep below row k - 1; the first
// row's boxes are kLoadFirstBox below the box's top. A shown box is
// count x kLoadRowStep + kLoadBoxBorder high.
inline constexpr int kLoadRowStep = 24, kLoadFirstBox = 15, kLoadBoxBorder = 20;

template <class Entry>
class LoadTable {
 public:
  // entries and count are the record's; a newly used entry becomes fresh.
  LoadTable(FormContext ctx, const LoadKind& kind, std::span<const LoadField<Entry>> fields,
            std::array<Entry, kMaxLoads>& entries, int32_t& count, Entry fresh, LoadGeometry geometry = {});
  LoadTable(const LoadTable&) = delete;
  LoadTable& operator=(const LoadTable&) = delete;

  // Called after the count changed through the group (the program's
  // setLoadBoxes).
  std::function<void()> onCountChanged;

  // OnClick of the count group: the count becomes the selected item; the
  // entries it newly uses are reset; a change sets FormChanged and calls
  // onCountChanged.
  void CountReadExecute();
  // OnExit of every box and OnClick of every check box of the rows: reads
  // the rows in use (an empty box gives 0); a value that differs sets
  // FormChanged. A box whose text does not convert ends the reading.
  void SpecsReadExecute();

  // Shows the count in the group, and rows 1 to count shown, enabled and
  // filled from the record; the rows beyond are hidden (and not filled).
  void ShowRows();
  // Places the group kind's controls: the Help button at helpTop, the count
  // group above it, the group box at boxTop, shown (count x row step +
  // border high) or hidden (height 0); then ShowRows. Returns the box's
  // bottom.
  int Place(int helpTop, int boxTop, bool shown);

  const LoadKind& kind() const { return kind_; }
  forms::Button& helpButton() { return *help_; }
  forms::RadioGroup& group() { return *group_; }
  forms::GroupBox& box() { return *box_; }
  // The fields korvel set knows: the count, then every row's boxes.
  std::vector<FieldControl> NamedFields() const;

 private:
  struct RowControls {
    std::vector<forms::Label*> labels;
    std::vector<forms::Control*> boxes;  // one per field
  };

  FormContext ctx_;
  const LoadKind& kind_;
  std::span<const LoadField<Entry>> fields_;
  std::array<Entry, kMaxLoads>& entries_;
  int32_t& count_;
  Entry fresh_;
  LoadGeometry geometry_;
  forms::Button* help_;
  forms::RadioGroup* group_;
  forms::GroupBox* box_;
  std::array<RowControls, kMaxLoads> rows_;
  std::deque<std::string> fieldNames_;  // stable storage for NamedFields
  std::vector<FieldControl> named_;
};

template <class Entry>
LoadTable<Entry>::LoadTable(FormContext ctx, const LoadKind& kind, std::span<const LoadField<Entry>> fields,
                            std::array<Entry, kMaxLoads>& entries, int32_t& count, Entry fresh, LoadGeometry g)
    : ctx_(ctx), kind_(kind), fields_(fields), entries_(entries), count_(count), fresh_(fresh), geometry_(g) {
  forms::Form& form = ctx_.form;
  help_ = &form.add<forms::Button>(kind.help.button);
  help_->setCaption("Help");
  help_->setGeometry(kHelpLeft, 0, kHelpW, kHelpH);

  group_ = &form.add<forms::RadioGroup>(kind.group);
  group_->setCaption(kind.groupCaption);
  std::vector<std::string> items;
  for (int n = 0; n <= kind.offered; ++n) items.push_back(std::to_string(n));
  group_->setItems(std::move(items));
  group_->setColumns(kind.offered + 1);
  group_->setGeometry(g.groupLeft, 0, g.groupWidth, g.groupHeight);
  group_->onClick = [this] { CountReadExecute(); };
  named_.push_back({kind.countField, kind.group});

  box_ = &form.add<forms::GroupBox>(kind.box);
  box_->setCaption(kind.boxCaption);
  box_->setGeometry(g.boxLeft, 0, g.boxWidth, 0);
  for (int k = 0; k < kMaxLoads; ++k) {
    const int boxTop = kLoadFirstBox + k * kLoadRowStep;
    const std::string row = strformat("%02d", k + 1);
    RowControls& controls = rows_[static_cast<std::size_t>(k)];
    for (const LoadField<Entry>& f : fields_) {
      // The first caption numbers the row ("1) left node:"); a screen reader
      // hears the number with every box of the row ("1) load:").
      const bool numbers = f.caption && std::string(f.caption).find("%d") != std::string::npos;
      const std::string caption = !f.caption ? std::string() : numbers ? strformat(f.caption, k + 1) : f.caption;
      if (f.label) {
        auto& label = form.add<forms::Label>(f.label + row);
        label.setParentName(kind.box);
        label.setCaption(caption);
        label.setGeometry(f.labelLeft, boxTop + kBoxRaise, f.labelWidth, kLabelH);
        controls.labels.push_back(&label);
      }
      forms::Control* c = nullptr;
      if (f.check) {
        auto& check = form.add<forms::CheckBox>(f.control + row);
        check.setCaption(f.check);
        check.setGeometry(f.left, boxTop + kBoxRaise, f.width, kCheckH);
        check.onClick = [this] { SpecsReadExecute(); };
        c = &check;
      } else {
        auto& edit = form.add<forms::Edit>(f.control + row);
        edit.setCaption(numbers ? caption : strformat("%d) %s", k + 1, caption.c_str()));
        edit.setGeometry(f.left, boxTop, f.width, kBoxH);
        edit.onExit = [this] { SpecsReadExecute(); };
        c = &edit;
      }
      c->setParentName(kind.box);
      controls.boxes.push_back(c);
      const std::string& name = fieldNames_.emplace_back(strformat("%s%d.%s", kind.prefix, k + 1, f.field));
      named_.push_back({name.c_str(), c->name().c_str()});
    }
  }
}

template <class Entry>
void LoadTable<Entry>::CountReadExecute() {
  const int selected = group_->itemIndex();
  if (selected < 0 || selected == count_) return;
  for (int k = count_; k < selected; ++k)
    if (k >= 0) entries_[static_cast<std::size_t>(k)] = fresh_;
  count_ = selected;
  ctx_.FormChanged = true;
  if (onCountChanged) onCountChanged();
}

template <class Entry>
void LoadTable<Entry>::SpecsReadExecute() {
  for (int k = 0; k < count_ && k < kMaxLoads; ++k) {
    Entry& entry = entries_[static_cast<std::size_t>(k)];
    const RowControls& controls = rows_[static_cast<std::size_t>(k)];
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const LoadField<Entry>& f = fields_[i];
      forms::Control& c = *controls.boxes[i];
      if (f.check) {
        // A flag: any nonzero value is the checked state.
        int32_t& flag = entry.*std::get<int32_t Entry::*>(f.member);
        const bool checked = static_cast<forms::CheckBox&>(c).checked();
        if (checked != (flag != 0)) {
          flag = checked ? 1 : 0;
          ctx_.FormChanged = true;
        }
        continue;
      }
      auto& edit = static_cast<forms::Edit&>(c);
      const bool read = std::visit(
          [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), int32_t Entry::*>)
              return ReadIntBox(ctx_, edit, entry.*member);
            else
              return ReadRealBox(ctx_, edit, entry.*member);
          },
          f.member);
      if (!read) return;
    }
  }
}

template <class Entry>
void LoadTable<Entry>::ShowRows() {
  group_->setItemIndex(count_);
  for (int k = 0; k < kMaxLoads; ++k) {
    const bool used = k < count_;
    RowControls& controls = rows_[static_cast<std::size_t>(k)];
    for (forms::Label* label : controls.labels) label->setVisible(used);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      forms::Control& c = *controls.boxes[i];
      c.setVisible(used);
      c.setEnabled(used);
      if (!used) continue;
      const Entry& entry = entries_[static_cast<std::size_t>(k)];
      if (fields_[i].check) {
        ShowFlag(static_cast<forms::CheckBox&>(c), entry.*std::get<int32_t Entry::*>(fields_[i].member) != 0);
        continue;
      }
      auto& edit = static_cast<forms::Edit&>(c);
      std::visit(
          [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), int32_t Entry::*>)
              ShowInt(edit, entry.*member);
            else
              ShowReal(edit, entry.*member);
          },
          fields_[i].member);
    }
  }
}

template <class Entry>
int LoadTable<Entry>::Place(int helpTop, int boxTop, bool shown) {
  help_->setTop(helpTop);
  group_->setTop(helpTop - geometry_.groupRaise);
  const int height = shown ? count_ * kLoadRowStep + kLoadBoxBorder : 0;
  box_->setTop(boxTop);
  box_->setSize(box_->width(), height);
  box_->setVisible(shown);
  ShowRows();
  return boxTop + height;
}

template <class Entry>
std::vector<FieldControl> LoadTable<Entry>::NamedFields() const {
  return named_;
}

}  // namespace korvel::kit
