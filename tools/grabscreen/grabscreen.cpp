// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Saves a picture of the whole screen of the current X display (used by
// scripts/screenshot.sh under Xvfb).
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: grabscreen FILE.png\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "grabscreen: could not grab the screen into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
