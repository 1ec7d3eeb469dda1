// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/bindingfactory.h"

#include "qt/buttonbinding.h"
#include "qt/checkboxbinding.h"
#include "qt/comboboxbinding.h"
#include "qt/editbinding.h"
#include "qt/groupboxbinding.h"
#include "qt/labelbinding.h"
#include "qt/memobinding.h"
#include "qt/panelbinding.h"
#include "qt/radiogroupbinding.h"

namespace korvel::qt {

namespace {

// The cast is valid only because MakeBinding chooses Model from control.kind(). Each kind must be
// paired with its own model class.
template <class Binding, class Model>
std::unique_ptr<ControlBinding> Make(forms::Control& control, QWidget* parent, SyncGuard& guard) {
  return std::make_unique<Binding>(static_cast<Model&>(control), parent, guard);
}

}  // namespace

std::unique_ptr<ControlBinding> MakeBinding(forms::Control& control, QWidget* parent, SyncGuard& guard) {
  using forms::Kind;
  // Each Kind gets exactly one binding class. With no default case, a compiler can warn when a
  // kind has no case here.
  switch (control.kind()) {
    case Kind::Edit: return Make<EditBinding, forms::Edit>(control, parent, guard);
    case Kind::CheckBox: return Make<CheckBoxBinding, forms::CheckBox>(control, parent, guard);
    case Kind::ComboBox: return Make<ComboBoxBinding, forms::ComboBox>(control, parent, guard);
    case Kind::RadioGroup: return Make<RadioGroupBinding, forms::RadioGroup>(control, parent, guard);
    case Kind::Label: return Make<LabelBinding, forms::Label>(control, parent, guard);
    case Kind::Button: return Make<ButtonBinding, forms::Button>(control, parent, guard);
    case Kind::Memo: return Make<MemoBinding, forms::Memo>(control, parent, guard);
    case Kind::Panel: return Make<PanelBinding, forms::Panel>(control, parent, guard);
    case Kind::GroupBox: return Make<GroupBoxBinding, forms::GroupBox>(control, parent, guard);
  }
  // Reached only for a kind value outside the cases listed above; callers then get no binding and
  // no widget.
  return nullptr;
}

}  // namespace korvel::qt
