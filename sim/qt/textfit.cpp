// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/textfit.h"

namespace korvel::qt {

bool SurelyFitsWidth(const QFontMetrics& fm, const QString& text, int width) {
  int needed = fm.averageCharWidth();
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() >= 0x300) return false;
    needed += fm.horizontalAdvance(c);
    if (needed > width) return false;
  }
  return true;
}

}  // namespace korvel::qt
