// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// gstcol3d in its real Qt window on the offscreen platform: the controls of
// its own (the plotted plane's list and the element type group) change the
// record as the user works them.
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include "gui/frontendwindow.h"
#include "stcol3d/gui/Mainform.h"
#include "support/text.h"

using korvel::testing::Lines;
using korvel::testing::Workspace;

class Gstcol3dWindow : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  korvel::stcol3d::TForm1& col() { return formAs<korvel::stcol3d::TForm1>(); }

 private slots:
  void init() { freshWorkspace(); }
  void cleanup() { stop(); }

  void planeListFollowsThePlotFlagAndMarksTheFormChanged() {
    QVERIFY(start("gstcol3d"));
    auto* plane = widget<QComboBox>("PltFldPlaneBox");
    QVERIFY(plane);
    QVERIFY(!plane->isEnabled());
    click("PltFldCheckBox");
    QVERIFY(plane->isEnabled());
    QVERIFY(box("PltFldIndexBox")->isEnabled());
    trigger("FileSave");
    QVERIFY(!col().FormChanged);

    // Two steps down the list: the z-axis, chosen without leaving the list.
    plane->setFocus();
    QTest::keyClick(plane, Qt::Key_Down);
    QTest::keyClick(plane, Qt::Key_Down);
    QCOMPARE(col().params.PltFldPlane, 2);
    QVERIFY(col().FormChanged);
    trigger("FileSave");
    QCOMPARE(Lines(Workspace::read(ws->dir / "col3d.dat")).at(4),
             std::string("Display random field? [realization][prop][plane]  t 1 c 0 0 8"));
  }

  void elementTypeGroupSetsTheNodes() {
    QVERIFY(start("gstcol3d"));
    auto* twenty = widget<QRadioButton>("ElTypeGroup_1");
    QVERIFY(twenty);
    twenty->click();
    QCOMPARE(col().params.ElType, 20);
    QVERIFY(col().FormChanged);
    QCOMPARE(widget("ElTypeGroup")->y(), widget("ElTypeHelpButton")->y() - 10);
  }
};

QTEST_MAIN(Gstcol3dWindow)
#include "test_gstcol3d.moc"
