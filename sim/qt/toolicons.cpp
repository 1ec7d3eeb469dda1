// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/toolicons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QStyle>
#include <QStyleOption>
#include <functional>
#include <map>
#include <utility>

#include "qt/fonts.h"
#include "qt/textconv.h"

namespace korvel::qt {

namespace {

using Drawing = std::function<void(QPainter&)>;

// Icons are drawn on a 16 by 16 grid, scaled to the pixels asked for.
constexpr int kGrid = 16;

using Role = forms::Action::Role;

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

// One font for all letter icons: the forms' own face; the letter is drawn
// twice, a grid unit apart, to look bold without loading the bold face.
QFont LetterFont() {
  QFont f = FormFont();
  f.setPixelSize(11);
  return f;
}

// A sheet of paper with a dog-ear.
void DrawPage(QPainter& p) {
  p.setPen(kOutline);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({{2, 0}, {10, 0}, {13, 3}, {13, 15}, {2, 15}}));
  p.drawPolyline(QPolygon({{10, 0}, {10, 3}, {13, 3}}));
}

void DrawLetterPage(QPainter& p, QChar letter, const QColor& ink) {
  p.setPen(kOutline);
  p.setBrush(Qt::white);
  p.drawRect(2, 0, 11, 15);
  p.setFont(LetterFont());
  p.setPen(ink);
  const QString text(letter);
  p.drawText(QRect(2, 1, 12, 15), Qt::AlignCenter, text);
  p.drawText(QRect(3, 1, 12, 15), Qt::AlignCenter, text);
}

void DrawLinedPage(QPainter& p) {
  DrawPage(p);
  p.setPen(kBlueInk);
  for (int y = 5; y <= 12; y += 2) p.drawLine(4, y, 11, y);
}

void DrawFolder(QPainter& p) {
  p.setPen(QColor(150, 110, 20));
  p.setBrush(QColor(240, 200, 80));
  p.drawPolygon(QPolygon({{0, 3}, {5, 3}, {7, 5}, {14, 5}, {14, 13}, {0, 13}}));
  p.setBrush(QColor(250, 225, 130));
  p.drawPolygon(QPolygon({{0, 13}, {3, 7}, {15, 7}, {14, 13}}));
}

void DrawDisk(QPainter& p) {
  p.setPen(QColor(30, 40, 90));
  p.setBrush(QColor(60, 90, 170));
  p.drawRect(1, 1, 13, 13);
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 5);  // label
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(4, 9, 7, 5);  // shutter
}

void DrawPrinter(QPainter& p) {
  p.setPen(QColor(60, 60, 60));
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 6);  // paper in
  p.setBrush(QColor(160, 160, 160));
  p.drawRect(1, 6, 13, 6);  // body
  p.setBrush(Qt::white);
  p.drawRect(4, 10, 7, 5);  // paper out
}

void DrawPlay(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0, 90, 30));
  p.setBrush(QColor(40, 170, 70));
  p.drawPolygon(QPolygon({{4, 2}, {13, 8}, {4, 14}}));
}

// A blue disc with a white "i" drawn as a dot over a bar.
void DrawInfo(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(kBlueInk);
  p.setBrush(QColor(50, 100, 200));
  p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(7, 3, 2, 2);
  p.drawRect(7, 6, 2, 7);
}

// The drawing of an action of this role; a result action's page carries
// the letter its caption marks.
Drawing DrawingFor(Role role, const std::string& caption) {
  switch (role) {
    case Role::New: return DrawPage;
    case Role::Open: return DrawFolder;
    case Role::Save: return DrawDisk;
    case Role::SaveAs: return [](QPainter& p) { DrawLetterPage(p, 'A', kBlueInk); };
    case Role::PrintSetup:
    case Role::Print: return DrawPrinter;
    case Role::Run: return DrawPlay;
    case Role::About: return DrawInfo;
    case Role::Documentation: return [](QPainter& p) { DrawLetterPage(p, '?', kBlueInk); };
    case Role::ViewResult:
      return [letter = AcceleratorLetter(caption)](QPainter& p) { DrawLetterPage(p, letter, kGreenInk); };
    case Role::Exit:
    case Role::None: break;
  }
  return DrawLinedPage;
}

// A histogram over a base line: the suite's results are distributions.
void DrawApplication(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 240, 250));
  p.drawRoundedRect(QRectF(0, 0, kGrid, kGrid), 2, 2);
  const int heights[] = {3, 7, 11, 8, 4};
  p.setPen(QPen(kBlueInk, 0.5));
  p.setBrush(QColor(70, 120, 210));
  for (int i = 0; i < 5; ++i) p.drawRect(QRectF(1.5 + 2.6 * i, 14 - heights[i], 2.6, heights[i]));
  p.setPen(QPen(kOutline, 1));
  p.drawLine(QPointF(1, 14.5), QPointF(15, 14.5));
}

// An icon drawn for the pixels it is shown on: the drawing is scaled from
// its grid to the size asked for times the screen's device pixel ratio, so
// that it is as sharp at every scale factor as at 1. Pictures are drawn
// when first asked for (most actions' icons show only when their menu
// opens) and kept per size and mode.
class DrawnEngine final : public QIconEngine {
 public:
  explicit DrawnEngine(Drawing draw) : draw_(std::move(draw)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1);
  }
  // size is in device pixels (QIcon::pixmap multiplies by the ratio).
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    const auto key = std::make_pair(std::make_pair(size.width(), size.height()), static_cast<int>(mode));
    if (auto it = drawn_.find(key); it != drawn_.end()) return it->second;
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    {
      QPainter p(&picture);
      p.scale(qreal(size.width()) / kGrid, qreal(size.height()) / kGrid);
      draw_(p);
    }
    if (mode != QIcon::Normal && mode != QIcon::Active) {
      QStyleOption option;
      option.palette = QApplication::palette();
      picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    picture.setDevicePixelRatio(scale);
    drawn_.emplace(key, picture);
    return picture;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("KorvelDrawn"); }
  QIconEngine* clone() const override { return new DrawnEngine(draw_); }

 private:
  Drawing draw_;
  std::map<std::pair<std::pair<int, int>, int>, QPixmap> drawn_;
};

QIcon Drawn(Drawing draw) { return QIcon(new DrawnEngine(std::move(draw))); }

}  // namespace

const char* ThemeIconName(const forms::Action& action) {
  switch (action.standard()) {
    case forms::Action::Standard::Cut: return "edit-cut";
    case forms::Action::Standard::Copy: return "edit-copy";
    case forms::Action::Standard::Paste: return "edit-paste";
    case forms::Action::Standard::None: break;
  }
  // Icon names of the freedesktop naming scheme.
  switch (action.role()) {
    case Role::New: return "document-new";
    case Role::Open: return "document-open";
    case Role::Save: return "document-save";
    case Role::SaveAs: return "document-save-as";
    case Role::Print: return "document-print";
    case Role::Exit: return "application-exit";
    case Role::Run: return "system-run";
    case Role::Documentation: return "help-contents";
    case Role::About: return "help-about";
    case Role::PrintSetup:
    case Role::ViewResult:
    case Role::None: break;
  }
  return nullptr;
}

QIcon DrawnIcon(const forms::Action& action) { return Drawn(DrawingFor(action.role(), action.caption())); }

QIcon ToolIcon(const forms::Action& action) {
  const QIcon drawn = DrawnIcon(action);
  const char* name = ThemeIconName(action);
  return name ? QIcon::fromTheme(QString::fromLatin1(name), drawn) : drawn;
}

QIcon ApplicationIcon() { return Drawn(DrawApplication); }

}  // namespace korvel::qt
