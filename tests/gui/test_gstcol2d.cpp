// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstcol2d in its real window: a run with the demo engine enables View
// Displaced Mesh, and the pillar capacity histogram, its quantity group
// hidden, plots with the demo tools.
#include <QRadioButton>
#include <QtTest>
#include <filesystem>

#include "core/histwin.h"
#include "gui/frontendwindow.h"
#include "qt/qtprinter.h"
#include "qt/qtprocessrunner.h"
#include "support/paths.h"

namespace fs = std::filesystem;

// Runs gstcol2d with a real QtProcessRunner and QtPrinter in place of the workspace's own runner,
// so the run and the plot call the demo tools named in the settings.
class Gstcol2dWindow : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  std::unique_ptr<korvel::qt::QtProcessRunner> runner;
  std::unique_ptr<korvel::qt::QtPrinter> printer;
  std::unique_ptr<korvel::Environment> env;

 private slots:
  void init() {
    freshWorkspace();
    // BINDIR points at the demo tool directory and HELPDIR at the built help. GHOSTVIEW is
    // /bin/true, which exits successfully and shows nothing.
    ws->writeSettings(std::string("BINDIR ") + KorvelDemoToolDir() + "\nHELPDIR " + KorvelBinaryDir() + "/help\n" +
                      "GHOSTVIEW /bin/true\n");
    runner = std::make_unique<korvel::qt::QtProcessRunner>();
    printer = std::make_unique<korvel::qt::QtPrinter>();
    // The runner and printer are made before env, which is built from them together with the
    // workspace's style and scripted dialogs.
    env = std::make_unique<korvel::Environment>(korvel::Environment{ws->style, ws->dialogs, *runner, *printer});
    QVERIFY(start("gstcol2d", env.get()));
    QVERIFY(ws->dialogs.take().empty());
  }
  void cleanup() {
    // The app was started with a pointer to env, so it is destroyed first. Then env goes, and only
    // after it the printer and runner it was built from.
    app.reset();
    env.reset();
    printer.reset();
    runner.reset();
    stop();
  }

  void runThenMeshAndPillarHistogram() {
    click("PltMeshCheckBox");
    click("RoughCheckBox");
    type("NsimBox", "20", "JobTitleBox");
    trigger("RunStcol2d");
    QVERIFY(ws->dialogs.take().empty());
    QVERIFY(fs::exists(ws->dir / "col2d.dis"));
    trigger("MenuViewMesh");
    QVERIFY(ws->dialogs.take().empty());

    trigger("ViewPillHist");
    // windowOf maps the form's histogram window to its Qt FormWindow. window() of that is the
    // top-level widget whose visibility is checked.
    korvel::qt::FormWindow* histWindow = app->windowOf(*form().histWindow());
    QWidget* hist = histWindow->window();
    QVERIFY(hist->isVisible());
    QWidget* group = histWindow->widget("ShowPillGroup");
    // Checked for null first, so the visibility check below never dereferences a missing widget.
    QVERIFY(group);
    QVERIFY(!group->isVisible());
    QTest::mouseClick(hist->findChild<QWidget*>("PlotHistButton"), Qt::LeftButton);
    QVERIFY(ws->dialogs.take().empty());
    QVERIFY(fs::exists(ws->dir / "graph1.ps"));
  }
};

QTEST_MAIN(Gstcol2dWindow)
#include "test_gstcol2d.moc"
