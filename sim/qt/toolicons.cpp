#include "qt/toolicons.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <string_view>

#include "qt/textconv.h"

namespace korvel::qt {

namespace {

constexpr int kIconSize = 16;

// Standard: the style's own pixmap; the others are drawn here.
enum class Look { Standard, SaveAs, Print, View, Help };

struct IconRule {
  std::string_view prefix;  // matches action names that start with it
  Look look;
  QStyle::StandardPixmap pixmap = QStyle::SP_FileIcon;
};

// Longer prefixes first: "FileSaveAs" before "FileSave".
const IconRule kRules[] = {
    {"FileNew", Look::Standard, QStyle::SP_FileIcon},
    {"FileOpen", Look::Standard, QStyle::SP_DialogOpenButton},
    {"FileSaveAs", Look::SaveAs},
    {"FileSave", Look::Standard, QStyle::SP_DialogSaveButton},
    {"FilePrint", Look::Print},
    {"Run", Look::Standard, QStyle::SP_MediaPlay},
    {"MenuView", Look::View},
    {"View", Look::View},
    {"HelpGenDoc", Look::Help},
    {"HelpAbout", Look::Standard, QStyle::SP_MessageBoxInformation},
};

// The letter the caption marks with '&', or its first letter.
QChar AcceleratorLetter(const std::string& caption) {
  const QString text = toQt(caption);
  const qsizetype amp = text.indexOf('&');
  if (amp >= 0 && amp + 1 < text.size()) return text[amp + 1].toUpper();
  return text.isEmpty() ? QChar('?') : text[0].toUpper();
}

// A sheet of paper with a letter on it.
QPixmap LetterPage(QChar letter, QColor ink) {
  QPixmap pixmap(kIconSize, kIconSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::white);
  p.drawRect(2, 0, 11, 15);
  QFont font("Sans");
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(ink);
  p.drawText(QRect(2, 1, 12, 15), Qt::AlignCenter, QString(letter));
  return pixmap;
}

QPixmap Printer() {
  QPixmap pixmap(kIconSize, kIconSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QColor(60, 60, 60));
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 6);  // paper in
  p.setBrush(QColor(160, 160, 160));
  p.drawRect(1, 6, 13, 6);  // body
  p.setBrush(Qt::white);
  p.drawRect(4, 10, 7, 5);  // paper out
  return pixmap;
}

const IconRule* RuleFor(const std::string& name) {
  for (const auto& rule : kRules) {
    if (std::string_view(name).substr(0, rule.prefix.size()) == rule.prefix) return &rule;
  }
  return nullptr;
}

}  // namespace

QIcon ToolIcon(const forms::Action& action, const QStyle& style) {
  const IconRule* rule = RuleFor(action.name());
  if (!rule) return style.standardIcon(QStyle::SP_FileDialogContentsView);
  switch (rule->look) {
    case Look::SaveAs: return QIcon(LetterPage('A', QColor(20, 60, 160)));
    case Look::Print: return QIcon(Printer());
    case Look::Help: return QIcon(LetterPage('?', QColor(20, 60, 160)));
    case Look::View: return QIcon(LetterPage(AcceleratorLetter(action.caption()), QColor(0, 110, 40)));
    case Look::Standard: break;
  }
  return style.standardIcon(rule->pixmap);
}

}  // namespace korvel::qt
