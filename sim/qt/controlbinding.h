// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The link between one control of the model and its widget. The binding
// shows model state in the widget (apply) and turns user input into model
// changes followed by the control's events.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

#include "core/forms/controls.h"
#include "qt/syncguard.h"

class QWidget;

namespace korvel::qt {

class ControlBinding : public QObject {
  Q_OBJECT

 public:
  ControlBinding(forms::Control& control, SyncGuard& guard);

  forms::Control& control() const { return control_; }
  QWidget* widget() const { return widget_; }
  // The widget that holds the controls whose parentName() names this one,
  // or null when the control is no container.
  virtual QWidget* container() const { return nullptr; }

  // Shows the model's whole state in the widget. Widget signals raised
  // meanwhile are not taken for user input.
  void apply();

  // How much larger than the model's size the window is: the control moves
  // or stretches by it as its anchors say.
  void setGrowth(QSize growth);
  // The size the control's content asks for when the model lets it fit its
  // content (a memo that fits its text), at most maxHeight high; nothing
  // for every other control.
  virtual std::optional<QSize> contentSize(int maxHeight) const;
  // The widgets that take the focus, in tab order; none for kinds that
  // never take it.
  virtual std::vector<QWidget*> focusWidgets() const { return {}; }

 protected:
  // Called once by the subclass constructor with the widget it made.
  void setWidget(QWidget* widget);
  // Fires OnExit when the focus leaves the widget (or a widget inside it).
  void watchExit(QWidget* watched);
  // True while the window is showing model state: no user input then.
  bool quiet() const { return guard_.active(); }

  // The kind-specific part of apply().
  virtual void applyState() = 0;
  // The size the widget gets: the model's, unless the kind grows to fit.
  virtual QSize fittedSize() const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyFocusPolicy();
  QRect placed() const;

  forms::Control& control_;
  SyncGuard& guard_;
  QWidget* widget_ = nullptr;
  QSize growth_{0, 0};
};

}  // namespace korvel::qt
