// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// A main window's widgets written down as text, so that startup_plainform can
// build the same widgets with Qt alone: the floor any Qt widget program
// showing that window pays at start-up.
//
// One line per item, fields separated by tabs:
//   window  W H TITLE
//   font    F H                         the window's font: QFont::toString(), hinting
//   menu    TITLE                       a menu of the menu bar
//   item    TEXT                        an entry of the last menu ("-": a separator)
//   tool    TEXT                        a tool-bar button with a 16x16 icon
//   canvas  W H                         the scrolled area's widget
//   KIND    PARENT X Y W H SHOWN TEXT   a control; PARENT is the line number among
//                                       the controls (from 0), -1 for the canvas
// KIND is one of label, edit, button, check, radio, combo, group, panel, memo;
// a combo's TEXT holds its items separated by '|'.
#pragma once

#include <QString>

class QWidget;

namespace korvel::bench {

// The widget list of a main window, as above.
QString WidgetList(QWidget* window);

}  // namespace korvel::bench
