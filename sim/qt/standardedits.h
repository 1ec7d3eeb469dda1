// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The standard Cut, Copy and Paste actions: they act on the edit box that
// has the focus and are enabled while it has something to act on.
#pragma once

#include <QObject>
#include <vector>

#include "core/forms/form.h"

class QAction;
class QLineEdit;
class QWidget;

namespace korvel::qt {

class StandardEdits : public QObject {
  Q_OBJECT

 public:
  // Watches the focus inside window.
  explicit StandardEdits(QWidget* window);

  // Takes over an action whose model is a standard edit action.
  void add(const forms::Action& model, QAction* action);
  // Brings the enabled state of every standard action up to date.
  void refresh();

 private:
  QLineEdit* focusedEdit() const;
  void follow();
  void perform(forms::Action::Standard kind);
  bool possible(forms::Action::Standard kind) const;

  struct Entry {
    const forms::Action* model;
    QAction* action;
  };
  QWidget* window_;
  std::vector<Entry> entries_;
  QMetaObject::Connection selection_, text_;
};

}  // namespace korvel::qt
