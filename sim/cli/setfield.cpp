// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "cli/setfield.h"

#include <algorithm>
#include <cstring>

#include "core/dataline.h"
#include "core/numconv.h"

namespace korvel::cli {

namespace {

using forms::Control;

// The control of a property field: "C.Mean" -> CMeanBox. Fields whose slot is
// shared take whichever of their boxes is in use.
Control* PropertyControl(const kit::Form& form, const std::string& prefix, const std::string& field) {
  if (!form.properties()) return nullptr;
  for (const auto& row : form.properties()->specs) {
    if (prefix != row.prefix) continue;
    if (field == "TanPhi") return row.isFriction() ? form.find("TanPhiGroup") : nullptr;
    struct Slot {
      const char* field;
      const char* boxes[2];
    } static const kSlots[] = {
        {"DistName", {"DistBox", nullptr}},      {"Mean", {"MeanBox", nullptr}},
        {"SD", {"SDBox", nullptr}},              {"Lower", {"LowerBox", "InterceptBox"}},
        {"Upper", {"UpperBox", "SlopeBox"}},     {"Location", {"LocationBox", "fphiBox"}},
        {"Scale", {"ScaleBox", nullptr}},
    };
    for (const Slot& s : kSlots) {
      if (field != s.field) continue;
      Control* first = form.find(prefix + s.boxes[0]);
      if (!s.boxes[1]) return first;
      Control* second = form.find(prefix + s.boxes[1]);
      return (second && second->visible()) ? second : first;
    }
  }
  return nullptr;
}

// "Cor.c.phi" -> CorBox01.
Control* CorrelationControl(const kit::Form& form, const std::string& a, const std::string& b) {
  const soil::PropertyList* list = form.properties();
  if (!list) return nullptr;
  int i = -1, j = -1;
  for (int k = 0; k < list->size(); ++k) {
    if (a == (*list)[k].code) i = k;
    if (b == (*list)[k].code) j = k;
  }
  if (i < 0 || j < 0 || i == j) return nullptr;
  if (i > j) std::swap(i, j);
  return form.find("CorBox" + std::to_string(i) + std::to_string(j));
}

// firstCode: for a radio group, the number its first item stands for.
Control* FindControl(const kit::Form& form, const std::string& name, int& firstCode) {
  for (const auto& f : form.NamedFields())
    if (name == f.field) {
      firstCode = f.firstCode;
      return form.find(f.control);
    }
  std::size_t dot = name.find('.');
  if (dot == std::string::npos) return nullptr;
  std::string head = name.substr(0, dot), rest = name.substr(dot + 1);
  if (head == "Cor") {
    std::size_t dot2 = rest.find('.');
    if (dot2 == std::string::npos) return nullptr;
    return CorrelationControl(form, rest.substr(0, dot2), rest.substr(dot2 + 1));
  }
  return PropertyControl(form, head, rest);
}

std::optional<bool> FlagValue(const std::string& v) {
  if (v == "t" || v == "T") return true;
  if (v == "f" || v == "F") return false;
  return std::nullopt;
}

// The item a value names: its text, or a plot-property or covariance code
// that selects it, or (for a numeric code such as the f(phi) choice) its
// index.
int ItemIndex(const forms::ItemList& list, const soil::PropertyList* props, const std::string& value) {
  const auto& items = list.items();
  for (std::size_t k = 0; k < items.size(); ++k)
    if (items[k] == value) return static_cast<int>(k);
  if (props && items.size() == static_cast<std::size_t>(props->size())) {
    for (int k = 0; k < props->size(); ++k)
      if (value == (*props)[k].code && items[static_cast<std::size_t>(k)] == (*props)[k].plotItem)
        return k;
  }
  if (auto n = TextToReal(value); n && *n == static_cast<int>(*n) && *n >= 0 && *n < static_cast<float>(items.size()))
    return static_cast<int>(*n);
  return -1;
}

std::string Choices(const forms::ItemList& list) {
  std::string out;
  for (const auto& item : list.items()) out += (out.empty() ? "" : ", ") + item;
  return out;
}

}  // namespace

std::optional<std::string> SetField(TForm1Base& base, CollectingDialogs& dialogs, const std::string& name,
                                    const std::string& value) {
  // Every value goes into one line of the data file: a line break would
  // split it and a NUL would cut it, and the file would no longer read.
  if (value.find_first_of(std::string("\n\r\0", 3)) != std::string::npos)
    return name + ": a value cannot hold a line break or a NUL";
  // The title is a line of its own, read up to the reader's line limit.
  if (name == "JobTitle" && value.size() > kDataLineSize - 1)
    return name + ": a title holds at most " + std::to_string(kDataLineSize - 1) + " characters, not " +
           std::to_string(value.size());
  auto* form = dynamic_cast<kit::Form*>(&base);
  int firstCode = 0;
  Control* control = form ? FindControl(*form, name, firstCode) : nullptr;
  if (!control) return "unknown field " + name;
  if (!control->visible() || !control->enabled())
    return name + " cannot be set: its box is not in use on the form as it stands";
  std::size_t before = dialogs.messages.size();
  switch (control->kind()) {
    case forms::Kind::Edit: {
      auto& box = static_cast<forms::Edit&>(*control);
      box.userType(value);
      box.fireExit();
      break;
    }
    case forms::Kind::CheckBox: {
      auto flag = FlagValue(value);
      if (!flag) return name + ": a flag takes t or f, not '" + value + "'";
      auto& box = static_cast<forms::CheckBox&>(*control);
      if (box.checked() != *flag) box.userClick();
      break;
    }
    case forms::Kind::RadioGroup: {
      auto& group = static_cast<forms::RadioGroup&>(*control);
      // An item by its text (the number of footings "2"), by the number it
      // stands for (the spacing algorithm 2, "linear"), or a flag for the
      // second item (tan(phi) governs).
      int index = -1;
      for (std::size_t k = 0; k < group.items().size(); ++k)
        if (group.items()[k] == value) index = static_cast<int>(k);
      const int count = static_cast<int>(group.items().size());
      if (const auto n = TextToInt(value); index < 0 && n && *n - firstCode >= 0 && *n - firstCode < count)
        index = *n - firstCode;
      if (index < 0) {
        auto flag = FlagValue(value);
        if (!flag) return name + ": no item '" + value + "' (one of: " + Choices(group) + "; or t or f)";
        index = *flag ? 1 : 0;
      }
      group.userSelect(index);
      group.fireExit();
      break;
    }
    case forms::Kind::ComboBox: {
      auto& list = static_cast<forms::ComboBox&>(*control);
      int index = ItemIndex(list, form->properties(), value);
      if (index < 0) return name + ": no item '" + value + "' (one of: " + Choices(list) + ")";
      list.userSelect(index);
      list.fireExit();
      break;
    }
    default:
      return "unknown field " + name;
  }
  // A question with a caption of its own, answered No, keeps what was set
  // and is no failure.
  for (std::size_t k = before; k < dialogs.messages.size(); ++k) {
    if (std::find(dialogs.questions.begin(), dialogs.questions.end(), k) != dialogs.questions.end()) continue;
    std::string text = dialogs.messages[k];
    dialogs.messages.resize(before);
    return name + ": " + text;
  }
  return std::nullopt;
}

}  // namespace korvel::cli
