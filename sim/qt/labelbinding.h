// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Label -> QLabel: plain text, left-aligned and grown to fit its caption,
// or centred in its designed width.
#pragma once

#include "qt/controlbinding.h"

class QLabel;

namespace korvel::qt {

class LabelBinding : public ControlBinding {
  Q_OBJECT

 public:
  LabelBinding(forms::Label& label, QWidget* parent, SyncGuard& guard);

 protected:
  void applyState() override;
  QSize fittedSize() const override;

 private:
  forms::Label& label_;
  QLabel* text_;
};

}  // namespace korvel::qt
