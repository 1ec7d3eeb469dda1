// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The smoke table, in the window: every registered front-end starts on the
// offscreen platform with its caption, Save with no change writes its
// hand-written default data file tests/golden/<id>.dat, and no two visible
// controls of its main window overlap at the defaults. A new front-end gets
// these rows by registering. The table's part without a window is
// tests/smoke/test_smoke.cpp.
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "core/mainform.h"
#include "gui/frontendwindow.h"
#include "kit/registry.h"
#include "support/text.h"

namespace fs = std::filesystem;
using korvel::testing::Workspace;

class SmokeWindow : public QObject, public korvel::testing::FrontEndWindow {
  Q_OBJECT

  // One row per registered front-end.
  static void frontEndRows() {
    QTest::addColumn<QString>("id");
    for (const korvel::kit::FrontEnd* f : korvel::kit::FrontEnds()) QTest::newRow(f->info.id) << QString(f->info.id);
  }
  // Starts the row's front-end with its engine in the tools folder (some
  // programs say at start-up when it is missing).
  bool startRow() {
    QFETCH(QString, id);
    const korvel::kit::FrontEnd* entry = korvel::kit::FindFrontEnd(id.toStdString());
    if (!entry) return false;
    fs::create_directories(ws->dir / "bin");
    Workspace::write(ws->dir / "bin" / entry->info.engine, "");
    if (!entry->info.readsSettings) ws->fixedLocationsPrefix(KORVEL_BINARY_DIR "/help", entry->info.engine);
    return start(id.toStdString());
  }

 private slots:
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
    buildAllControls();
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
};

QTEST_MAIN(SmokeWindow)
#include "test_smoke_window.moc"
