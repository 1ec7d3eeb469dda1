// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The look of the forms' group boxes and radio groups: the caption sits in
// the frame line, as on the classic desktop, so that the rows inside keep
// the places the form gives them below the box's top. The style is set on
// the boxes alone; the controls inside keep the application's style.
#pragma once

#include <QProxyStyle>

namespace korvel::qt {

class GroupBoxStyle : public QProxyStyle {
 public:
  GroupBoxStyle();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};

// The one instance the boxes share, made with the application.
QStyle* ClassicGroupBoxStyle();

}  // namespace korvel::qt
