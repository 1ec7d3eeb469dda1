// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// CheckBox -> QCheckBox. A click toggles the model and fires OnClick.
#pragma once

#include "qt/controlbinding.h"

class QCheckBox;

namespace korvel::qt {

class CheckBoxBinding : public ControlBinding {
  Q_OBJECT

 public:
  CheckBoxBinding(forms::CheckBox& check, QWidget* parent, SyncGuard& guard);

 protected:
  void applyState() override;
  QSize fittedSize() const override;
  std::vector<QWidget*> focusWidgets() const override;

 private:
  forms::CheckBox& check_;
  QCheckBox* box_;
};

}  // namespace korvel::qt
