// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Every registered front-end on the desktops engineers use: to a screen
// reader every input control of its windows has a name of its own and
// every Help button names its topic; under a dark theme every text reads
// against its background. (Scale factors and right-to-left run the smoke
// table, tests/smoke/gui.)
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <string>
#include <vector>

#include "core/mainform.h"
#include "gui/desktopchecks.h"
#include "gui/frontendwindow.h"
#include "kit/registry.h"

using korvel::testing::Workspace;
namespace checks = korvel::testing;

class DesktopWindows : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  static void frontEndRows() {
    QTest::addColumn<QString>("id");
    for (const korvel::kit::FrontEnd* f : korvel::kit::FrontEnds()) QTest::newRow(f->info.id) << QString(f->info.id);
  }
  bool startRow() {
    QFETCH(QString, id);
    return start(id.toStdString());
  }
  // The accessible description of a widget.
  static QString Description(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Description) : QString();
  }

  QPalette desktop_;

 private slots:
  void initTestCase() { desktop_ = QApplication::palette(); }
  void init() { freshWorkspace(); }
  void cleanup() {
    stop();
    QApplication::setPalette(desktop_);
  }

  void everyInputHasANameOfItsOwn_data() { frontEndRows(); }
  void everyInputHasANameOfItsOwn() {
    QVERIFY(startRow());
    for (QWidget* w : allWindows()) {
      QVERIFY2(!checks::SpokenInputs(w).empty() || w != window(), qPrintable(w->objectName()));
      const QStringList unnamed = checks::UnnamedInputs(w), shared = checks::SharedInputNames(w);
      QVERIFY2(unnamed.isEmpty(), qPrintable(w->objectName() + ": no name: " + unnamed.join(' ')));
      QVERIFY2(shared.isEmpty(), qPrintable(w->objectName() + ": the same name: " + shared.join("; ")));
    }
  }

  // The names read as the form does: the caption on the row, a unit or
  // direction after the box, the program's own name where the screen's
  // words are not enough.
  void namesReadLikeTheForm_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const struct {
      const char *id, *control, *name;
    } rows[] = {
        {"gstwall2d", "JobTitleBox", "Job Title"},
        {"gstwall2d", "NxeBox", "Number of elements in x-direction"},
        {"gstwall2d", "NyeBox", "Number of elements in y-direction"},
        {"gstwall2d", "DispIncBox", "Displacement increment"},
        {"gstwall2d", "PlastTolBox", "Plastic tol"},
        {"gstwall2d", "WallDepthBox", "Wall extends elements down."},
        {"gstwall2d", "PlotWidthBox", "Displaced mesh plot width inches"},
        {"gstwall2d", "NsimBox", "Number of simulations"},
        {"gstwall2d", "CMeanBox", "Cohesion mean"},
        {"gstwall2d", "PhiSDBox", "Friction angle standard deviation"},
        {"gstwall2d", "CDistBox", "Cohesion distribution"},
        {"gstwall2d", "CorBox01", "Correlation of Cohesion and Friction"},
        {"gstseep2d", "nx2Box", "Number of Elements to right of wall"},
        {"gstsink2d", "RGDLoadBox02", "2) load"},
        {"gstsink3d", "PltMeshPlaneBox", "Displaced mesh plot perpendicular to"},
    };
    for (const auto& r : rows)
      QTest::newRow(QString("%1 %2").arg(r.id, r.control).toUtf8()) << r.id << r.control << r.name;
  }
  void namesReadLikeTheForm() {
    QVERIFY(startRow());
    QFETCH(QString, control);
    QFETCH(QString, name);
    buildAllControls();
    QWidget* w = widget(control.toUtf8().constData());
    QVERIFY(w);
    QCoreApplication::processEvents();
    const auto spoken = checks::SpokenInputs(window());
    const auto found = std::find_if(spoken.begin(), spoken.end(), [&](const auto& s) { return s.widget == w; });
    QVERIFY(found != spoken.end());
    QCOMPARE(found->name, name);
  }

  // Each Help button's description names the topic that pressing it opens.
  void helpButtonsNameTheirTopics_data() { frontEndRows(); }
  void helpButtonsNameTheirTopics() {
    QVERIFY(startRow());
    std::vector<QWidget*> windows{allWindows().front()};
    if (form().histWindow()) windows.push_back(app->windowOf(*form().histWindow())->window());
    int buttons = 0;
    for (QWidget* w : windows) {
      for (QPushButton* help : w->findChildren<QPushButton*>()) {
        if (!help->objectName().endsWith("HelpButton") || !checks::ShownIn(help, w)) continue;
        ++buttons;
        const QString description = Description(help);
        QVERIFY2(!description.isEmpty(), qPrintable(help->objectName()));
        if (!help->isEnabled()) continue;  // its option is off: pressed once it is on
        form().HelpTitle = nullptr;
        help->click();
        ws->dialogs.take();  // no help files here: the error is the topic's
        QVERIFY2(form().HelpTitle, qPrintable(help->objectName()));
        QCOMPARE(description, QString(form().HelpTitle));
      }
    }
    QVERIFY(buttons > 0);
  }

  // A dark theme chosen while the program runs reaches the windows built
  // before (main, help) and after (summary, print, histogram) the change.
  void everyTextReadsInADarkTheme_data() { frontEndRows(); }
  void everyTextReadsInADarkTheme() {
    QVERIFY(startRow());
    buildAllControls();
    app->windowOf(form().helpWindow());
    QApplication::setPalette(checks::DarkPalette());
    for (QWidget* w : allWindows()) {
      const QStringList faint = checks::LowContrastTexts(w);
      QVERIFY2(faint.isEmpty(), qPrintable(w->objectName() + ": " + faint.join("; ")));
    }
  }
};

QTEST_MAIN(DesktopWindows)
#include "test_desktop.moc"
