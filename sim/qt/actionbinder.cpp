// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/actionbinder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include "qt/standardedits.h"
#include "qt/textconv.h"
#include "qt/toolicons.h"

namespace korvel::qt {

namespace {

// "Re&sults" -> "ResultsMenu".
QString MenuObjectName(const std::string& caption) {
  QString name = toQt(caption);
  name.remove('&');
  name.remove(' ');
  return name + "Menu";
}

}  // namespace

// The binder is a child of window, so Qt deletes it with the window. Each QAction is added to the
// window, so its shortcut works while the window is active, even when no menu or tool bar holds
// it.
ActionBinder::ActionBinder(forms::Form& form, QWidget* window)
    : QObject(window), form_(form), window_(window), edits_(new StandardEdits(window)) {
  for (const auto& action : form_.actions()) window_->addAction(make(*action));
}

QAction* ActionBinder::make(forms::Action& model) {
  auto* action = new QAction(window_);
  action->setObjectName(toQt(model.name()));
  action->setIcon(ToolIcon(model));
  // This entry has to come before update(model) below, which looks the action up in actions_ and
  // does nothing if it is missing.
  actions_[&model] = action;
  // Standard actions are handed to StandardEdits, which triggers them and sets their enabled
  // state. The others run the model directly; the lambda holds the model by reference, so the
  // model must outlive its QAction.
  if (model.standard() != forms::Action::Standard::None) {
    edits_->add(model, action);
  } else {
    connect(action, &QAction::triggered, this, [&model] { model.execute(); });
  }
  update(model);
  return action;
}

// Gives nullptr for a name that is not one of the form's actions, since actions_.find(nullptr)
// finds nothing. at() below throws instead.
QAction* ActionBinder::find(const std::string& name) const {
  const forms::Action* model = form_.findAction(name);
  auto it = actions_.find(model);
  return it == actions_.end() ? nullptr : it->second;
}

// Menus and tool bar name only actions of the form: anything else is a
// slip in the program's tables and throws.
QAction* ActionBinder::at(const std::string& name) const { return actions_.at(&form_.action(name)); }

void ActionBinder::update(const forms::Action& model) {
  auto it = actions_.find(&model);
  if (it == actions_.end()) return;
  QAction* action = it->second;
  action->setText(toQt(model.caption()));
  const QString hint = toQt(model.hint());
  action->setStatusTip(hint);
  action->setToolTip(hint);  // empty: Qt shows the caption
  // PortableText reads a shortcut written like "Ctrl+S" the same way on every platform.
  action->setShortcut(QKeySequence(toQt(model.shortcut()), QKeySequence::PortableText));
  if (model.standard() == forms::Action::Standard::None) {
    action->setEnabled(model.enabled());
  } else {
    // A standard action's enabled state comes from StandardEdits, not from model.enabled().
    edits_->refresh();
  }
}

void ActionBinder::fillMenuBar(QMenuBar& bar) const {
  for (const forms::Menu& menu : form_.menus()) {
    QMenu* m = bar.addMenu(toQt(menu.caption));
    m->setObjectName(MenuObjectName(menu.caption));
    for (const std::string& name : menu.actions) {
      if (name == "-") {
        m->addSeparator();
      } else {
        m->addAction(at(name));
      }
    }
    // The standard edit actions are refreshed each time a menu is about to open, so they are
    // current when the menu is seen.
    connect(m, &QMenu::aboutToShow, edits_, &StandardEdits::refresh);
  }
}

void ActionBinder::fillToolBar(QToolBar& bar) const {
  bar.setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const std::string& name : form_.toolBar()) {
    if (name == "-") {
      bar.addSeparator();
    } else {
      bar.addAction(at(name));
    }
  }
}

}  // namespace korvel::qt
