// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstwall2d in its real Qt window on the offscreen platform, driven by
// action name, with scripted message boxes. What every front-end shares
// (caption, the default file, overlapping controls) is in the smoke table.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "core/mainform.h"
#include "gui/frontendwindow.h"
#include "stwall2d/gui/Mainform.h"
#include "support/text.h"

using korvel::testing::Workspace;

// Drives gstwall2d through the workspace's own environment, with scripted answers queued on
// ws->dialogs before each action that asks. Each test starts the front-end itself, and the
// data-file test builds its own apps.
class Gstwall2dWindow : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  korvel::stwall2d::TForm1& wall() { return formAs<korvel::stwall2d::TForm1>(); }

 private slots:
  void init() { freshWorkspace(); }
  void cleanup() { stop(); }

  void startsWithTitleAndEnabledFileActions() {
    QVERIFY(start("gstwall2d"));
    QCOMPARE(QApplication::applicationName(), QString("GStwall2D"));
    // QVERIFY2 names the action that failed. Summary stays disabled because nothing has run yet.
    for (const char* name : {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "FilePrint", "FileExit", "RunStwall2d"})
      QVERIFY2(action(name)->isEnabled(), name);
    QVERIFY(!action("MenuViewSummary")->isEnabled());
    QCOMPARE(box("JobTitleBox")->text(), QString("Active Earth Pressure Analysis"));
    // The displacement increment shows with eight decimals.
    QCOMPARE(box("DispIncBox")->text(), QString("-0.00001000"));
  }

  void typedTitleThenExitAsksAndCancelKeepsTheWindow() {
    QVERIFY(start("gstwall2d"));
    QLineEdit* title = box("JobTitleBox");
    title->setFocus();
    // Typed with focus on the box, the keys land after the default title, so the record's JobTitle
    // must become the default followed by " 2".
    QTest::keyClicks(title, " 2");
    // Cancel, queued for the save prompt, must leave both the Qt window and the form showing.
    ws->dialogs.saveAnswers.push_back(korvel::SaveAnswer::Cancel);
    trigger("FileExit");
    QCOMPARE(ws->dialogs.take(), (std::vector<std::string>{"SavePrompt"}));
    QVERIFY(window()->isVisible());
    QVERIFY(wall().showing());
    QCOMPARE(wall().JobTitle, std::string("Active Earth Pressure Analysis 2"));
  }

  void openThenCancelShowsTheDefaults() {
    QVERIFY(start("gstwall2d"));
    type("NxeBox", "40", "NyeBox");
    QCOMPARE(wall().params.Nxe, 40);
    ws->dialogs.saveAnswers.push_back(korvel::SaveAnswer::No);
    // No to the save prompt, then a cancelled open dialog. The form must fall back to its defaults
    // (Nxe 32) and count as unchanged.
    ws->dialogs.openAnswers.push_back(std::nullopt);
    trigger("FileOpen");
    QCOMPARE(ws->dialogs.take(), (std::vector<std::string>{"SavePrompt", "OpenDialog"}));
    QCOMPARE(box("NxeBox")->text(), QString("32"));
    QCOMPARE(wall().params.Nxe, 32);
    QVERIFY(!wall().FormChanged);
  }

  // Started with a data file as its argument (a desktop entry's %f), the
  // front-end opens it as Open would; without one it shows its defaults.
  void startsOnTheDataFileItIsGiven() {
    const std::string given = (ws->dir / "given.dat").string();
    std::string text = korvel::testing::Golden("gstwall2d");
    // Replaces the golden file's first line, up to but not including its newline, with the title
    // the first case expects. The .stt file beside it is what lets that case enable Summary.
    text.replace(0, text.find('\n'), "Given title");
    Workspace::write(given, text);
    Workspace::write(ws->dir / "given.stt", "Initial generator seed = 7\n");
    struct Case {
      std::vector<std::string> arguments;
      const char* title;
      std::string dataFile;
      bool summary;
      std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{given}, "Given title", given, true, {}},
        {{}, "Active Earth Pressure Analysis", "stwall2d.dat", false, {}},
        {{"missing.dat"}, "Active Earth Pressure Analysis", "missing.dat", false,
         {"Error: Unable to open missing.dat. Please check path and that the file exists."}},
    };
    for (const Case& c : cases) {
      const korvel::kit::FrontEnd* entry = korvel::kit::FindFrontEnd("gstwall2d");
      // Each case builds its own FrontEndApp from the registry entry, so the arguments can be
      // passed to start. app.reset at the end closes it before the next case.
      app = std::make_unique<korvel::qt::FrontEndApp>(entry->info, entry->make, ws->env);
      app->start(c.arguments);
      QVERIFY(QTest::qWaitForWindowExposed(window()));
      QCOMPARE(ws->dialogs.take(), c.shown);
      QCOMPARE(box("JobTitleBox")->text(), QString(c.title));
      QCOMPARE(wall().DataFileName, c.dataFile);
      QVERIFY(!wall().FormChanged);
      QCOMPARE(action("MenuViewSummary")->isEnabled(), c.summary);
      app.reset();
    }
  }

  void badNumberShowsTheConversionErrorAndKeepsTheValue() {
    QVERIFY(start("gstwall2d"));
    type("NsimBox", "abc", "GenSeedBox");
    QCOMPARE(ws->dialogs.take(), (std::vector<std::string>{"Convert: 'abc' is not a valid integer value"}));
    // The bad text must leave Nsim at its default of 1000 and the form unchanged.
    QCOMPARE(wall().params.Sim.Nsim, 1000);
    QVERIFY(!wall().FormChanged);
  }

  void settingsWithOnlyBinDirGiveTwoMessagesAndTheDefaults() {
    ws->writeSettings("BINDIR " + (ws->dir / "bin").string() + "\n");
    QVERIFY(start("gstwall2d"));
    auto shown = ws->dialogs.take();
    QCOMPARE(shown.size(), size_t(2));
    QVERIFY(shown[0].find("KORVEL help root directory not found in korvel.inf file.") != std::string::npos);
    QVERIFY(shown[1].find("Path name of ghostview not found in korvel.inf file.") != std::string::npos);
    // With only BINDIR given, the help root and the ghostview path fall back to fixed defaults
    // after one message each.
    QCOMPARE(*wall().locations.HelpDir, std::string("/nonexistent-prefix/share/korvel/help"));
    QCOMPARE(*wall().locations.GhostViewPath, std::string("/usr/bin/gv"));
  }

  void controlsBelowTheFirstScreenAreBuiltWithTheWindow() {
    QVERIFY(start("gstwall2d"));
    auto* scroll = app->mainWindow().scrollBox();
    const auto& lastBox = wall().get<korvel::forms::Edit>("CorBox66");
    // The scroll contents must be at least tall enough to reach the bottom of the last correlation
    // box. The Qt box must sit at the same top as the form's record of it.
    QVERIFY(scroll->widget()->minimumHeight() >= lastBox.top() + lastBox.height());
    auto* corBox = window()->findChild<QLineEdit*>("CorBox56");
    QVERIFY(corBox);
    QCOMPARE(corBox->text(), QString("0"));
    QCOMPARE(corBox->y(), wall().get<korvel::forms::Edit>("CorBox56").top());
  }

  void rowsSitOnTheirHelpButtons() {
    QVERIFY(start("gstwall2d"));
    // Each row's box sits 3 pixels above its Help button. KORVEL_SCREENSHOT, when set, names a
    // file that receives a grab of the scroll contents.
    QCOMPARE(widget("NxeBox")->y(), widget("NumElHelpButton")->y() - 3);
    if (qEnvironmentVariableIsSet("KORVEL_SCREENSHOT"))
      app->mainWindow().scrollBox()->widget()->grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));
  }
};

QTEST_MAIN(Gstwall2dWindow)
#include "test_gstwall2d.moc"
