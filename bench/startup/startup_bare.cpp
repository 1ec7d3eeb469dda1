// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The yardstick for bench_startup: a plain Qt main window of gstwall2d's
// size with a menu bar, a tool bar and a scrolling area, which quits as soon
// as it is shown and idle.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QToolBar>

#include "idle_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare");
  QMenu* file = window.menuBar()->addMenu("&File");
  QToolBar* tools = window.addToolBar("Tools");
  for (const char* caption : {"&New", "&Open", "&Save", "E&xit"}) {
    QAction* action = file->addAction(caption);
    tools->addAction(action);
  }
  auto* scroll = new QScrollArea;
  auto* canvas = new QWidget;
  canvas->setMinimumSize(700, 2000);
  scroll->setWidget(canvas);
  window.setCentralWidget(scroll);
  window.resize(740, 720);
  korvel::bench::ReportWhenIdle(&window);
  window.show();
  return app.exec();
}
