// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// RadioGroup -> a QGroupBox titled with the caption, holding one
// QRadioButton per item in columns() columns, filled column by column. A
// user choice selects in the model and fires OnClick; the focus leaving the
// group fires OnExit.
#pragma once

#include <QStringList>

#include "qt/controlbinding.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QRadioButton;

namespace korvel::qt {

class RadioGroupBinding : public ControlBinding {
  Q_OBJECT

 public:
  RadioGroupBinding(forms::RadioGroup& group, QWidget* parent, SyncGuard& guard);

 protected:
  void applyState() override;
  std::vector<QWidget*> focusWidgets() const override;

 private:
  void rebuildButtons(const QStringList& items, int columns);
  void showSelection();

  forms::RadioGroup& group_;
  QGroupBox* box_;
  QGridLayout* grid_;
  QButtonGroup* buttons_;
  QStringList shownItems_;
  int shownColumns_ = 0;
};

}  // namespace korvel::qt
