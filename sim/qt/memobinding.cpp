#include "qt/memobinding.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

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
}

void MemoBinding::applyState() {
  showLines();
  text_->setReadOnly(memo_.readOnly());
  const QFont font = FixedFont(memo_.fontName(), memo_.fontSize());
  if (text_->font() != font) text_->setFont(font);
  const auto bars = memo_.scrollBar() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  text_->setHorizontalScrollBarPolicy(bars);
  text_->setVerticalScrollBarPolicy(bars);
  const QColor background = QColor::fromRgb(memo_.color());
  if (text_->palette().color(QPalette::Base) != background) {
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, background);
    text_->setPalette(palette);
  }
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

}  // namespace korvel::qt
