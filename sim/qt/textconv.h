// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The one place where model text (std::string, UTF-8) meets QString.
#pragma once

#include <QString>
#include <string>

namespace korvel::qt {

inline QString toQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string fromQt(const QString& text) { return text.toStdString(); }

}  // namespace korvel::qt
