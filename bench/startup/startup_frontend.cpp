// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// A registered front-end as its main() starts it, except that it quits as
// soon as its main window is shown and idle (for bench_startup).
//
//   startup_frontend ID
#include <QApplication>
#include <cstdio>

#include "idle_report.h"
#include "kit/registry.h"
#include "qt/application.h"
#include "qt/formwindow.h"

int main(int argc, char** argv) {
  const korvel::kit::FrontEnd* entry = argc > 1 ? korvel::kit::FindFrontEnd(argv[1]) : nullptr;
  if (!entry) {
    std::fprintf(stderr, "usage: startup_frontend ID (a registered front-end)\n");
    return 2;
  }
  QApplication app(argc, argv);
  korvel::qt::SetUpApplication(app, entry->info);
  app.setQuitOnLastWindowClosed(false);
  korvel::qt::FrontEndApp frontEnd(entry->info, entry->make);
  korvel::bench::ReportWhenIdle(frontEnd.mainWindow().window());
  frontEnd.show();
  return app.exec();
}
