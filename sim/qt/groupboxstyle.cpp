// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/groupboxstyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QStyleOptionGroupBox>

namespace korvel::qt {

namespace {

constexpr int kFrameTop = 7;       // the frame line, from the box's top
constexpr int kCaptionLeft = 6;    // where the caption's band starts
constexpr int kCaptionPadding = 2;  // blank on each side of the caption band
constexpr qreal kCornerRadius = 2;

}  // namespace

// A new instance of the application's style underneath, so that this one
// never owns the application's.
GroupBoxStyle::GroupBoxStyle() : QProxyStyle(QApplication::style()->name()) {}

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                    const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box) return QProxyStyle::subControlRect(control, option, part, widget);
  const QRect& r = box->rect;
  switch (part) {
    case SC_GroupBoxFrame:
      return r.adjusted(0, kFrameTop, 0, 0);
    case SC_GroupBoxContents:
      return r.adjusted(1, kFrameTop + 1, -1, -1);
    case SC_GroupBoxLabel:
    case SC_GroupBoxCheckBox: {
      const QFontMetrics& fm = box->fontMetrics;
      const QRect label(r.left() + kCaptionLeft + kCaptionPadding, r.top(), fm.horizontalAdvance(box->text),
                        fm.height());
      return visualRect(box->direction, r, label);  // at the right end, right to left
    }
    default:
      return QProxyStyle::subControlRect(control, option, part, widget);
  }
}

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
  const bool captioned = !box->text.isEmpty() && (box->subControls & SC_GroupBoxLabel);
  if (box->subControls & SC_GroupBoxFrame) {
    painter->save();
    // The frame line stops short of the caption's band, whose text is set
    // one pixel in from the band's left.
    QRegion clip(box->rect);
    if (captioned) clip -= label.adjusted(-kCaptionPadding, 0, kCaptionPadding + 3, 0);
    painter->setClipRegion(clip, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(box->palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    const QRectF frame = QRectF(subControlRect(control, option, SC_GroupBoxFrame, widget)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->drawRoundedRect(frame, kCornerRadius, kCornerRadius);
    painter->restore();
  }
  if (captioned) {
    const int mnemonic = proxy()->styleHint(SH_UnderlineShortcut, option, widget) ? Qt::TextShowMnemonic
                                                                                    : Qt::TextHideMnemonic;
    proxy()->drawItemText(painter, label.translated(1, 0), Qt::AlignLeft | Qt::AlignVCenter | mnemonic, box->palette,
                          box->state & State_Enabled, box->text, QPalette::WindowText);
  }
}

QStyle* ClassicGroupBoxStyle() {
  // Deleted with the application; a later application makes its own.
  static QPointer<GroupBoxStyle> style;
  if (!style) {
    style = new GroupBoxStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace korvel::qt
