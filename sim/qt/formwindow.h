// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The window of one form of the control model. It builds a widget for
// every control (by kind, through the bindings), a menu bar and a tool bar
// over the form's actions for a main window, and then observes the form:
// every program change to the model shows at once, and user input goes
// into the model before the control's event fires.
//
// A scrolling form (a main window) is a QMainWindow whose controls sit in a
// vertically scrolling box "ScrollBox1", with a status bar; any other form
// is a plain top-level window, which scrolls only when the screen is too
// small for it. Controls keep the model's absolute geometry; in a plain
// window they follow its size as their anchors say, and a memo that fits
// its text makes the window as much larger as the text needs. No window
// is made larger than the screen's room for windows.
//
// Tab follows the screen: rows from top to bottom, left to right within a
// row, whatever order the controls were built in. Enter presses the
// window's default button (or the focused one), Escape its cancel button.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/forms/form.h"
#include "qt/syncguard.h"

class QAction;
class QKeyEvent;
class QScrollArea;
class QWidget;

namespace korvel::qt {

class ActionBinder;
class ControlBinding;

class FormWindow : public QObject, public forms::FormObserver {
  Q_OBJECT

 public:
  // Becomes the form's observer; the window stays hidden until the form
  // is shown. The form must outlive the window.
  explicit FormWindow(forms::Form& form);
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  forms::Form& form() const { return form_; }
  // The top-level widget: a QMainWindow for a scrolling form.
  QWidget* window() const { return window_.get(); }
  // The widget of a control, or null for an unknown name.
  QWidget* widget(const std::string& controlName);
  // The QAction of an action, or null for an unknown name.
  QAction* action(const std::string& actionName) const;
  // The scrolling box of a main window; null for other windows.
  QScrollArea* scrollBox() const { return scrollBox_; }

  // A main window's title: the form's caption, then " - " and the
  // document's file name with Qt's modified mark ("Stwall2D -
  // stwall2d.dat[*]"); an empty name leaves the caption alone.
  void setDocument(const QString& fileName, bool modified);
  // A line in a main window's status bar ("StatusLabel"), kept until the next.
  void showStatus(const QString& text);

  void controlChanged(forms::Control& control) override;
  void actionChanged(forms::Action& action) override;
  void windowChanged(forms::Form& form) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMainWindow();
  void buildPlainWindow();
  ControlBinding& bind(forms::Control& control);
  void placeInContainer(ControlBinding& binding);
  void updateExtent();
  void applyColor();
  void applyShowing();
  void applySize();
  void applyTitle();
  QSize fitGrowth() const;
  QSize canvasSize() const;
  void placeGrown();
  void scheduleTabOrder();
  void applyTabOrder();
  void applyNames();
  bool pressButtonFor(const QKeyEvent& key);

  forms::Form& form_;
  SyncGuard guard_;
  std::unique_ptr<QWidget> window_;
  QWidget* canvas_ = nullptr;  // the parent of the controls
  QScrollArea* scrollBox_ = nullptr;
  QString documentName_;
  bool documentModified_ = false;
  ActionBinder* actions_ = nullptr;
  std::vector<std::unique_ptr<ControlBinding>> bindings_;
  std::map<const forms::Control*, ControlBinding*> byControl_;
  QSize appliedSize_;
  bool closingFromModel_ = false;
  bool closingByUser_ = false;
  bool tabOrderPending_ = false;
};

}  // namespace korvel::qt
