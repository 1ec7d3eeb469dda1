// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/controlbinding.h"

#include <QApplication>
#include <QFocusEvent>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "core/forms/form.h"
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
  widget_->setGeometry(placed());
  widget_->setEnabled(control_.enabled());
  widget_->setVisible(control_.visible());
  applyFocusPolicy();
}

QSize ControlBinding::fittedSize() const { return {control_.width(), control_.height()}; }

std::optional<QSize> ControlBinding::contentSize(int) const { return std::nullopt; }

void ControlBinding::setGrowth(QSize growth) {
  if (growth == growth_) return;
  growth_ = growth;
  widget_->setGeometry(placed());
}

// The model's place, moved or stretched by the window's growth along the
// edges the control is anchored to; with neither edge of a direction it
// keeps its place in the middle of the room.
QRect ControlBinding::placed() const {
  const QSize size = fittedSize();
  const unsigned anchors = control_.anchors();
  auto along = [anchors](int start, int length, int growth, unsigned nearEdge, unsigned farEdge) {
    const bool nearHeld = anchors & nearEdge, farHeld = anchors & farEdge;
    if (nearHeld && farHeld) return std::pair{start, std::max(0, length + growth)};
    if (farHeld) return std::pair{start + growth, length};
    if (!nearHeld) return std::pair{start + growth / 2, length};
    return std::pair{start, length};
  };
  const auto [left, width] = along(control_.left(), size.width(), growth_.width(), forms::AnchorLeft,
                                   forms::AnchorRight);
  const auto [top, height] = along(control_.top(), size.height(), growth_.height(), forms::AnchorTop,
                                   forms::AnchorBottom);
  const QRect rect(left, top, width, height);
  if (!widget_->isRightToLeft()) return rect;
  // Right to left the form is mirrored: across the window, as large as it
  // has grown, or across the group box the control sits in.
  const forms::Form& form = control_.form();
  const forms::Control* container = control_.parentName().empty() ? nullptr : form.find(control_.parentName());
  const int across = container ? container->width() : form.width() + growth_.width();
  return QStyle::visualRect(Qt::RightToLeft, QRect(0, 0, across, 1), rect);
}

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
