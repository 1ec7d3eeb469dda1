// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Panel -> a raised QFrame with its caption centred; it may hold controls.
#pragma once

#include "qt/controlbinding.h"

class QFrame;
class QLabel;

namespace korvel::qt {

class PanelBinding : public ControlBinding {
  Q_OBJECT

 public:
  PanelBinding(forms::Panel& panel, QWidget* parent, SyncGuard& guard);
  QWidget* container() const override;

 protected:
  void applyState() override;

 private:
  forms::Panel& panel_;
  QFrame* frame_;
  QLabel* caption_;
};

}  // namespace korvel::qt
