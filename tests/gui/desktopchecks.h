// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Checks of a window as the desktop shows it, each returning what fails
// (object names with the reason), so that a test reads
//   QCOMPARE(korvel::testing::UnnamedInputs(window), QStringList{});
// Hidden widgets (and those of hidden containers) are left out; a window
// need not be shown.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "qt/desktopcolors.h"

namespace korvel::testing {

inline bool ShownIn(const QWidget* w, const QWidget* window) { return w == window || w->isVisibleTo(window); }

inline QString Described(const QWidget* w) {
  return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// ---- screen readers

// Calls f for the interface and every interface below it.
inline void WalkAccessible(QAccessibleInterface* iface, const std::function<void(QAccessibleInterface*)>& f) {
  if (!iface) return;
  f(iface);
  for (int i = 0; i < iface->childCount(); ++i) WalkAccessible(iface->child(i), f);
}

// The input controls a screen reader finds on the window: line edits,
// lists, check boxes, radio buttons, spin boxes and memos.
inline bool IsInputRole(QAccessible::Role role) {
  return role == QAccessible::EditableText || role == QAccessible::ComboBox || role == QAccessible::CheckBox ||
         role == QAccessible::RadioButton || role == QAccessible::SpinBox;
}

// A shown input control as a screen reader finds it: its widget, its role,
// the name it says and the label that points at it.
struct SpokenInput {
  QWidget* widget;
  QAccessible::Role role;
  QString name, label;
};

// A list's name on some platforms is its current item, and there the
// label pointing at it names it: the name is then the widget's own, else
// that label's.
inline std::vector<SpokenInput> SpokenInputs(QWidget* window) {
  std::vector<SpokenInput> out;
  WalkAccessible(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* iface) {
    auto* w = qobject_cast<QWidget*>(iface->object());
    if (!w || !IsInputRole(iface->role()) || !ShownIn(w, window)) return;
    SpokenInput input{w, iface->role(), iface->text(QAccessible::Name).trimmed(), {}};
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
      input.label = label->text(QAccessible::Name).trimmed();
      if (!input.label.isEmpty()) break;
    }
    if (input.role == QAccessible::ComboBox && input.name == iface->text(QAccessible::Value).trimmed())
      input.name = w->accessibleName().isEmpty() ? input.label : w->accessibleName();
    out.push_back(input);
  });
  return out;
}

// Input controls without a name; a list also needs a label pointing at it.
inline QStringList UnnamedInputs(QWidget* window) {
  QStringList out;
  for (const SpokenInput& input : SpokenInputs(window)) {
    if (input.name.isEmpty()) out << Described(input.widget);
    if (input.role == QAccessible::ComboBox && input.label.isEmpty()) out << Described(input.widget) + " (no label)";
  }
  return out;
}

// Boxes, lists and memos of one window that a screen reader cannot tell
// apart. (Check boxes and radio buttons say their captions, and a group's
// title with them.)
inline QStringList SharedInputNames(QWidget* window) {
  std::map<QString, QStringList> byName;
  for (const SpokenInput& input : SpokenInputs(window))
    if (!input.name.isEmpty() && input.role != QAccessible::CheckBox && input.role != QAccessible::RadioButton)
      byName[input.name] << Described(input.widget);
  QStringList out;
  for (const auto& [name, widgets] : byName)
    if (widgets.size() > 1) out << QString("\"%1\": %2").arg(name, widgets.join(' '));
  return out;
}

// ---- colours

// A dark desktop theme, as dark themes set the palette's roles.
inline QPalette DarkPalette() {
  QPalette p;
  const QColor window(45, 45, 48), base(30, 30, 30), button(60, 60, 64), light(230, 230, 230), grey(128, 128, 128);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, light);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::Text, light);
  p.setColor(QPalette::Button, button);
  p.setColor(QPalette::ButtonText, light);
  p.setColor(QPalette::ToolTipBase, window);
  p.setColor(QPalette::ToolTipText, light);
  p.setColor(QPalette::PlaceholderText, grey);
  p.setColor(QPalette::Highlight, QColor(38, 79, 120));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Light, QColor(80, 80, 84));
  p.setColor(QPalette::Midlight, QColor(70, 70, 74));
  p.setColor(QPalette::Mid, QColor(90, 90, 94));
  p.setColor(QPalette::Dark, QColor(25, 25, 25));
  p.setColor(QPalette::Shadow, Qt::black);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, grey);
  return p;
}

// The colour a widget's own text is drawn in and the colour under it; none
// for widgets that show no text of their own.
struct DrawnText {
  QColor text, background;
};
inline std::optional<DrawnText> TextColors(const QWidget* w) {
  const QPalette& p = w->palette();
  auto roles = [&](QPalette::ColorRole text, QPalette::ColorRole back) {
    return DrawnText{p.color(text), p.color(back)};
  };
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
      qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w))
    return roles(QPalette::Text, QPalette::Base);
  if (auto* combo = qobject_cast<const QComboBox*>(w))
    return combo->isEditable() ? roles(QPalette::Text, QPalette::Base) : roles(QPalette::ButtonText, QPalette::Button);
  if (qobject_cast<const QPushButton*>(w)) return roles(QPalette::ButtonText, QPalette::Button);
  const auto* label = qobject_cast<const QLabel*>(w);
  const auto* group = qobject_cast<const QGroupBox*>(w);
  const bool text = (label && !label->text().isEmpty()) || (group && !group->title().isEmpty()) ||
                    qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
  if (!text) return std::nullopt;
  // Drawn on the nearest widget below it that paints its background.
  const QWidget* under = w;
  while (under->parentWidget() && !under->autoFillBackground() && !under->isWindow()) under = under->parentWidget();
  return DrawnText{p.color(w->foregroundRole()), under->palette().color(under->backgroundRole())};
}

// Shown, enabled text widgets whose text has less than least contrast
// against its background (WCAG 2: 4.5 for normal text).
inline QStringList LowContrastTexts(QWidget* window, double least = 4.5) {
  QStringList out;
  QList<QWidget*> all = window->findChildren<QWidget*>();
  all.prepend(window);
  for (QWidget* w : all) {
    if (!ShownIn(w, window) || !w->isEnabled()) continue;
    const auto drawn = TextColors(w);
    if (!drawn) continue;
    const double ratio = qt::ContrastRatio(drawn->text, drawn->background);
    if (ratio < least)
      out << QString("%1: %2 on %3 (%4)")
                 .arg(Described(w), drawn->text.name(), drawn->background.name())
                 .arg(ratio, 0, 'f', 2);
  }
  return out;
}

// ---- captions

// Shown captions that their widget cannot hold whole in its font: labels,
// check boxes, radio buttons, push buttons and group box titles.
inline QStringList CutCaptions(QWidget* window) {
  QStringList out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!ShownIn(w, window)) continue;
    const QFontMetrics fm = w->fontMetrics();
    auto report = [&](const QString& text, int need, int room) {
      out << QString("%1 \"%2\": needs %3, has %4").arg(Described(w), text).arg(need).arg(room);
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText) continue;
      const QStringList lines = label->text().split('\n');
      int widest = 0;
      for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
      const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                         -label->margin());
      if (widest > room.width()) report(label->text(), widest, room.width());
      if (fm.height() * lines.size() > room.height())
        report(label->text(), fm.height() * static_cast<int>(lines.size()), room.height());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      const bool check = qobject_cast<QCheckBox*>(w), radio = qobject_cast<QRadioButton*>(w);
      if (button->text().isEmpty() || (!check && !radio && !qobject_cast<QPushButton*>(w))) continue;
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const auto part =
          radio ? QStyle::SE_RadioButtonContents : check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
      const QRect room = button->style()->subElementRect(part, &option, button);
      const int need = fm.horizontalAdvance(QString(button->text()).remove('&'));
      if (need > room.width()) report(button->text(), need, room.width());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      if (group->title().isEmpty()) continue;
      QStyleOptionGroupBox option;
      option.initFrom(group);
      option.text = group->title();
      option.fontMetrics = fm;
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
      const int need = fm.horizontalAdvance(group->title());
      if (label.width() < need || !group->rect().contains(label))
        report(group->title(), need, std::min(label.width(), group->rect().right() - label.left() + 1));
    }
  }
  return out;
}

}  // namespace korvel::testing
