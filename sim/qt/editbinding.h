// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Edit -> QLineEdit. Typing stores the text and sets the modified mark
// (OnChange); leaving the box fires OnExit.
#pragma once

#include "qt/controlbinding.h"

class QLineEdit;

namespace korvel::qt {

class EditBinding : public ControlBinding {
  Q_OBJECT

 public:
  EditBinding(forms::Edit& edit, QWidget* parent, SyncGuard& guard);

 protected:
  void applyState() override;
  std::vector<QWidget*> focusWidgets() const override;

 private:
  forms::Edit& edit_;
  QLineEdit* box_;
};

}  // namespace korvel::qt
