// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstsink2d in its real window: each load count group switched through 0 to
// 5 and back shows exactly the rows in use and moves the groups below it;
// a new modulus mean with the mesh plot on asks the "Mesh Plot" question;
// a run with the demo engine plots the differential settlements.
#include <QGroupBox>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>

#include "core/histwin.h"
#include "gui/frontendwindow.h"
#include "qt/qtprinter.h"
#include "qt/qtprocessrunner.h"
#include "stsink2d/gui/Mainform.h"
#include "support/paths.h"

namespace fs = std::filesystem;

class Gstsink2dWindow : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  std::unique_ptr<korvel::qt::QtProcessRunner> runner;
  std::unique_ptr<korvel::qt::QtPrinter> printer;
  std::unique_ptr<korvel::Environment> env;

  korvel::stsink2d::TForm1& sink() { return formAs<korvel::stsink2d::TForm1>(); }

  // Rows 1 to count of a group box show, the others do not; the box shows
  // with count x 24 + 20 pixels when count is above 0.
  void expectRows(const char* kind, const char* box, int count) {
    auto* group = widget<QGroupBox>(box);
    QVERIFY2(group, box);
    QCOMPARE(group->isVisible(), count > 0);
    if (count > 0) QCOMPARE(group->height(), count * 24 + 20);
    for (int k = 1; k <= 5; ++k) {
      const QString name = QString("%1%2").arg(kind).arg(k, 2, 10, QChar('0'));
      QWidget* row = widget(name.toUtf8().constData());
      QVERIFY2(row, qPrintable(name));
      QCOMPARE(row->isVisibleTo(group), k <= count);
    }
  }

 private slots:
  void init() {
    freshWorkspace();
    ws->writeSettings(std::string("BINDIR ") + KorvelDemoToolDir() + "\nHELPDIR " + KorvelBinaryDir() + "/help\n" +
                      "GHOSTVIEW /bin/true\n");
    runner = std::make_unique<korvel::qt::QtProcessRunner>();
    printer = std::make_unique<korvel::qt::QtPrinter>();
    env = std::make_unique<korvel::Environment>(korvel::Environment{ws->style, ws->dialogs, *runner, *printer});
    QVERIFY(start("gstsink2d", env.get()));
    QVERIFY(ws->dialogs.take().empty());
  }
  void cleanup() {
    app.reset();
    env.reset();
    printer.reset();
    runner.reset();
    stop();
  }

  void loadCountsSwitchThroughZeroToFiveAndBack() {
    struct Kind {
      const char* group;
      const char* box;
      const char* firstBox;
      const char* nextHelp;  // the Help button below the box
    };
    const Kind kinds[] = {{"NumRGDGroup", "RGDSpecs", "RGDStartNodeBox", "NumUDLHelpButton"},
                          {"NumUDLGroup", "UDLSpecs", "UDLStartNodeBox", "NumLLDHelpButton"},
                          {"NumLLDGroup", "LLDSpecs", "LLDNodeBox", nullptr}};
    for (const Kind& kind : kinds) {
      const int start = widget<QRadioButton>((std::string(kind.group) + "_2").c_str())->isChecked() ? 2 : 0;
      std::vector<int> counts = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, start};
      for (int count : counts) {
        const QString item = QString("%1_%2").arg(kind.group).arg(count);
        auto* button = widget<QRadioButton>(item.toUtf8().constData());
        QVERIFY2(button, qPrintable(item));
        button->click();
        QVERIFY(button->isChecked());
        expectRows(kind.firstBox, kind.box, count);
        if (kind.nextHelp) {
          QWidget* box = widget(kind.box);
          QWidget* help = widget(kind.nextHelp);
          const int gap = count > 0 ? box->height() + 20 : (kind.box == std::string("RGDSpecs") ? 8 : 4);
          QCOMPARE(help->y(), box->y() + gap);
        }
      }
      QVERIFY(ws->dialogs.take().empty());
    }
    // Every footing grown into from 0 was reset, the two default ones too.
    QCOMPARE(box("RGDStartNodeBox01")->text(), QString("0"));
    QCOMPARE(sink().params.NumRGD, 2);
    QCOMPARE(sink().params.NumUDL, 0);
    QVERIFY(sink().FormChanged);
  }

  void newModulusMeanAsksTheMeshPlotQuestion() {
    click("PltMeshCheckBox");
    QVERIFY(box("XMagBox")->isEnabled());
    ws->dialogs.yesNoAnswers = {false, true};
    type("EModMeanBox", "20", "EModSDBox");
    QCOMPARE(ws->dialogs.take(),
             (std::vector<std::string>{"Question(Mesh Plot): Do you wish to use default x- and y- magnifications for "
                                       "the displaced mesh plot?"}));
    QCOMPARE(box("XMagBox")->text(), QString("0.05"));
    type("EModMeanBox", "40", "EModSDBox");
    QCOMPARE(ws->dialogs.take().size(), size_t(1));
    QCOMPARE(box("XMagBox")->text(), QString("2"));
    QCOMPARE(box("YMagBox")->text(), QString("2"));
    // With the mesh plot off the factors follow silently.
    click("PltMeshCheckBox");
    type("EModMeanBox", "10", "EModSDBox");
    QVERIFY(ws->dialogs.take().empty());
    QCOMPARE(box("YMagBox")->text(), QString("0.5"));
  }

  void runAndPlotTheDifferentialSettlements() {
    type("NsimBox", "20", "JobTitleBox");
    trigger("RunStsink2d");
    QVERIFY(ws->dialogs.take().empty());
    QVERIFY(action("ViewSetHist")->isEnabled());
    QVERIFY(!action("ViewEModHist")->isEnabled());
    trigger("ViewDifHist");
    QWidget* hist = app->windowOf(*form().histWindow())->window();
    QVERIFY(hist->isVisible());
    auto* pair = hist->findChild<QRadioButton*>("ShowSetlGroup_0");
    QVERIFY(pair);
    QCOMPARE(pair->text(), QString("21 - 41"));
    hist->findChild<QAbstractButton*>("AbsValCheckBox")->click();
    QVERIFY(form().histWindow()->options().AbsVal);
    QTest::mouseClick(hist->findChild<QWidget*>("PlotHistButton"), Qt::LeftButton);
    QVERIFY(ws->dialogs.take().empty());
    QVERIFY(fs::exists(ws->dir / "graph1.ps"));
  }
};

QTEST_MAIN(Gstsink2dWindow)
#include "test_gstsink2d.moc"
