// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/qtprinter.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "qt/fonts.h"
#include "qt/textconv.h"

namespace korvel::qt {

namespace {

constexpr char kPrintFont[] = "Courier New";

// The print font's advance per character as a share of its pixel height,
// measured on the printer with the font that stands in for Courier New.
double CharAdvance(QPrinter& printer) {
  constexpr int kProbePixels = 1000;
  QFont font = FixedFont(kPrintFont, 10);
  font.setPixelSize(kProbePixels);
  const double advance = QFontMetricsF(font, &printer).horizontalAdvance(QLatin1Char('M'));
  return advance > 0 ? advance / kProbePixels : PrinterMetrics{}.charAdvance;
}

PrinterMetrics MetricsOf(QPrinter& printer) {
  PrinterMetrics m;
  m.dpiX = printer.logicalDpiX();
  m.dpiY = printer.logicalDpiY();
  m.pageWidth = printer.width();
  m.pageHeight = printer.height();
  m.charAdvance = CharAdvance(printer);
  return m;
}

QPageLayout::Orientation Turned(QPageLayout::Orientation o) {
  return o == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The job's font at the pixel height it was laid out with, else at its
// point size.
QFont JobFont(const PrintJob& job) {
  QFont font = FixedFont(job.fontName, job.fontPoints);
  if (job.fontPixelHeight > 0) font.setPixelSize(job.fontPixelHeight);
  return font;
}

QRect BandOf(const DrawOp& op) { return {op.left, op.top, op.right - op.left, op.bottom - op.top}; }

void Draw(QPainter& painter, const DrawOp& op) {
  const QString text = toQt(op.text);
  switch (op.kind) {
    case DrawOp::Kind::Text:  // top is the top of the text, not its baseline
      painter.drawText(QPoint(op.left, op.top + painter.fontMetrics().ascent()), text);
      break;
    case DrawOp::Kind::CenteredText:
      painter.drawText(BandOf(op),
                       Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
      break;
    case DrawOp::Kind::Rule:
      painter.fillRect(BandOf(op), Qt::black);
      break;
  }
}

}  // namespace

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::device() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void QtPrinter::setPdfOutput(const std::string& path) {
  pdfPath_ = path;
  device().setOutputFormat(QPrinter::PdfFormat);
  device().setOutputFileName(toQt(path));
}

std::optional<PrinterMetrics> QtPrinter::choose() {
  QPrinter& printer = device();
  if (pdfPath_.empty()) {
    QPrintDialog dialog(&printer);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  }
  return MetricsOf(printer);
}

void QtPrinter::setup() {
  QPageSetupDialog dialog(&device());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.exec();
}

PrinterMetrics QtPrinter::turnedMetrics(const PrinterMetrics&) {
  QPrinter& printer = device();
  const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
  printer.setPageOrientation(Turned(chosen));
  const PrinterMetrics turned = MetricsOf(printer);
  printer.setPageOrientation(chosen);
  return turned;
}

void QtPrinter::print(const PrintJob& job) {
  QPrinter& printer = device();
  printer.setDocName(toQt(job.title));
  // The page is turned for this job only; the next starts from the choice.
  const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
  if (job.turned) printer.setPageOrientation(Turned(chosen));
  struct Restore {
    QPrinter& printer;
    QPageLayout::Orientation orientation;
    ~Restore() { printer.setPageOrientation(orientation); }
  } restore{printer, chosen};
  QPainter painter;
  if (!painter.begin(&printer)) return;
  painter.setFont(JobFont(job));
  painter.setPen(Qt::black);
  bool first = true;
  for (const PrintPage& page : job.pages) {
    if (!first) printer.newPage();
    first = false;
    for (const DrawOp& op : page.ops) Draw(painter, op);
  }
  painter.end();
}

}  // namespace korvel::qt
