// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// startup_plainform LIST: builds the main window that the widget list LIST
// describes (widget_list.h) with Qt alone, no KORVEL code, shows it and quits
// when it is shown and idle. bench_startup writes each front-end's list and
// measures this program beside it: what the same widgets cost any Qt program.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <cstdio>
#include <vector>

#include "idle_report.h"

namespace {

// Maps a KIND of the widget list to a Qt widget created under parent, carrying text. An unknown
// kind gives nullptr, and the caller then puts a plain QWidget in its place.
QWidget* MakeControl(const QString& kind, const QString& text, QWidget* parent) {
  if (kind == "label") return new QLabel(text, parent);
  if (kind == "edit") return new QLineEdit(text, parent);
  if (kind == "button") return new QPushButton(text, parent);
  if (kind == "check") return new QCheckBox(text, parent);
  if (kind == "radio") return new QRadioButton(text, parent);
  if (kind == "group") return new QGroupBox(text, parent);
  if (kind == "memo") return new QPlainTextEdit(text, parent);
  if (kind == "combo") {
    auto* combo = new QComboBox(parent);
    // The items are separated by '|', so "a|b|c" gives three items. Empty text adds none, because
    // splitting an empty string would give one empty item.
    if (!text.isEmpty()) combo->addItems(text.split('|'));
    return combo;
  }
  if (kind == "panel") return new QFrame(parent);
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: startup_plainform LIST\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  // SkipEmptyParts drops blank lines, so every split below has at least one field and f[0] exists.
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);

  QMainWindow window;
  QToolBar* tools = nullptr;
  QMenu* menu = nullptr;
  QWidget* canvas = nullptr;
  std::vector<QWidget*> controls;
  // A single 16x16 pixmap of one colour serves as the icon of every tool button, matching the tool
  // bar's icon size.
  QPixmap icon(16, 16);
  icon.fill(Qt::darkCyan);
  for (const QString& line : lines) {
    const QStringList f = line.split('\t');
    const QString& kind = f[0];
    // Each branch checks that its line has enough fields. Lines with too few fields, or with an
    // unknown kind, fall through every branch and are ignored.
    if (kind == "window" && f.size() >= 4) {
      window.resize(f[1].toInt(), f[2].toInt());
      window.setWindowTitle(f[3]);
    } else if (kind == "font" && f.size() >= 3) {
      QFont font;
      font.fromString(f[1]);
      // The number written by WidgetList is cast back to a QFont::HintingPreference.
      font.setHintingPreference(static_cast<QFont::HintingPreference>(f[2].toInt()));
      QApplication::setFont(font);
    } else if (kind == "menu" && f.size() >= 2) {
      menu = window.menuBar()->addMenu(f[1]);
    } else if (kind == "item" && f.size() >= 2 && menu) {
      if (f[1] == "-") {
        menu->addSeparator();
      } else {
        menu->addAction(f[1]);
      }
    } else if (kind == "tool" && f.size() >= 2) {
      // The tool bar is created only at the first tool line.
      if (!tools) {
        tools = window.addToolBar("Tools");
        tools->setMovable(false);
        tools->setIconSize(QSize(16, 16));
      }
      tools->addAction(QIcon(icon), f[1]);
    } else if (kind == "canvas" && f.size() >= 3) {
      auto* scroll = new QScrollArea;
      // widgetResizable lets the canvas grow with the viewport beyond the minimum size taken from
      // the list.
      scroll->setWidgetResizable(true);
      canvas = new QWidget;
      canvas->setAutoFillBackground(true);
      canvas->setMinimumSize(f[1].toInt(), f[2].toInt());
      scroll->setWidget(canvas);
      window.setCentralWidget(scroll);
    } else if (f.size() >= 8 && canvas) {
      const int parent = f[1].toInt();
      // PARENT indexes controls already created, so parents must come before their children. For
      // example, -1, or parent 2 when only two controls exist so far, puts the control on the
      // canvas.
      QWidget* under = parent >= 0 && parent < static_cast<int>(controls.size()) ? controls[parent] : canvas;
      QWidget* w = MakeControl(kind, f[7], under);
      // Every control line adds exactly one entry, even for an unknown kind, so later PARENT
      // numbers still line up.
      controls.push_back(w ? w : new QWidget(under));
      controls.back()->setGeometry(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt());
      // Only "0" hides the control; any other value leaves it visible.
      if (f[6] == "0") controls.back()->hide();
    }
  }
  // The reporter is installed before show so that it sees the first paint.
  korvel::bench::ReportWhenIdle(&window);
  window.show();
  return app.exec();
}
