// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "widget_list.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>
#include <QToolBar>

namespace korvel::bench {

namespace {

// Tabs and newlines inside a text would break the tab-separated, one-line-per-item format, so both
// become spaces.
QString Clean(QString text) { return text.replace('\t', ' ').replace('\n', ' '); }

class Writer {
 public:
  void line(const QStringList& fields) { text_ += fields.join('\t') + '\n'; }

  // The controls under parent, parents before their children.
  void controls(QWidget* parent, int parentIndex) {
    // Children are visited in their own order, and widgets that are windows of their own are
    // skipped.
    for (QObject* child : parent->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (!w || w->isWindow()) continue;
      QString kind, text;
      bool container = false;
      if (auto* b = qobject_cast<QRadioButton*>(w)) {
        kind = "radio", text = b->text();
      } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        kind = "check", text = b->text();
      } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        kind = "button", text = b->text();
      } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        kind = "edit", text = e->text();
      } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // The items are joined with '|', the separator that startup_plainform splits on.
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        kind = "combo", text = items.join('|');
      } else if (auto* l = qobject_cast<QLabel*>(w)) {
        kind = "label", text = l->text();
      } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        kind = "group", text = g->title(), container = true;
      } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        kind = "memo", text = m->toPlainText();
      } else if (qobject_cast<QFrame*>(w) || w->metaObject() == &QWidget::staticMetaObject) {
        kind = "panel", container = true;
      } else {
        continue;
      }
      const QRect g = w->geometry();
      // index is the control's place in the order of writing, which startup_plainform uses as
      // PARENT. It is taken before the recursion, so children are numbered after their parent.
      const int index = count_++;
      line({kind, QString::number(parentIndex), QString::number(g.x()), QString::number(g.y()),
            QString::number(g.width()), QString::number(g.height()), w->isVisibleTo(parent) ? "1" : "0", Clean(text)});
      // Only groups and panels are descended into; the inner widgets of other controls are not
      // listed.
      if (container) controls(w, index);
    }
  }

  QString text() const { return text_; }

 private:
  QString text_;
  int count_ = 0;
};

}  // namespace

// The window and font lines are always written. For a widget that is not a QMainWindow, they are
// all that is written.
QString WidgetList(QWidget* window) {
  Writer out;
  out.line({"window", QString::number(window->width()), QString::number(window->height()),
            Clean(window->windowTitle())});
  out.line({"font", window->font().toString(), QString::number(window->font().hintingPreference())});
  auto* main = qobject_cast<QMainWindow*>(window);
  if (!main) return out.text();
  for (QAction* top : main->menuBar()->actions()) {
    // Menu-bar actions without a menu are skipped.
    if (!top->menu()) continue;
    out.line({"menu", Clean(top->text())});
    for (QAction* a : top->menu()->actions()) out.line({"item", a->isSeparator() ? "-" : Clean(a->text())});
  }
  // findChildren searches recursively, so tool bars at any depth are listed. Separators are left
  // out because the tool line has no form for them.
  for (QToolBar* bar : main->findChildren<QToolBar*>())
    for (QAction* a : bar->actions())
      if (!a->isSeparator()) out.line({"tool", Clean(a->text())});
  // A canvas line and control lines appear only when the central widget is a scroll area holding a
  // widget.
  if (auto* scroll = qobject_cast<QScrollArea*>(main->centralWidget()); scroll && scroll->widget()) {
    QWidget* canvas = scroll->widget();
    out.line({"canvas", QString::number(canvas->width()), QString::number(canvas->height())});
    out.controls(canvas, -1);
  }
  return out.text();
}

}  // namespace korvel::bench
