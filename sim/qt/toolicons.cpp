// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/toolicons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "qt/fonts.h"
#include "qt/textconv.h"

namespace korvel::qt {

namespace {

constexpr int kIconSize = 16;

enum class Look { Page, Folder, Disk, SaveAs, Print, Play, Info, View, Help };

struct IconRule {
  std::string_view prefix;  // matches action names that start with it
  Look look;
};

// Longer prefixes first: "FileSaveAs" before "FileSave".
const IconRule kRules[] = {
    {"FileNew", Look::Page},     {"FileOpen", Look::Folder}, {"FileSaveAs", Look::SaveAs},
    {"FileSave", Look::Disk},    {"FilePrint", Look::Print}, {"Run", Look::Play},
    {"MenuView", Look::View},    {"View", Look::View},       {"HelpGenDoc", Look::Help},
    {"HelpAbout", Look::Info},
};

const QColor kOutline(90, 90, 90);
const QColor kBlueInk(20, 60, 160);
const QColor kGreenInk(0, 110, 40);

// The letter the caption marks with '&', or its first letter.
QChar AcceleratorLetter(const std::string& caption) {
  const QString text = toQt(caption);
  const qsizetype amp = text.indexOf('&');
  if (amp >= 0 && amp + 1 < text.size()) return text[amp + 1].toUpper();
  return text.isEmpty() ? QChar('?') : text[0].toUpper();
}

// One font for all letter icons, made once: the forms' own face, whose
// file is loaded already; the letter is drawn twice, a pixel apart, to look
// bold without loading the bold face.
const QFont& LetterFont() {
  static const QFont font = [] {
    QFont f = FormFont();
    f.setPixelSize(11);
    return f;
  }();
  return font;
}

// A blank pixmap with a painter on it, antialiasing off for crisp lines.
class Canvas {
 public:
  Canvas() : pixmap_(kIconSize, kIconSize) {
    pixmap_.fill(Qt::transparent);
    painter_.begin(&pixmap_);
  }
  QPainter& p() { return painter_; }
  QPixmap take() {
    painter_.end();
    return pixmap_;
  }

 private:
  QPixmap pixmap_;
  QPainter painter_;
};

// A sheet of paper with a dog-ear.
void DrawPage(QPainter& p) {
  p.setPen(kOutline);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({{2, 0}, {10, 0}, {13, 3}, {13, 15}, {2, 15}}));
  p.drawPolyline(QPolygon({{10, 0}, {10, 3}, {13, 3}}));
}

QPixmap Page() {
  Canvas c;
  DrawPage(c.p());
  return c.take();
}

QPixmap LetterPage(QChar letter, const QColor& ink) {
  Canvas c;
  QPainter& p = c.p();
  p.setPen(kOutline);
  p.setBrush(Qt::white);
  p.drawRect(2, 0, 11, 15);
  p.setFont(LetterFont());
  p.setPen(ink);
  const QString text(letter);
  p.drawText(QRect(2, 1, 12, 15), Qt::AlignCenter, text);
  p.drawText(QRect(3, 1, 12, 15), Qt::AlignCenter, text);
  return c.take();
}

QPixmap LinedPage() {
  Canvas c;
  QPainter& p = c.p();
  DrawPage(p);
  p.setPen(kBlueInk);
  for (int y = 5; y <= 12; y += 2) p.drawLine(4, y, 11, y);
  return c.take();
}

QPixmap Folder() {
  Canvas c;
  QPainter& p = c.p();
  p.setPen(QColor(150, 110, 20));
  p.setBrush(QColor(240, 200, 80));
  p.drawPolygon(QPolygon({{0, 3}, {5, 3}, {7, 5}, {14, 5}, {14, 13}, {0, 13}}));
  p.setBrush(QColor(250, 225, 130));
  p.drawPolygon(QPolygon({{0, 13}, {3, 7}, {15, 7}, {14, 13}}));
  return c.take();
}

QPixmap Disk() {
  Canvas c;
  QPainter& p = c.p();
  p.setPen(QColor(30, 40, 90));
  p.setBrush(QColor(60, 90, 170));
  p.drawRect(1, 1, 13, 13);
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 5);  // label
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(4, 9, 7, 5);  // shutter
  return c.take();
}

QPixmap Printer() {
  Canvas c;
  QPainter& p = c.p();
  p.setPen(QColor(60, 60, 60));
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 6);  // paper in
  p.setBrush(QColor(160, 160, 160));
  p.drawRect(1, 6, 13, 6);  // body
  p.setBrush(Qt::white);
  p.drawRect(4, 10, 7, 5);  // paper out
  return c.take();
}

QPixmap Play() {
  Canvas c;
  QPainter& p = c.p();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0, 90, 30));
  p.setBrush(QColor(40, 170, 70));
  p.drawPolygon(QPolygon({{4, 2}, {13, 8}, {4, 14}}));
  return c.take();
}

// A blue disc with a white "i" drawn as a dot over a bar.
QPixmap Info() {
  Canvas c;
  QPainter& p = c.p();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(kBlueInk);
  p.setBrush(QColor(50, 100, 200));
  p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(7, 3, 2, 2);
  p.drawRect(7, 6, 2, 7);
  return c.take();
}

const IconRule* RuleFor(const std::string& name) {
  for (const auto& rule : kRules) {
    if (std::string_view(name).substr(0, rule.prefix.size()) == rule.prefix) return &rule;
  }
  return nullptr;
}

// The icon of the action with this name and caption.
QPixmap Draw(const std::string& name, const std::string& caption) {
  const IconRule* rule = RuleFor(name);
  if (!rule) return LinedPage();
  switch (rule->look) {
    case Look::Page: return Page();
    case Look::Folder: return Folder();
    case Look::Disk: return Disk();
    case Look::SaveAs: return LetterPage('A', kBlueInk);
    case Look::Print: return Printer();
    case Look::Play: return Play();
    case Look::Info: return Info();
    case Look::Help: return LetterPage('?', kBlueInk);
    case Look::View: return LetterPage(AcceleratorLetter(caption), kGreenInk);
  }
  return LinedPage();
}

struct ThemeName {
  std::string_view action;
  const char* icon;
};

// Icon names of the freedesktop naming scheme.
const ThemeName kThemeNames[] = {
    {"FileNew", "document-new"},      {"FileOpen", "document-open"},     {"FileSave", "document-save"},
    {"FileSaveAs", "document-save-as"}, {"FilePrint", "document-print"}, {"FileExit", "application-exit"},
    {"HelpGenDoc", "help-contents"},  {"HelpAbout", "help-about"},
};

// A histogram over a base line: the suite's results are distributions.
QPixmap DrawApplicationIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal unit = size / 16.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 240, 250));
  p.drawRoundedRect(QRectF(0, 0, size, size), 2 * unit, 2 * unit);
  const int heights[] = {3, 7, 11, 8, 4};
  p.setPen(QPen(kBlueInk, unit * 0.5));
  p.setBrush(QColor(70, 120, 210));
  for (int i = 0; i < 5; ++i)
    p.drawRect(QRectF(unit * (1.5 + 2.6 * i), unit * (14 - heights[i]), unit * 2.6, unit * heights[i]));
  p.setPen(QPen(kOutline, unit));
  p.drawLine(QPointF(unit, unit * 14.5), QPointF(unit * 15, unit * 14.5));
  return pixmap;
}

// An icon drawn the first time something asks for its picture. Most
// actions' icons show only when their menu opens, and the window icon only
// where the window system shows one, so a window's start does not wait
// for them.
class DrawnOnDemand final : public QIconEngine {
 public:
  explicit DrawnOnDemand(std::function<QIcon()> draw) : draw_(std::move(draw)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("KorvelDrawn"); }
  QIconEngine* clone() const override { return new DrawnOnDemand(*this); }

 private:
  const QIcon& icon() {
    if (!drawn_) drawn_ = draw_();
    return *drawn_;
  }

  std::function<QIcon()> draw_;
  std::optional<QIcon> drawn_;
};

QIcon OnDemand(std::function<QIcon()> draw) { return QIcon(new DrawnOnDemand(std::move(draw))); }

}  // namespace

const char* ThemeIconName(const forms::Action& action) {
  switch (action.standard()) {
    case forms::Action::Standard::Cut: return "edit-cut";
    case forms::Action::Standard::Copy: return "edit-copy";
    case forms::Action::Standard::Paste: return "edit-paste";
    case forms::Action::Standard::None: break;
  }
  for (const ThemeName& t : kThemeNames)
    if (action.name() == t.action) return t.icon;
  if (std::string_view(action.name()).substr(0, 3) == "Run") return "system-run";
  return nullptr;
}

QIcon DrawnIcon(const forms::Action& action) {
  return OnDemand([name = action.name(), caption = action.caption()] { return QIcon(Draw(name, caption)); });
}

QIcon ToolIcon(const forms::Action& action) {
  const QIcon drawn = DrawnIcon(action);
  const char* name = ThemeIconName(action);
  return name ? QIcon::fromTheme(QString::fromLatin1(name), drawn) : drawn;
}

QIcon ApplicationIcon() {
  return OnDemand([] {
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addPixmap(DrawApplicationIcon(size));
    return icon;
  });
}

}  // namespace korvel::qt
