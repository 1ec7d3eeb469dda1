// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/filefilter.h"

#include <QRegularExpression>

#include "qt/textconv.h"

namespace korvel::qt {

namespace {

// "*.dat;*.txt" -> "*.dat *.txt"; "*.*" means every file, with or without
// a dot, which here is "*".
QString QtPatterns(const QString& patterns) {
  QStringList out;
  for (QString p : patterns.split(';', Qt::SkipEmptyParts)) {
    p = p.trimmed();
    out << (p == "*.*" ? QString("*") : p);
  }
  return out.join(' ');
}

// "Data files (*.dat)" -> "Data files": Qt reads the patterns from the
// parentheses, so the description keeps none of its own.
QString BareDescription(const QString& description) {
  static const QRegularExpression trailingPatterns(R"(\s*\([^()]*\)\s*$)");
  QString bare = description;
  bare.remove(trailingPatterns);
  return bare.trimmed();
}

}  // namespace

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = toQt(filter).split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = QtPatterns(parts[i + 1]);
    if (patterns.isEmpty()) continue;
    QString description = BareDescription(parts[i]);
    if (description.isEmpty()) description = patterns;
    out << description + " (" + patterns + ")";
  }
  return out;
}

}  // namespace korvel::qt
