// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstbank in its real window: the description from the installed help
// root in a read-only memo above the two rows, a check that refuses the run
// with one OK, and a run that opens the displaced mesh at once.
#include <QPlainTextEdit>
#include <QtTest>
#include <filesystem>

#include "gui/frontendwindow.h"
#include "support/paths.h"

namespace fs = std::filesystem;
using korvel::testing::Workspace;

class GstbankWindow : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

 private slots:
  void init() {
    freshWorkspace();
    ws->fixedLocationsPrefix(KorvelBinaryDir() + "/help", "stbank2d");
    QVERIFY(start("gstbank"));
    QCOMPARE(ws->dialogs.take(), std::vector<std::string>{});
  }
  void cleanup() { stop(); }

  void descriptionAboveTheRows() {
    auto* memo = widget<QPlainTextEdit>("StbankMemo");
    QVERIFY(memo && memo->isVisible());
    QVERIFY(memo->isReadOnly());
    QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));  // no tab stop
    QVERIFY(memo->toPlainText().startsWith("Stability of a 2:1 clay slope"));
    const QRect text = memo->geometry();
    QVERIFY(text.bottom() < box("GradientBox")->geometry().top());
    QVERIFY(box("GradientBox")->geometry().bottom() < box("CMeanBox")->geometry().top());
    QVERIFY(!action("FileSave") && !action("FileOpen"));
  }

  void refusedThenRunOpensTheMesh() {
    type("GradientBox", "10", "CMeanBox");
    trigger("RunStbank2d");
    QCOMPARE(ws->dialogs.take(),
             std::vector<std::string>{"Error: The slope gradient must be less than 10 in this program."});
    QVERIFY(ws->runner.commands.empty());

    type("GradientBox", "3", "CMeanBox");
    ws->runner.effect = [this](const korvel::Command& c) {
      if (c.text().find("stbank2d") != std::string::npos) Workspace::write(ws->dir / "bank2d.dis", "%!PS\n");
    };
    trigger("RunStbank2d");
    QCOMPARE(ws->dialogs.take(), std::vector<std::string>{});
    QCOMPARE(ws->runner.commands.size(), std::size_t{2});
    QVERIFY(QString::fromStdString(ws->runner.commands[1]).endsWith(" bank2d.dis"));
    QVERIFY(action("MenuViewMesh")->isEnabled());
  }
};

QTEST_MAIN(GstbankWindow)
#include "test_gstbank.moc"
