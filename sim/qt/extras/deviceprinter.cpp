// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/extras/deviceprinter.h"

#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "qt/fonts.h"
#include "qt/textconv.h"

namespace korvel::qt {

namespace {

// Read after the print dialog, so the resolution and page size in device pixels are the ones
// chosen there.
PrinterMetrics MetricsOf(const QPrinter& printer) {
  PrinterMetrics m;
  m.dpiX = printer.logicalDpiX();
  m.dpiY = printer.logicalDpiY();
  m.pageWidth = printer.width();
  m.pageHeight = printer.height();
  return m;
}

// The job's font at the pixel height it was laid out with, else at its
// point size.
QFont JobFont(const PrintJob& job) {
  QFont font = FixedFont(job.fontName, job.fontPoints);
  // A pixel height wins over the point size, so the text has the size the layout measured.
  if (job.fontPixelHeight > 0) font.setPixelSize(job.fontPixelHeight);
  return font;
}

// right and bottom are exclusive edges: left 10 and right 30 give a width of 20.
QRect BandOf(const DrawOp& op) { return {op.left, op.top, op.right - op.left, op.bottom - op.top}; }

void Draw(QPainter& painter, const DrawOp& op) {
  const QString text = toQt(op.text);
  switch (op.kind) {
    case DrawOp::Kind::Text:  // top is the top of the text, not its baseline
      // drawText at a point places the baseline, so the ascent is added to reach it.
      painter.drawText(QPoint(op.left, op.top + painter.fontMetrics().ascent()), text);
      break;
    case DrawOp::Kind::CenteredText:
      // TextDontClip lets text wider than the band show whole rather than cut off.
      painter.drawText(BandOf(op),
                       Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
      break;
    case DrawOp::Kind::Rule:
      painter.fillRect(BandOf(op), Qt::black);
      break;
  }
}

}  // namespace

DevicePrinter::DevicePrinter() = default;
DevicePrinter::~DevicePrinter() = default;

QPrinter& DevicePrinter::device() {
  // Made on first use, so making a DevicePrinter does not yet need the application.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void DevicePrinter::setPdfOutput(const std::string& path) {
  pdfPath_ = path;
  device().setOutputFormat(QPrinter::PdfFormat);
  device().setOutputFileName(toQt(path));
}

std::optional<PrinterMetrics> DevicePrinter::choose() {
  QPrinter& printer = device();
  // With a PDF path set, no dialog is shown and the file output set in setPdfOutput stands.
  if (pdfPath_.empty()) {
    QPrintDialog dialog(&printer);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  }
  return MetricsOf(printer);
}

void DevicePrinter::setup() {
  QPageSetupDialog dialog(&device());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.exec();
}

void DevicePrinter::print(const PrintJob& job) {
  QPrinter& printer = device();
  printer.setDocName(toQt(job.title));
  QPainter painter;
  // If the device cannot be opened, the job is dropped without notice.
  if (!painter.begin(&printer)) return;
  painter.setFont(JobFont(job));
  painter.setPen(Qt::black);
  bool first = true;
  for (const PrintPage& page : job.pages) {
    // A new page only comes between pages, so 3 pages give 2 page breaks and no blank sheet at the
    // end.
    if (!first) printer.newPage();
    first = false;
    for (const DrawOp& op : page.ops) Draw(painter, op);
  }
  painter.end();
}

}  // namespace korvel::qt
