// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/buttonbinding.h"

#include <QPushButton>

#include "qt/textconv.h"

namespace korvel::qt {

ButtonBinding::ButtonBinding(forms::Button& button, QWidget* parent, SyncGuard& guard)
    : ControlBinding(button, guard), button_(button), push_(new QPushButton(parent)) {
  setWidget(push_);
  // A click reaches the model only when quiet() is false.
  connect(push_, &QPushButton::clicked, this, [this] {
    if (!quiet()) button_.fireClick();
  });
}

void ButtonBinding::applyState() {
  push_->setText(toQt(button_.caption()));
  // The model decides whether this is the default button.
  push_->setDefault(button_.isDefault());
}

std::vector<QWidget*> ButtonBinding::focusWidgets() const { return {push_}; }

}  // namespace korvel::qt
