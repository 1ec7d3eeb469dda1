// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstseep2d in its real Qt window on the offscreen platform: the wall count
// group clicked as buttons relabels, enables and resets the counts in the
// "Number of Elements" box on screen. What every front-end shares is in the
// smoke table.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "gui/frontendwindow.h"
#include "stseep2d/gui/Mainform.h"

class Gstseep2dWindow : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  korvel::stseep2d::TForm1& seep() { return formAs<korvel::stseep2d::TForm1>(); }

  bool startWithEngine() {
    std::filesystem::create_directories(ws->dir / "bin");
    korvel::testing::Workspace::write(ws->dir / "bin" / "stseep2d", "");
    if (!start("gstseep2d")) return false;
    return true;
  }

 private slots:
  void init() { freshWorkspace(); }
  void cleanup() { stop(); }

  void wallButtonsRelabelEnableAndResetTheCounts() {
    QVERIFY(startWithEngine());
    QCOMPARE(widget<QGroupBox>("NumElGroupBox")->title(), QString("Number of Elements"));
    QVERIFY(!box("nx3Box")->isEnabled());
    auto* two = widget<QRadioButton>("NumWallGroup_2");
    QVERIFY(two);
    QCOMPARE(two->text(), QString("2 walls"));
    two->click();
    QCOMPARE(seep().params.NumWall, 2);
    QVERIFY(seep().FormChanged);
    QVERIFY(box("nx3Box")->isEnabled());
    QVERIFY(box("nc2Box")->isEnabled());
    QCOMPARE(box("nxeBox")->text(), QString("20"));
    QCOMPARE(widget<QLabel>("nx2Label")->text(), QString("between walls"));
    widget<QRadioButton>("NumWallGroup_0")->click();
    QVERIFY(!box("nx2Box")->isEnabled());
    QCOMPARE(widget<QLabel>("nxeLabel")->text(), QString("in x-direction"));
    QCOMPARE(box("nxeBox")->text(), QString("60"));
    if (qEnvironmentVariableIsSet("KORVEL_SCREENSHOT"))
      app->mainWindow().scrollBox()->widget()->grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));
  }
};

QTEST_MAIN(Gstseep2dWindow)
#include "test_gstseep2d.moc"
