// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The paths users take through gstwall2d's real window: Run with the demo
// engine and the Qt process runner, Summary, a check answered Yes, the
// earth-force histogram with sampling on, and File, Print to a PDF.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>

#include "core/histwin.h"
#include "core/mainform.h"
#include "core/printwin.h"
#include "core/summarywin.h"
#include "gui/frontendwindow.h"
#include "qt/qtprinter.h"
#include "qt/qtprocessrunner.h"
#include "stwall2d/gui/Mainform.h"

namespace fs = std::filesystem;
using korvel::testing::Workspace;

class Gstwall2dPaths : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  std::unique_ptr<korvel::qt::QtProcessRunner> runner;
  std::unique_ptr<korvel::qt::QtPrinter> printer;
  std::unique_ptr<korvel::Environment> env;

  korvel::stwall2d::TForm1& wall() { return formAs<korvel::stwall2d::TForm1>(); }
  void type(const char* name, const QString& text) { FrontEndWindow::type(name, text, "JobTitleBox"); }

 private slots:
  void init() {
    freshWorkspace();
    ws->writeSettings(std::string("BINDIR ") + KORVEL_DEMO_TOOL_DIR + "\nHELPDIR " KORVEL_BINARY_DIR "/help\n" +
                      "GHOSTVIEW /bin/true\n");
    runner = std::make_unique<korvel::qt::QtProcessRunner>();
    printer = std::make_unique<korvel::qt::QtPrinter>();
    env = std::make_unique<korvel::Environment>(korvel::Environment{ws->style, ws->dialogs, *runner, *printer});
    QVERIFY(start("gstwall2d", env.get()));
    QVERIFY(ws->dialogs.take().empty());
  }
  void cleanup() {
    app.reset();
    env.reset();
    printer.reset();
    runner.reset();
    stop();
  }

  void runWithTheDemoEngineThenSummary() {
    type("NsimBox", "25");
    trigger("RunStwall2d");
    QVERIFY(ws->dialogs.take().empty());
    QVERIFY(fs::exists(ws->dir / "stwall2d.stt"));
    QVERIFY(action("MenuViewSummary")->isEnabled());
    QVERIFY(action("ViewEarthHist")->isEnabled());
    QVERIFY(!action("MenuViewMesh")->isEnabled());
    trigger("MenuViewSummary");
    QVERIFY(ws->dialogs.take().empty());
    QWidget* summary = app->windowOf(wall().summaryWindow())->window();
    QVERIFY(summary->isVisible());
    auto* memo = summary->findChild<QPlainTextEdit*>("SumMemo");
    QVERIFY(memo->toPlainText().contains("Statistics based on"));
    QVERIFY(memo->toPlainText().contains("Initial generator seed"));
  }

  void failingCheckAnsweredYesWritesNothingAndStartsNothing() {
    type("NxeBox", "0");
    ws->dialogs.reviseAnswers.push_back(true);
    trigger("RunStwall2d");
    QCOMPARE(ws->dialogs.take(),
             (std::vector<std::string>{
                 "Revise(Error): You have specified a non-positive number of elements. Do you wish to revise this?"}));
    QVERIFY(!fs::exists(ws->dir / "stwall2d.dat"));
    QVERIFY(!fs::exists(ws->dir / "stwall2d.stt"));
  }

  void earthHistogramOffersFourQuantitiesWithSampling() {
    click("SampCheckBox");
    type("SampLocBox", "4 4");
    type("NsimBox", "20");
    trigger("RunStwall2d");
    QVERIFY(ws->dialogs.take().empty());
    trigger("ViewEarthHist");
    QWidget* hist = app->windowOf(*wall().histWindow())->window();
    QVERIFY(hist->isVisible());
    QCOMPARE(hist->findChildren<QRadioButton*>(QRegularExpression("^ShowEarthGroup_")).size(), 4);
    auto* third = hist->findChild<QRadioButton*>("ShowEarthGroup_2");
    QCOMPARE(third->text(), QString("Rankine Reaction"));
  }

  void printTheDataFileToPdf() {
    const QString pdf = QString::fromStdString((ws->dir / "out.pdf").string());
    printer->setPdfOutput(pdf.toStdString());
    trigger("FilePrint");  // unchanged form: no prompt; the file is not saved yet
    auto shown = ws->dialogs.take();
    QCOMPARE(shown.size(), size_t(1));
    QVERIFY(shown[0].find(" Please save file first.") != std::string::npos);
    trigger("FileSave");
    trigger("FilePrint");
    QWidget* print = app->windowOf(wall().printWindow())->window();
    QVERIFY(print->isVisible());
    QTest::mouseClick(print->findChild<QWidget*>("PrintButton"), Qt::LeftButton);
    QVERIFY(!print->isVisible());
    QVERIFY(fs::exists(pdf.toStdString()));
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(p.waitForFinished());
    // pdftotext approximates the spacing: compare with blanks collapsed.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    QVERIFY2(text.contains("STWALL2D"), qPrintable(text));
    QVERIFY(text.contains("Active Earth Pressure Analysis"));
    QVERIFY2(text.contains("Echo input data to stats file (t/f)? . . . . . . t"), qPrintable(text));
    QVERIFY(text.contains("STWALL2D Data File: stwall2d.dat"));
    QVERIFY(text.contains("Page: 1"));
  }
};

QTEST_MAIN(Gstwall2dPaths)
#include "test_gstwall2d_paths.moc"
