// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Button -> QPushButton; a click fires OnClick.
#pragma once

#include "qt/controlbinding.h"

class QPushButton;

namespace korvel::qt {

class ButtonBinding : public ControlBinding {
  Q_OBJECT

 public:
  ButtonBinding(forms::Button& button, QWidget* parent, SyncGuard& guard);

 protected:
  void applyState() override;
  std::vector<QWidget*> focusWidgets() const override;

 private:
  forms::Button& button_;
  QPushButton* push_;
};

}  // namespace korvel::qt
