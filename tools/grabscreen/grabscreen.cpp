// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Saves a picture of the whole screen of the current X display, or of the
// rectangle X Y WIDTH HEIGHT of it (used by scripts/screenshot.sh under
// Xvfb).
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 6) {
    std::fprintf(stderr, "usage: grabscreen FILE.png [X Y WIDTH HEIGHT]\n");
    return 2;
  }
  int x = 0, y = 0, width = -1, height = -1;
  if (argc == 6) {
    x = std::atoi(argv[2]);
    y = std::atoi(argv[3]);
    width = std::atoi(argv[4]);
    height = std::atoi(argv[5]);
  }
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || !screen->grabWindow(0, x, y, width, height).save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "grabscreen: could not grab the screen into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
