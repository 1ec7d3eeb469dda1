#include "qt/fonts.h"

#include <QStringList>

#include "qt/textconv.h"

namespace korvel::qt {

namespace {

// 8 points reads well with these faces; text still fits the designed boxes.
constexpr int kFormPoints = 8;

struct Substitute {
  const char* family;
  QStringList replacements;
};

const Substitute kSubstitutes[] = {
    {"MS Sans Serif", {"Liberation Sans", "Arial", "Nimbus Sans", "Helvetica", "DejaVu Sans"}},
    {"Courier New", {"Liberation Mono", "Cousine", "Nimbus Mono PS", "Courier", "DejaVu Sans Mono", "Noto Mono"}},
};

}  // namespace

void InstallFontSubstitutes() {
  static const bool installed = [] {
    for (const auto& s : kSubstitutes) QFont::insertSubstitutions(s.family, s.replacements);
    return true;
  }();
  (void)installed;
}

QFont FormFont() {
  InstallFontSubstitutes();
  QFont font("MS Sans Serif", kFormPoints);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont FixedFont(const std::string& name, int points) {
  InstallFontSubstitutes();
  QFont font(toQt(name));
  if (points > 0) font.setPointSize(points);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace korvel::qt
