// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/editbinding.h"

#include <QLineEdit>

#include "qt/textconv.h"

namespace korvel::qt {

// The line edit is made as a child of parent, so the parent widget deletes it; the binding keeps
// only the pointer.
EditBinding::EditBinding(forms::Edit& edit, QWidget* parent, SyncGuard& guard)
    : ControlBinding(edit, guard), edit_(edit), box_(new QLineEdit(parent)) {
  setWidget(box_);
  watchExit(box_);
  // textEdited is raised by typing, not by setText, and quiet() also drops any raised while
  // apply() runs.
  connect(box_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!quiet()) edit_.userType(fromQt(text));
  });
}

void EditBinding::applyState() {
  const QString text = toQt(edit_.text());
  // Setting only a changed text keeps the cursor and undo history where the user left them.
  if (box_->text() != text) box_->setText(text);
  box_->setReadOnly(edit_.readOnly());
}

// The box is the control's only stop in the tab order.
std::vector<QWidget*> EditBinding::focusWidgets() const { return {box_}; }

}  // namespace korvel::qt
