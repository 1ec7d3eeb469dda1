// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/memobinding.h"

#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/forms/form.h"
#include "qt/desktopcolors.h"
#include "qt/fonts.h"
#include "qt/textconv.h"

namespace korvel::qt {

namespace {

bool StartsWith(const std::vector<std::string>& lines, const std::vector<std::string>& prefix) {
  return lines.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), lines.begin());
}

}  // namespace

MemoBinding::MemoBinding(forms::Memo& memo, QWidget* parent, SyncGuard& guard)
    : ControlBinding(memo, guard), memo_(memo), text_(new QPlainTextEdit(parent)) {
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setAutoFillBackground(true);
  setWidget(text_);
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    if (!quiet()) takeUserEdit();
  });
  text_->installEventFilter(this);
}

// Scroll bars that a memo fitted to its text showed while it was smaller
// would stay, each keeping the other needed; once it is shown in its size
// the text is measured again without them.
bool MemoBinding::eventFilter(QObject* watched, QEvent* event) {
  // Colours taken from the desktop's palette follow it when it changes.
  if (watched == text_ && (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange))
    applyColors();
  if (watched == text_ && memo_.fitsText() && (event->type() == QEvent::Show || event->type() == QEvent::Resize) &&
      !refitPending_) {
    refitPending_ = true;
    QMetaObject::invokeMethod(this, [this] { refitScrollBars(); }, Qt::QueuedConnection);
  }
  return ControlBinding::eventFilter(watched, event);
}

void MemoBinding::refitScrollBars() {
  refitPending_ = false;
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  applyScrollBars();
}

void MemoBinding::applyScrollBars() {
  // A memo sized to its text scrolls when its window is made smaller.
  const bool scrolls = memo_.scrollBar() || memo_.fitsText();
  const auto bars = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  text_->setHorizontalScrollBarPolicy(bars);
  text_->setVerticalScrollBarPolicy(bars);
}

void MemoBinding::applyState() {
  showLines();
  text_->setReadOnly(memo_.readOnly());
  const QFont font = FixedFont(memo_.fontName(), memo_.fontSize());
  if (text_->font() != font) text_->setFont(font);
  applyScrollBars();
  applyColors();
}

// The page colour with its text colour, on the desktop's palette
// (desktopcolors.h).
void MemoBinding::applyColors() {
  const TextColors colors = OnDesktop(memo_.color(), QApplication::palette());
  const QPalette& shown = text_->palette();
  if (shown.color(QPalette::Base) == colors.background && shown.color(QPalette::Text) == colors.text) return;
  QPalette palette = shown;
  palette.setColor(QPalette::Base, colors.background);
  palette.setColor(QPalette::Text, colors.text);
  text_->setPalette(palette);
}

void MemoBinding::showLines() {
  const auto& lines = memo_.lines();
  if (lines == shown_) return;
  if (!shown_.empty() && StartsWith(lines, shown_)) {
    appendLines(shown_.size());
    shown_.insert(shown_.end(), lines.begin() + static_cast<std::ptrdiff_t>(shown_.size()), lines.end());
  } else {
    QStringList all;
    for (const auto& line : lines) all << toQt(line);
    text_->setPlainText(all.join('\n'));
    shown_ = lines;
  }
}

void MemoBinding::appendLines(std::size_t from) {
  QTextCursor cursor(text_->document());
  cursor.beginEditBlock();
  cursor.movePosition(QTextCursor::End);
  const auto& lines = memo_.lines();
  for (std::size_t i = from; i < lines.size(); ++i) {
    cursor.insertBlock();
    cursor.insertText(toQt(lines[i]));
  }
  cursor.endEditBlock();
}

void MemoBinding::takeUserEdit() {
  std::vector<std::string> lines;
  const QTextDocument* doc = text_->document();
  if (!doc->isEmpty()) {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) lines.push_back(fromQt(b.text()));
  }
  shown_ = lines;
  memo_.userEdit(std::move(lines));
}

std::vector<QWidget*> MemoBinding::focusWidgets() const { return {text_}; }

// A window that fits its memo's text grows by as much (FormWindow); on a
// scrolling form, which does not grow, the memo itself is made large enough
// for its text, as labels are for their captions.
QSize MemoBinding::fittedSize() const {
  const QSize designed = ControlBinding::fittedSize();
  if (!memo_.fitsText() || !memo_.form().scrolling()) return designed;
  return contentSize(std::numeric_limits<int>::max() / 2).value_or(designed);
}

// The whole text in the memo's font, with the frame and the document's
// margins around it; taller than maxHeight it scrolls, and is as much wider
// as the scroll bar takes.
std::optional<QSize> MemoBinding::contentSize(int maxHeight) const {
  if (!memo_.fitsText()) return std::nullopt;
  const QFontMetrics metrics(FixedFont(memo_.fontName(), memo_.fontSize()));
  int widest = 0;
  for (const auto& line : memo_.lines()) widest = std::max(widest, metrics.horizontalAdvance(toQt(line)));
  const int lines = std::max<int>(1, static_cast<int>(memo_.lines().size()));
  const int around =
      2 * text_->frameWidth() + 2 * static_cast<int>(std::ceil(text_->document()->documentMargin()));
  // The cursor's width beside the longest line, and a pixel below the last
  // line: without them the text edit asks for a scroll bar.
  const int width = widest + around + text_->cursorWidth() + 1;
  // A line is as high as the font, or its line spacing where that is more.
  const int height = lines * std::max(metrics.height(), metrics.lineSpacing()) + around + 2;
  const QSize least(memo_.width(), memo_.height());
  if (height <= maxHeight) return QSize(width, height).expandedTo(least);
  const int bar = text_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text_);
  return QSize(width + bar, maxHeight).expandedTo(least);
}

}  // namespace korvel::qt
