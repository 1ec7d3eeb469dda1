// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// ComboBox -> a non-editable QComboBox (a drop-down list). A user choice
// selects in the model and fires OnClick; leaving it fires OnExit. The wheel
// turns it only while it has the focus.
#pragma once

#include "qt/controlbinding.h"

class QComboBox;

namespace korvel::qt {

class ComboBoxBinding : public ControlBinding {
  Q_OBJECT

 public:
  ComboBoxBinding(forms::ComboBox& combo, QWidget* parent, SyncGuard& guard);

 protected:
  void applyState() override;
  std::vector<QWidget*> focusWidgets() const override;

 private:
  forms::ComboBox& combo_;
  QComboBox* box_;
};

}  // namespace korvel::qt
