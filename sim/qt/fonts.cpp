// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "qt/textconv.h"

namespace korvel::qt {

namespace {

// 8 points reads well with these faces; text still fits the designed boxes.
constexpr int kFormPoints = 8;

struct Substitute {
  const char* family;
  QStringList replacements;  // in order of preference
  QString installed;         // the first replacement found here, else the family itself
};

// Whether the font database lists the family, bare or as "Family [foundry]".
bool Listed(const QStringList& families, const QString& family) {
  for (const QString& f : families) {
    if (!f.startsWith(family, Qt::CaseInsensitive)) continue;
    if (f.size() == family.size() || f.mid(family.size()).startsWith(QLatin1String(" ["))) return true;
  }
  return false;
}

// The designed names resolved once to an installed family, so that no font
// a window asks for needs a fallback search.
std::vector<Substitute>& Substitutes() {
  static std::vector<Substitute> table = [] {
    std::vector<Substitute> t = {
        {"MS Sans Serif", {"Liberation Sans", "Arial", "Nimbus Sans", "Helvetica", "DejaVu Sans"}, {}},
        {"Courier New",
         {"Liberation Mono", "Cousine", "Nimbus Mono PS", "Courier", "DejaVu Sans Mono", "Noto Mono"},
         {}},
    };
    const QStringList families = QFontDatabase::families();
    for (auto& s : t) {
      s.installed = s.family;
      for (const QString& r : s.replacements) {
        if (Listed(families, r)) {
          s.installed = r;
          break;
        }
      }
    }
    return t;
  }();
  return table;
}

// The installed family for a designed name; other names are kept.
QString InstalledFamily(const QString& name) {
  for (const auto& s : Substitutes())
    if (name.compare(QLatin1String(s.family), Qt::CaseInsensitive) == 0) return s.installed;
  return name;
}

}  // namespace

void InstallFontSubstitutes() {
  static const bool installed = [] {
    for (const auto& s : Substitutes()) QFont::insertSubstitutions(s.family, s.replacements);
    return true;
  }();
  (void)installed;
}

QFont FormFont() {
  InstallFontSubstitutes();
  QFont font(InstalledFamily("MS Sans Serif"), kFormPoints);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont FixedFont(const std::string& name, int points) {
  InstallFontSubstitutes();
  QFont font(InstalledFamily(toQt(name)));
  if (points > 0) font.setPointSize(points);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace korvel::qt
