// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The form's actions as QActions (objectName = action name), and the menu
// bar and tool bar built from the form's menus and tool bar over them.
#pragma once

#include <QObject>
#include <map>
#include <string>

#include "core/forms/form.h"

class QAction;
class QMenuBar;
class QToolBar;
class QWidget;

namespace korvel::qt {

class StandardEdits;

class ActionBinder : public QObject {
  Q_OBJECT

 public:
  // Makes a QAction for every action of the form, owned by window, whose
  // shortcuts work while the window is active.
  ActionBinder(forms::Form& form, QWidget* window);

  QAction* find(const std::string& name) const;
  // One menu per entry of Form::menus(); "-" is a separator.
  void fillMenuBar(QMenuBar& bar) const;
  // Icons without captions.
  void fillToolBar(QToolBar& bar) const;
  // Shows the model's caption, hint, shortcut and enabled state.
  void update(const forms::Action& action);

 private:
  QAction* make(forms::Action& action);
  QAction* at(const std::string& name) const;

  forms::Form& form_;
  QWidget* window_;
  StandardEdits* edits_;
  std::map<const forms::Action*, QAction*> actions_;
};

}  // namespace korvel::qt
