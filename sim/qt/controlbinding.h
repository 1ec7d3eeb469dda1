// The link between one control of the model and its widget. The binding
// shows model state in the widget (apply) and turns user input into model
// changes followed by the control's events.
#pragma once

#include <QObject>
#include <QSize>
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
  // The widgets that take the focus, whose policy follows the tab stop;
  // none for kinds that never take it.
  virtual std::vector<QWidget*> focusWidgets() const { return {}; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyFocusPolicy();

  forms::Control& control_;
  SyncGuard& guard_;
  QWidget* widget_ = nullptr;
};

}  // namespace korvel::qt
