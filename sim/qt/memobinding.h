// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Memo -> QPlainTextEdit without line wrap, in the model's fixed-pitch font,
// background colour, scroll bars and read-only state. Lines added to the
// model are appended, so filling a memo line by line stays linear. A memo
// that fits its text measures it in the font it really shows it in.
#pragma once

#include <string>
#include <vector>

#include "qt/controlbinding.h"

class QPlainTextEdit;

namespace korvel::qt {

class MemoBinding : public ControlBinding {
  Q_OBJECT

 public:
  MemoBinding(forms::Memo& memo, QWidget* parent, SyncGuard& guard);

  std::optional<QSize> contentSize(int maxHeight) const override;

 protected:
  void applyState() override;
  QSize fittedSize() const override;
  std::vector<QWidget*> focusWidgets() const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showLines();
  void appendLines(std::size_t from);
  void takeUserEdit();
  void applyScrollBars();
  void applyColors();
  void refitScrollBars();

  forms::Memo& memo_;
  QPlainTextEdit* text_;
  std::vector<std::string> shown_;  // the lines the widget holds
  bool refitPending_ = false;
};

}  // namespace korvel::qt
