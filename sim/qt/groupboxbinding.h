// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// GroupBox -> a QGroupBox titled with the caption; it holds the controls
// whose parentName() names it, placed relative to its top-left corner.
#pragma once

#include "qt/controlbinding.h"

class QGroupBox;

namespace korvel::qt {

class GroupBoxBinding : public ControlBinding {
  Q_OBJECT

 public:
  GroupBoxBinding(forms::GroupBox& group, QWidget* parent, SyncGuard& guard);
  QWidget* container() const override;

 protected:
  void applyState() override;

 private:
  forms::GroupBox& group_;
  QGroupBox* box_;
};

}  // namespace korvel::qt
