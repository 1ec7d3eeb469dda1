// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstlevee2d in its real Qt window on the offscreen platform: its radio
// groups (the spacing algorithm, the debug code) clicked as buttons, and the
// flownet options following their check boxes on screen. What every
// front-end shares is in the smoke table.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QtTest>

#include "gui/frontendwindow.h"
#include "stlevee2d/gui/Mainform.h"

class Gstlevee2dWindow : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  korvel::stlevee2d::TForm1& levee() { return formAs<korvel::stlevee2d::TForm1>(); }

  bool startWithEngine() {
    std::filesystem::create_directories(ws->dir / "bin");
    korvel::testing::Workspace::write(ws->dir / "bin" / "stlevee2d", "");
    if (!start("gstlevee2d")) return false;
    return true;
  }

 private slots:
  void init() { freshWorkspace(); }
  void cleanup() { stop(); }

  void spacingAlgorithmIsChosenByItsButtons() {
    QVERIFY(startWithEngine());
    auto* proportional = widget<QRadioButton>("SpacingCodeGroup_2");
    QVERIFY(proportional);
    QCOMPARE(proportional->text(), QString("proportional"));
    proportional->click();
    QCOMPARE(levee().params.SpacingCode, 3);
    QVERIFY(levee().FormChanged);
    click("SpacingCheckBox");
    QVERIFY(!widget<QGroupBox>("SpacingCodeGroup")->isEnabled());
    QVERIFY(!widget("AltSpacingCheckBox")->isEnabled());
    if (qEnvironmentVariableIsSet("KORVEL_SCREENSHOT"))
      app->mainWindow().scrollBox()->widget()->grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));
  }

  void debugCodeButtonsEnableTheRealisationBox() {
    QVERIFY(startWithEngine());
    QVERIFY(!widget("DebugSimBox")->isEnabled());
    click("DebugCheckBox");
    widget<QRadioButton>("DebugCodeGroup_1")->click();
    QCOMPARE(levee().DebugCode, 2);
    QVERIFY(widget("DebugSimBox")->isEnabled());
    QVERIFY(widget("DebugCentroidsCheckBox")->isEnabled());
  }

  void dropsFollowTheFlownetAndItsStreamlines() {
    QVERIFY(startWithEngine());
    QVERIFY(!box("NumEqDropsBox")->isEnabled());
    click("PltNetCheckBox");
    QVERIFY(box("NumEqDropsBox")->isEnabled());
    click("StreamLinesCheckBox");
    QVERIFY(!box("NumEqDropsBox")->isEnabled());
    QVERIFY(box("FlownetWidthBox")->isEnabled());
  }
};

QTEST_MAIN(Gstlevee2dWindow)
#include "test_gstlevee2d.moc"
