// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The application style's remembered pictures look like the underlying
// style's own drawing: edit panels of every width and state, check and
// radio marks, and drawing on a scaled surface, which bypasses the memory.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QtTest>
#include <cstdlib>
#include <functional>

#include "qt/framecachestyle.h"

using korvel::qt::FrameCacheStyle;

namespace {

const QColor kFace(0xF0, 0xF0, 0xF0);

QImage Drawn(QSize size, const std::function<void(QPainter&)>& draw) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(kFace);
  QPainter painter(&image);
  draw(painter);
  return image;
}

// The largest difference of any colour channel between the two images.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

}  // namespace

class FrameCacheStyleTest : public QObject {
  Q_OBJECT

  FrameCacheStyle* style = nullptr;

  // The cached style's picture and the underlying style's, twice each so
  // that the second of the cached ones comes from the memory.
  template <class Option>
  void compare(QStyle::PrimitiveElement element, const Option& option, QSize room, int tolerance,
               qreal scale = 1) {
    auto draw = [&](const QStyle* by) {
      return Drawn(room, [&](QPainter& p) {
        p.scale(scale, scale);
        by->drawPrimitive(element, &option, &p, nullptr);
      });
    };
    const QImage own = draw(style->baseStyle());
    const QImage first = draw(style), second = draw(style);
    QCOMPARE(first, second);
    QVERIFY2(LargestDifference(own, first) <= tolerance,
             qPrintable(QString("width %1 state %2").arg(option.rect.width()).arg(uint(option.state))));
  }

 private slots:
  void initTestCase() {
    style = new FrameCacheStyle;
    QApplication::setStyle(style);
  }
  void init() { QPixmapCache::clear(); }

  void editPanelsOfAnyWidthLookTheSame() {
    const QStyle::State states[] = {QStyle::State_Enabled, QStyle::State_None,
                                    QStyle::State_Enabled | QStyle::State_HasFocus};
    for (int width : {13, 14, 40, 90, 107, 108, 300}) {
      for (QStyle::State state : states) {
        QStyleOptionFrame frame;
        frame.palette = QApplication::palette();
        frame.state = state;
        frame.lineWidth = 1;
        frame.rect = QRect(3, 2, width, 21);
        compare(QStyle::PE_PanelLineEdit, frame, QSize(width + 6, 25), 0);
      }
    }
  }

  // Marks are composed onto the form through the picture, which may round
  // a blended edge pixel one step the other way.
  void marksLookTheSame() {
    for (auto element : {QStyle::PE_IndicatorCheckBox, QStyle::PE_IndicatorRadioButton}) {
      for (QStyle::State state : {QStyle::State_On, QStyle::State_Off, QStyle::State_NoChange}) {
        for (QStyle::State enabled : {QStyle::State_Enabled, QStyle::State_None}) {
          QStyleOptionButton mark;
          mark.palette = QApplication::palette();
          mark.state = state | enabled;
          mark.rect = QRect(2, 2, 13, 13);
          compare(element, mark, QSize(17, 17), 1);
        }
      }
    }
  }

  void scaledDrawingIsTheUnderlyingStyles() {
    QStyleOptionFrame frame;
    frame.palette = QApplication::palette();
    frame.state = QStyle::State_Enabled;
    frame.lineWidth = 1;
    frame.rect = QRect(0, 0, 90, 21);
    compare(QStyle::PE_PanelLineEdit, frame, QSize(200, 50), 0, 2.0);
  }
};

QTEST_MAIN(FrameCacheStyleTest)
#include "test_framecachestyle.moc"
