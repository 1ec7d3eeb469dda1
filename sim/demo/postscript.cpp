// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "demo/postscript.h"

#include <cmath>
#include <cstdio>

#include "core/dataline.h"

namespace korvel::demo {

namespace {

constexpr double kPointsPerInch = 72.0;

double Pt(double inches) { return inches * kPointsPerInch; }

// TX wraps its translate, rotate and font in gsave/grestore, so they do not carry into later
// drawing.
const char* kProlog =
    "%%BeginProlog\n"
    "% (text) factor size angle x y TX: text anchored at x y; factor 0 left, 0.5 centre, 1 right\n"
    "/TX { gsave translate rotate /Helvetica findfont exch scalefont setfont\n"
    "      exch dup stringwidth pop 3 -1 roll mul neg 0 moveto show grestore } bind def\n"
    "% x0 y0 x1 y1 BP: rectangle path\n"
    "/BP { /y1 exch def /x1 exch def /y0 exch def /x0 exch def\n"
    "      newpath x0 y0 moveto x1 y0 lineto x1 y1 lineto x0 y1 lineto closepath } bind def\n"
    "%%EndProlog\n";

}  // namespace

// Example: "a(b" becomes "(a\(b)", and a newline byte becomes \012.
std::string PostScriptString(const std::string& text) {
  std::string out = "(";
  for (unsigned char c : text) {
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c > 126) {
      appendf(out, "\\%03o", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  out += ')';
  return out;
}

PostScriptPage::PostScriptPage(const std::string& title, double widthInches, double heightInches) {
  std::string safeTitle;
  // Control bytes and 127 become blanks so the %%Title comment stays on one line; bytes above 127
  // pass through.
  for (char c : title) safeTitle += (static_cast<unsigned char>(c) >= 32 && c != 127) ? c : ' ';
  out_ = "%!PS-Adobe-3.0\n";
  appendf(out_, "%%%%Title: %s\n", safeTitle.c_str());
  out_ += "%%Creator: KORVEL demo plotter\n";
  // The bounding box is rounded up to whole points: 8.5 by 11 inches gives 612 by 792.
  appendf(out_, "%%%%BoundingBox: 0 0 %d %d\n", static_cast<int>(std::ceil(Pt(widthInches))),
          static_cast<int>(std::ceil(Pt(heightInches))));
  out_ += "%%Pages: 1\n%%EndComments\n";
  out_ += kProlog;
  // Round joins and caps apply to every later stroke on the page.
  out_ += "%%Page: 1 1\n1 setlinejoin 1 setlinecap\n";
}

void PostScriptPage::lineWidth(double points) { appendf(out_, "%.3f setlinewidth\n", points); }

void PostScriptPage::grey(double level) { appendf(out_, "%.3f setgray\n", level); }

// Only both lengths non-positive reset to solid; one positive length gives a dash pattern.
void PostScriptPage::dash(double onPoints, double offPoints) {
  if (onPoints <= 0 && offPoints <= 0)
    out_ += "[] 0 setdash\n";
  else
    appendf(out_, "[%.2f %.2f] 0 setdash\n", onPoints, offPoints);
}

void PostScriptPage::box(double x0, double y0, double x1, double y1, bool fill, double fillGrey,
                         bool outline) {
  // The fill runs inside gsave/grestore so its grey does not replace the current grey that strokes
  // and text use.
  if (fill)
    appendf(out_, "gsave %.3f setgray %.2f %.2f %.2f %.2f BP fill grestore\n", fillGrey, Pt(x0),
            Pt(y0), Pt(x1), Pt(y1));
  if (outline) appendf(out_, "%.2f %.2f %.2f %.2f BP stroke\n", Pt(x0), Pt(y0), Pt(x1), Pt(y1));
}

void PostScriptPage::polyline(std::span<const std::pair<double, double>> points) {
  // Fewer than two points draw nothing.
  if (points.size() < 2) return;
  out_ += "newpath\n";
  for (std::size_t i = 0; i < points.size(); ++i)
    appendf(out_, "%.2f %.2f %s\n", Pt(points[i].first), Pt(points[i].second), i == 0 ? "moveto" : "lineto");
  out_ += "stroke\n";
}

void PostScriptPage::polygon(std::span<const std::pair<double, double>> points, bool fill,
                             double fillGrey, bool outline) {
  // The path is built once and used for both fill and stroke; the fill goes first so it does not
  // cover the outline.
  if (points.size() < 3 || (!fill && !outline)) return;
  std::string path = "newpath";
  for (std::size_t i = 0; i < points.size(); ++i)
    appendf(path, " %.2f %.2f %s", Pt(points[i].first), Pt(points[i].second), i == 0 ? "moveto" : "lineto");
  path += " closepath";
  if (fill) appendf(out_, "gsave %.3f setgray %s fill grestore\n", fillGrey, path.c_str());
  if (outline) out_ += path + " stroke\n";
}

void PostScriptPage::text(double x, double y, double size, double angle, Align align,
                          const std::string& text) {
  // The factor feeds TX, which shifts the text left by that fraction of its width.
  double factor = align == Align::Left ? 0.0 : align == Align::Centre ? 0.5 : 1.0;
  out_ += PostScriptString(text);
  appendf(out_, " %.1f %.2f %.2f %.2f %.2f TX\n", factor, size, angle, Pt(x), Pt(y));
}

void PostScriptPage::greyImage(double x, double y, double width, double height, int nx, int ny,
                               std::span<const unsigned char> pixels) {
  // A pixel count other than nx * ny draws nothing. The matrix [nx 0 0 -ny 0 ny] flips rows so the
  // first row lands at the top of the unit square that translate and scale stretch over the
  // rectangle.
  if (nx < 1 || ny < 1 || pixels.size() != static_cast<std::size_t>(nx) * ny) return;
  appendf(out_, "gsave /rowstr %d string def\n%.2f %.2f translate %.2f %.2f scale\n", nx, Pt(x),
          Pt(y), Pt(width), Pt(height));
  appendf(out_, "%d %d 8 [%d 0 0 %d 0 %d] { currentfile rowstr readhexstring pop } image\n", nx, ny,
          nx, -ny, ny);
  static const char kHex[] = "0123456789abcdef";
  int column = 0;
  for (unsigned char p : pixels) {
    out_ += kHex[p >> 4];
    out_ += kHex[p & 15];
    // 36 pixels are 72 hex digits per line; rowstr takes one row per read whatever the line
    // breaks.
    if (++column == 36) {
      out_ += '\n';
      column = 0;
    }
  }
  if (column) out_ += '\n';
  out_ += "grestore\n";
}

// Later calls return the same text without appending the trailer again.
const std::string& PostScriptPage::finish() {
  if (!finished_) {
    out_ += "showpage\n%%Trailer\n%%EOF\n";
    finished_ = true;
  }
  return out_;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  // Binary mode writes the text byte for byte.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // The file is always closed once opened; a short write or a failed close gives false.
  return std::fclose(f) == 0 && ok;
}

}  // namespace korvel::demo
