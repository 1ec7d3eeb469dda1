#include "qt/controlbinding.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

#include "qt/textconv.h"

namespace korvel::qt {

namespace {

// Focus that leaves because another window became active, a pop-up opened
// or the menu bar was entered does not end the editing of a control.
bool EndsEditing(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

}  // namespace

ControlBinding::ControlBinding(forms::Control& control, SyncGuard& guard) : control_(control), guard_(guard) {}

void ControlBinding::setWidget(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(toQt(control_.name()));
}

void ControlBinding::watchExit(QWidget* watched) { watched->installEventFilter(this); }

void ControlBinding::apply() {
  SyncGuard::Scope scope(guard_);
  applyState();
  widget_->setToolTip(toQt(control_.hint()));
  const QSize size = fittedSize();
  widget_->setGeometry(control_.left(), control_.top(), size.width(), size.height());
  widget_->setEnabled(control_.enabled());
  widget_->setVisible(control_.visible());
  applyFocusPolicy();
}

QSize ControlBinding::fittedSize() const { return {control_.width(), control_.height()}; }

// A control out of the tab order is still reached by the mouse.
void ControlBinding::applyFocusPolicy() {
  const Qt::FocusPolicy policy = control_.tabStop() ? Qt::StrongFocus : Qt::ClickFocus;
  for (QWidget* w : focusWidgets()) w->setFocusPolicy(policy);
}

bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !quiet()) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    QWidget* next = QApplication::focusWidget();
    const bool staysInside = next && (next == widget_ || widget_->isAncestorOf(next));
    if (EndsEditing(reason) && !staysInside) control_.fireExit();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace korvel::qt
