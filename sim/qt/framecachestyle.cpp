// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/framecachestyle.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionFrame>
#include <algorithm>

namespace korvel::qt {

namespace {

// Marks larger than this are drawn each time: few controls share them, and
// they would crowd the cache.
constexpr int kMostPixels = 64 * 1024;
// The columns at each end of an edit box's panel that hold its corners;
// the columns between are all alike.
constexpr int kEnd = 6;
// The alike columns drawn between them, enough for most boxes in one copy.
constexpr int kStrip = 96;

// Copies are exact only onto a screen-like surface at the picture's scale,
// one pixel to the point.
bool MayCopy(const QPainter& painter, const QStyleOption& option) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine && engine->type() == QPaintEngine::Raster && painter.device()->devicePixelRatioF() == 1 &&
         painter.worldTransform().type() <= QTransform::TxTranslate && !option.rect.isEmpty() &&
         option.rect.width() * option.rect.height() <= kMostPixels;
}

// Everything the underlying style draws these elements from, but the
// width where the picture is laid along.
QString PictureKey(QStyle::PrimitiveElement element, const QStyleOption& option, int width) {
  int lineWidth = 0, midLineWidth = 0, features = 0;
  if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
    lineWidth = frame->lineWidth;
    midLineWidth = frame->midLineWidth;
    features = int(frame->features);
  }
  return QString::asprintf("korvel-frame-%d-%dx%d-%u-%d-%lld-%d-%d-%d", int(element), width, option.rect.height(),
                           uint(option.state), int(option.direction), option.palette.cacheKey(), lineWidth,
                           midLineWidth, features);
}

QPixmap BlankPicture(QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  return picture;
}

}  // namespace

FrameCacheStyle::FrameCacheStyle() : QProxyStyle(ApplicationStyleName()) {}

void FrameCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
  const bool mark = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
  const bool panel = element == PE_PanelLineEdit && qstyleoption_cast<const QStyleOptionFrame*>(option) &&
                     option->rect.width() > 2 * kEnd;
  if ((mark || panel) && option && painter && MayCopy(*painter, *option)) {
    if (mark) {
      drawWhole(element, *option, *painter, widget);
    } else {
      drawAlong(element, *option, *painter, widget);
    }
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FrameCacheStyle::drawWhole(PrimitiveElement element, const QStyleOption& option, QPainter& painter,
                                const QWidget* widget) const {
  const QString key = PictureKey(element, option, option.rect.width());
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = BlankPicture(option.rect.size());
    QPainter onPicture(&picture);
    onPicture.setRenderHints(painter.renderHints());
    onPicture.translate(-option.rect.topLeft());
    QProxyStyle::drawPrimitive(element, &option, &onPicture, widget);
    onPicture.end();
    QPixmapCache::insert(key, picture);
  }
  painter.drawPixmap(option.rect.topLeft(), picture);
}

// The panel drawn once at a set width for its height, state and palette:
// its two ends, and between them a strip of alike columns that is copied
// along the middle of the real one, as often as it takes.
void FrameCacheStyle::drawAlong(PrimitiveElement element, const QStyleOption& option, QPainter& painter,
                                const QWidget* widget) const {
  const int drawnWidth = 2 * kEnd + kStrip;
  const int height = option.rect.height();
  const QString key = PictureKey(element, option, drawnWidth);
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = BlankPicture(QSize(drawnWidth, height));
    QStyleOptionFrame drawn(*qstyleoption_cast<const QStyleOptionFrame*>(&option));
    drawn.rect = QRect(0, 0, drawnWidth, height);
    QPainter onPicture(&picture);
    onPicture.setRenderHints(painter.renderHints());
    QProxyStyle::drawPrimitive(element, &drawn, &onPicture, widget);
    onPicture.end();
    QPixmapCache::insert(key, picture);
  }
  const QRect& r = option.rect;
  painter.drawPixmap(r.left(), r.top(), picture, 0, 0, kEnd, height);
  for (int x = r.left() + kEnd, end = r.right() + 1 - kEnd; x < end; x += kStrip)
    painter.drawPixmap(x, r.top(), picture, kEnd, 0, std::min(kStrip, end - x), height);
  painter.drawPixmap(r.right() + 1 - kEnd, r.top(), picture, kEnd + kStrip, 0, kEnd, height);
}

QString ApplicationStyleName() {
  const QStyle* style = QApplication::style();
  if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
  return style->name();
}

}  // namespace korvel::qt
