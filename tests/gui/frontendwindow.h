// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// A registered front-end in its real Qt window on the offscreen platform,
// for QtTest classes: started on the scripted ports of a Workspace (or on
// ports of the test's own), driven by action and control names.
//
//   class WallWindow : public QObject, public korvel::testing::FrontEndWindow {
//     Q_OBJECT
//    private slots:
//     void init() { freshWorkspace(); }
//     void cleanup() { stop(); }
//     void save() {
//       QVERIFY(start("gstwall2d"));
//       trigger("FileSave");
//       ...
//     }
//   };
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "core/helpwin.h"
#include "core/histwin.h"
#include "core/mainform.h"
#include "core/printwin.h"
#include "core/summarywin.h"
#include "kit/registry.h"
#include "qt/application.h"
#include "qt/formwindow.h"
#include "support/fakes.h"

namespace korvel::testing {

class FrontEndWindow {
 public:
  // A new working folder with its settings file; the window starts on its
  // ports unless start is given others.
  void freshWorkspace() { ws = std::make_unique<Workspace>(); }

  // The rows of a data-driven test: column "id", one row per registered
  // front-end.
  static void frontEndRows() {
    QTest::addColumn<QString>("id");
    for (const kit::FrontEnd* f : kit::FrontEnds()) QTest::newRow(f->info.id) << QString(f->info.id);
  }

  // Starts the registered front-end id and shows its main window; false
  // when it is not registered or its window does not show.
  //   QVERIFY(start("gstwall2d"));
  bool start(const std::string& id, Environment* env = nullptr) {
    const kit::FrontEnd* entry = kit::FindFrontEnd(id);
    if (!entry) {
      qWarning("not a registered front-end: %s", id.c_str());
      return false;
    }
    if (!ws) freshWorkspace();
    app = std::make_unique<qt::FrontEndApp>(entry->info, entry->make, env ? *env : ws->env);
    app->show();
    return QTest::qWaitForWindowExposed(window());
  }
  // Closes the windows and removes the working folder.
  void stop() {
    app.reset();
    ws.reset();
  }

  TForm1Base& form() { return app->form(); }
  template <class F>
  F& formAs() {
    return static_cast<F&>(app->form());
  }
  QWidget* window() { return app->mainWindow().window(); }
  QAction* action(const char* name) { return window()->findChild<QAction*>(name); }
  // A control's widget, or a radio item's ("<group>_<n>").
  template <class W = QWidget>
  W* widget(const char* name) {
    if (QWidget* w = app->mainWindow().widget(name)) return qobject_cast<W*>(w);
    return window()->findChild<W*>(name);
  }
  QLineEdit* box(const char* name) { return widget<QLineEdit>(name); }

  // Triggers an action, which must be there and enabled.
  void trigger(const char* name) {
    QAction* a = action(name);
    QVERIFY2(a, name);
    QVERIFY2(a->isEnabled(), name);
    a->trigger();
  }
  // Replaces a box's text by typing, then moves the focus to next.
  void type(const char* name, const QString& text, const char* next) {
    QLineEdit* b = box(name);
    QVERIFY2(b, name);
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, text);
    QWidget* to = widget(next);
    QVERIFY2(to, next);
    to->setFocus();
  }
  void click(const char* name) {
    auto* button = widget<QAbstractButton>(name);
    QVERIFY2(button, name);
    button->click();
  }
  // Every window of the front-end, built but not shown if it has not been:
  // the main window, then the help, summary, print and histogram windows.
  std::vector<QWidget*> allWindows() {
    std::vector<const forms::Form*> forms{&form().helpWindow(), &form().summaryWindow(), &form().printWindow()};
    if (form().histWindow()) forms.push_back(form().histWindow());
    std::vector<QWidget*> out{window()};
    for (const forms::Form* f : forms) out.push_back(app->windowOf(*f)->window());
    QCoreApplication::processEvents();  // the windows order and name their controls once built
    return out;
  }

  std::unique_ptr<Workspace> ws;
  std::unique_ptr<qt::FrontEndApp> app;
};

}  // namespace korvel::testing
