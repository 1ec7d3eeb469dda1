// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/panelbinding.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "qt/textconv.h"

namespace korvel::qt {

// The frame is created under the given parent and the caption label under the frame, so Qt deletes
// both together with the parent widget.
PanelBinding::PanelBinding(forms::Panel& panel, QWidget* parent, SyncGuard& guard)
    : ControlBinding(panel, guard), panel_(panel), frame_(new QFrame(parent)), caption_(new QLabel(frame_)) {
  frame_->setFrameStyle(QFrame::NoFrame);
  caption_->setTextFormat(Qt::PlainText);
  caption_->setAlignment(Qt::AlignCenter);
  // With zero margins the caption fills the whole borderless frame and stays centred; controls
  // placed on the panel go into container(), which is this same frame.
  auto* layout = new QVBoxLayout(frame_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(caption_);
  setWidget(frame_);
}

QWidget* PanelBinding::container() const { return frame_; }

// Only the caption follows the model.
void PanelBinding::applyState() { caption_->setText(toQt(panel_.caption())); }

}  // namespace korvel::qt
