// Memo -> QPlainTextEdit without line wrap, in the model's fixed-pitch font,
// background colour, scroll bars and read-only state. Lines added to the
// model are appended, so filling a memo line by line stays linear.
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

 protected:
  void applyState() override;
  std::vector<QWidget*> focusWidgets() const override;

 private:
  void showLines();
  void appendLines(std::size_t from);
  void takeUserEdit();

  forms::Memo& memo_;
  QPlainTextEdit* text_;
  std::vector<std::string> shown_;  // the lines the widget holds
};

}  // namespace korvel::qt
