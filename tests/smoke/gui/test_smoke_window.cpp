// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The smoke table, in the window: every registered front-end starts on the
// offscreen platform with its caption, Save with no change writes its
// hand-written default data file tests/golden/<id>.dat, no two visible
// controls of its main window overlap at the defaults, and no caption of
// its windows is cut off. A new front-end gets these rows by registering.
// The suite runs the table at scale factors 1.25, 1.5 and 2 (QT_SCALE_FACTOR)
// and right to left (-reverse) too. The table's part without a window is
// tests/smoke/test_smoke.cpp.
#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "core/mainform.h"
#include "gui/desktopchecks.h"
#include "gui/frontendwindow.h"
#include "kit/registry.h"
#include "support/paths.h"
#include "support/text.h"

namespace fs = std::filesystem;
using korvel::testing::Workspace;

class SmokeWindow : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  // Starts the row's front-end with its engine in the tools folder (some
  // programs say at start-up when it is missing).
  bool startRow() {
    QFETCH(QString, id);
    const korvel::kit::FrontEnd* entry = korvel::kit::FindFrontEnd(id.toStdString());
    if (!entry) return false;
    fs::create_directories(ws->dir / "bin");
    Workspace::write(ws->dir / "bin" / entry->info.engine, "");
    if (!entry->info.readsSettings) ws->fixedLocationsPrefix(KorvelBinaryDir() + "/help", entry->info.engine);
    return start(id.toStdString());
  }

 private slots:
  // The scale factor the run asks for is the one the windows get.
  void initTestCase() {
    bool scaled = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&scaled);
    if (scaled) QCOMPARE(qApp->devicePixelRatio(), factor);
  }
  void init() { freshWorkspace(); }
  void cleanup() { stop(); }

  void captionAndTheDefaultFile_data() { frontEndRows(); }
  void captionAndTheDefaultFile() {
    QVERIFY(startRow());
    const korvel::ProgramInfo& program = form().program();
    // The caption, then the data file's name with the modified mark (the
    // reduced frame, without document commands, shows the caption alone).
    const QString file = program.minimalFrame ? QString() : QString(" - %1.dat[*]").arg(program.defaultBaseName);
    QCOMPARE(window()->windowTitle(), QString(program.caption) + file);
    QVERIFY(!window()->isWindowModified());
    const std::string golden = korvel::testing::Golden(program.id);
    QVERIFY2(!golden.empty(), ("write " + korvel::testing::GoldenPath(program.id) + " by hand").c_str());
    // The reduced frame has no Save: its file is written by Run.
    if (action("FileSave"))
      trigger("FileSave");
    else
      QVERIFY(form().CreateRunFileExecute());
    QCOMPARE(ws->dialogs.take(), std::vector<std::string>{});
    QCOMPARE(QString::fromStdString(Workspace::read(ws->dir / (std::string(program.defaultBaseName) + ".dat"))),
             QString::fromStdString(golden));
  }

  void noTwoVisibleControlsOverlap_data() { frontEndRows(); }
  void noTwoVisibleControlsOverlap() {
    QVERIFY(startRow());
    std::vector<QWidget*> shown;
    for (const auto& c : form().controls()) {
      if (!c->visible() || !c->parentName().empty()) continue;
      if (auto* w = widget(c->name().c_str())) shown.push_back(w);
    }
    QVERIFY(!shown.empty());
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                 qPrintable(shown[i]->objectName() + " overlaps " + shown[j]->objectName()));
  }

  // A box's caption comes before it in the reading direction: on its left,
  // or right to left (-reverse) on its right, the whole form mirrored.
  void captionsComeBeforeTheirBoxes_data() { frontEndRows(); }
  void captionsComeBeforeTheirBoxes() {
    QVERIFY(startRow());
    QWidget* main = allWindows().front();
    const bool rtl = QGuiApplication::isRightToLeft();
    QCOMPARE(main->isRightToLeft(), rtl);
    auto onWindow = [main](const QWidget* w) { return QRect(w->mapTo(main, QPoint(0, 0)), w->size()); };
    int pairs = 0;
    for (const auto& input : korvel::testing::SpokenInputs(main)) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(input.widget);
      for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
        auto* caption = qobject_cast<QWidget*>(label->object());
        if (!caption || !qobject_cast<QLabel*>(caption)) continue;  // a group box's title is no row caption
        const QRect box = onWindow(input.widget), at = onWindow(caption);
        if (at.bottom() < box.top()) continue;  // a caption above its box
        ++pairs;
        QVERIFY2(rtl ? at.center().x() > box.right() : at.center().x() < box.left(),
                 qPrintable(caption->objectName() + " and " + input.widget->objectName()));
      }
    }
    QVERIFY(pairs > 0);
  }

  void noCaptionCutOff_data() { frontEndRows(); }
  void noCaptionCutOff() {
    QVERIFY(startRow());
    for (QWidget* w : allWindows()) {
      const QStringList cut = korvel::testing::CutCaptions(w);
      QVERIFY2(cut.isEmpty(), qPrintable(w->objectName() + ": " + cut.join("; ")));
    }
  }
};

QTEST_MAIN(SmokeWindow)
#include "test_smoke_window.moc"
