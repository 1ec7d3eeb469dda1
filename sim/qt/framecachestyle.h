// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The application's style with a memory for the pictures that many of a
// form's controls share: the panels of edit boxes and the marks of check
// boxes and radio buttons. A mark is drawn once for its size, state and
// palette and copied from then on; an edit box's panel is the same along
// its length, so its two ends and a strip of its middle are drawn once for
// its height, and the strip is copied along any width. A window of many
// alike controls so paints quickly, in the underlying style's look.
#pragma once

#include <QProxyStyle>

namespace korvel::qt {

class FrameCacheStyle : public QProxyStyle {
 public:
  // Over a new instance of the application's style.
  FrameCacheStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  void drawWhole(PrimitiveElement element, const QStyleOption& option, QPainter& painter,
                 const QWidget* widget) const;
  void drawAlong(PrimitiveElement element, const QStyleOption& option, QPainter& painter,
                 const QWidget* widget) const;
};

// The name of the style the application draws with, beneath any proxy.
QString ApplicationStyleName();

}  // namespace korvel::qt
