#include "qt/toolicons.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <string_view>

#include "qt/textconv.h"

namespace korvel::qt {

namespace {

constexpr int kIconSize = 16;

enum class Drawn { None, SaveAs, Print, View };

struct IconRule {
  std::string_view prefix;  // matches action names that start with it
  QStyle::StandardPixmap pixmap;
  Drawn drawn;
};

// Longer prefixes first: "FileSaveAs" before "FileSave".
const IconRule kRules[] = {
    {"FileNew", QStyle::SP_FileIcon, Drawn::None},
    {"FileOpen", QStyle::SP_DialogOpenButton, Drawn::None},
    {"FileSaveAs", QStyle::SP_DialogSaveButton, Drawn::SaveAs},
    {"FileSave", QStyle::SP_DialogSaveButton, Drawn::None},
    {"FilePrint", QStyle::SP_FileIcon, Drawn::Print},
    {"Run", QStyle::SP_MediaPlay, Drawn::None},
    {"MenuView", QStyle::SP_FileIcon, Drawn::View},
    {"View", QStyle::SP_FileIcon, Drawn::View},
    {"HelpGenDoc", QStyle::SP_DialogHelpButton, Drawn::None},
    {"HelpAbout", QStyle::SP_MessageBoxInformation, Drawn::None},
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
  p.drawRect(4, 1, 7, 6);      // paper in
  p.setBrush(QColor(160, 160, 160));
  p.drawRect(1, 6, 13, 6);     // body
  p.setBrush(Qt::white);
  p.drawRect(4, 10, 7, 5);     // paper out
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
  switch (rule->drawn) {
    case Drawn::SaveAs: return QIcon(LetterPage('A', QColor(20, 60, 160)));
    case Drawn::Print: return QIcon(Printer());
    case Drawn::View: return QIcon(LetterPage(AcceleratorLetter(action.caption()), QColor(0, 110, 40)));
    case Drawn::None: break;
  }
  return style.standardIcon(rule->pixmap);
}

}  // namespace korvel::qt
