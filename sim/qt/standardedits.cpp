// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/standardedits.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace korvel::qt {

// The window is made the parent, so this object lives as long as the window does. Focus changes
// anywhere in the application reach follow, and clipboard changes re-check whether Paste is
// possible.
StandardEdits::StandardEdits(QWidget* window) : QObject(window), window_(window) {
  connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &StandardEdits::refresh);
}

void StandardEdits::add(const forms::Action& model, QAction* action) {
  entries_.push_back({&model, action});
  const auto kind = model.standard();
  // The standard kind is read once here, and the triggered slot performs that kind.
  connect(action, &QAction::triggered, this, [this, kind] { perform(kind); });
  // Sets the new action's enabled state at once instead of waiting for the next focus or clipboard
  // change.
  refresh();
}

QLineEdit* StandardEdits::focusedEdit() const {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  // A focused line edit outside this window counts as none, so this window's actions stay disabled
  // while the focus is elsewhere.
  return edit && window_->isAncestorOf(edit) ? edit : nullptr;
}

// Keeps listening to the focused box only: its selection and text decide.
void StandardEdits::follow() {
  // Drops the connections to the previously focused box, so a box that lost the focus no longer
  // triggers refresh.
  disconnect(selection_);
  disconnect(text_);
  if (QLineEdit* edit = focusedEdit()) {
    selection_ = connect(edit, &QLineEdit::selectionChanged, this, &StandardEdits::refresh);
    text_ = connect(edit, &QLineEdit::textChanged, this, &StandardEdits::refresh);
  }
  refresh();
}

bool StandardEdits::possible(forms::Action::Standard kind) const {
  const QLineEdit* edit = focusedEdit();
  if (!edit) return false;
  // A selection in a box whose echo mode is not Normal never counts, so Cut and Copy stay disabled
  // there.
  const bool selected = edit->hasSelectedText() && edit->echoMode() == QLineEdit::Normal;
  switch (kind) {
    case forms::Action::Standard::Cut: return selected && !edit->isReadOnly();
    case forms::Action::Standard::Copy: return selected;
    case forms::Action::Standard::Paste:
      return !edit->isReadOnly() && !QApplication::clipboard()->text().isEmpty();
    case forms::Action::Standard::None: break;
  }
  return false;
}

void StandardEdits::refresh() {
  // Example: a read-only box with selected text enables Copy but not Cut.
  for (const Entry& e : entries_) e.action->setEnabled(e.model->enabled() && possible(e.model->standard()));
}

void StandardEdits::perform(forms::Action::Standard kind) {
  QLineEdit* edit = focusedEdit();
  // The test behind the enabled state is repeated here, so nothing happens if the focused box
  // cannot take the edit.
  if (!edit || !possible(kind)) return;
  switch (kind) {
    case forms::Action::Standard::Cut: edit->cut(); break;
    case forms::Action::Standard::Copy: edit->copy(); break;
    case forms::Action::Standard::Paste: edit->paste(); break;
    case forms::Action::Standard::None: break;
  }
}

}  // namespace korvel::qt
