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
#include <QLabel>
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
#include "support/paths.h"

namespace fs = std::filesystem;
using korvel::testing::Workspace;

// Runs gstwall2d with a real QtProcessRunner and QtPrinter, so runs produce the demo engine's
// files and printing can be redirected to a PDF.
class Gstwall2dPaths : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  std::unique_ptr<korvel::qt::QtProcessRunner> runner;
  std::unique_ptr<korvel::qt::QtPrinter> printer;
  std::unique_ptr<korvel::Environment> env;

  korvel::stwall2d::TForm1& wall() { return formAs<korvel::stwall2d::TForm1>(); }
  // Fixes the third argument to JobTitleBox. Declaring type here hides the base class's overloads,
  // which is why the base call is qualified.
  void type(const char* name, const QString& text) { FrontEndWindow::type(name, text, "JobTitleBox"); }

 private slots:
  void init() {
    freshWorkspace();
    ws->writeSettings(std::string("BINDIR ") + KorvelDemoToolDir() + "\nHELPDIR " + KorvelBinaryDir() + "/help\n" +
                      "GHOSTVIEW /bin/true\n");
    runner = std::make_unique<korvel::qt::QtProcessRunner>();
    printer = std::make_unique<korvel::qt::QtPrinter>();
    env = std::make_unique<korvel::Environment>(korvel::Environment{ws->style, ws->dialogs, *runner, *printer});
    QVERIFY(start("gstwall2d", env.get()));
    QVERIFY(ws->dialogs.take().empty());
  }
  void cleanup() {
    // The app was started with env, so it goes first, then env, then the printer and runner it was
    // built from.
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
    // A run with 25 realisations writes the stats file. It enables Summary and the earth
    // histogram, but not the mesh view.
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

  void titleNamesTheFileAndTheStatusBarHowTheRunEnded() {
    // "[*]" is Qt's placeholder that shows a star only while the window is marked modified.
    QCOMPARE(window()->windowTitle(), QString("Stwall2D - stwall2d.dat[*]"));
    QVERIFY(!window()->isWindowModified());
    type("NsimBox", "25");
    // QTRY_ polls with the event loop running, so a title or flag updated by a later event still
    // counts.
    QTRY_VERIFY(window()->isWindowModified());
    type("BasenameBox", "wall");
    QTRY_COMPARE(window()->windowTitle(), QString("Stwall2D - wall.dat[*]"));
    auto* status = window()->findChild<QLabel*>("StatusLabel");
    QVERIFY(status);
    QCOMPARE(status->text(), QString());
    trigger("RunStwall2d");  // writes the data file first
    QVERIFY(ws->dialogs.take().empty());
    QTRY_VERIFY(!window()->isWindowModified());
    // The hour's first digit is 0 to 2 and the minute's 0 to 5, so only a clock time in HH:MM form
    // followed by "completed" matches.
    const QRegularExpression finished("^Run finished at [0-2][0-9]:[0-5][0-9]: completed$");
    QVERIFY2(finished.match(status->text()).hasMatch(), qPrintable(status->text()));
  }

  void failingCheckAnsweredYesWritesNothingAndStartsNothing() {
    type("NxeBox", "0");
    // Yes to revising must stop the run before the data file or the stats file is written.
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
    // With sampling on, the histogram offers four quantities, and the one at index 2 is labelled
    // "Rankine Reaction".
    QCOMPARE(hist->findChildren<QRadioButton*>(QRegularExpression("^ShowEarthGroup_")).size(), 4);
    auto* third = hist->findChild<QRadioButton*>("ShowEarthGroup_2");
    QCOMPARE(third->text(), QString("Rankine Reaction"));
  }

  // The demo engine's statistics table is 94 characters wide, wider than a
  // portrait page at 10 points: the printed summary keeps its last column.
  void printedSummaryKeepsEveryColumnOnThePage() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    type("NsimBox", "25");
    trigger("RunStwall2d");
    trigger("MenuViewSummary");
    QVERIFY(ws->dialogs.take().empty());
    QWidget* summary = app->windowOf(wall().summaryWindow())->window();
    auto* memo = summary->findChild<QPlainTextEdit*>("SumMemo");
    QVERIFY(memo->toPlainText().contains("Maximum"));
    // A line the user added, long enough that only a turned page holds it.
    memo->appendPlainText(QString("%1%2").arg("Remark", -150).arg("LASTCOLUMN"));
    const QString pdf = QString::fromStdString((ws->dir / "summary.pdf").string());
    // Points the shared printer at a PDF file instead of a printer.
    printer->setPdfOutput(pdf.toStdString());
    QTest::mouseClick(summary->findChild<QWidget*>("PrintSummaryButton"), Qt::LeftButton);
    QVERIFY(fs::exists(pdf.toStdString()));

    QProcess p;
    // With -bbox, pdftotext writes HTML carrying the page width and each word's box, read below
    // with the two patterns.
    p.start("pdftotext", {"-bbox", pdf, "-"});
    QVERIFY(p.waitForFinished());
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression pageTag(R"re(<page width="([0-9.]+)")re");
    const QRegularExpression wordTag(
        R"re(<word xMin="[0-9.]+" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    const auto page = pageTag.match(html);
    QVERIFY2(page.hasMatch(), qPrintable(html.left(300)));
    const double width = page.captured(1).toDouble();
    QStringList words;
    for (auto it = wordTag.globalMatch(html); it.hasNext();) {
      const auto word = it.next();
      words << word.captured(2);
      // Every word's right edge must lie within the page width. The message names the first word
      // that does not.
      QVERIFY2(word.captured(1).toDouble() <= width, qPrintable(word.captured(2) + " runs past the page edge"));
    }
    QVERIFY2(words.contains("Maximum"), qPrintable(words.join(' ')));
    QVERIFY(words.contains("LASTCOLUMN"));
  }

  void printTheDataFileToPdf() {
    const QString pdf = QString::fromStdString((ws->dir / "out.pdf").string());
    printer->setPdfOutput(pdf.toStdString());
    trigger("FilePrint");  // unchanged form: no prompt; the file is not saved yet
    auto shown = ws->dialogs.take();
    QCOMPARE(shown.size(), size_t(1));
    // Printing an unsaved form gives a single message asking to save first.
    QVERIFY(shown[0].find(" Please save file first.") != std::string::npos);
    trigger("FileSave");
    trigger("FilePrint");
    QWidget* print = app->windowOf(wall().printWindow())->window();
    QVERIFY(print->isVisible());
    QTest::mouseClick(print->findChild<QWidget*>("PrintButton"), Qt::LeftButton);
    // Print must close the print window and write the PDF.
    QVERIFY(!print->isVisible());
    QVERIFY(fs::exists(pdf.toStdString()));
    // Checked only after the PDF exists, so the printing part still runs where pdftotext is
    // missing.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(p.waitForFinished());
    // pdftotext approximates the spacing: compare with blanks collapsed.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    QVERIFY2(text.contains("STWALL2D"), qPrintable(text));
    QVERIFY(text.contains("Active Earth Pressure Analysis"));
    // Spacing is already collapsed by simplified(), so the leader dots match single-spaced.
    QVERIFY2(text.contains("Echo input data to stats file (t/f)? . . . . . . t"), qPrintable(text));
    QVERIFY(text.contains("STWALL2D Data File: stwall2d.dat"));
    QVERIFY(text.contains("Page: 1"));
  }
};

QTEST_MAIN(Gstwall2dPaths)
#include "test_gstwall2d_paths.moc"
