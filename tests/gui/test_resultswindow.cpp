// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The results window opened from gstwall2d's histogram window: its four
// views, the figures it shows, and exports that read back.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <fstream>

#include "core/histwin.h"
#include "frontendwindow.h"
#include "qt/extras/resultswindow.h"

namespace korvel {
namespace {

// The value in a table's row whose label is label; empty when none.
QString Row(QTableWidget* table, const QString& label) {
  for (int r = 0; r < table->rowCount(); ++r)
    if (table->item(r, 0)->text() == label) return table->item(r, 1)->text();
  return {};
}

// The CSV's lines, split at commas (the fields read here hold none).
QList<QStringList> ReadCsv(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QList<QStringList> rows;
  while (!f.atEnd()) rows << QString::fromUtf8(f.readLine()).chopped(1).split(',');
  return rows;
}

}  // namespace

class ResultsWindowTest : public QObject, public testing::FrontEndWindow {
  Q_OBJECT

  // The earth forces' histogram window for the base name wall; the form
  // has changed, so the stale warning is answered OK.
  void showHistogramWindow() {
    type("BasenameBox", QString::fromStdString((ws->dir / "wall").string()), "JobTitleBox");
    form().EnableResultActions();
    ws->dialogs.staleAnswers.push_back(true);
    trigger("ViewEarthHist");
    ws->dialogs.take();
  }

  // Opens the earth forces' histogram window on wall.cap and presses View in Window.
  qt::ResultsWindow* openResults(const std::string& sample) {
    std::ofstream(ws->dir / "wall.cap") << sample;
    showHistogramWindow();
    QWidget* hist = app->windowOf(*form().histWindow())->window();
    auto* view = hist->findChild<QPushButton*>("ViewResultsButton");
    if (!view || view->text() != "View in Window") return nullptr;
    view->click();
    return qobject_cast<qt::ResultsWindow*>(app->resultsWindow());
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
    QVERIFY(
        w->findChild<QLabel*>("SourceLabel")->text().contains("2 entries skipped (1 NaN or infinite, 1 not a number)"));

    auto* stats = w->findChild<QTableWidget*>("StatisticsTable");
    QCOMPARE(Row(stats, "n"), QString("10"));
    QCOMPARE(Row(stats, "Mean"), QString("5.5"));
    QCOMPARE(Row(stats, "Standard deviation"), QString("3.02765"));  // sqrt(82.5/9)
    QCOMPARE(Row(stats, "Median (50% quantile)"), QString("5.5"));
    QCOMPARE(Row(stats, "5% quantile"), QString("1.45"));  // rank 0.45
    QCOMPARE(Row(stats, "Skewness"), QString("0"));

    w->setThreshold(3, FailureSide::Below);
    auto* failure = w->findChild<QTableWidget*>("FailureTable");
    QCOMPARE(Row(failure, "Probability of failure"), QString("0.3"));
    QCOMPARE(Row(failure, "Reliability index beta"), QString("0.524401"));  // -Phi^-1(0.3)
    w->setThreshold(0.5, FailureSide::Below);
    QCOMPARE(Row(failure, "Probability of failure"), QString());
    QVERIFY(Row(failure, "Note").startsWith("no sample is below the threshold"));
    QVERIFY(!Row(failure, "Probability of failure (fitted)").isEmpty());
    QVERIFY(ws->dialogs.take().empty());
  }

  void exportsReadBack() {
    auto* w = openResults("1\n2\n2\n3\n3\n3\n4\n4\n5\n");
    QVERIFY(w);
    w->setThreshold(4, FailureSide::Above);
    const QString dir = QString::fromStdString(ws->dir.string());
    QString error;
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
        if (elements++ == 0) root = xml.name().toString();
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
    QCOMPARE(value("mean"), QString("3"));
    QCOMPARE(value("failures"), QString("1 of 9"));  // above is strictly above
    QCOMPARE(value("pf"), QString("0.111111"));
    // The intervals: as many as the histogram window's count, holding every value.
    const int intervals = form().histWindow()->options().NumBuckets;
    int header = rows.indexOf(QStringList{"interval", "lower", "upper", "count", "density"});
    QVERIFY(header > 0);
    int counted = 0;
    for (int i = 1; i <= intervals; ++i) counted += rows[header + i][3].toInt();
    QCOMPARE(counted, 9);
    QVERIFY(rows[header + intervals + 1] == QStringList{""});
    // The values, in file order.
    int values = rows.indexOf(QStringList{"index", "value"});
    QCOMPARE(rows.size() - values - 1, 9);
    QCOMPARE(rows[values + 4], (QStringList{"4", "3"}));
    QVERIFY(ws->dialogs.take().empty());
  }

  void unreadableSampleFileOpensNothing() {
    std::ofstream(ws->dir / "wall.cap") << "1\n";
    showHistogramWindow();
    std::filesystem::remove(ws->dir / "wall.cap");
    app->windowOf(*form().histWindow())->window()->findChild<QPushButton*>("ViewResultsButton")->click();
    QVERIFY(!app->resultsWindow());
    QCOMPARE(ws->dialogs.take().size(), size_t(1));
  }
};

}  // namespace korvel

QTEST_MAIN(korvel::ResultsWindowTest)
#include "test_resultswindow.moc"
