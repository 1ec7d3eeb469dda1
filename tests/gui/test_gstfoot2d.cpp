// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstfoot2d in its real window: the footing count group enables the gap
// box, and two footings run with the demo engine give a histogram window
// with one quantity per footing that plots with the demo tools.
#include <QRadioButton>
#include <QtTest>
#include <filesystem>

#include "core/histwin.h"
#include "gui/frontendwindow.h"
#include "qt/qtprinter.h"
#include "qt/qtprocessrunner.h"
#include "stfoot2d/gui/Mainform.h"
#include "support/paths.h"

namespace fs = std::filesystem;

// Drives gstfoot2d with a real process runner and printer wrapped in an Environment, set up in
// init and torn down in cleanup in reverse order.
class Gstfoot2dWindow : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  std::unique_ptr<korvel::qt::QtProcessRunner> runner;
  std::unique_ptr<korvel::qt::QtPrinter> printer;
  std::unique_ptr<korvel::Environment> env;

  korvel::stfoot2d::TForm1& foot() { return formAs<korvel::stfoot2d::TForm1>(); }

 private slots:
  void init() {
    freshWorkspace();
    ws->writeSettings(std::string("BINDIR ") + KorvelDemoToolDir() + "\nHELPDIR " + KorvelBinaryDir() + "/help\n" +
                      "GHOSTVIEW /bin/true\n");
    runner = std::make_unique<korvel::qt::QtProcessRunner>();
    printer = std::make_unique<korvel::qt::QtPrinter>();
    env = std::make_unique<korvel::Environment>(korvel::Environment{ws->style, ws->dialogs, *runner, *printer});
    QVERIFY(start("gstfoot2d", env.get()));
    QVERIFY(ws->dialogs.take().empty());
  }
  void cleanup() {
    // The app holds env, so it goes before env, and env before the printer and runner it was built
    // from.
    app.reset();
    env.reset();
    printer.reset();
    runner.reset();
    stop();
  }

  void twoFootingsEnableTheGapBox() {
    QVERIFY(!box("FootGapBox")->isEnabled());
    auto* two = widget<QRadioButton>("NumFootGroup_1");
    QVERIFY(two);
    // The button at index 1 is labelled "2" and sets NumFoot to 2. The gap box is enabled only
    // while that count is chosen, and going back to index 0 disables it again.
    QCOMPARE(two->text(), QString("2"));
    two->click();
    QCOMPARE(foot().params.NumFoot, 2);
    QVERIFY(box("FootGapBox")->isEnabled());
    widget<QRadioButton>("NumFootGroup_0")->click();
    QVERIFY(!box("FootGapBox")->isEnabled());
  }

  void twoFootingsRunAndPlotTheSecond() {
    click("NumFootGroup_1");
    type("NsimBox", "20", "JobTitleBox");
    trigger("RunStfoot2d");
    QVERIFY(ws->dialogs.take().empty());
    trigger("ViewBearHist");
    QWidget* hist = app->windowOf(*form().histWindow())->window();
    QVERIFY(hist->isVisible());
    // The anchored pattern counts only buttons whose names begin with ShowBearGroup_. Two footings
    // must give exactly two of them, and the second must be labelled "Footing 2".
    const auto items = hist->findChildren<QRadioButton*>(QRegularExpression("^ShowBearGroup_"));
    QCOMPARE(items.size(), 2);
    auto* second = hist->findChild<QRadioButton*>("ShowBearGroup_1");
    QCOMPARE(second->text(), QString("Footing 2"));
    second->click();
    QTest::mouseClick(hist->findChild<QWidget*>("PlotHistButton"), Qt::LeftButton);
    QVERIFY(ws->dialogs.take().empty());
    // Plotting the second footing's quantity must end with no message and leave graph1.ps in the
    // workspace.
    QVERIFY(fs::exists(ws->dir / "graph1.ps"));
  }
};

QTEST_MAIN(Gstfoot2dWindow)
#include "test_gstfoot2d.moc"
