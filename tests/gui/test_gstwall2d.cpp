// gstwall2d in its real Qt window on the offscreen platform, driven by
// action name, with scripted message boxes.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "core/mainform.h"
#include "qt/application.h"
#include "qt/formwindow.h"
#include "stwall2d/gui/Mainform.h"
#include "stwall2d/gui/wallfile.h"
#include "support/fakes.h"

using korvel::testing::Workspace;

class Gstwall2dWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<Workspace> ws;
  std::unique_ptr<korvel::qt::FrontEndApp> app;

  korvel::stwall2d::TForm1& form() { return static_cast<korvel::stwall2d::TForm1&>(app->form()); }
  QWidget* mainWindow() { return app->mainWindow().window(); }
  void trigger(const char* action) {
    auto* a = mainWindow()->findChild<QAction*>(action);
    QVERIFY2(a, action);
    QVERIFY2(a->isEnabled(), action);
    a->trigger();
  }
  QLineEdit* box(const char* name) { return mainWindow()->findChild<QLineEdit*>(name); }
  void start() {
    app = std::make_unique<korvel::qt::FrontEndApp>(korvel::Program("gstwall2d"), &korvel::stwall2d::MakeForm, ws->env);
    app->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
  }

 private slots:
  void init() { ws = std::make_unique<Workspace>(); }
  void cleanup() {
    app.reset();
    ws.reset();
  }

  void startsWithCaptionAndEnabledFileActions() {
    start();
    QCOMPARE(mainWindow()->windowTitle(), QString("Stwall2D"));
    QCOMPARE(QApplication::applicationName(), QString("GStwall2D"));
    for (const char* name : {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "FilePrint", "FileExit", "RunStwall2d"})
      QVERIFY2(mainWindow()->findChild<QAction*>(name)->isEnabled(), name);
    QVERIFY(!mainWindow()->findChild<QAction*>("MenuViewSummary")->isEnabled());
    QCOMPARE(box("JobTitleBox")->text(), QString("Active Earth Pressure Analysis"));
    QCOMPARE(box("DispIncBox")->text(), QString("-0.00001000"));
  }

  void saveWithNoChangeWritesTheDefaultFile() {
    start();
    trigger("FileSave");
    QCOMPARE(QString::fromStdString(Workspace::read(ws->dir / "stwall2d.dat")),
             QString::fromStdString(Workspace::read(KORVEL_SOURCE_DIR "/tests/stwall2d/golden/stwall2d_default.dat")));
    QVERIFY(ws->dialogs.take().empty());
  }

  void typedTitleThenExitAsksAndCancelKeepsTheWindow() {
    start();
    QLineEdit* title = box("JobTitleBox");
    title->setFocus();
    QTest::keyClicks(title, " 2");
    ws->dialogs.saveAnswers.push_back(korvel::SaveAnswer::Cancel);
    trigger("FileExit");
    QCOMPARE(ws->dialogs.take(), (std::vector<std::string>{"SavePrompt"}));
    QVERIFY(mainWindow()->isVisible());
    QVERIFY(form().showing());
    QCOMPARE(form().JobTitle, std::string("Active Earth Pressure Analysis 2"));
  }

  void openThenCancelShowsTheDefaults() {
    start();
    QLineEdit* nxe = box("NxeBox");
    nxe->setFocus();
    nxe->selectAll();
    QTest::keyClicks(nxe, "40");
    box("NyeBox")->setFocus();
    QCOMPARE(form().params.Nxe, 40);
    ws->dialogs.saveAnswers.push_back(korvel::SaveAnswer::No);
    ws->dialogs.openAnswers.push_back(std::nullopt);
    trigger("FileOpen");
    QCOMPARE(ws->dialogs.take(), (std::vector<std::string>{"SavePrompt", "OpenDialog"}));
    QCOMPARE(nxe->text(), QString("32"));
    QCOMPARE(form().params.Nxe, 32);
    QVERIFY(!form().FormChanged);
  }

  void badNumberShowsTheConversionErrorAndKeepsTheValue() {
    start();
    QLineEdit* nsim = box("NsimBox");
    nsim->setFocus();
    nsim->selectAll();
    QTest::keyClicks(nsim, "abc");
    box("GenSeedBox")->setFocus();
    QCOMPARE(ws->dialogs.take(), (std::vector<std::string>{"Convert: 'abc' is not a valid integer value"}));
    QCOMPARE(form().params.Sim.Nsim, 1000);
    QVERIFY(!form().FormChanged);
  }

  void settingsWithOnlyBinDirGiveTwoMessagesAndTheDefaults() {
    ws->writeSettings("BINDIR " + (ws->dir / "bin").string() + "\n");
    start();
    auto shown = ws->dialogs.take();
    QCOMPARE(shown.size(), size_t(2));
    QVERIFY(shown[0].find("KORVEL help root directory not found in korvel.inf file.") != std::string::npos);
    QVERIFY(shown[1].find("Path name of ghostview not found in korvel.inf file.") != std::string::npos);
    QCOMPARE(*form().locations.HelpDir, std::string("/nonexistent-prefix/share/korvel/help"));
    QCOMPARE(*form().locations.GhostViewPath, std::string("/usr/bin/gv"));
  }

  void controlsBelowTheFirstScreenAreBuiltAtTheFirstScroll() {
    start();
    auto* scroll = app->mainWindow().scrollBox();
    const auto& lastBox = form().get<korvel::forms::Edit>("CorBox66");
    QVERIFY(scroll->widget()->minimumHeight() >= lastBox.top() + lastBox.height());
    QVERIFY(!mainWindow()->findChild<QWidget*>("CorBox56"));
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    auto* box = mainWindow()->findChild<QLineEdit*>("CorBox56");
    QVERIFY(box);
    QCOMPARE(box->text(), QString("0"));
    QCOMPARE(box->y(), form().get<korvel::forms::Edit>("CorBox56").top());
  }

  void rowsSitOnTheirHelpButtonsAndNothingOverlaps() {
    start();
    app->mainWindow().scrollBox()->verticalScrollBar()->setValue(1);  // builds every shown control
    auto* nxeHelp = mainWindow()->findChild<QWidget*>("NumElHelpButton");
    auto* nxe = mainWindow()->findChild<QWidget*>("NxeBox");
    QCOMPARE(nxe->y(), nxeHelp->y() - 3);
    // No two visible controls of the form overlap.
    std::vector<QWidget*> shown;
    for (const auto& c : form().controls()) {
      if (!c->visible() || !c->parentName().empty()) continue;
      if (auto* w = mainWindow()->findChild<QWidget*>(QString::fromStdString(c->name()))) shown.push_back(w);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                 qPrintable(shown[i]->objectName() + " overlaps " + shown[j]->objectName()));
    if (qEnvironmentVariableIsSet("KORVEL_SCREENSHOT")) {
      auto* scroll = app->mainWindow().scrollBox();
      scroll->widget()->grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));
    }
  }
};

QTEST_MAIN(Gstwall2dWindow)
#include "test_gstwall2d.moc"
