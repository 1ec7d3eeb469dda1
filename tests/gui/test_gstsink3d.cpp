// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstsink3d in its real Qt window on the offscreen platform: the controls of
// its own (the two plot planes' lists and the footing group, always shown)
// change the record as the user works them.
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QtTest>

#include "gui/frontendwindow.h"
#include "stsink3d/gui/Mainform.h"
#include "support/text.h"

using korvel::testing::Lines;
using korvel::testing::Workspace;

class Gstsink3dWindow : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  korvel::stsink3d::TForm1& sink() { return formAs<korvel::stsink3d::TForm1>(); }

 private slots:
  void init() { freshWorkspace(); }
  void cleanup() { stop(); }

  void meshPlaneListMarksTheFormChanged() {
    QVERIFY(start("gstsink3d"));
    auto* plane = widget<QComboBox>("PltMeshPlaneBox");
    QVERIFY(plane);
    QVERIFY(!plane->isEnabled());
    click("PltMeshCheckBox");
    QVERIFY(plane->isEnabled());
    QVERIFY(!widget<QComboBox>("PltFldPlaneBox")->isEnabled());
    trigger("FileSave");
    QVERIFY(!sink().FormChanged);

    // One step down the list: the y-axis, chosen without leaving the list.
    plane->setFocus();
    QTest::keyClick(plane, Qt::Key_Down);
    QCOMPARE(sink().params.PltMeshPlane, 1);
    QVERIFY(sink().FormChanged);
    trigger("FileSave");
    QCOMPARE(Lines(Workspace::read(ws->dir / "2rigid.dat")).at(5),
             std::string("Display displaced FE mesh (t/f)? . . . . . . . .  t 1 0 32 0"));
  }

  void footingGroupFollowsTheCount() {
    QVERIFY(start("gstsink3d"));
    auto* none = widget<QRadioButton>("NumRGDGroup_0");
    QVERIFY(none);
    none->click();
    QCOMPARE(sink().params.NumRGD, 0);
    auto* specs = widget<QGroupBox>("RGDSpecs");
    QVERIFY(specs);
    QVERIFY(specs->isVisible());
    QCOMPARE(specs->height(), 20);
    widget<QRadioButton>("NumRGDGroup_1")->click();
    QCOMPARE(specs->height(), 24 + 20);
    QCOMPARE(box("RGDLoadSDBox01")->text(), QString("0"));
  }
};

QTEST_MAIN(Gstsink3dWindow)
#include "test_gstsink3d.moc"
