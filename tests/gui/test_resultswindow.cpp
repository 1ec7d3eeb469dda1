// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The results window opened from gstwall2d's histogram window: its four
// views, the figures it shows, and exports that read back.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QValueAxis>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <fstream>

#include "core/histwin.h"
#include "frontendwindow.h"
#include "gui/desktopchecks.h"
#include "qt/resultswindow.h"

namespace korvel {
namespace {

// The value in a table's row whose label is label; empty when none.
QString Row(QTableWidget* table, const QString& label) {
  // Scans rows top to bottom and returns at the first match, so a duplicated label yields the
  // upper row's value; column 0 holds the label and column 1 the value.
  for (int r = 0; r < table->rowCount(); ++r)
    if (table->item(r, 0)->text() == label) return table->item(r, 1)->text();
  return {};
}

// The CSV's lines, split at commas (the fields read here hold none).
QList<QStringList> ReadCsv(const QString& path) {
  QFile f(path);
  // A file that cannot be opened gives an empty list, which the callers' isEmpty and value(1)
  // checks then see as missing data.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  // Each line loses its last character, the newline, before splitting, so a blank line becomes the
  // one-field list {""}; exportsReadBack relies on that to find where the interval rows end.
  QList<QStringList> rows;
  while (!f.atEnd()) rows << QString::fromUtf8(f.readLine()).chopped(1).split(',');
  return rows;
}

}  // namespace

// Each test slot starts from a fresh workspace with gstwall2d started (init) and stops it
// afterwards (cleanup); the helpers drive the main form to a histogram window and press its View
// button, then fetch the results window from the app, so sample files must be written before the
// histogram window opens.
class ResultsWindowTest : public QObject, public testing::FrontEndWindow {
  Q_OBJECT

  // The earth forces' histogram window for the base name wall; the form
  // has changed, so the stale warning is answered OK.
  void showHistogramWindow() {
    // The base name carries the workspace path, so the front end looks for wall.cap and wall.stt
    // in the files written there.
    type("BasenameBox", QString::fromStdString((ws->dir / "wall").string()), "JobTitleBox");
    form().EnableResultActions();
    // The answer is queued before the trigger because the stale-form question is asked while the
    // histogram window opens.
    ws->dialogs.staleAnswers.push_back(true);
    trigger("ViewEarthHist");
    // Draining the recorded dialogs here means later take() checks count only what the results
    // window itself reports.
    ws->dialogs.take();
  }

  // Opens the earth forces' histogram window on wall.cap and presses View in Window.
  qt::ResultsWindow* openResults(const std::string& sample) {
    std::ofstream(ws->dir / "wall.cap") << sample;
    showHistogramWindow();
    QWidget* hist = app->windowOf(*form().histWindow())->window();
    auto* view = hist->findChild<QPushButton*>("ViewResultsButton");
    // A missing button or another label gives null, so the caller's QVERIFY(w) fails instead of
    // clicking the wrong control.
    if (!view || view->text() != "View in Window") return nullptr;
    view->click();
    return qobject_cast<qt::ResultsWindow*>(app->resultsWindow());
  }

  // Sample values of a stiff soil's settlement, in metres.
  static constexpr const char* kSettlements = "1e-5 3e-5\n2e-5 2e-5\n3e-5 1e-5\n3e-5 4e-5\n";

  // gstsink2d's settlement histogram window for the base name sink (nodes 21
  // and 41), its results window opened on sink.set.
  qt::ResultsWindow* openSettlementResults(bool absolute) {
    // Drops the gstwall2d front end started by init so that gstsink2d runs alone; a failed start
    // gives null.
    app.reset();
    if (!start("gstsink2d")) return nullptr;
    std::ofstream(ws->dir / "sink.set") << kSettlements;
    type("BasenameBox", QString::fromStdString((ws->dir / "sink").string()), "JobTitleBox");
    form().EnableResultActions();
    ws->dialogs.staleAnswers.push_back(true);
    trigger("ViewSetHist");
    ws->dialogs.take();
    QWidget* hist = app->windowOf(*form().histWindow())->window();
    // The box is clicked before View, so the results window is built with absolute values and the
    // name in bars.
    if (absolute) hist->findChild<QCheckBox*>("AbsValCheckBox")->click();
    hist->findChild<QPushButton*>("ViewResultsButton")->click();
    return qobject_cast<qt::ResultsWindow*>(app->resultsWindow());
  }

  // Counts the series drawn in the named chart: one for the data, a second when a fitted curve is
  // added.
  static int SeriesCount(qt::ResultsWindow* w, const char* chart) {
    return static_cast<int>(w->findChild<QChartView*>(chart)->chart()->series().size());
  }

 private slots:
  void init() {
    freshWorkspace();
    QVERIFY(start("gstwall2d"));
  }
  void cleanup() { stop(); }

  void fourViewsWithTheFiguresOfTheColumn() {
    // Wall reactions 1..10 with a NaN and a word among them.
    auto* w = openResults("# reaction moment\n1 9\n2 9\nnan 9\n3 9\n4 9\n5 9\nabc 9\n6 9\n7 9\n8 9\n9 9\n10 9\n");
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->tabs()->count(), 4);
    const QStringList tabs = {"Histogram", "Cumulative Distribution", "Convergence", "Statistics"};
    for (int i = 0; i < 4; ++i) QCOMPARE(w->tabs()->tabText(i), tabs[i]);
    for (const char* chart : {"HistogramChart", "CdfChart", "ConvergenceChart"})
      QVERIFY2(w->findChild<QWidget*>(chart), chart);
    // Of the twelve reaction entries, nan counts as NaN and abc as not a number; the header line
    // starting with # and the moment column are not counted.
    QVERIFY(
        w->findChild<QLabel*>("SourceLabel")->text().contains("2 entries skipped (1 NaN or infinite, 1 not a number)"));

    auto* stats = w->findChild<QTableWidget*>("StatisticsTable");
    QCOMPARE(Row(stats, "n"), QString("10"));
    // 55 / 10 = 5.5; the median is the same, halfway between the 5th and 6th sorted values, 5 and
    // 6.
    QCOMPARE(Row(stats, "Mean"), QString("5.5"));
    QCOMPARE(Row(stats, "Standard deviation"), QString("3.02765"));  // sqrt(82.5/9)
    QCOMPARE(Row(stats, "Median (50% quantile)"), QString("5.5"));
    // Interpolated between the sorted values 1 and 2 at 0.05 × (10 − 1) = 0.45: 1 + 0.45 × 1 =
    // 1.45.
    QCOMPARE(Row(stats, "5% quantile"), QString("1.45"));  // rank 0.45
    QCOMPARE(Row(stats, "Skewness"), QString("0"));

    // Below includes equality: 1, 2 and 3 fail, 3 of 10 = 0.3, where a strict comparison would
    // give 0.2.
    w->setThreshold(3, FailureSide::Below);
    auto* failure = w->findChild<QTableWidget*>("FailureTable");
    QCOMPARE(Row(failure, "Probability of failure"), QString("0.3"));
    QCOMPARE(Row(failure, "Reliability index beta"), QString("0.524401"));  // -Phi^-1(0.3)
    // 0.5 lies under every sample, so the counted probability is left blank with a note, while the
    // fitted distribution still gives one.
    w->setThreshold(0.5, FailureSide::Below);
    QCOMPARE(Row(failure, "Probability of failure"), QString());
    QVERIFY(Row(failure, "Note").startsWith("no sample is below the threshold"));
    QVERIFY(!Row(failure, "Probability of failure (fitted)").isEmpty());
    QVERIFY(ws->dialogs.take().empty());
  }

  // Under a dark theme every text reads, the demo engine's warning too;
  // the threshold's box and list have names for screen readers.
  void readsInADarkThemeAndToScreenReaders() {
    // The desktop palette is restored before any check, so a failing check cannot leave the dark
    // palette on for later tests.
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(testing::DarkPalette());
    std::ofstream(ws->dir / "wall.stt") << "KORVEL demo engine stwall2d\nClosed-form estimate\n";
    auto* w = openResults("1\n2\n3\n");
    // Both lists start with one entry so that a missing window fails both checks with a message
    // instead of passing on empty lists.
    QStringList faint{"no results window"}, unnamed = faint;
    if (w) {
      w->tabs()->setCurrentIndex(3);  // the statistics, with the threshold's box and list
      faint = testing::LowContrastTexts(w);
      unnamed = testing::UnnamedInputs(w);
    }
    QApplication::setPalette(desktop);
    QVERIFY(w && w->findChild<QLabel*>("DemoEngineLabel"));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(' ')));
  }

  void exportsReadBack() {
    auto* w = openResults("1\n2\n2\n3\n3\n3\n4\n4\n5\n");
    QVERIFY(w);
    w->setThreshold(4, FailureSide::Above);
    const QString dir = QString::fromStdString(ws->dir.string());
    QString error;
    // Exports the histogram (tab 0) and the convergence (tab 2) views as pictures.
    for (int tab : {0, 2}) {
      w->tabs()->setCurrentIndex(tab);
      const QString png = dir + QString("/view%1.png").arg(tab), svg = dir + QString("/view%1.svg").arg(tab);
      QVERIFY2(w->exportPng(png, error), qPrintable(error));
      QImage image(png);
      QVERIFY(!image.isNull() && image.width() > 100);

      QVERIFY2(w->exportSvg(svg, error), qPrintable(error));
      QFile file(svg);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QXmlStreamReader xml(&file);
      int elements = 0, drawn = 0;
      QString root;
      while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // The first start element is the document's root, which must be svg.
        if (elements++ == 0) root = xml.name().toString();
        // Paths and polylines are the drawn shapes; more than ten shows the chart was rendered,
        // not just an empty frame.
        if (xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline")) ++drawn;
      }
      QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
      QCOMPARE(root, QString("svg"));
      QVERIFY(drawn > 10);
    }

    const QString csv = dir + "/wall.csv";
    QVERIFY2(w->exportCsv(csv, error), qPrintable(error));
    const auto rows = ReadCsv(csv);
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows[0], (QStringList{"statistic", "value"}));
    auto value = [&](const QString& key) {
      for (const auto& r : rows)
        if (r.size() == 2 && r[0] == key) return r[1];
      return QString();
    };
    QCOMPARE(value("n"), QString("9"));
    // The nine values sum to 27, and 27 / 9 = 3.
    QCOMPARE(value("mean"), QString("3"));
    // Only 5 exceeds 4; the two 4s equal the threshold and do not count.
    QCOMPARE(value("failures"), QString("1 of 9"));  // above is strictly above
    QCOMPARE(value("pf"), QString("0.111111"));
    // The intervals: as many as the histogram window's count, holding every value.
    const int intervals = form().histWindow()->options().NumBuckets;
    // Index 0 holds the statistic/value header, so the interval block must come after it.
    int header = rows.indexOf(QStringList{"interval", "lower", "upper", "count", "density"});
    QVERIFY(header > 0);
    int counted = 0;
    // Sums the count column of the rows right after the interval header, one row per histogram
    // interval; all nine values must land in one of them.
    for (int i = 1; i <= intervals; ++i) counted += rows[header + i][3].toInt();
    QCOMPARE(counted, 9);
    QVERIFY(rows[header + intervals + 1] == QStringList{""});
    // The values, in file order.
    int values = rows.indexOf(QStringList{"index", "value"});
    QCOMPARE(rows.size() - values - 1, 9);
    // The values block is the last one; index starts at 1, so the row for index 4 holds the fourth
    // value in file order, 3 (from 1, 2, 2, 3).
    QCOMPARE(rows[values + 4], (QStringList{"4", "3"}));
    QVERIFY(ws->dialogs.take().empty());
  }

  void settlementIsNamedByItsNodeAndFailsAbove() {
    for (bool absolute : {false, true}) {
      auto* w = openSettlementResults(absolute);
      QVERIFY(w);
      // The absolute-value option wraps the name in bars; node 21 is the first column of sink.set.
      const QString name = absolute ? "|Settlement at node 21|" : "Settlement at node 21";
      QCOMPARE(w->windowTitle(), "Results - " + name);
      QCOMPARE(w->findChild<QComboBox*>("FailureSideBox")->currentText(), QString("above the threshold"));
      // The first column sorted is 1e-5, 2e-5, 3e-5, 3e-5; the 95% rank 0.95 × 3 = 2.85 falls
      // between the two 3e-5 values, giving 3e-05.
      QCOMPARE(w->findChild<QLineEdit*>("ThresholdBox")->text(), QString("3e-05"));  // the 95% quantile
      // Metres of a stiff soil: scientific tick labels.
      const auto axes = w->findChild<QChartView*>("HistogramChart")->chart()->axes(Qt::Horizontal);
      QCOMPARE(axes.size(), qsizetype(1));
      // A printf-style label format ending in e draws the ticks in scientific notation, so values
      // of order 1e-5 do not all round to 0.
      QVERIFY2(qobject_cast<QValueAxis*>(axes[0])->labelFormat().endsWith('e'),
               qPrintable(qobject_cast<QValueAxis*>(axes[0])->labelFormat()));
    }
  }

  void fittedCurvesOnlyWhenAFitIsAsked() {
    auto* w = openResults("1\n2\n2\n3\n3\n3\n4\n4\n5\n");
    QVERIFY(w);
    QCOMPARE(SeriesCount(w, "HistogramChart"), 1);
    QCOMPARE(SeriesCount(w, "CdfChart"), 1);
    QVERIFY(!w->findChild<QLabel*>("FitLabel")->isVisibleTo(w));
    // A wall reaction defaults to failing below the threshold, unlike the settlement above.
    QCOMPARE(w->findChild<QComboBox*>("FailureSideBox")->currentText(), QString("below the threshold"));

    QWidget* hist = app->windowOf(*form().histWindow())->window();
    hist->findChild<QCheckBox*>("FitDistCheckBox")->click();
    hist->findChild<QPushButton*>("ViewResultsButton")->click();
    // The window is fetched again rather than reused after the second View press.
    w = qobject_cast<qt::ResultsWindow*>(app->resultsWindow());
    QCOMPARE(SeriesCount(w, "HistogramChart"), 2);
    QCOMPARE(SeriesCount(w, "CdfChart"), 2);
    QVERIFY(w->findChild<QLabel*>("FitLabel")->isVisibleTo(w));
  }

  void demoEngineResultsSaySo() {
    for (bool demo : {false, true}) {
      // wall.stt is written only on the second pass, so the first pass sees a results file with no
      // engine mark.
      if (demo) std::ofstream(ws->dir / "wall.stt") << "KORVEL demo engine stwall2d\nClosed-form estimate\n";
      auto* w = openResults("1\n2\n3\n");
      QVERIFY(w);
      const QString mark = demo ? " (demo engine)" : "";
      QCOMPARE(w->windowTitle(), "Results - Wall Reaction" + mark);
      QCOMPARE(w->findChild<QChartView*>("HistogramChart")->chart()->title(), "Histogram of Wall Reaction" + mark);
      QCOMPARE(bool(w->findChild<QLabel*>("DemoEngineLabel")), demo);
      const QString csv = QString::fromStdString((ws->dir / "demo.csv").string());
      QString error;
      QVERIFY2(w->exportCsv(csv, error), qPrintable(error));
      // The CSV's second row names the engine for demo results and the sample file otherwise;
      // value(1) gives an empty list if the row is missing.
      QCOMPARE(ReadCsv(csv).value(1),
               demo ? (QStringList{"engine", "demo stand-in: closed-form estimates that are not finite-element results"})
                    : (QStringList{"file", QString::fromStdString((ws->dir / "wall.cap").string())}));
    }
  }

  void windowsKeepToTheScreen() {
    auto* results = openResults("1\n2\n3\n");
    QVERIFY(results);
    QWidget* hist = app->windowOf(*form().histWindow())->window();
    // The room is the main window's screen minus the space the desktop reserves.
    const QSize room = window()->screen()->availableGeometry().size();
    for (QWidget* w : {window(), hist, static_cast<QWidget*>(results)}) {
      QVERIFY2(w->width() <= room.width() && w->height() <= room.height(),
               qPrintable(QString("%1 is %2 by %3").arg(w->objectName()).arg(w->width()).arg(w->height())));
    }
    // What the histogram window cannot show at once scrolls into view.
    auto* scrolling = qobject_cast<QScrollArea*>(hist);
    QVERIFY(scrolling);
    if (hist->height() < 602) QVERIFY(scrolling->verticalScrollBar()->maximum() > 0);
  }

  void unreadableSampleFileOpensNothing() {
    std::ofstream(ws->dir / "wall.cap") << "1\n";
    showHistogramWindow();
    // The sample file is removed after the histogram window opens, so only pressing View fails to
    // read it.
    std::filesystem::remove(ws->dir / "wall.cap");
    app->windowOf(*form().histWindow())->window()->findChild<QPushButton*>("ViewResultsButton")->click();
    QVERIFY(!app->resultsWindow());
    // The failure is reported in exactly one dialog, and no results window is opened.
    QCOMPARE(ws->dialogs.take().size(), size_t(1));
  }
};

}  // namespace korvel

// QTEST_MAIN supplies main(); the moc include that follows is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(korvel::ResultsWindowTest)
#include "test_resultswindow.moc"
