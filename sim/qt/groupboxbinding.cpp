// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/groupboxbinding.h"

#include <QGroupBox>

#include "qt/groupboxstyle.h"
#include "qt/textconv.h"

namespace korvel::qt {

GroupBoxBinding::GroupBoxBinding(forms::GroupBox& group, QWidget* parent, SyncGuard& guard)
    : ControlBinding(group, guard), group_(group), box_(new QGroupBox(parent)) {
  // The caption sits in the frame line, as on the classic group boxes (and
  // the radio groups), so that the rows inside keep the places the form
  // gives them below the box's top.
  box_->setStyle(ClassicGroupBoxStyle());
  setWidget(box_);
}

QWidget* GroupBoxBinding::container() const { return box_; }

void GroupBoxBinding::applyState() { box_->setTitle(toQt(group_.caption())); }

}  // namespace korvel::qt
